// The camera module, loaded when first needed: the program links none of Qt Multimedia,
// so that neither its start-up nor opening "Read a Resistor" on a machine without a
// camera loads it. Safe to call from any thread; loaded once, it stays loaded.
#pragma once

#include "module.h"

#include <QString>

namespace camera {

// Whether the system has any video device node at all (/dev/video*), without loading
// Qt Multimedia: where there is none, no camera can be listed and the module is not
// loaded to ask.
bool devices_present();

// The module's functions, loading it on the first call; null when it cannot be
// loaded, with why in *error (a sentence for the log, not for the user).
const ModuleApi* module(QString* error = nullptr);

// Whether the module has been loaded (for the tests of start-up).
bool module_loaded();

} // namespace camera
