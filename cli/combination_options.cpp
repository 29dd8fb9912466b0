/*
 * Turns option texts into the parts, tolerance, target and voltages that a search works with.
 * chosen_parts first settles the source, a parts file or a series cut to a range, then takes out
 * the excluded values, and last lets a given tolerance replace the source's default. An option
 * that does not read stops the work with an empty result and a message, while bad lines in a parts
 * file are only collected, for with_problems to add to the finished reply.
 */
#include "cli/combination_options.h"

#include "bands/entry.h"
#include "cli/readers.h"
#include "texts/combination_texts.h"

#include <QFile>
#include <QFileInfo>

namespace chromohm::cli {

namespace {

// A parts file larger than this is not a list of parts.
constexpr qint64 kLargestPartsFile = 4 * 1024 * 1024;

} // namespace

std::optional<std::pair<bands::Magnitude, bands::Magnitude>> read_range(const QString& text,
                                                                        qsizetype* split) {
    // Starts at 1 so that a leading '-' is never the split. In "1e-3-1k" the '-' at 2 would leave
    // "3-1k" on the right, which is no value, so the loop moves on to the one at 4 and gets "1e-3"
    // and "1k".
    for (qsizetype at = text.indexOf('-', 1); at > 0; at = text.indexOf('-', at + 1)) {
        QString ignored;
        const auto low = read_value(text.left(at).trimmed(), ignored);
        const auto high = read_value(text.mid(at + 1).trimmed(), ignored);
        // Equal ends pass. A pair in falling order, such as "10-1", is not refused here but passed
        // over, and the range fails once no '-' is left.
        if (low && high && bands::compare(*low, *high) <= 0) {
            if (split)
                *split = at;
            return std::pair(*low, *high);
        }
    }
    return std::nullopt;
}

std::optional<bands::Magnitude> read_target(const QString& text, QString& error) {
    const auto value = read_value(text, error);
    // When read_value fails, its own message stays in error and the empty value is returned below.
    if (value && !bands::within_searchable_range(*value)) {
        error = CommandLine::tr("%1 is not a resistance from 1 µΩ to 1 PΩ").arg(quoted(text));
        return std::nullopt;
    }
    return value;
}

std::optional<bands::Magnitude> read_volts(const std::optional<QString>& text, const char* option,
                                           QString& error) {
    if (!text) {
        error = CommandLine::tr("divider needs --%1").arg(QLatin1String(option));
        return std::nullopt;
    }
    QString t = text->trimmed();
    // One unit letter goes, and the second trim below drops a space before it: "3.3 V" becomes
    // "3.3 " and then "3.3".
    if (t.endsWith(u'V') || t.endsWith(u'v'))
        t.chop(1);
    const bands::EntryValue read = bands::read_entry(t.trimmed().toStdString());
    if (!read.has_number || read.negative || !read.rest.empty() ||
        !bands::within_searchable_range(read.magnitude)) {
        error = CommandLine::tr("%1 is not a voltage above zero").arg(quoted(*text));
        return std::nullopt;
    }
    return read.magnitude;
}

// A const at namespace scope is private to its source file unless declared extern first, so these
// definitions need the header included above.
const ValueOption kSeriesOption{"series", "NAME",
                                QT_TRANSLATE_NOOP("CommandLine", "the E series (default: E24)")};
const ValueOption kPartsFileOption{
    "parts-file", "FILE",
    QT_TRANSLATE_NOOP("CommandLine", "the parts to choose from: one value a line, or CSV")};
const ValueOption kRangeOption{
    "range", "LOW-HIGH",
    QT_TRANSLATE_NOOP("CommandLine", "the series' parts from LOW to HIGH ohms (default: 1-10M)")};
const ValueOption kVinOption{"vin", "VOLTS", QT_TRANSLATE_NOOP("CommandLine", "the input voltage")};
const ValueOption kVoutOption{"vout", "VOLTS",
                              QT_TRANSLATE_NOOP("CommandLine", "the output voltage wanted")};
const ValueOption kExcludeOption{
    "exclude", "VALUE", QT_TRANSLATE_NOOP("CommandLine", "a value not to use (may be repeated)"),
    true};
const ValueOption kPartsToleranceOption{
    "tolerance", "PERCENT",
    QT_TRANSLATE_NOOP("CommandLine",
                      "the parts' tolerance, in per cent (default: the series' usual, or 5%)")};

std::optional<ChosenParts> chosen_parts(const Invocation& invocation, Reply& refusal) {
    ChosenParts out;
    QString error;
    const auto file = invocation.value("parts-file");
    if (file && (invocation.value("series") || invocation.value("range"))) {
        refusal = usage_error(CommandLine::tr("--parts-file takes no --series or --range"));
        return std::nullopt;
    }
    if (file) {
        QFile f(*file);
        // The size is checked before reading, so an oversized file is never loaded. The cap on
        // read below also holds for a source that reports no size, such as a pipe.
        if (!f.open(QIODevice::ReadOnly) || f.size() > kLargestPartsFile) {
            refusal =
                unreadable(CommandLine::tr("%1 cannot be read as a parts list").arg(quoted(*file)));
            return std::nullopt;
        }
        const QByteArray data = f.read(kLargestPartsFile);
        // Only the name's ending picks the format, in either case: "PARTS.CSV" is read as CSV,
        // "parts.txt" as lines.
        const bands::PartsList list = bands::read_parts_list(
            data.toStdString(), file->endsWith(QLatin1String(".csv"), Qt::CaseInsensitive)
                                    ? bands::ListFormat::Csv
                                    : bands::ListFormat::Lines);
        out.parts = list.values;
        const QString name = QFileInfo(*file).fileName();
        for (const auto& problem : list.problems)
            out.problems << name + u' ' + parts_problem_text(problem);
        // A file has no series to take a usual tolerance from, so 5% stands. The second number
        // counts the digits before the decimal point: {"5", 1} is 5, and {"1", 8} below is
        // 10000000.
        out.tolerance_percent = {"5", 1};
    } else {
        const std::optional<bands::Series> series = read_series(invocation.value("series"), error);
        if (!series) {
            refusal = unreadable(error);
            return std::nullopt;
        }
        std::pair<bands::Magnitude, bands::Magnitude> range{{"1", 1}, {"1", 8}}; // 1 to 10M
        if (const auto text = invocation.value("range")) {
            const auto read = read_range(*text);
            if (!read) {
                refusal =
                    unreadable(CommandLine::tr("%1 is not a range of values (for example 1-10M)")
                                   .arg(quoted(*text)));
                return std::nullopt;
            }
            range = *read;
        }
        out.parts = bands::series_parts(*series, range.first, range.second);
        out.tolerance_percent = bands::usual_tolerance_percent(*series);
    }
    for (const QString& text : invocation.values_of("exclude")) {
        const auto value = read_value(text, error);
        if (!value) {
            refusal = unreadable(error);
            return std::nullopt;
        }
        // Compares by value and removes all the copies of it. A value that is not among the parts
        // changes nothing, and the list may end up empty without a refusal here.
        std::erase_if(out.parts,
                      [&](const bands::Magnitude& p) { return bands::compare(p, *value) == 0; });
    }
    if (const auto text = invocation.value("tolerance")) {
        QString t = text->trimmed();
        // The signs come off the outside first and the spaces after them: "± 5 %" becomes " 5 %",
        // then " 5 ", then "5".
        if (t.startsWith(u'±'))
            t.remove(0, 1);
        if (t.endsWith(u'%'))
            t.chop(1);
        const bands::EntryValue read = bands::read_entry(t.trimmed().toStdString());
        // {"1", 3} is 100, so 99.9 passes and 100 is refused.
        if (!read.has_number || read.negative || !read.rest.empty() ||
            bands::compare(read.magnitude, {"1", 3}) >= 0) {
            refusal =
                unreadable(CommandLine::tr("%1 is not a tolerance in per cent (for example 5%)")
                               .arg(quoted(*text)));
            return std::nullopt;
        }
        out.tolerance_percent = read.magnitude;
    }
    return out;
}

Reply with_problems(Reply reply, const ChosenParts& chosen) {
    if (chosen.problems.isEmpty())
        return reply;
    // Added after what the reply already has on standard error; its normal output is kept, and
    // only the status is replaced.
    for (const QString& problem : chosen.problems)
        reply.err += QStringLiteral("chromohm: ") + problem + u'\n';
    reply.status = kUnreadable;
    return reply;
}

} // namespace chromohm::cli
