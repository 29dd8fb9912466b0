// The program's modules that are loaded when first used (the photo reader, the camera):
// the program links none of their libraries, so that they cost its start-up nothing.
// A module exports one function, its entry, that returns its table of functions; the
// table begins with its version (an int), which guards against a stale module.
// Safe to call from any thread; a module is loaded once and stays loaded.
#pragma once

#include <QMutex>
#include <QString>

namespace chromohm {

class ModuleLoader {
public:
    // file_name: the module's file in the program's own directory of libraries; entry:
    // the name its entry is looked up by; version: the table's version it must have.
    ModuleLoader(const char* file_name, const char* entry, int version);
    ModuleLoader(const ModuleLoader&) = delete;
    ModuleLoader& operator=(const ModuleLoader&) = delete;

    // The module's table, loading it on the first call; null when it cannot be loaded,
    // with why in *error (a sentence for the log, not for the user).
    const void* table(QString* error = nullptr);
    // Whether the module has been loaded (for the tests of start-up).
    bool loaded();

private:
    const void* load();

    const char* file_name_;
    const char* entry_;
    int version_;
    QMutex mutex_;
    bool tried_ = false;
    const void* table_ = nullptr;
    QString error_;
};

// A module's table, typed: Table's first member is its int version.
template <class Table> const Table* module_table(ModuleLoader& loader, QString* error) {
    return static_cast<const Table*>(loader.table(error));
}

} // namespace chromohm
