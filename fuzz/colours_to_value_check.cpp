// The picked value is k x 10^p (k the joined digits, p the multiplier's power); every
// text must show exactly that decimal, and typing the value's text back into the
// value-to-colours derivation must give bands that carry it.
#include "colours_to_value_check.h"

#include "bands/number_text.h"
#include "bands/palette.h"
#include "bands/testing/abbreviated_words.h"
#include "bands/value_to_colours.h"
#include "reference.h"

#include <cstdint>
#include <string>

namespace fuzzref {

namespace {

// The decimal a text shows, commas ignored.
Dec shown(const std::string& text) {
    std::string plain;
    for (char c : text)
        if (c != ',')
            plain += c;
    return read_entry(plain).magnitude;
}

bool same(const Dec& a, const Dec& b) {
    return compare(a, b) == 0;
}

} // namespace

void check_colour_picks(bool five_band, int digit1, int digit2, int digit3,
                        std::optional<int> multiplier) {
    bands::ColourPicks picks;
    picks.digit_count = five_band ? 3 : 2;
    picks.digits = {digit1, digit2, digit3};
    if (multiplier)
        picks.multiplier = bands::multiplier_of(*multiplier);
    const bands::ColourValue value = bands::colours_to_value(picks);
    // In words as the page shows it in English ("47 Kilo").
    const std::string abbreviated = testing_words::prefixed(value.abbreviated);
    const std::string detail =
        "five_band=" + std::to_string(five_band) + " digits=" + std::to_string(digit1) +
        std::to_string(digit2) + std::to_string(digit3) +
        " multiplier=" + (multiplier ? std::to_string(*multiplier) : "none") + " full=\"" +
        value.full_text + "\" abbreviated=\"" + abbreviated + "\"";

    const int k = five_band ? digit1 * 100 + digit2 * 10 + digit3 : digit1 * 10 + digit2;
    const int p = !multiplier                     ? 0
                  : *multiplier == bands::kGold   ? -1
                  : *multiplier == bands::kSilver ? -2
                                                  : *multiplier;
    const Dec exact = multiplier ? dec_of_integer(static_cast<std::uint64_t>(k), p) : Dec{};
    const double r = value.resistance;
    FUZZ_CHECK(multiplier || same_bits(r, 0.0), detail);
    FUZZ_CHECK(same(shown(bands::general_text(r, bands::Precision::Double)), exact), detail);

    check_pattern_text(r, "###,###,###,##0.0####", value.full_text);
    FUZZ_CHECK(same(shown(value.full_text), exact), detail);

    // The abbreviated text: the value in its unit, exactly.
    struct Unit {
        double size;
        int power;
        const char* word;
    };
    const Unit unit = r >= 1e9   ? Unit{1e9, 9, " Giga"}
                      : r >= 1e6 ? Unit{1e6, 6, " Mega"}
                      : r >= 1e3 ? Unit{1e3, 3, " Kilo"}
                                 : Unit{1, 0, ""};
    const std::string word = unit.word;
    FUZZ_CHECK(abbreviated.ends_with(word), detail);
    const std::string number = abbreviated.substr(0, abbreviated.size() - word.size());
    if (unit.power == 0)
        check_pattern_text(r, "##0.0#", number);
    Dec in_unit = exact;
    if (!in_unit.digits.empty())
        in_unit.exponent -= unit.power;
    FUZZ_CHECK(same(shown(number), in_unit), detail);

    // Both texts typed into the Value to Colors entry read back as the value: the
    // full text with its grouping, the abbreviated one by its unit word's initial.
    for (const std::string& text : {value.full_text, abbreviated}) {
        const bands::EntryValue read = bands::read_entry(text);
        FUZZ_CHECK(same(Dec{read.magnitude.digits, read.magnitude.exponent}, exact), detail);
        FUZZ_CHECK(same(read_entry(text).magnitude, exact), detail);
    }

    // Typed back in: the 5-band code carries the value exactly, the 4-band one as far
    // as two digits go.
    const bands::BandCode code =
        bands::value_to_colours(bands::general_text(r, bands::Precision::Double), {});
    FUZZ_CHECK(code.too_long == (r >= 1e11), detail);
    if (code.too_long || !multiplier)
        return;
    auto carried = [](const auto& digits, std::optional<int> band) {
        std::uint64_t n = 0;
        for (int d : digits)
            n = n * 10 + d;
        const int e = *band == bands::kGold ? -1 : *band == bands::kSilver ? -2 : *band;
        return dec_of_integer(n, e);
    };
    FUZZ_CHECK(same(carried(code.digits[1], code.multipliers[1]), exact), detail);
    const Dec four = carried(code.digits[0], code.multipliers[0]);
    FUZZ_CHECK(compare(four, exact) <= 0, detail);
    FUZZ_CHECK(exact.digits.size() > 2 || same(four, exact), detail);
}

} // namespace fuzzref
