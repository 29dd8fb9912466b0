#include "loader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <atomic>
#include <dlfcn.h>

namespace photo {

namespace {

QMutex mutex;
// The module stays loaded for the rest of the run: readings hold no pointers into it,
// but its functions are called from any thread at any time.
const ModuleApi* loaded = nullptr;
std::atomic<bool> tried{false};
QString load_error;

// The module lies in the program's own directory of libraries, found by its path from
// the program's directory: the same in the build tree (build/app/chromohm,
// build/lib/chromohm/) and in any installed prefix (bin/, lib/chromohm/).
QStringList places() {
    const QString dir = QCoreApplication::applicationDirPath();
    if (dir.isEmpty())
        return {};
    return {QDir(dir).filePath(QStringLiteral(CHROMOHM_PHOTO_MODULE_FROM_PROGRAM))};
}

const ModuleApi* load() {
    QStringList errors;
    for (const QString& place : places()) {
        const QString path = QDir(place).filePath(QStringLiteral("chromohm_photo.so"));
        if (!QFileInfo::exists(path))
            continue;
        // dlopen rather than QLibrary: the module is never unloaded, not even as Qt
        // tears its library store down at exit.
        void* handle = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
        if (handle == nullptr) {
            errors << QString::fromLocal8Bit(dlerror());
            continue;
        }
        using Entry = const ModuleApi* (*)();
        auto entry = reinterpret_cast<Entry>(dlsym(handle, kModuleEntry));
        const ModuleApi* api = entry != nullptr ? entry() : nullptr;
        if (api == nullptr || api->version != kModuleApiVersion) {
            errors << QStringLiteral("%1 is of another version of the program").arg(path);
            dlclose(handle);
            continue;
        }
        return api;
    }
    load_error = errors.isEmpty()
                     ? QStringLiteral("the photo reader module is not installed (looked in %1)")
                           .arg(places().join(QStringLiteral(", ")))
                     : errors.join(QStringLiteral("; "));
    return nullptr;
}

} // namespace

const ModuleApi* module(QString* error) {
    QMutexLocker lock(&mutex);
    if (!tried.load()) {
        loaded = load();
        tried = true;
    }
    if (loaded == nullptr && error != nullptr)
        *error = load_error;
    return loaded;
}

bool module_loaded() {
    QMutexLocker lock(&mutex);
    return loaded != nullptr;
}

} // namespace photo
