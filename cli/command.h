// The commands of the command line, one table: each command's name, what it takes
// and the function that answers it. A new command is a file of its own defining
// its Command, listed in commands() (command_table.cpp).
#pragma once

#include "cli/command_line.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <map>
#include <set>
#include <span>

namespace chromohm::cli {

// The translation context of every text of the command line.
class CommandLine {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

// An option taking a value ("--tolerance 1%"). Options without a value (--json,
// --help, --version) belong to every command.
struct ValueOption {
    const char* name;        // "tolerance"
    const char* value_name;  // "PERCENT", shown as is in the help
    const char* description; // marked with QT_TRANSLATE_NOOP("CommandLine", ...)
    bool repeatable = false; // may be given more than once ("--exclude 1k --exclude 2k")
};

// An option without a value that one command takes ("--combinations"), besides the
// ones every command takes.
struct SwitchOption {
    const char* name;        // "combinations"
    const char* description; // marked with QT_TRANSLATE_NOOP("CommandLine", ...)
};

// A command as its function is given it.
struct Invocation {
    QStringList arguments;                   // after the command's name
    std::map<QString, QString> values;       // option name to value, as given (the first)
    std::map<QString, QStringList> repeated; // a repeatable option's values, in order
    std::set<QString> switches;              // the command's switches given
    bool json = false;

    // The option's value, or none when it was not given.
    std::optional<QString> value(const char* option) const;
    // Every value of a repeatable option, in order; empty when it was not given.
    QStringList values_of(const char* option) const;
    // Whether the switch was given.
    bool is_set(const char* switch_name) const;
};

struct Command {
    const char* name;        // "bands"
    const char* arguments;   // "VALUE", shown as is (the options follow from the table)
    const char* description; // one line, marked with QT_TRANSLATE_NOOP("CommandLine", ...)
    std::span<const ValueOption> options;
    int least_arguments = 1, most_arguments = 1; // after the name
    Reply (*run)(const Invocation&) = nullptr;
    std::span<const SwitchOption> switches = {};
};

// Every command, in the order the help lists them.
std::span<const Command* const> commands();

// The commands, each defined in its own file.
extern const Command kBandsCommand;
extern const Command kValueCommand;
extern const Command kSeriesCommand;
extern const Command kSmdCommand;
extern const Command kOpenCommand;
extern const Command kPhotoCommand;
extern const Command kCombineCommand;
extern const Command kDividerCommand;

// Replies for the commands to build on.
Reply printed(const QString& text); // status 0, text on standard output
Reply unreadable(const QString& message);
Reply usage_error(const QString& message);
// An argument quoted for a message, cut short when long: “4k7”, “aaaa…”.
QString quoted(const QString& argument);

} // namespace chromohm::cli
