// Time per call of the band arithmetic the two refresh timers run five times a second
// each: both conversions, the entry reader beneath the second, and the number text.
#include "bands/colours_to_value.h"
#include "bands/number_text.h"
#include "bands/palette.h"
#include "bands/value_to_colours.h"

#include <benchmark/benchmark.h>
#include <string>
#include <vector>

namespace {

// Typed entries, from the one the window starts with to the longest that still codes.
const std::vector<std::string> kEntries = {"0", "4700", "4k7", "0.47", "2.2M", "12345678901"};

void BM_ColoursToValue(benchmark::State& state) {
    bands::ColourPicks picks;
    picks.digit_count = state.range(0) == 5 ? 3 : 2;
    picks.digits = {4, 7, 5};
    picks.multiplier = bands::multiplier_of(static_cast<int>(state.range(1)));
    for (auto _ : state)
        benchmark::DoNotOptimize(bands::colours_to_value(picks));
}
// 4 and 5 bands; multipliers x1, x1000 (Kilo), x10^9 (Giga), gold, silver.
BENCHMARK(BM_ColoursToValue)->ArgsProduct({{4, 5}, {0, 3, 9, 10, 11}});

void BM_ColoursToValueNoMultiplier(benchmark::State& state) {
    const bands::ColourPicks picks; // as at start-up: nothing picked yet
    for (auto _ : state)
        benchmark::DoNotOptimize(bands::colours_to_value(picks));
}
BENCHMARK(BM_ColoursToValueNoMultiplier);

void BM_ValueToColours(benchmark::State& state) {
    const std::string& text = kEntries[static_cast<size_t>(state.range(0))];
    state.SetLabel(text);
    const bands::MultiplierBands previous{2, 1};
    for (auto _ : state)
        benchmark::DoNotOptimize(bands::value_to_colours(text, previous));
}
BENCHMARK(BM_ValueToColours)->DenseRange(0, static_cast<int>(kEntries.size()) - 1);

void BM_ValueToColoursTooLong(benchmark::State& state) {
    const std::string text = "123456789012"; // twelve characters: the warning
    for (auto _ : state)
        benchmark::DoNotOptimize(bands::value_to_colours(text, {}));
}
BENCHMARK(BM_ValueToColoursTooLong);

void BM_ReadEntry(benchmark::State& state) {
    const std::string& text = kEntries[static_cast<size_t>(state.range(0))];
    state.SetLabel(text);
    for (auto _ : state)
        benchmark::DoNotOptimize(bands::read_entry(text));
}
BENCHMARK(BM_ReadEntry)->DenseRange(0, static_cast<int>(kEntries.size()) - 1);

void BM_LeadingNumber(benchmark::State& state) {
    const std::string& text = kEntries[static_cast<size_t>(state.range(0))];
    state.SetLabel(text);
    for (auto _ : state)
        benchmark::DoNotOptimize(bands::leading_number(text));
}
BENCHMARK(BM_LeadingNumber)->DenseRange(0, static_cast<int>(kEntries.size()) - 1);

void BM_GeneralText(benchmark::State& state) {
    const bands::Precision precision =
        state.range(0) == 0 ? bands::Precision::Double : bands::Precision::Single;
    state.SetLabel(state.range(0) == 0 ? "double 4.7" : "single 4.7");
    const double x = precision == bands::Precision::Double ? 4.7 : static_cast<double>(4.7f);
    for (auto _ : state)
        benchmark::DoNotOptimize(bands::general_text(x, precision));
}
BENCHMARK(BM_GeneralText)->Arg(0)->Arg(1);

void BM_PatternText(benchmark::State& state) {
    static const char* const kPatterns[] = {"###,###,###,##0.0####", "##0.0#", "##0.0"};
    const char* pattern = kPatterns[state.range(0)];
    state.SetLabel(pattern);
    for (auto _ : state)
        benchmark::DoNotOptimize(bands::pattern_text(47000.0, pattern));
}
BENCHMARK(BM_PatternText)->DenseRange(0, 2);

} // namespace

BENCHMARK_MAIN();
