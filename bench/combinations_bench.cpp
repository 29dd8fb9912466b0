// The combination search against the brute force over the same parts: E24 and E192
// over 1 Ω to 10 MΩ, four parts. The first search of a part set builds its tables and
// is timed as it is (cold); later searches over the same set reuse them (warm). The
// brute force tries every binary join of up to four parts (bands/testing/network_oracle.h);
// over E192 that is about 10^13 networks, so it runs for a slice of its outermost loop
// and the whole is extrapolated from it. Memory: the tables' bytes and the growth of
// the peak resident set over the search.
#include "bands/combinations.h"
#include "bands/entry.h"
#include "bands/testing/network_oracle.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <sys/resource.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double ms_since(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

long peak_rss_kib() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

bands::Magnitude m(const char* entry) {
    return bands::read_entry(entry).magnitude;
}

std::vector<bands::Magnitude> random_targets(int count) {
    std::mt19937 random(23);
    std::vector<bands::Magnitude> out;
    for (int i = 0; i < count; ++i) {
        const int digits = std::uniform_int_distribution(3, 6)(random);
        std::string d = std::to_string(std::uniform_int_distribution(1, 9)(random));
        for (int k = 1; k < digits; ++k)
            d += static_cast<char>('0' + std::uniform_int_distribution(0, 9)(random));
        out.push_back(bands::magnitude_of_digits(d, std::uniform_int_distribution(0, 6)(random) -
                                                        digits + 1));
    }
    return out;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

void measure(bands::Series series, int brute_slice) {
    const auto parts = bands::series_parts(series, m("1"), m("10M"));
    const auto targets = random_targets(21);
    const bands::Magnitude first_target = m("1k234");
    std::printf("%s over 1 Ω to 10 MΩ: %zu parts, four parts at most, ten best per count\n",
                std::string(bands::series_name(series)).c_str(), parts.size());

    const long rss_before = peak_rss_kib();
    auto start = Clock::now();
    const bands::CombinationSearch search(parts);
    const auto cold_result = search.find({first_target, 4, 10, {"1", 1}});
    const double cold = ms_since(start);
    const long rss_after = peak_rss_kib();
    std::vector<double> warm;
    for (const auto& t : targets) {
        start = Clock::now();
        const auto r = search.find({t, 4, 10, {"1", 1}});
        warm.push_back(ms_since(start));
    }
    std::printf("  fast search: first (tables built) %.1f ms; warm median %.2f ms, worst %.2f ms "
                "over %zu targets\n",
                cold, median(warm), *std::max_element(warm.begin(), warm.end()), warm.size());
    std::printf("  memory: tables %.1f MB, kept for the next search over the same parts; peak "
                "resident set grew %.1f MB\n",
                search.table_bytes() / 1e6, (rss_after - rss_before) / 1024.0);

    start = Clock::now();
    const auto dividers =
        search.dividers({m("12"), m("3.3"), m("10k"), m("100k"), {}, 10, {"1", 1}});
    const double divider_ms = ms_since(start);
    start = Clock::now();
    const auto open_dividers = search.dividers({m("12"), m("3.3"), {}, {}, {}, 10, {"1", 1}});
    std::printf("  dividers 12 V to 3.3 V (warm): R1 + R2 from 10 kΩ to 100 kΩ %.1f ms, "
                "unbounded %.1f ms\n",
                divider_ms, ms_since(start));

    if (brute_slice <= 0) {
        start = Clock::now();
        const auto brute = oracle::brute_force(parts, first_target, 4, 10);
        const double t = ms_since(start);
        const bool same =
            brute[3].size() == cold_result[3].best.size() &&
            std::equal(brute[3].begin(), brute[3].end(), cold_result[3].best.begin(),
                       [](const auto& a, const auto& b) { return a.network == b.network; });
        std::printf("  brute force: %.0f ms (%.0f x the first fast search); same best: %s\n", t,
                    t / cold, same ? "yes" : "NO");
    } else {
        start = Clock::now();
        const auto brute =
            oracle::brute_force(parts, first_target, 4, 10, static_cast<std::size_t>(brute_slice));
        const double t = ms_since(start);
        const double whole = t * static_cast<double>(parts.size()) / brute_slice;
        std::printf("  brute force: %.0f ms for %d of %zu outer parts; the whole about %.0f s "
                    "(%.0f x the first fast search)\n",
                    t, brute_slice, parts.size(), whole / 1e3, whole / cold);
    }
}

} // namespace

int main() {
    measure(bands::Series::E24, std::getenv("BRUTE_E24") ? 0 : 3);
    measure(bands::Series::E192, 2);
}
