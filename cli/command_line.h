// The command line: `chromohm COMMAND ARGUMENT... [--json]` answers on standard
// output and exits, without a window. QtCore only, and no process state: answer()
// reads the arguments and returns what to print and the exit status, so that the
// tests and the fuzzer call it as the program does.
#pragma once

#include "bands/band_code.h"
#include "bands/series.h"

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

// What a Combinations window opens on, each as the user would enter it and read
// already: the wanted resistance, or a divider's voltages (then on its Voltage Divider
// tab), and the parts, an E series from one value to another. What is not given
// stays as the window keeps it between runs.
struct CombinationsRequest {
    std::optional<QString> target = {};         // "1k234"
    std::optional<QString> vin = {}, vout = {}; // "12", "3.3V"
    std::optional<bands::Series> series = {};
    std::optional<QString> range_low = {}, range_high = {}; // "1", "10M"
    bool operator==(const CombinationsRequest&) const = default;
};

// What the window shows first when a command opens it: a value typed on Value to
// Colors, or bands picked on Colors to Value, or a Combinations window over the main
// window; none, the window as it always starts.
struct WindowRequest {
    std::optional<QString> value;
    std::optional<bands::ColourCode> code;
    std::optional<CombinationsRequest> combinations = {};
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
