// The window lives in a module of its own (chromohm_window.so, beside the program's
// libraries), which the program loads only when it opens the window: the command
// line answers without loading QtGui, QtWidgets or a platform plugin.
#pragma once

#include "cli/command_line.h"

#include <functional>

namespace chromohm {

// Creates the QApplication, calls before_window (where the program names itself and
// installs its translation: the program owns both), builds the main window showing
// what request asks and runs the event loop. Returns the exit code.
using WindowMain = int(int& argc, char** argv, const cli::WindowRequest& request,
                       const std::function<void()>& before_window);

// The one symbol the module exports, a WindowMain.
inline constexpr char kWindowMainSymbol[] = "chromohm_window_main";

} // namespace chromohm
