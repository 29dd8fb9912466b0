// The photo reader, loaded when first needed: the program links none of it (nor
// OpenCV), so that reading photos costs its start-up nothing. Safe to call from any
// thread; the module is loaded once and stays loaded.
#pragma once

#include "module.h"

#include <QString>

namespace photo {

// The module's functions, loading it on the first call; null when it cannot be
// loaded, with why in *error (a sentence for the log, not for the user).
const ModuleApi* module(QString* error = nullptr);

// Whether the module has been loaded (for the tests of start-up).
bool module_loaded();

} // namespace photo
