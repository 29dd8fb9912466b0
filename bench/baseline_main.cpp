// The bare baseline program: the same start-up as Chromohm's entry, another window.
#include "bench/baseline_window.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Baseline");
    QApplication::setApplicationVersion("1.4.7");
    BaselineWindow window;
    window.show();
    return app.exec();
}
