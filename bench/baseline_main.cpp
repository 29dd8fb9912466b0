// The baseline programs: the same start-up as Chromohm's entry, another window.
#include "bench/baseline_window.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Baseline");
    QApplication::setApplicationVersion("1.4.7");
#if defined(BASELINE_TICKING)
    TickingBaselineWindow window;
#elif defined(BASELINE_SWEEP)
    SweepBaselineWindow window;
#else
    BaselineWindow window;
#endif
    window.show();
    return app.exec();
}
