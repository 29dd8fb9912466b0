#pragma once

#include <QIcon>

// The program's icon (a resistor with coloured bands over a black omega on a yellow
// field) at 16, 32, 48, 64, 128 and 256 pixels, from the resources linked with this
// library. Needs a QGuiApplication.
QIcon chromohm_icon();
