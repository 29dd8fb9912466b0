// The baseline program under the measuring probe.
#include "bench/baseline_window.h"
#include "bench/probe.h"

int main(int argc, char** argv) {
    return probe::run(argc, argv, [] { return std::make_unique<BaselineWindow>(); });
}
