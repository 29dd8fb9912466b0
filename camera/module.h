// What the camera module offers the program: one table of functions, looked up by name
// when the module is loaded (loader.h). The module brings Qt Multimedia with it; the
// table passes only Qt's core and widget types, so the program need not link it.
#pragma once

#include <cstddef>
#include <functional>

class QImage;
class QObject;
class QWidget;

namespace camera {

inline constexpr int kModuleApiVersion = 1;

struct ModuleApi {
    int version;
    // Calls changed at once with whether Qt Multimedia lists a camera (a video input),
    // then each time that changes, for as long as owner lives.
    void (*watch_cameras)(QObject* owner, const std::function<void(bool present)>& changed);
    // Opens a window over parent (window-modal) with the camera's live picture: its
    // "Take Picture" hands the frame shown to taken and closes it. It deletes itself
    // when closed, and closing it releases the camera.
    QWidget* (*open_window)(QWidget* parent, const std::function<void(const QImage&)>& taken);
};
static_assert(offsetof(ModuleApi, version) == 0, "the loader reads the version first");

// The name the module's table is looked up by.
inline constexpr const char* kModuleEntry = "chromohm_camera_module";

} // namespace camera
