// Chromohm's main window under the measuring probe, set up as app/main.cpp sets it up.
#include "bench/probe.h"
#include "main_window/main_window.h"

#include <QApplication>

int main(int argc, char** argv) {
    return probe::run(argc, argv, [] {
        QApplication::setApplicationName("Chromohm");
        QApplication::setApplicationVersion("1.4.7");
        return std::make_unique<chromohm::MainWindow>();
    });
}
