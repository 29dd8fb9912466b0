// What the tools share to drive the main window's pages as a user does, and to
// start: an application on the offscreen platform unless another is asked for,
// and the one argument, a directory to write into.
#pragma once

#include "ui/controls.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <cstdio>
#include <optional>

namespace chromohm::tools {

// Chooses an item, named in English, as the list would on a click.
inline void pick(QWidget* page, const char* name, const char* item) {
    auto* picker = control<QComboBox>(page, name);
    const int index = picker->findData(QString::fromUtf8(item));
    if (index < 0)
        qFatal("no item %s in %s", item, name);
    picker->setCurrentIndex(index);
    emit picker->activated(index);
}

inline void type(QWidget* page, const char* name, const char* text) {
    control<QLineEdit>(page, name)->setText(QString::fromUtf8(text));
}

// The offscreen platform unless QT_QPA_PLATFORM names another; call before the
// application is made.
inline void default_to_offscreen() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

// The directory the tool writes into, its only argument; none (after saying how
// to call it) when it was not given.
inline std::optional<QDir> output_directory(int argc, char** argv, const char* tool) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s DIRECTORY\n", tool);
        return std::nullopt;
    }
    return QDir(QString::fromLocal8Bit(argv[1]));
}

// Writes a grab of w as a PNG file and says so.
inline bool save_grab(QWidget* w, const QString& path) {
    const bool saved = w->grab().save(path);
    std::printf("%s %s\n", saved ? "wrote" : "could not write", qPrintable(path));
    return saved;
}

} // namespace chromohm::tools
