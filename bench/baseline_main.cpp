// The baseline programs: the same start-up as Chromohm's entry, another window.
#include "bench/baseline_window.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Baseline");
    QApplication::setApplicationVersion("1.4.7");
#ifdef BASELINE_TICKING
    TickingBaselineWindow window;
#else
    BaselineWindow window;
#endif
    window.show();
    return app.exec();
}
