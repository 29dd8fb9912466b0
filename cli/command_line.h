// The command line: `chromohm COMMAND ARGUMENT... [--json]` answers on standard
// output and exits, without a window. QtCore only, and no process state: answer()
// reads the arguments and returns what to print and the exit status, so that the
// tests and the fuzzer call it as the program does.
#pragma once

#include "bands/band_code.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace chromohm::cli {

// Exit statuses.
enum Status : int {
    kSuccess = 0,
    kUnreadable = 1, // an argument that cannot be read: "abc" as a value, an unknown colour
    kUsage = 2,      // a usage error: an unknown command or option, arguments missing
};

// What the window shows first when a command opens it: a value typed on Value to
// Colors, or bands picked on Colors to Value; neither, the window as it always starts.
struct WindowRequest {
    std::optional<QString> value;
    std::optional<bands::ColourCode> code;
    bool operator==(const WindowRequest&) const = default;
};

struct Reply {
    int status = kSuccess;
    QString out; // standard output, each line ended by "\n"
    QString err; // standard error
    // Set when the window is to open (out and err are then empty).
    std::optional<WindowRequest> window;
};

// Answers the arguments after the program's name (none: the window as it always
// starts). Texts are in the language of the installed translation. Never throws.
Reply answer(const QStringList& arguments);

// The arguments of main(), decoded as QCoreApplication decodes them (bytes that are
// not UTF-8 become U+FFFD), without the program's name.
QStringList decode_arguments(int argc, const char* const* argv);

} // namespace chromohm::cli
