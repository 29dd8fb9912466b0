#include "module_loader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstring>
#include <dlfcn.h>

namespace chromohm {

namespace {

// The modules lie in the program's own directory of libraries, found by its path from
// the program's directory: the same in the build tree (build/app/chromohm,
// build/lib/chromohm/) and in any installed prefix (bin/, lib/chromohm/).
QString modules_dir() {
    const QString dir = QCoreApplication::applicationDirPath();
    return dir.isEmpty()
               ? QString()
               : QDir::cleanPath(QDir(dir).filePath(QStringLiteral(CHROMOHM_MODULES_FROM_PROGRAM)));
}

} // namespace

ModuleLoader::ModuleLoader(const char* file_name, const char* entry, int version)
    : file_name_(file_name), entry_(entry), version_(version) {}

const void* ModuleLoader::table(QString* error) {
    QMutexLocker lock(&mutex_);
    if (!tried_) {
        table_ = load();
        tried_ = true;
    }
    if (table_ == nullptr && error != nullptr)
        *error = error_;
    return table_;
}

bool ModuleLoader::loaded() {
    QMutexLocker lock(&mutex_);
    return table_ != nullptr;
}

const void* ModuleLoader::load() {
    const QString dir = modules_dir();
    const QString path = QDir(dir).filePath(QString::fromUtf8(file_name_));
    if (dir.isEmpty() || !QFileInfo::exists(path)) {
        error_ = QStringLiteral("%1 is not installed (looked in %2)")
                     .arg(QString::fromUtf8(file_name_), dir);
        return nullptr;
    }
    // dlopen rather than QLibrary: the module is never unloaded, not even as Qt tears
    // its library store down at exit (its functions may be running on any thread).
    void* handle = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        error_ = QString::fromLocal8Bit(dlerror());
        return nullptr;
    }
    using Entry = const void* (*)();
    auto entry = reinterpret_cast<Entry>(dlsym(handle, entry_));
    const void* table = entry != nullptr ? entry() : nullptr;
    int version = -1;
    if (table != nullptr)
        std::memcpy(&version, table, sizeof version);
    if (version != version_) {
        error_ = QStringLiteral("%1 is of another version of the program").arg(path);
        dlclose(handle);
        return nullptr;
    }
    return table;
}

} // namespace chromohm
