// Chromohm: translates between resistor colour bands and ohms.
#include "icons/app_icon.h"
#include "main_window/main_window.h"
#include "translations.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral(CHROMOHM_TITLE));
    QApplication::setApplicationVersion(QStringLiteral(CHROMOHM_VERSION));
    // The desktop entry, the icon and the metainfo share this id; the desktop
    // groups the window under the entry's icon by it.
    QGuiApplication::setDesktopFileName(QStringLiteral(CHROMOHM_APP_ID));
    QApplication::setWindowIcon(chromohm_window_icon());
    // Before the window: its texts are translated as it is built.
    const chromohm::InstalledTranslation translation(chromohm::desktop_language());
    chromohm::MainWindow window;
    window.show();
    return app.exec();
}
