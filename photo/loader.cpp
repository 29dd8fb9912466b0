#include "loader.h"

#include "modules/module_loader.h"

namespace photo {

namespace {

// The module stays loaded for the rest of the run: readings hold no pointers into it,
// but its functions are called from any thread at any time.
chromohm::ModuleLoader& loader() {
    static chromohm::ModuleLoader the_loader("chromohm_photo.so", kModuleEntry, kModuleApiVersion);
    return the_loader;
}

} // namespace

const ModuleApi* module(QString* error) {
    return chromohm::module_table<ModuleApi>(loader(), error);
}

bool module_loaded() {
    return loader().loaded();
}

} // namespace photo
