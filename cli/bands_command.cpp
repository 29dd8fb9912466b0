// chromohm bands VALUE [--tolerance PERCENT]: the 4-band and 5-band codes of a value.
#include "bands/band_code.h"
#include "bands/value_to_colours.h"
#include "cli/command.h"
#include "cli/json.h"
#include "cli/readers.h"
#include "cli/words.h"
#include "texts/result_texts.h"

namespace chromohm::cli {

namespace {

constexpr ValueOption kOptions[] = {
    {"tolerance", "PERCENT",
     QT_TRANSLATE_NOOP("CommandLine", "the tolerance band, in per cent (default: 5%)")},
};

// Checks the value before the tolerance, so when both are bad only the value's message is given.
// arguments[0] is read without a check, so the caller must have made sure that VALUE is there.
Reply run(const Invocation& invocation) {
    QString error;
    const std::optional<bands::Magnitude> value = read_value(invocation.arguments[0], error);
    if (!value)
        return unreadable(error);
    const std::optional<int> tolerance = read_tolerance(invocation.value("tolerance"), error);
    if (!tolerance)
        return unreadable(error);
    std::optional<bands::ColourCode> codes[bands::kDrawnCodes];
    // An entry stays empty where the value has no exact code with that many digits; that is an
    // answer to print, not a failure.
    for (std::size_t i = 0; i < bands::kDrawnCodes; ++i)
        codes[i] = bands::exact_code_for_value(*value, bands::kDrawnDigitCounts[i], *tolerance);

    if (invocation.json) {
        // A missing code becomes JSON null, so its key is still passed on.
        const auto code_json = [](const std::optional<bands::ColourCode>& code) {
            return code ? QJsonValue(colour_keys(bands::bands_of(*code))) : QJsonValue();
        };
        // The keys are tied to positions: codes[0] is the 4-band code only as long as
        // kDrawnDigitCounts lists its digit count first.
        return printed(json_line({{"value_ohms", decimal_text(*value)},
                                  {"four_band", code_json(codes[0])},
                                  {"five_band", code_json(codes[1])}}));
    }
    QString text = resistance_text(*value) + u'\n';
    for (std::size_t i = 0; i < bands::kDrawnCodes; ++i)
        text += code_line(bands::kDrawnDigitCounts[i], codes[i]) + u'\n';
    return printed(text);
}

} // namespace

const Command kBandsCommand{
    "bands",  "VALUE", QT_TRANSLATE_NOOP("CommandLine", "the 4-band and 5-band codes of a value"),
    kOptions, 1,       1,
    &run};

} // namespace chromohm::cli
