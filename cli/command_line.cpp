/*
 * Turns a list of arguments into a Reply without printing or exiting, which is left to the caller.
 * answer() parses the list with one parser that knows the options of all commands, finds the
 * command by the first positional argument, checks options and argument count against that
 * command's table, and only then calls its run function with an Invocation. Refusals are ordinary
 * replies too, with a status and a message on err. The help texts are built from the same tables,
 * so an option is declared once for parsing, checking and help.
 */
#include "cli/command_line.h"

#include "cli/command.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <algorithm>
#include <set>

namespace chromohm::cli {

namespace {

const QString kProgram = QStringLiteral("chromohm");

// Arguments longer than this are cut short where a message quotes them.
constexpr qsizetype kQuotedLength = 40;

// The match is exact and case-sensitive, so “Bands” finds nothing. Null means no such command,
// which answer() turns into a usage error.
const Command* find_command(const QString& name) {
    for (const Command* command : commands()) {
        if (name == QLatin1String(command->name))
            return command;
    }
    return nullptr;
}

// The context has to be the one the tables give to QT_TRANSLATE_NOOP; under another the lookup
// would find nothing and return the English text.
QString translated(const char* text) {
    return QCoreApplication::translate("CommandLine", text);
}

// "bands VALUE [--tolerance PERCENT]"
QString synopsis(const Command& command) {
    QString text = QLatin1String(command.name);
    for (const SwitchOption& option : command.switches)
        text += QStringLiteral(" [--%1]").arg(QLatin1String(option.name));
    // An empty string means no arguments and adds no space. The pointer is read unchecked, so a
    // command must not leave it null.
    if (*command.arguments)
        text += u' ' + QLatin1String(command.arguments);
    for (const ValueOption& option : command.options)
        text += QStringLiteral(" [--%1 %2]")
                    .arg(QLatin1String(option.name), QLatin1String(option.value_name));
    return text;
}

// The lines of a terminal of 80 columns.
constexpr qsizetype kLine = 80;

// The words of text on lines of at most width characters (a longer word on its own),
// each line after the first begun with margin.
QString wrapped(const QString& text, qsizetype width, const QString& margin = {}) {
    QString lines;
    // Characters on the current line, margin not counted: width is the room to the right of the
    // margin.
    qsizetype used = 0;
    for (const QString& word : text.split(u' ', Qt::SkipEmptyParts)) {
        // The 1 is the space before the word. With width 10, “alpha beta” fits exactly (5 + 1 +
        // 4), and “gamma” starts a new line. Requiring used > 0 keeps an overlong first word from
        // leaving an empty line above it.
        if (used > 0 && used + 1 + word.size() > width) {
            lines += u'\n' + margin;
            used = 0;
        } else if (used > 0) {
            lines += u' ';
            ++used;
        }
        lines += word;
        used += word.size();
    }
    return lines + u'\n';
}

// Two columns: the first padded to a common width (a longer one on a line of its
// own), the second wrapped.
QString columns(const std::vector<std::pair<QString, QString>>& rows) {
    constexpr qsizetype kIndent = 2, kWidth = 24;
    // The second column starts after 26 characters, which leaves 80 - 26 = 54 for its text.
    const QString margin(kIndent + kWidth, u' ');
    QString text;
    for (const auto& [left, right] : rows) {
        text += QString(kIndent, u' ') + left;
        // A left text of 23 characters still has one space after it; from 24 on there would be
        // none, so the description moves to the next line. “open [VALUE | COLOUR...]” has exactly
        // 24.
        if (left.size() >= kWidth)
            text += u'\n' + margin;
        else
            text += QString(kWidth - left.size(), u' ');
        text += wrapped(right, kLine - margin.size(), margin);
    }
    return text;
}

// These three are described here because answer() registers them without descriptions; the
// parser's own help text is not used.
QString common_options_help() {
    return columns({
        {QStringLiteral("--json"),
         CommandLine::tr("answer with one JSON object (its fields: man chromohm)")},
        {QStringLiteral("-h, --help"), CommandLine::tr("show this help and exit")},
        {QStringLiteral("-v, --version"), CommandLine::tr("show the version and exit")},
    });
}

QString program_help() {
    std::vector<std::pair<QString, QString>> rows;
    for (const Command* command : commands()) {
        rows.emplace_back(QLatin1String(command->name) + u' ' + QLatin1String(command->arguments),
                          translated(command->description));
    }
    return CommandLine::tr("Usage: %1 [COMMAND ARGUMENT...] [--json]").arg(kProgram) + u'\n' +
           wrapped(CommandLine::tr("Translates between resistor colour bands and ohms. Without "
                                   "a command, opens the window."),
                   kLine) +
           u'\n' + CommandLine::tr("Commands:") + u'\n' + columns(rows) + u'\n' +
           CommandLine::tr("Options:") + u'\n' + common_options_help() + u'\n' +
           wrapped(CommandLine::tr("%1 COMMAND --help shows what a command takes.").arg(kProgram),
                   kLine);
}

// The common options are a separate call to columns(), yet they line up with the command's own
// because the column width is fixed and not measured from the rows.
QString command_help(const Command& command) {
    std::vector<std::pair<QString, QString>> rows;
    for (const SwitchOption& option : command.switches)
        rows.emplace_back(QStringLiteral("--") + QLatin1String(option.name),
                          translated(option.description));
    for (const ValueOption& option : command.options) {
        rows.emplace_back(QStringLiteral("--") + QLatin1String(option.name) + u' ' +
                              QLatin1String(option.value_name),
                          translated(option.description));
    }
    return CommandLine::tr("Usage: %1 %2").arg(kProgram, synopsis(command)) + u'\n' +
           wrapped(translated(command.description), kLine) + u'\n' + CommandLine::tr("Options:") +
           u'\n' + columns(rows) + common_options_help();
}

} // namespace

// For a command line of the wrong form, hence the pointer to --help. An argument of the right form
// whose text cannot be read goes to unreadable(), which leaves the pointer out.
Reply usage_error(const QString& message) {
    Reply reply;
    reply.status = kUsage;
    reply.err = kProgram + QStringLiteral(": ") + message + u'\n' +
                CommandLine::tr("Try '%1 --help' for more information.").arg(kProgram) + u'\n';
    return reply;
}

// The name is given without dashes. An option given with an empty value returns an empty string,
// not none.
std::optional<QString> Invocation::value(const char* option) const {
    const auto it = values.find(QLatin1String(option));
    if (it == values.end())
        return std::nullopt;
    return it->second;
}

// answer() fills repeated for every value option given, so this also works for one that is not
// repeatable and then returns a single value.
QStringList Invocation::values_of(const char* option) const {
    const auto it = repeated.find(QLatin1String(option));
    return it == repeated.end() ? QStringList() : it->second;
}

bool Invocation::is_set(const char* switch_name) const {
    return switches.count(QLatin1String(switch_name)) > 0;
}

Reply printed(const QString& text) {
    Reply reply;
    reply.out = text;
    return reply;
}

Reply unreadable(const QString& message) {
    Reply reply;
    reply.status = kUnreadable;
    reply.err = kProgram + QStringLiteral(": ") + message + u'\n';
    return reply;
}

QString quoted(const QString& argument) {
    QString shown = argument;
    // Cut before the loop below, so an argument of megabytes costs only 41 characters of work. One
    // of exactly 40 is shown whole.
    if (shown.size() > kQuotedLength)
        shown = shown.left(kQuotedLength) + u'…';
    // Control characters would act on the terminal, and format characters (such as
    // the bidirectional overrides) would reorder the message around them: shown as
    // the replacement character.
    for (QChar& c : shown) {
        if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format)
            c = QChar(0xFFFD);
    }
    return CommandLine::tr("“%1”").arg(shown);
}

QStringList decode_arguments(int argc, const char* const* argv) {
    QStringList arguments;
    // With nothing after the program's name the list stays empty, which answer() takes as a
    // request for the window.
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

// The order of the checks decides which message wins: parser errors, an unknown command, --help,
// --version, a missing command, options the command does not take, then the number of arguments.
// “bands --help” therefore works without a VALUE, while “frobnicate --help” is refused.
Reply answer(const QStringList& arguments) {
    if (arguments.isEmpty()) {
        Reply reply;
        // An empty WindowRequest is not the same as none: it opens the window with nothing preset,
        // while none opens no window.
        reply.window = WindowRequest{};
        return reply;
    }

    // One parser for every command's options; what a command does not take is
    // refused once the command is known.
    QCommandLineParser parser;
    // “-4k7” is then one unknown option named 4k7, which the message can quote, instead of the
    // separate options -4, -k and -7. A value that starts with a minus has to follow “--”.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    const QCommandLineOption json(QStringLiteral("json"));
    parser.addOptions({help, version, json});
    // Commands share options such as --tolerance, and the parser does not accept the same name
    // twice, so insert() lets only the first declaration through. The sets are used again below to
    // go through the options given.
    std::set<QString> value_options, switches;
    for (const Command* command : commands()) {
        for (const SwitchOption& option : command->switches) {
            if (switches.insert(QLatin1String(option.name)).second)
                parser.addOption(QCommandLineOption(QLatin1String(option.name)));
        }
        for (const ValueOption& option : command->options) {
            if (value_options.insert(QLatin1String(option.name)).second)
                parser.addOption(QCommandLineOption(QLatin1String(option.name), QString(),
                                                    QLatin1String(option.value_name)));
        }
    }
    // parse() skips the first element as the program's name, so one is put in front. Unlike
    // process(), it returns on an error instead of ending the program.
    if (!parser.parse(QStringList{kProgram} + arguments)) {
        // The parser's message quotes an unknown option whole, however long.
        const QStringList unknown = parser.unknownOptionNames();
        // The list is empty when the error is another one, such as an option without its value;
        // the parser's own text is then used.
        return usage_error(
            unknown.isEmpty()
                ? parser.errorText()
                : CommandLine::tr("%1 is not an option").arg(quoted(unknown.first())));
    }

    const QStringList positional = parser.positionalArguments();
    const Command* command = positional.isEmpty() ? nullptr : find_command(positional.first());
    if (!positional.isEmpty() && !command)
        return usage_error(CommandLine::tr("%1 is not a command").arg(quoted(positional.first())));
    if (parser.isSet(help))
        return printed(command ? command_help(*command) : program_help());
    if (parser.isSet(version))
        return printed(kProgram + u' ' + QCoreApplication::applicationVersion() + u'\n');
    if (!command)
        return usage_error(CommandLine::tr("a command is missing"));

    Invocation invocation;
    invocation.arguments = positional.mid(1);
    invocation.json = parser.isSet(json);
    // The parser accepts any command's options, so those of another command are refused here. The
    // set is sorted, so of several wrong switches the first by name is reported, whatever their
    // order on the command line.
    for (const QString& name : switches) {
        if (!parser.isSet(name))
            continue;
        if (std::none_of(command->switches.begin(), command->switches.end(),
                         [&](const SwitchOption& o) { return name == o.name; }))
            return usage_error(
                CommandLine::tr("%1 takes no option --%2").arg(QLatin1String(command->name), name));
        invocation.switches.insert(name);
    }
    for (const QString& name : value_options) {
        if (!parser.isSet(name))
            continue;
        const auto taken = std::find_if(command->options.begin(), command->options.end(),
                                        [&](const ValueOption& o) { return name == o.name; });
        if (taken == command->options.end())
            return usage_error(
                CommandLine::tr("%1 takes no option --%2").arg(QLatin1String(command->name), name));
        const QStringList given = parser.values(name);
        // Whether an option may repeat is read from this command's own entry, as another command
        // may declare the same name differently.
        if (given.size() > 1 && !taken->repeatable)
            return usage_error(CommandLine::tr("--%1 is given more than once").arg(name));
        invocation.values[name] = given.first();
        invocation.repeated[name] = given;
    }
    const qsizetype count = invocation.arguments.size();
    if (count < command->least_arguments)
        return usage_error(
            CommandLine::tr("%1 needs %2")
                .arg(QLatin1String(command->name), QLatin1String(command->arguments)));
    // Only the last argument is quoted: “bands 4k7 10k” names 10k.
    if (count > command->most_arguments)
        return usage_error(CommandLine::tr("too many arguments for %1: %2")
                               .arg(QLatin1String(command->name), quoted(positional.last())));
    // run is null by default and is called without a check, so every command in the table has to
    // set it.
    return command->run(invocation);
}

} // namespace chromohm::cli
