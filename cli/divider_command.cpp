// chromohm divider --vin 12 --vout 3.3 [--series E24 | --parts-file FILE]
// [--range 1-10M] [--total 10k-100k] [--exclude VALUE]... [--tolerance PERCENT]: the
// voltage dividers nearest an output voltage, the best ten of two parts and of three
// or four.
#include "bands/entry.h"
#include "cli/combination_options.h"
#include "cli/command.h"
#include "cli/json.h"
#include "cli/readers.h"
#include "texts/combination_texts.h"

namespace chromohm::cli {

namespace {

// A quotient such as 10/3 has no finite decimal, so the fractions in the JSON are written with
// this digit count. Part values go through decimal_text() and need none.
constexpr int kJsonDigits = 12;

constexpr ValueOption kTotalOption{
    "total", "LOW-HIGH", QT_TRANSLATE_NOOP("CommandLine", "R1 + R2 from LOW to HIGH ohms")};
const ValueOption kOptions[] = {kVinOption,   kVoutOption,  kSeriesOption,  kPartsFileOption,
                                kRangeOption, kTotalOption, kExcludeOption, kPartsToleranceOption};

// Lists the parts of one side flat, in the order of parts_of(). How they are joined is told only
// by the network text beside the list.
QJsonArray parts_json(const bands::Network& side) {
    QJsonArray out;
    for (const auto& p : bands::parts_of(side))
        out.append(decimal_text(p));
    return out;
}

QJsonArray powers_json(const std::vector<mpq_class>& powers) {
    QJsonArray out;
    for (const auto& p : powers)
        out.append(fraction_decimal_text(p, kJsonDigits));
    return out;
}

// Checks vin, vout, their relation, the parts and the total in that order and reports the first
// failure. The search runs only once all have passed, and its one set of results feeds either the
// JSON or the text.
Reply run(const Invocation& invocation) {
    QString error;
    const auto vin = read_volts(invocation.value("vin"), "vin", error);
    // read_volts() gives nothing both for an absent option and for a bad one. Asking for the value
    // again tells them apart: absent is a usage error, present but bad is unreadable input.
    if (!vin)
        return invocation.value("vin") ? unreadable(error) : usage_error(error);
    const auto vout = read_volts(invocation.value("vout"), "vout", error);
    if (!vout)
        return invocation.value("vout") ? unreadable(error) : usage_error(error);
    // Equal voltages are refused too: 12 and 12 compare as 0, while 3.3 against 12 is negative and
    // passes.
    if (bands::compare(*vout, *vin) >= 0)
        return unreadable(CommandLine::tr("--vout must be below --vin"));
    // Filled by chosen_parts() when it returns nothing, and then passed on as it is.
    Reply refusal;
    const auto chosen = chosen_parts(invocation, refusal);
    if (!chosen)
        return refusal;
    bands::DividerQuery query;
    query.vin = *vin;
    query.vout = *vout;
    query.tolerance_percent = chosen->tolerance_percent;
    // Without --total the query keeps the bounds it was constructed with.
    if (const auto text = invocation.value("total")) {
        const auto range = read_range(*text);
        if (!range)
            return unreadable(CommandLine::tr("%1 is not a range of values (for example 1-10M)")
                                  .arg(quoted(*text)));
        query.total_low = range->first;
        query.total_high = range->second;
    }
    const bands::CombinationSearch search(chosen->parts);
    const bands::DividerResults results = search.dividers(query);

    if (invocation.json) {
        QJsonArray list;
        // Both groups go into one list, the two-part dividers first. The "parts" field is what
        // still tells them apart. The error is held as a fraction, so it is multiplied by 100:
        // 0.01 becomes 1 percent.
        for (const auto* group : {&results.two_parts, &results.three_or_four}) {
            for (const bands::Divider& d : *group) {
                list.append(QJsonObject{
                    {"parts", d.parts},
                    {"r1_ohms", parts_json(d.r1)},
                    {"r1_network", network_text(d.r1)},
                    {"r2_ohms", parts_json(d.r2)},
                    {"r2_network", network_text(d.r2)},
                    {"vout", fraction_decimal_text(d.vout, kJsonDigits)},
                    {"error_percent", fraction_decimal_text(d.error * 100, kJsonDigits)},
                    {"worst_case",
                     QJsonObject{{"low", fraction_decimal_text(d.vout_low, kJsonDigits)},
                                 {"high", fraction_decimal_text(d.vout_high, kJsonDigits)}}},
                    {"current_amperes", fraction_decimal_text(d.current, kJsonDigits)},
                    {"r1_watts", powers_json(d.r1_power)},
                    {"r2_watts", powers_json(d.r2_power)},
                });
            }
        }
        return with_problems(printed(json_line({{"results", list}})), *chosen);
    }
    QString out;
    // Appends to the captured text. The heading is written even when the list is empty, so both
    // headings always appear.
    const auto group = [&](const QString& heading, const std::vector<bands::Divider>& list) {
        out += heading + u'\n';
        for (const bands::Divider& d : list)
            //: One divider: %1 R1, %2 R2, %3 Vout, %4 its error, %5 to %6 the worst case,
            //: %7 the current.
            out += QStringLiteral("  ") +
                   CommandLine::tr("R1 %1, R2 %2: %3 (%4), %5 to %6, %7")
                       .arg(network_text(d.r1), network_text(d.r2),
                            si_text(d.vout, QStringLiteral("V"), kShownSignificant),
                            error_percent_text(d.error), si_text(d.vout_low, QStringLiteral("V")),
                            si_text(d.vout_high, QStringLiteral("V")),
                            si_text(d.current, QStringLiteral("A"))) +
                   u'\n';
    };
    group(CommandLine::tr("2 parts:"), results.two_parts);
    group(CommandLine::tr("3 or 4 parts:"), results.three_or_four);
    return with_problems(printed(out), *chosen);
}

} // namespace

// The two zeros are the least and the most positional arguments: this command takes options only.
// The usage line shows --vin and --vout because run() refuses to go on without them.
const Command kDividerCommand{
    "divider",
    "--vin VOLTS --vout VOLTS",
    QT_TRANSLATE_NOOP("CommandLine",
                      "the voltage dividers of standard parts nearest an output voltage"),
    kOptions,
    0,
    0,
    &run};

} // namespace chromohm::cli
