// What `chromohm open` asks the window to show first: a value typed on Value to
// Colors, bands picked on Colors to Value, or a Combinations window on a wanted
// resistance or a divider's voltages, entered as the user would enter them.
#pragma once

#include "cli/command_line.h"

namespace chromohm {

class MainWindow;

// Shows the page the request names with its value typed or its bands picked, and
// opens a Combinations window over the main window (showing both) where it asks for
// one; an empty request leaves the window as it starts.
void open_request(MainWindow& window, const cli::WindowRequest& request);

} // namespace chromohm
