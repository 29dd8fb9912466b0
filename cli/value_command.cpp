// chromohm value COLOUR...: the value, tolerance and temperature coefficient of a
// code of 3 to 6 bands, and the reading from the other end where that is a code too.
#include "bands/palette.h"
#include "bands/read_backwards.h"
#include "cli/command.h"
#include "cli/json.h"
#include "cli/readers.h"
#include "texts/band_texts.h"
#include "texts/result_texts.h"

#include <climits>

namespace chromohm::cli {

namespace {

struct Reading {
    bands::Magnitude value;
    QString tolerance_percent; // "5"
    std::optional<int> tempco; // ppm/K
};

Reading reading_of(const bands::ColourCode& code) {
    Reading r;
    r.value = bands::value_of(code).value_or(bands::Magnitude{});
    const std::optional<bands::Tolerance> tolerance =
        bands::tolerance_of(code.tolerance.value_or(bands::kNoBand));
    if (tolerance)
        r.tolerance_percent =
            QString::fromLatin1(tolerance->percent.data(), qsizetype(tolerance->percent.size()));
    if (code.temperature_coefficient)
        r.tempco = bands::temperature_coefficient_of(*code.temperature_coefficient);
    return r;
}

QJsonObject json_of(const Reading& r) {
    return {{"value_ohms", decimal_text(r.value)},
            {"tolerance_percent", r.tolerance_percent},
            {"tempco_ppm", r.tempco ? QJsonValue(QString::number(*r.tempco)) : QJsonValue()}};
}

// "4.7 kΩ ±5 %", "47.5 kΩ ±1 % 50 ppm/K"
QString words_of(const Reading& r) {
    QString text = CommandLine::tr("%1 ±%2 %").arg(resistance_text(r.value), r.tolerance_percent);
    if (r.tempco)
        text = CommandLine::tr("%1, %2 ppm/K").arg(text).arg(*r.tempco);
    return text;
}

Reply run(const Invocation& invocation) {
    QString error;
    int status = kSuccess;
    const std::optional<bands::ColourCode> code = read_code(invocation.arguments, 6, error, status);
    if (!code)
        return status == kUsage ? usage_error(error) : unreadable(error);
    const Reading forwards = reading_of(*code);
    // Only 4- and 5-band codes are read from the other end: a 3-band code would start
    // with its missing tolerance band, a 6-band one with its temperature coefficient.
    std::optional<Reading> backwards;
    std::vector<int> backwards_bands;
    if (!code->temperature_coefficient && code->tolerance != bands::kNoBand) {
        const bands::BackwardsReading read = bands::read_backwards(*code);
        if (read.code) {
            backwards = reading_of(*read.code);
            backwards_bands = read.bands;
        }
    }

    if (invocation.json) {
        QJsonObject object = json_of(forwards);
        object.insert("reversed", backwards ? QJsonValue(json_of(*backwards)) : QJsonValue());
        return printed(json_line(object));
    }
    QString text = words_of(forwards) + u'\n';
    if (backwards) {
        text += CommandLine::tr("from the other end (%1): %2")
                    .arg(band_list_text(backwards_bands), words_of(*backwards)) +
                u'\n';
    }
    return printed(text);
}

} // namespace

const Command kValueCommand{
    "value",
    "COLOUR...",
    QT_TRANSLATE_NOOP("CommandLine",
                      "the value of a code of 3 to 6 bands, named from the first band"),
    {},
    1,
    INT_MAX,
    &run};

} // namespace chromohm::cli
