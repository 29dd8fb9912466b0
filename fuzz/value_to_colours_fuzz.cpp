// The entry reader and the value-to-colours derivation on arbitrary bytes.
//
// read_entry agrees with a plain reference reader (digits, weight and the C library's
// value), and what it says it read is, alone, the same value with nothing left over.
// value_to_colours gives palette indices in range, "too long" exactly for 12
// or more characters or a value beyond the 4-band code, and bands that never carry
// more than the value read: with digit bands k and multiplier 10^e,
// k x 10^e <= |value| < (k + 1) x 10^e, e the smallest power that leaves room.
#include "bands/number_text.h"
#include "bands/palette.h"
#include "bands/testing/abbreviated_words.h"
#include "bands/value_to_colours.h"
#include "reference.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using fuzzref::Dec;

constexpr int kLowestPower = -2;
constexpr int kHighestPower = 9;
constexpr std::int64_t kHuge = 100'000'000; // weights beyond any range, saturated alike

int palette_of_power(int e) {
    return e == -2 ? bands::kSilver : e == -1 ? bands::kGold : e;
}

std::optional<int> previous_band(std::uint8_t code) {
    const int v = code % 13;
    return v == 12 ? std::nullopt : std::optional<int>(v);
}

void check_entry(std::string_view text, const fuzzref::Entry& want, const std::string& detail) {
    const bands::EntryValue got = bands::read_entry(text);
    FUZZ_CHECK(got.has_number == want.has_number, detail);
    if (!want.has_number) {
        FUZZ_CHECK(!got.negative && got.magnitude.digits.empty() && got.magnitude.exponent == 0,
                   detail);
        FUZZ_CHECK(fuzzref::same_bits(got.value, 0.0), detail);
        return;
    }
    FUZZ_CHECK(got.negative == want.negative, detail);
    FUZZ_CHECK(got.magnitude.digits == want.magnitude.digits, detail);
    const std::int64_t e = want.magnitude.exponent;
    if (e > -kHuge && e < kHuge)
        FUZZ_CHECK(got.magnitude.exponent == e,
                   detail + " exponent=" + std::to_string(got.magnitude.exponent));
    else
        FUZZ_CHECK(e > 0 ? got.magnitude.exponent >= kHuge : got.magnitude.exponent <= -kHuge,
                   detail);
    FUZZ_CHECK(fuzzref::same_bits(got.value, fuzzref::c_strtod(want.c_text)),
               detail + " value=" + fuzzref::show(got.value) + " ref=" + want.c_text);
}

bool is_blank(char c) {
    return c == ' ' || c == '\t';
}

// What was read and the rest not read: in order within the text, blanks trimmed, the
// rest present exactly when something but blanks follows what was read, and what was
// read alone is the same value, all of it read.
void check_spans(std::string_view text, const bands::EntryValue& got, const std::string& detail) {
    const bands::TextSpan read = got.read, rest = got.rest;
    FUZZ_CHECK(read.begin <= read.end && read.end <= rest.begin && rest.begin <= rest.end &&
                   rest.end <= text.size(),
               detail);
    FUZZ_CHECK(got.has_number == !read.empty(), detail);
    FUZZ_CHECK(got.has_number == (got.reading == bands::EntryReading::Number), detail);
    for (bands::TextSpan span : {read, rest})
        FUZZ_CHECK(span.empty() || (!is_blank(text[span.begin]) && !is_blank(text[span.end - 1])),
                   detail);
    const std::string_view after = text.substr(read.end);
    const bool only_blanks = after.find_first_not_of(" \t") == std::string_view::npos;
    FUZZ_CHECK(rest.empty() == only_blanks, detail);
    FUZZ_CHECK((got.reading == bands::EntryReading::Empty) == (!got.has_number && only_blanks),
               detail);
    if (!got.has_number)
        return;
    const bands::EntryValue again =
        bands::read_entry(text.substr(read.begin, read.end - read.begin));
    FUZZ_CHECK(again.has_number && again.rest.empty() && again.read.end == read.end - read.begin,
               detail);
    FUZZ_CHECK(again.magnitude.digits == got.magnitude.digits &&
                   again.magnitude.exponent == got.magnitude.exponent &&
                   again.negative == got.negative,
               detail);
}

void check_bands(const Dec& magnitude, const std::vector<int>& digits,
                 std::optional<int> multiplier, const std::string& detail) {
    // The smallest power of ten, silver upwards, leaving at most n integer digits.
    const int n = static_cast<int>(digits.size());
    int e = kLowestPower;
    while (fuzzref::compare(magnitude, fuzzref::dec_of_integer(1, n + e)) >= 0)
        ++e;
    FUZZ_CHECK(e <= kHighestPower, detail);
    if (multiplier)
        FUZZ_CHECK(*multiplier == palette_of_power(e), detail);
    std::uint64_t k = 0;
    for (int d : digits)
        k = k * 10 + static_cast<std::uint64_t>(d);
    FUZZ_CHECK(fuzzref::compare(fuzzref::dec_of_integer(k, e), magnitude) <= 0, detail);
    FUZZ_CHECK(fuzzref::compare(magnitude, fuzzref::dec_of_integer(k + 1, e)) < 0, detail);
}

void check_abbreviated(float value, const std::string& text, const std::string& detail) {
    const std::string suffix = " ohms";
    FUZZ_CHECK(text.size() > suffix.size() && text.ends_with(suffix), detail);
    const std::string plain = bands::general_text(value, bands::Precision::Single);
    if (!std::isfinite(value)) {
        FUZZ_CHECK(text == plain + suffix, detail);
        return;
    }
    const double a = bands::leading_number(plain);
    const double v = value;
    struct Unit {
        double size;
        const char* word;
    };
    const Unit unit = a >= 1e9   ? Unit{1e9, " Giga ohms"}
                      : a >= 1e6 ? Unit{1e6, " Mega ohms"}
                      : a >= 1e3 ? Unit{1e3, " Kilo ohms"}
                                 : Unit{1, " ohms"};
    FUZZ_CHECK(text.ends_with(unit.word), detail);
    const std::string number = text.substr(0, text.size() - std::string_view(unit.word).size());
    const double n = bands::leading_number(number);
    if (unit.size == 1) {
        FUZZ_CHECK(n == a, detail);
        return;
    }
    // One decimal place of the quotient.
    const std::size_t dot = number.find('.');
    FUZZ_CHECK(dot != std::string::npos && dot + 2 == number.size(), detail);
    FUZZ_CHECK(std::fabs(n * unit.size - v) <= 0.05 * unit.size * (1 + 1e-6) + 1e-6 * v, detail);
}

} // namespace

// Input: a byte giving the multiplier bands of the previous run, then the entry text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const bands::MultiplierBands previous{previous_band(data[0]), previous_band(data[0] / 13)};
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::string detail = "text=\"" + fuzzref::printable(text) + "\"";

    const fuzzref::Entry entry = fuzzref::read_entry(text);
    check_entry(text, entry, detail);
    check_spans(text, bands::read_entry(text), detail);

    const bands::BandCode code = bands::value_to_colours(text, previous);
    FUZZ_CHECK(fuzzref::same_bits(code.value, fuzzref::c_strtof(entry.c_text)), detail);
    for (std::size_t c = 0; c < bands::kDrawnCodes; ++c) {
        FUZZ_CHECK(code.digits[c].size() == std::size_t(bands::kDrawnDigitCounts[c]), detail);
        for (int d : code.digits[c])
            FUZZ_CHECK(d >= 0 && d <= 9, detail);
    }
    for (std::optional<int> m : code.multipliers)
        FUZZ_CHECK(!m || (*m >= 0 && *m < bands::kPaletteSize), detail);

    const Dec& magnitude = entry.magnitude;
    const bool zero = magnitude.digits.empty();
    FUZZ_CHECK(code.negative == (entry.has_number && entry.negative && !zero), detail);
    FUZZ_CHECK(code.below_smallest_code == (!zero && magnitude.exponent < -1), detail); // < 0.01
    const bool huge =
        !zero && (magnitude.exponent >= 12 || !std::isfinite(fuzzref::c_strtod(entry.c_text)));
    const bool long_text = fuzzref::utf8_characters(text) >= 12;
    FUZZ_CHECK(code.too_long == (long_text || huge), detail);

    const std::vector<int> black2(2, 0);
    const std::vector<int> black3(3, 0);
    if (text.empty()) {
        FUZZ_CHECK(code.digits[0] == black2 && code.digits[1] == black3, detail);
        FUZZ_CHECK(code.multipliers == previous, detail);
    } else if (zero) {
        FUZZ_CHECK(code.digits[0] == black2 && code.digits[1] == black3, detail);
        FUZZ_CHECK(code.multipliers == (code.too_long ? previous : bands::MultiplierBands{0, 0}),
                   detail);
    } else if (huge) {
        FUZZ_CHECK(code.multipliers == previous, detail);
        const bool finite = std::isfinite(fuzzref::c_strtod(entry.c_text));
        for (std::size_t i = 0; i < 3; ++i) {
            const int want = finite && i < magnitude.digits.size() ? magnitude.digits[i] - '0' : 0;
            FUZZ_CHECK(code.digits[1][i] == want, detail);
            if (i < 2)
                FUZZ_CHECK(code.digits[0][i] == want, detail);
        }
    } else {
        if (code.too_long)
            FUZZ_CHECK(code.multipliers == previous, detail);
        FUZZ_CHECK(code.too_long || (code.multipliers[0] && code.multipliers[1]), detail);
        for (std::size_t c = 0; c < bands::kDrawnCodes; ++c)
            check_bands(magnitude, code.digits[c],
                        code.too_long ? std::nullopt : code.multipliers[c], detail);
    }
    check_abbreviated(code.value, testing_words::with_ohms(bands::abbreviated_single(code.value)),
                      detail);
    return 0;
}
