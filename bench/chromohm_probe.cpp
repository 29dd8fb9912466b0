// Chromohm's main window under the measuring probe, set up step for step as the
// program sets it up (app/main.cpp, which loads the window module, and
// app/window_main.cpp; keep them alike). The probe links the window directly: the
// module's loading is measured with the program itself (scripts/bench, launch_timer).
#include "bench/probe.h"
#include "icons/app_icon.h"
#include "main_window/main_window.h"
#include "translations/translations.h"

#include <QApplication>

int main(int argc, char** argv) {
    return probe::run(argc, argv, [] {
        QApplication::setApplicationName(QStringLiteral(CHROMOHM_TITLE));
        QApplication::setApplicationVersion(QStringLiteral(CHROMOHM_VERSION));
        QGuiApplication::setDesktopFileName(QStringLiteral(CHROMOHM_APP_ID));
        QApplication::setWindowIcon(chromohm_window_icon());
        // Before the window, as the program does; it lives until the end of the run.
        static const chromohm::InstalledTranslation translation(chromohm::desktop_language());
        return std::make_unique<chromohm::MainWindow>();
    });
}
