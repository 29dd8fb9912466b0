// chromohm combine TARGET [--series E24 | --parts-file FILE] [--range 1-10M]
// [--max-parts 4] [--exclude VALUE]... [--tolerance PERCENT]: the networks of parts
// nearest a resistance, the best ten of each count of parts.
#include "cli/combination_options.h"
#include "cli/command.h"
#include "cli/json.h"
#include "cli/readers.h"
#include "texts/combination_texts.h"

namespace chromohm::cli {

namespace {

// Values and errors in JSON: at least this many significant digits (a parallel join
// is no finite decimal).
constexpr int kJsonDigits = 12;

constexpr ValueOption kMaxPartsOption{
    "max-parts", "N",
    QT_TRANSLATE_NOOP("CommandLine", "networks of up to N parts, 1 to 4 (default: 4)")};
// answer() checks the options given against this table, so one left out here is refused as an
// option combine does not take before run() is called.
const ValueOption kOptions[] = {kSeriesOption,   kPartsFileOption, kRangeOption,
                                kMaxPartsOption, kExcludeOption,   kPartsToleranceOption};

// arguments[0] is there because the command asks for exactly one argument and answer() counts them
// first. Target, count and parts are read in that order, and the first that fails decides the
// reply.
Reply run(const Invocation& invocation) {
    QString error;
    const auto target = read_target(invocation.arguments[0], error);
    if (!target)
        return unreadable(error);
    int max_parts = 4;
    if (const auto text = invocation.value("max-parts")) {
        bool ok = false;
        // toInt leaves ok false for text that is no whole number, so “two”, 0 and 5 all get the
        // message below.
        max_parts = text->toInt(&ok);
        if (!ok || max_parts < 1 || max_parts > 4)
            return unreadable(
                CommandLine::tr("%1 is not a count of parts from 1 to 4").arg(quoted(*text)));
    }
    Reply refusal;
    // The refusal is passed on whole because its status varies: --series with --parts-file is a
    // usage error, a parts file that cannot be read is status 1.
    const auto chosen = chosen_parts(invocation, refusal);
    if (!chosen)
        return refusal;
    const bands::CombinationSearch search(chosen->parts);
    const auto results = search.find({*target, max_parts, 10, chosen->tolerance_percent});

    if (invocation.json) {
        QJsonArray list;
        for (const auto& count : results) {
            for (const bands::Combination& c : count.best) {
                QJsonArray parts;
                for (const auto& p : bands::parts_of(c.network))
                    parts.append(decimal_text(p));
                // The error is a fraction of the target: 1200 for 1234 is -34 / 1234, and times
                // 100 that is -2.755… percent. Resistances and errors go out as strings, since a
                // JSON number would be rounded to a double.
                list.append(QJsonObject{
                    {"parts", c.parts},
                    {"network", network_text(c.network)},
                    {"parts_ohms", parts},
                    {"value_ohms", fraction_decimal_text(c.value, kJsonDigits)},
                    {"error_percent", fraction_decimal_text(c.error * 100, kJsonDigits)},
                });
            }
        }
        // Lines of a parts file that did not read do not stop the answer: the networks stay on
        // standard output, and the status becomes 1.
        return with_problems(
            printed(json_line({{"target_ohms", decimal_text(*target)}, {"results", list}})),
            *chosen);
    }
    QString out;
    for (const auto& count : results) {
        out += count.parts == 1 ? CommandLine::tr("1 part:")
                                : CommandLine::tr("%1 parts:").arg(count.parts);
        out += u'\n';
        if (count.outcome == bands::SearchOutcome::TooManyParts)
            out += QStringLiteral("  ") +
                   CommandLine::tr("too many parts for three or four: choose %1 or fewer")
                       .arg(bands::kMostTableParts) +
                   u'\n';
        for (const bands::Combination& c : count.best)
            out += QStringLiteral("  %1 = %2 (%3)\n")
                       .arg(network_text(c.network), fraction_ohms_text(c.value),
                            error_percent_text(c.error));
    }
    return with_problems(printed(out), *chosen);
}

} // namespace

const Command kCombineCommand{
    "combine",
    "TARGET",
    QT_TRANSLATE_NOOP("CommandLine",
                      "the networks of up to four standard parts nearest a resistance"),
    kOptions,
    1,
    1,
    &run};

} // namespace chromohm::cli
