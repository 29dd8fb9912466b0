// chromohm series VALUE [--series E24] [--tolerance 5%]: whether a value is in an E
// series, the nearest members, its tolerance range and its SMD markings.
#include "bands/palette.h"
#include "bands/series.h"
#include "bands/standard_values.h"
#include "cli/command.h"
#include "cli/json.h"
#include "cli/readers.h"
#include "texts/result_texts.h"

#include <algorithm>

namespace chromohm::cli {

namespace {

// These names must match the strings run passes to invocation.value. The defaults are applied by
// read_series and read_tolerance, not from this table, so a default changed there has to be
// changed in these texts too.
constexpr ValueOption kOptions[] = {
    {"series", "NAME", QT_TRANSLATE_NOOP("CommandLine", "the E series (default: E24)")},
    {"tolerance", "PERCENT",
     QT_TRANSLATE_NOOP("CommandLine", "the tolerance, in per cent (default: 5%)")},
};

// Without a neighbour the result is JSON null, so the keys below and above are present either way.
QJsonValue nearest_json(const std::optional<bands::NearestMember>& nearest) {
    if (!nearest)
        return {};
    return QJsonObject{{"value_ohms", decimal_text(nearest->member)},
                       {"percent", tenths_text(nearest->percent_tenths)}};
}

// An absent marking becomes null, so the smd object keeps the same three keys whatever the value.
QJsonValue marking_json(const std::optional<std::string>& marking) {
    return marking ? QJsonValue(QString::fromStdString(*marking)) : QJsonValue();
}

QString series_key(bands::Series series) {
    const std::string_view name = bands::series_name(series);
    return QString::fromLatin1(name.data(), qsizetype(name.size()));
}

Reply run(const Invocation& invocation) {
    QString error;
    const QString& text = invocation.arguments[0];
    // Only a check: the magnitude is dropped and bands::answer gets the text itself. It turns away
    // text with an unread rest and values below zero, which the JSON range further down counts on.
    if (!read_value(text, error))
        return unreadable(error);
    const std::optional<bands::Series> series = read_series(invocation.value("series"), error);
    if (!series)
        return unreadable(error);
    const std::optional<int> tolerance = read_tolerance(invocation.value("tolerance"), error);
    if (!tolerance)
        return unreadable(error);

    // The Standard Values page's arithmetic, asked as the page asks it.
    bands::StandardValuesQuery query;
    const std::string value_text = text.toStdString();
    query.value_text = value_text;
    // The query takes the position in kAllSeries, so E24 is not sent as 24. The search finds it
    // because read_series returns only members of that list.
    query.series = int(std::find(bands::kAllSeries.begin(), bands::kAllSeries.end(), *series) -
                       bands::kAllSeries.begin());
    const auto items = bands::lettered_tolerance_items();
    // The tolerance read is a palette index, while the query counts places in the lettered list,
    // so the place is looked up by colour.
    query.tolerance_item =
        int(std::find_if(items.begin(), items.end(),
                         [&](const auto& item) { return item.colour == *tolerance; }) -
            items.begin());
    const bands::StandardValuesAnswer answer = bands::answer(query);

    if (invocation.json) {
        QJsonArray also_in;
        for (const bands::Series other : answer.other_series)
            also_in.append(series_key(other));
        // Never none: the value read is not negative.
        const bands::Bounds range = answer.tolerance_range.value_or(bands::Bounds{});
        return printed(json_line({
            {"value_ohms", decimal_text(answer.value)},
            {"series", series_key(answer.series)},
            {"in_series", answer.in_series},
            {"also_in", also_in},
            {"below", nearest_json(answer.nearest_below)},
            {"above", nearest_json(answer.nearest_above)},
            {"range", QJsonObject{{"low_ohms", decimal_text(range.lowest)},
                                  {"high_ohms", decimal_text(range.highest)}}},
            {"smd", QJsonObject{{"three_digit", marking_json(answer.markings.three_digit)},
                                {"four_digit", marking_json(answer.markings.four_digit)},
                                {"eia96", marking_json(answer.markings.eia96)}}},
        }));
    }
    const ShownAnswer shown = shown_answer(answer);
    // The dereference holds because read_tolerance returns only indexes that have a tolerance; its
    // default is gold, 5 %.
    const std::string_view percent = bands::tolerance_of(*tolerance)->percent;
    // Four lines in a fixed order. Percent and range go in through one arg call, so neither text
    // is searched for place markers.
    return printed(
        shown.membership + u'\n' + CommandLine::tr("nearest: %1").arg(shown.nearest) + u'\n' +
        CommandLine::tr("±%1 %: %2")
            .arg(QString::fromLatin1(percent.data(), qsizetype(percent.size())), shown.range) +
        u'\n' + CommandLine::tr("SMD: %1").arg(shown.markings) + u'\n');
}

} // namespace

// One VALUE is both the least and the most, which run relies on for arguments[0]. The texts are
// only marked for translation here, not translated.
const Command kSeriesCommand{
    "series",
    "VALUE",
    QT_TRANSLATE_NOOP("CommandLine",
                      "whether a value is in an E series, its nearest members, its tolerance "
                      "range and its SMD markings"),
    kOptions,
    1,
    1,
    &run};

} // namespace chromohm::cli
