// The module the program loads when it first asks for a camera (loader.h): Qt
// Multimedia comes with it.
#include "module.h"

#include "camera_window.h"

#include <QCameraDevice>
#include <QMediaDevices>

namespace {

void watch_cameras(QObject* owner, const std::function<void(bool)>& changed) {
    auto* devices = new QMediaDevices(owner);
    QObject::connect(devices, &QMediaDevices::videoInputsChanged, owner,
                     [changed] { changed(!QMediaDevices::videoInputs().isEmpty()); });
    changed(!QMediaDevices::videoInputs().isEmpty());
}

QWidget* open_window(QWidget* parent, const std::function<void(const QImage&)>& taken) {
    auto* window = new camera::CameraWindow(parent, taken);
    window->show();
    return window;
}

const camera::ModuleApi kApi{camera::kModuleApiVersion, &watch_cameras, &open_window};

} // namespace

extern "C" __attribute__((visibility("default"))) const camera::ModuleApi*
chromohm_camera_module() {
    return &kApi;
}
