#pragma once

#include <QIcon>

// The program's icon (a resistor with coloured bands over a black omega on a yellow
// field) at 16, 32, 48, 64, 128 and 256 pixels, from the resources linked with this
// library. Needs a QGuiApplication.
QIcon chromohm_icon();

// The sizes a window's frame, task bar and switcher use (16 to 64 pixels), for
// setWindowIcon: on X11 every size of a window icon is decoded and sent to the
// server as the window opens. Launchers take the larger sizes from the icon theme.
QIcon chromohm_window_icon();
