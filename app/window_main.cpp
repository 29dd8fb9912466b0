// The window module's entry: the QApplication and the main window.
#include "app/open_request.h"
#include "app/window_module.h"
#include "icons/app_icon.h"
#include "main_window/main_window.h"

#include <QApplication>

extern "C" __attribute__((visibility("default"))) int
chromohm_window_main(int& argc, char** argv, const chromohm::cli::WindowRequest& request,
                     const std::function<void()>& before_window) {
    QApplication app(argc, argv);
    before_window();
    // The desktop entry, the icon and the metainfo share this id; the desktop
    // groups the window under the entry's icon by it.
    QGuiApplication::setDesktopFileName(QStringLiteral(CHROMOHM_APP_ID));
    QApplication::setWindowIcon(chromohm_window_icon());
    chromohm::MainWindow window;
    chromohm::open_request(window, request);
    window.show();
    return app.exec();
}

// The entry has the type the program expects.
static_assert(std::is_same_v<decltype(chromohm_window_main), chromohm::WindowMain>);
