#include "loader.h"

#include "modules/module_loader.h"

#include <QDir>

namespace camera {

namespace {

chromohm::ModuleLoader& loader() {
    static chromohm::ModuleLoader the_loader("chromohm_camera.so", kModuleEntry, kModuleApiVersion);
    return the_loader;
}

} // namespace

bool devices_present() {
    // Video4Linux's device nodes: the cameras Qt Multimedia lists on Linux (webcams,
    // USB microscopes, and what libcamera and PipeWire offer) come through them.
    return !QDir(QStringLiteral("/dev"))
                .entryList({QStringLiteral("video*")}, QDir::System | QDir::Files)
                .isEmpty();
}

const ModuleApi* module(QString* error) {
    return chromohm::module_table<ModuleApi>(loader(), error);
}

bool module_loaded() {
    return loader().loaded();
}

} // namespace camera
