// chromohm series VALUE [--series E24] [--tolerance 5%]: whether a value is in an E
// series, the nearest members, its tolerance range and its SMD markings.
#include "bands/palette.h"
#include "bands/series.h"
#include "bands/smd_marking.h"
#include "bands/standard_values.h"
#include "cli/command.h"
#include "cli/json.h"
#include "cli/readers.h"

#include <algorithm>

namespace chromohm::cli {

namespace {

constexpr ValueOption kOptions[] = {
    {"series", "NAME", QT_TRANSLATE_NOOP("CommandLine", "the E series (default: E24)")},
    {"tolerance", "PERCENT",
     QT_TRANSLATE_NOOP("CommandLine", "the tolerance, in per cent (default: 5%)")},
};

// value x (1 + sign x percent / 100), exactly.
bands::Magnitude tolerance_end(const bands::Magnitude& value, std::string_view percent, int sign) {
    const std::size_t point = percent.find('.');
    std::string digits(percent.substr(0, point));
    std::int64_t decimals = 0;
    if (point != std::string_view::npos) {
        digits += percent.substr(point + 1);
        decimals = std::int64_t(percent.size() - point - 1);
    }
    std::uint32_t whole = 100;
    for (std::int64_t i = 0; i < decimals; ++i)
        whole *= 10;
    const auto part = std::uint32_t(std::stoul(digits));
    return bands::times(value, sign < 0 ? whole - part : whole + part, -(decimals + 2));
}

QJsonValue nearest_json(const bands::Magnitude& value,
                        const std::optional<bands::Magnitude>& member) {
    if (!member)
        return {};
    return QJsonObject{{"value_ohms", decimal_text(*member)},
                       {"percent", tenths_text(bands::percent_tenths(value, *member))}};
}

QJsonValue marking_json(const bands::Magnitude& value, bands::SmdCode code) {
    const std::optional<std::string> marking = bands::smd_marking(value, code);
    return marking ? QJsonValue(QString::fromStdString(*marking)) : QJsonValue();
}

Reply run(const Invocation& invocation) {
    QString error;
    const QString& text = invocation.arguments[0];
    const std::optional<bands::Magnitude> value = read_value(text, error);
    if (!value)
        return unreadable(error);
    const std::optional<bands::Series> series = read_series(invocation.value("series"), error);
    if (!series)
        return unreadable(error);
    const std::optional<int> tolerance = read_tolerance(invocation.value("tolerance"), error);
    if (!tolerance)
        return unreadable(error);
    const std::string_view percent = bands::tolerance_of(*tolerance)->percent;

    if (invocation.json) {
        QJsonArray also_in;
        for (const bands::Series other : bands::kAllSeries) {
            if (other != *series && bands::is_member(*value, other)) {
                const std::string_view name = bands::series_name(other);
                also_in.append(QString::fromLatin1(name.data(), qsizetype(name.size())));
            }
        }
        const std::string_view name = bands::series_name(*series);
        return printed(json_line({
            {"value_ohms", decimal_text(*value)},
            {"series", QString::fromLatin1(name.data(), qsizetype(name.size()))},
            {"in_series", bands::is_member(*value, *series)},
            {"also_in", also_in},
            {"below", nearest_json(*value, bands::nearest_below(*value, *series))},
            {"above", nearest_json(*value, bands::nearest_above(*value, *series))},
            {"range", QJsonObject{{"low_ohms", decimal_text(tolerance_end(*value, percent, -1))},
                                  {"high_ohms", decimal_text(tolerance_end(*value, percent, 1))}}},
            {"smd", QJsonObject{{"three_digit", marking_json(*value, bands::SmdCode::ThreeDigit)},
                                {"four_digit", marking_json(*value, bands::SmdCode::FourDigit)},
                                {"eia96", marking_json(*value, bands::SmdCode::Eia96)}}},
        }));
    }

    // The words are the Standard Values page's.
    bands::StandardValuesQuery query;
    const std::string value_text = text.toStdString();
    query.value_text = value_text;
    query.series = int(std::find(bands::kAllSeries.begin(), bands::kAllSeries.end(), *series) -
                       bands::kAllSeries.begin());
    const auto items = bands::standard_tolerance_items();
    query.tolerance_item =
        int(std::find_if(items.begin(), items.end(),
                         [&](const auto& item) { return item.band == *tolerance; }) -
            items.begin());
    const bands::StandardValuesAnswer answer = bands::answer(query);
    const auto line = [](const std::string& s) { return QString::fromStdString(s) + u'\n'; };
    return printed(line(answer.membership) +
                   line(answer.nearest_below + " and " + answer.nearest_above) +
                   line(answer.tolerance_range) + line(answer.smd_markings));
}

} // namespace

const Command kSeriesCommand{
    "series",
    "VALUE [--series NAME] [--tolerance PERCENT]",
    QT_TRANSLATE_NOOP("CommandLine",
                      "whether a value is in an E series, its nearest members, its tolerance "
                      "range and its SMD markings"),
    kOptions,
    1,
    1,
    &run};

} // namespace chromohm::cli
