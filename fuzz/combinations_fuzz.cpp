// The combination and divider searches on arbitrary targets and lists of parts.
//
// The first byte picks the most parts (1 to 4), whether the list is CSV and whether the
// dividers are searched too; then comes text: the target (also the divider's Vout),
// the divider's Vin, and the list, a line each. Whatever the input, every network
// reported has the value and error reported, of the parts listed, as many as said, in
// ranking order; every divider has the output voltage, current and powers of its two
// sides.
#include "bands/combinations.h"
#include "bands/entry.h"
#include "reference.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

std::string_view input;

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "property failed: %s\ninput=\"%s\"\n", what,
                 fuzzref::printable(input).c_str());
    std::abort();
}

std::string_view next_line(std::string_view& text) {
    const std::size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    return line;
}

bands::Magnitude value_of(std::string_view line, bool& negative) {
    const bands::EntryValue read = bands::read_entry(line);
    negative = read.negative;
    return read.magnitude;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const std::uint8_t flags = data[0];
    std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    input = text;
    bool negative = false;
    const bands::Magnitude target = value_of(next_line(text), negative);
    bool vin_negative = false;
    const bands::Magnitude vin = value_of(next_line(text), vin_negative);
    const bands::PartsList list =
        bands::read_parts_list(text, flags & 4 ? bands::ListFormat::Csv : bands::ListFormat::Lines);
    for (const auto& problem : list.problems) {
        if (problem.line == 0)
            fail("a problem names no line");
    }
    const bands::CombinationSearch search(list.values);
    const auto& parts = search.parts();
    const auto listed = [&](const bands::Magnitude& p) {
        return std::binary_search(parts.begin(), parts.end(), p,
                                  [](const bands::Magnitude& a, const bands::Magnitude& b) {
                                      return bands::compare(a, b) < 0;
                                  });
    };
    // Three and four parts of many take a while under the sanitizers: long lists search
    // one or two parts, which cover the lists' own paths, so that the fuzzer keeps its
    // pace. The tests and the benchmark search the long series.
    int max_parts = (flags & 3) + 1;
    if (parts.size() > 40)
        max_parts = std::min(max_parts, 2);

    if (!negative) {
        const auto results = search.find({target, max_parts, 10, {"5", 1}});
        const mpq_class t = bands::within_searchable_range(target) ? bands::exact(target) : 1;
        for (const auto& count : results) {
            if (count.best.size() > 10)
                fail("more than ten networks");
            for (std::size_t i = 0; i < count.best.size(); ++i) {
                const bands::Combination& c = count.best[i];
                if (c.value != bands::exact_value(c.network))
                    fail("a network's value is not the one reported");
                if (c.error != (c.value - t) / t)
                    fail("a network's error is not the one reported");
                if (c.parts != count.parts || bands::part_count(c.network) != c.parts)
                    fail("a network of another count of parts");
                for (const auto& p : bands::parts_of(c.network)) {
                    if (!listed(p))
                        fail("a part not in the list");
                }
                if (i > 0 && bands::ranks_before(c, count.best[i - 1]))
                    fail("networks out of order");
            }
        }
    }
    if ((flags & 8) && !negative && !vin_negative) {
        bands::DividerQuery q{vin, target, {}, {}, {}, 10, {"1", 1}, max_parts < 3 ? 2 : 4};
        const auto dividers = search.dividers(q);
        for (const auto* list_of : {&dividers.two_parts, &dividers.three_or_four}) {
            for (const bands::Divider& d : *list_of) {
                const mpq_class r1 = bands::exact_value(d.r1), r2 = bands::exact_value(d.r2);
                const mpq_class v = bands::exact(vin);
                if (d.vout != v * r2 / (r1 + r2) || d.current != v / (r1 + r2))
                    fail("a divider's output or current is not its sides'");
                mpq_class power = 0;
                for (const auto& p : d.r1_power)
                    power += p;
                for (const auto& p : d.r2_power)
                    power += p;
                if (power != v * d.current)
                    fail("a divider's powers do not add up");
                for (const auto& side : {d.r1, d.r2}) {
                    for (const auto& p : bands::parts_of(side)) {
                        if (!listed(p))
                            fail("a divider part not in the list");
                    }
                }
            }
        }
    }
    return 0;
}
