// The baseline program under the measuring probe.
#include "bench/baseline_window.h"
#include "bench/probe.h"

#include <QApplication>

int main(int argc, char** argv) {
    return probe::run(argc, argv, [] {
        QApplication::setApplicationName("Baseline");
        QApplication::setApplicationVersion("1.4.7");
        return std::make_unique<BaselineWindow>();
    });
}
