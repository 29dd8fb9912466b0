/*
 * Gathers the commands into one static table of pointers, so the returned span stays valid after
 * the call returns.
 */
#include "cli/command.h"

namespace chromohm::cli {

std::span<const Command* const> commands() {
    static const Command* const table[] = {&kBandsCommand, &kValueCommand,   &kSeriesCommand,
                                           &kSmdCommand,   &kCombineCommand, &kDividerCommand,
                                           &kPhotoCommand, &kOpenCommand};
    return table;
}

} // namespace chromohm::cli
