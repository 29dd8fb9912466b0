// chromohm open [VALUE | COLOUR...]: starts the window with a value typed on Value to
// Colors, or with bands picked on Colors to Value (3 to 5 of them, as that page
// takes them); nothing given, the window as it always starts.
// chromohm open --combinations [TARGET] [--vin VOLTS --vout VOLTS] [--series NAME]
// [--range LOW-HIGH]: the window with a Combinations window over it, on the wanted
// resistance or the divider's voltages, over the parts of the series given.
#include "bands/magnitude.h"
#include "cli/combination_options.h"
#include "cli/command.h"
#include "cli/readers.h"

#include <climits>

namespace chromohm::cli {

namespace {

constexpr SwitchOption kSwitches[] = {
    {"combinations",
     QT_TRANSLATE_NOOP("CommandLine", "opens a Combinations window too, on VALUE as the resistance "
                                      "wanted or on --vin and --vout")},
};
const ValueOption kOptions[] = {kSeriesOption, kRangeOption, kVinOption, kVoutOption};

Reply combinations(const Invocation& invocation) {
    Reply reply;
    CombinationsRequest request;
    QString error;
    if (invocation.arguments.size() > 1)
        return usage_error(
            CommandLine::tr("too many arguments for %1: %2")
                .arg(QStringLiteral("open --combinations"), quoted(invocation.arguments.last())));
    const auto vin = invocation.value("vin"), vout = invocation.value("vout");
    if (bool(vin) != bool(vout))
        return usage_error(CommandLine::tr("--vin and --vout are given together"));
    if (vin && !invocation.arguments.isEmpty())
        return usage_error(CommandLine::tr("a target or --vin and --vout, not both"));
    if (!invocation.arguments.isEmpty()) {
        const QString& target = invocation.arguments[0];
        if (!read_target(target, error))
            return unreadable(error);
        request.target = target;
    }
    if (vin) {
        const auto in = read_volts(vin, "vin", error);
        if (!in)
            return unreadable(error);
        const auto out = read_volts(vout, "vout", error);
        if (!out)
            return unreadable(error);
        if (bands::compare(*out, *in) >= 0)
            return unreadable(CommandLine::tr("--vout must be below --vin"));
        request.vin = vin;
        request.vout = vout;
    }
    if (const auto series = invocation.value("series")) {
        request.series = read_series(series, error);
        if (!request.series)
            return unreadable(error);
    }
    if (const auto text = invocation.value("range")) {
        qsizetype split = 0;
        if (!read_range(*text, &split))
            return unreadable(CommandLine::tr("%1 is not a range of values (for example 1-10M)")
                                  .arg(quoted(*text)));
        request.range_low = text->left(split).trimmed();
        request.range_high = text->mid(split + 1).trimmed();
    }
    reply.window = WindowRequest{{}, {}, request};
    return reply;
}

Reply run(const Invocation& invocation) {
    if (invocation.is_set("combinations"))
        return combinations(invocation);
    for (const ValueOption& option : kOptions) {
        if (invocation.value(option.name))
            return usage_error(
                CommandLine::tr("--%1 needs --combinations").arg(QLatin1String(option.name)));
    }
    Reply reply;
    reply.window = WindowRequest{};
    const QStringList& words = invocation.arguments;
    if (words.isEmpty())
        return reply;
    // Colour names are no value, and no value is a colour name: try the names first.
    QString colour_error;
    int status = kSuccess;
    if (std::optional<bands::ColourCode> code = read_code(words, 5, colour_error, status)) {
        reply.window->code = std::move(code);
        return reply;
    }
    QString value_error;
    if (words.size() == 1 && read_value(words[0], value_error)) {
        reply.window->value = words[0];
        return reply;
    }
    // Say what was most likely meant: a lone word that is not a colour was meant as
    // a value; several words as colours.
    if (words.size() == 1)
        return unreadable(status == kUsage ? colour_error : value_error);
    return status == kUsage ? usage_error(colour_error) : unreadable(colour_error);
}

} // namespace

const Command kOpenCommand{
    "open",
    "[VALUE | COLOUR...]",
    QT_TRANSLATE_NOOP("CommandLine",
                      "opens the window with a value on Value to Colors, or with bands on "
                      "Colors to Value; with --combinations, a Combinations window over it"),
    kOptions,
    0,
    INT_MAX,
    &run,
    kSwitches};

} // namespace chromohm::cli
