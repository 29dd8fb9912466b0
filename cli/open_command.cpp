// chromohm open [VALUE | COLOUR...]: starts the window with a value typed on Value to
// Colors, or with bands picked on Colors to Value (3 to 5 of them, as that page
// takes them); nothing given, the window as it always starts.
#include "cli/command.h"
#include "cli/readers.h"

#include <climits>

namespace chromohm::cli {

namespace {

Reply run(const Invocation& invocation) {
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
                      "Colors to Value"),
    {},
    0,
    INT_MAX,
    &run};

} // namespace chromohm::cli
