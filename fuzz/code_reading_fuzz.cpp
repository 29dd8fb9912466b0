// Colour codes of any bands, read from both ends, and values written as codes.
//
// The first byte gives the count of bands (0..7) and the next ones their colours
// (each byte less 2: -2 .. 253, so the palette, no band, pink and numbers that are no
// colour all come up); the rest of the input is a value as the entry reads it.
//
// Both ways: a reading is a code exactly when the count is a code's and every band
// is legal in its place, else it names the first band that is not; a code's range
// holds its value; the ranking picks a likelier reading only where it decides, and
// only a code; and each code written back to bands reads as the same value (as the
// same bands, where its first digit is not black). The value, written as a code of
// each count where one carries it exactly, reads back as that value.
#include "bands/code_reading.h"
#include "bands/entry.h"
#include "reference.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

using bands::BandRole;
using bands::CodeReading;
using bands::Ranking;

std::string bands_text(const std::vector<int>& bands) {
    std::string out = "bands=";
    for (int b : bands)
        out += std::to_string(b) + " ";
    return out;
}

void check_reading(const CodeReading& r, const std::string& detail) {
    const auto roles = bands::band_roles(static_cast<int>(r.bands.size()));
    std::optional<bands::MisplacedBand> first_misplaced;
    for (std::size_t i = 0; i < roles.size() && !first_misplaced; ++i)
        if (!bands::is_legal(roles[i], r.bands[i]))
            first_misplaced = bands::MisplacedBand{static_cast<int>(i), r.bands[i], roles[i]};
    FUZZ_CHECK(r.misplaced == first_misplaced, detail);
    FUZZ_CHECK(r.code.has_value() == (!roles.empty() && !first_misplaced), detail);
    if (!r.code)
        return;
    const bands::CodeValue& code = *r.code;
    FUZZ_CHECK(bands::compare(code.lowest, code.value) <= 0, detail);
    FUZZ_CHECK(bands::compare(code.value, code.highest) <= 0, detail);
    FUZZ_CHECK(code.series.has_value() == (r.bands.size() > 1), detail);
    FUZZ_CHECK(!code.series || code.in_series == bands::is_member(code.value, *code.series),
               detail);

    const auto back = bands::bands_for_value(code.value, static_cast<int>(r.bands.size()),
                                             code.tolerance_band.value_or(bands::kNoBand),
                                             code.temperature_coefficient_band);
    FUZZ_CHECK(back, detail);
    if (r.bands.size() == 1 || r.bands.front() != 0) {
        FUZZ_CHECK(*back == r.bands, detail + " back=" + bands_text(*back));
        return;
    }
    const CodeReading again = bands::read_code(*back);
    FUZZ_CHECK(again.code && again.code->value == code.value,
               detail + " back=" + bands_text(*back));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::size_t count = size ? data[0] % 8 : 0;
    std::vector<int> bands;
    for (std::size_t i = 1; i <= count && i < size; ++i)
        bands.push_back(int(data[i]) - 2);
    const std::string detail = bands_text(bands);

    const bands::BothEnds r = bands::read_both_ends(bands);
    FUZZ_CHECK(r.as_given.bands == bands, detail);
    FUZZ_CHECK(
        std::equal(r.reversed.bands.begin(), r.reversed.bands.end(), bands.rbegin(), bands.rend()),
        detail);
    check_reading(r.as_given, detail + " as given");
    check_reading(r.reversed, detail + " reversed");
    const bool decides = r.ranking == Ranking::EndBand || r.ranking == Ranking::OnlyOne ||
                         r.ranking == Ranking::InSeries;
    FUZZ_CHECK(r.likelier.has_value() == decides, detail);
    FUZZ_CHECK(!r.likelier || r.reading(*r.likelier).code, detail);
    FUZZ_CHECK((r.ranking == Ranking::NoCode) == (!r.as_given.code && !r.reversed.code), detail);

    const std::size_t rest = std::min(size, 1 + count);
    const std::string_view text(reinterpret_cast<const char*>(data) + rest, size - rest);
    const bands::Magnitude value = bands::read_entry(text).magnitude;
    for (int n : bands::kBandCounts) {
        const auto written = bands::bands_for_value(value, n, 1, 1);
        if (!written)
            continue;
        const std::string more =
            "text=\"" + fuzzref::printable(text) + "\" " + bands_text(*written);
        const CodeReading back = bands::read_code(*written);
        FUZZ_CHECK(back.code && back.code->value == value, more);
        // A leading black only where the smallest multiplier, pink, still needs it.
        FUZZ_CHECK(n == 1 || value.digits.empty() || written->front() != 0 ||
                       written->at(static_cast<std::size_t>(bands::digit_bands(n))) == bands::kPink,
                   more);
    }
    return 0;
}
