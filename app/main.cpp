// Chromohm: translates between resistor colour bands and ohms.
#include "main_window/main_window.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Chromohm");
    QApplication::setApplicationVersion("1.4.7");
    chromohm::MainWindow window;
    window.show();
    return app.exec();
}
