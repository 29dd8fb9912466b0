#include "loader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QMutex>
#include <atomic>

namespace photo {

namespace {

QMutex mutex;
const ModuleApi* loaded = nullptr;
std::atomic<bool> tried{false};
QString load_error;
// The module's library, kept for the rest of the run (see load()); a module is
// loaded when its library is.
QLibrary* library_kept = nullptr;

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
        // The library stays loaded for the rest of the run: readings hold no pointers
        // into it, but its functions are called from any thread at any time.
        auto* library = new QLibrary(path);
        library->setLoadHints(QLibrary::ResolveAllSymbolsHint);
        using Entry = const ModuleApi* (*)();
        auto entry = reinterpret_cast<Entry>(library->resolve(kModuleEntry));
        if (entry == nullptr) {
            errors << library->errorString();
            delete library;
            continue;
        }
        const ModuleApi* api = entry();
        if (api == nullptr || api->version != kModuleApiVersion) {
            errors << QStringLiteral("%1 is of another version of the program").arg(path);
            library->unload();
            delete library;
            continue;
        }
        library_kept = library;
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
    return library_kept != nullptr;
}

} // namespace photo
