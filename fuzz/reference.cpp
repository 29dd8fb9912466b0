/*
 * Reads numbers and ohms entries by plain string handling, and checks formatted numbers against
 * printf, so fuzz targets have a second answer to compare with. Read values are kept as decimal
 * digits with a power of ten; conversion to floating point is left to the C library. read_entry
 * joins the digits into one string, remembers how many stood before the point, adds the power from
 * an exponent or prefix and trims the zeros. Its c_text is then ready for c_strtod or c_strtof.
 * The functions share no state, and check_pattern_text reports through FUZZ_CHECK, which aborts,
 * rather than through a result.
 */
#include "reference.h"

#include <cmath>
#include <cstring>
#include <utility>
#include <vector>

namespace fuzzref {

namespace {

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}
bool is_blank(char c) {
    return c == ' ' || c == '\t';
}

// Bound for exponents: far beyond the range of a double, yet small enough that adding two bounded
// values or multiplying one by ten stays well inside 64 bits.
constexpr std::int64_t kSaturation = 1'000'000'000'000'000; // 10^15

std::int64_t saturated_sum(std::int64_t a, std::int64_t b) {
    const std::int64_t s = a + b; // both within +-2 x 10^15: no overflow
    return s > kSaturation ? kSaturation : s < -kSaturation ? -kSaturation : s;
}

// The SI prefix or letter at pos, as {power of ten, length}; length 0 when none.
std::pair<int, std::size_t> prefix_at(std::string_view text, std::size_t pos) {
    if (pos >= text.size())
        return {0, 0};
    // Tested before the single letters, because "meg" starts with "m": "2meg" must give 6, not -3.
    if (text.substr(pos, 3) == "meg" || text.substr(pos, 3) == "MEG")
        return {6, 3};
    // A letter and its power share an index, so the two lists must change together. Case matters
    // for m: "m" gives -3 and "M" gives 6.
    const std::string_view letters = "RrkKMGgm";
    const int powers[] = {0, 0, 3, 3, 6, 9, 9, -3};
    const std::size_t i = letters.find(text[pos]);
    if (i == std::string_view::npos)
        return {0, 0};
    return {powers[i], 1};
}

// Returns pos unchanged when no digit stands there, so callers can take the difference as a digit
// count, zero included.
std::size_t skip_digits(std::string_view text, std::size_t pos) {
    while (pos < text.size() && is_digit(text[pos]))
        ++pos;
    return pos;
}

// [eE][+-]?digit+ at pos: the position after it, or pos when there is none.
std::size_t skip_exponent(std::string_view text, std::size_t pos, std::int64_t* value) {
    if (pos >= text.size() || (text[pos] != 'e' && text[pos] != 'E'))
        return pos;
    // Works on a copy of the position, so a half-written exponent such as "e" or "e+" consumes
    // nothing and leaves *value untouched.
    std::size_t p = pos + 1;
    bool negative = false;
    if (p < text.size() && (text[p] == '+' || text[p] == '-'))
        negative = text[p++] == '-';
    if (p >= text.size() || !is_digit(text[p]))
        return pos;
    // Once v reaches the bound, further digits are still consumed but no longer change it. v
    // therefore stays below 10^16, however long the exponent is.
    std::int64_t v = 0;
    for (; p < text.size() && is_digit(text[p]); ++p)
        if (v < kSaturation)
            v = v * 10 + (text[p] - '0');
    if (value)
        *value = negative ? -v : v;
    return p;
}

} // namespace

// The exponent counts the digits before trailing zeros are dropped, since dropping them does not
// move the point. For 4700 and -1 it is 4 - 1 = 3 with digits "47": 0.47 x 10^3 = 470. Zero
// returns early with empty digits; this also guarantees that the stripping loop meets a nonzero
// digit.
Dec dec_of_integer(std::uint64_t n, std::int64_t power_of_ten) {
    Dec d;
    if (n == 0)
        return d;
    std::string s = std::to_string(n);
    d.exponent = static_cast<std::int64_t>(s.size()) + power_of_ten;
    while (s.back() == '0')
        s.pop_back();
    d.digits = s;
    return d;
}

// Relies on the form of Dec: with no leading zeros, a larger exponent means a larger value. At
// equal exponents plain string order is numeric order, and a prefix sorts first, so "47" is below
// "475". Zero has no digits and is handled before its exponent could mislead.
int compare(const Dec& a, const Dec& b) {
    if (a.digits.empty() || b.digits.empty())
        return a.digits.empty() == b.digits.empty() ? 0 : a.digits.empty() ? -1 : 1;
    if (a.exponent != b.exponent)
        return a.exponent < b.exponent ? -1 : 1;
    const int c = a.digits.compare(b.digits);
    return c < 0 ? -1 : c > 0 ? 1 : 0;
}

// Counts digits on both sides of the point together, so ".5" and "5." are numbers while "." and
// "-." are not. The sign belongs to the span: "  -4.7e3k" gives "-4.7e3". The result is a view
// into the caller's text and lives no longer than that text.
std::string_view leading_number_span(std::string_view text) {
    std::size_t pos = 0;
    while (pos < text.size() && is_blank(text[pos]))
        ++pos;
    const std::size_t start = pos;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-'))
        ++pos;
    const std::size_t int_start = pos;
    pos = skip_digits(text, pos);
    std::size_t count = pos - int_start;
    if (pos < text.size() && text[pos] == '.') {
        const std::size_t frac_start = pos + 1;
        pos = skip_digits(text, frac_start);
        count += pos - frac_start;
    }
    if (count == 0)
        return {};
    pos = skip_exponent(text, pos, nullptr);
    return text.substr(start, pos - start);
}

Entry read_entry(std::string_view text) {
    Entry e;
    std::size_t pos = 0;
    while (pos < text.size() && is_blank(text[pos]))
        ++pos;
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-'))
        negative = text[pos++] == '-';

    // The run of digits and commas here, cut at the commas: "47,000" is "47", "000".
    std::vector<std::string_view> pieces;
    std::vector<std::size_t> piece_end;
    // Runs at least once, so pieces[0] exists even for empty text; it is then an empty view. A
    // trailing comma adds an empty piece.
    for (std::size_t p = pos;;) {
        const std::size_t end = skip_digits(text, p);
        pieces.push_back(text.substr(p, end - p));
        piece_end.push_back(end);
        if (end >= text.size() || text[end] != ',')
            break;
        p = end + 1;
    }
    const std::string_view first = pieces[0];
    // A comma groups only after one to three digits without a leading zero and before exactly
    // three digits. So "47,000" is 47000, but "0,470" is 0.47 with a decimal comma.
    const bool grouping = pieces.size() >= 2 && !first.empty() && first.size() <= 3 &&
                          first[0] != '0' && pieces[1].size() == 3;
    const bool decimal_comma = !grouping && pieces.size() >= 2 && !pieces[1].empty();

    std::string mantissa(first);
    std::size_t end = piece_end[0];
    if (grouping) {
        // Stops at the first piece that is not three digits long: "1,000,00" reads as 1000 and the
        // rest is left alone.
        for (std::size_t i = 1; i < pieces.size() && pieces[i].size() == 3; ++i) {
            mantissa.append(pieces[i]);
            end = piece_end[i];
        }
    }
    // Fixes the place of the point before any fraction digits are appended to the mantissa.
    const std::int64_t int_digits = static_cast<std::int64_t>(mantissa.size());
    pos = end;
    std::int64_t scale = 0;
    const auto [letter, letter_length] = prefix_at(text, pos);
    // A letter directly followed by a digit stands for the point. In "4k7" the mantissa becomes
    // "47" with one integer digit and scale 3, so the exponent is 4: 0.47 x 10^4 = 4700. "R47" has
    // no integer digits and gives 0.47.
    if (letter_length > 0 && pos + letter_length < text.size() &&
        is_digit(text[pos + letter_length])) {
        end = skip_digits(text, pos + letter_length);
        mantissa.append(text.substr(pos + letter_length, end - pos - letter_length));
        scale = letter;
    } else {
        if (decimal_comma) {
            mantissa.append(pieces[1]);
            pos = piece_end[1];
        } else if (pos < text.size() && text[pos] == '.') {
            end = skip_digits(text, pos + 1);
            mantissa.append(text.substr(pos + 1, end - pos - 1));
            pos = end;
        }
        if (mantissa.empty())
            return e;
        // The exponent comes before the blanks and prefix, and the two powers add: "1e3 k" has
        // scale 3 + 3 = 6.
        pos = skip_exponent(text, pos, &scale);
        while (pos < text.size() && is_blank(text[pos]))
            ++pos;
        const auto [power, length] = prefix_at(text, pos);
        if (length > 0)
            scale = saturated_sum(scale, power);
    }
    e.has_number = true;
    e.negative = negative;
    // Each leading zero removed lowers the exponent by one. "0.0047" has mantissa "00047", one
    // integer digit and three leading zeros, so the exponent is -2: 0.47 x 10^-2. An entry of
    // zeros alone keeps the empty magnitude but still counts as a number.
    const std::size_t first_digit = mantissa.find_first_not_of('0');
    if (first_digit != std::string::npos) {
        const std::size_t last = mantissa.find_last_not_of('0');
        e.magnitude.digits = mantissa.substr(first_digit, last - first_digit + 1);
        e.magnitude.exponent =
            saturated_sum(int_digits - static_cast<std::int64_t>(first_digit), scale);
    }
    // Built from the trimmed digits, so the C library sees no comma, prefix or letter. A negative
    // zero keeps its sign, as "-0.0e0".
    e.c_text = negative ? "-0." : "0.";
    e.c_text += e.magnitude.digits.empty() ? "0" : e.magnitude.digits;
    e.c_text += "e" + std::to_string(e.magnitude.exponent);
    return e;
}

std::size_t utf8_characters(std::string_view text) {
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    auto in = [&](std::size_t i, unsigned lo, unsigned hi) {
        return i < text.size() && byte(i) >= lo && byte(i) <= hi;
    };
    std::size_t count = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        const unsigned b = byte(i);
        // Keeps length 1 when a sequence is malformed or cut short, so its following bytes are
        // examined again on their own: E2 82 at the end of the text counts as two.
        std::size_t length = 1; // a stray byte unless a well-formed sequence starts here
        if (b >= 0xC2 && b <= 0xDF && in(i + 1, 0x80, 0xBF))
            length = 2;
        else if (b >= 0xE0 && b <= 0xEF) {
            const unsigned lo = b == 0xE0 ? 0xA0 : 0x80;
            const unsigned hi = b == 0xED ? 0x9F : 0xBF;
            if (in(i + 1, lo, hi) && in(i + 2, 0x80, 0xBF))
                length = 3;
        } else if (b >= 0xF0 && b <= 0xF4) {
            const unsigned lo = b == 0xF0 ? 0x90 : 0x80;
            const unsigned hi = b == 0xF4 ? 0x8F : 0xBF;
            if (in(i + 1, lo, hi) && in(i + 2, 0x80, 0xBF) && in(i + 3, 0x80, 0xBF))
                length = 4;
        }
        i += length;
        ++count;
    }
    return count;
}

// The end pointer is dropped, so trailing text is ignored and text without a number gives 0.
double c_strtod(std::string_view text) {
    const std::string copy(text);
    return std::strtod(copy.c_str(), nullptr);
}

// Converts straight to float; going through double could round twice and change the last bit.
float c_strtof(std::string_view text) {
    const std::string copy(text);
    return std::strtof(copy.c_str(), nullptr);
}

std::string c_scientific(double x, int fraction_digits) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*e", fraction_digits, x);
    return buffer;
}

std::string c_fixed(double x, int fraction_digits) {
    // The largest double has 309 integer digits, so 400 also covers the sign, point and terminator
    // for a non-negative fraction_digits.
    std::vector<char> buffer(400 + static_cast<std::size_t>(fraction_digits));
    std::snprintf(buffer.data(), buffer.size(), "%.*f", fraction_digits, x);
    return buffer.data();
}

// Unlike ==, tells 0.0 from -0.0 and accepts a NaN that has the same bits.
bool same_bits(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}
bool same_bits(float a, float b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

} // namespace fuzzref

namespace fuzzref {

std::string printable(std::string_view text) {
    std::string out;
    for (char c : text) {
        // Without the cast a byte above 0x7F could be negative and print as more than two hex
        // digits. The backslash is escaped too, so a "\x" in the output can only come from an
        // escape.
        const auto b = static_cast<unsigned char>(c);
        if (b >= 0x20 && b < 0x7F && b != '\\') {
            out += c;
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", b);
            out += hex;
        }
        if (out.size() > 300) {
            out += "...";
            break;
        }
    }
    return out;
}

std::string show(double x) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.17g", x);
    return buffer;
}

void check_pattern_text(double x, std::string_view pattern, const std::string& text) {
    const std::string detail =
        "x=" + show(x) + " pattern=\"" + printable(pattern) + "\" text=\"" + printable(text) + "\"";
    if (!std::isfinite(x)) {
        FUZZ_CHECK(text == (std::isnan(x) ? "NaN" : x < 0 ? "-Infinity" : "Infinity"), detail);
        return;
    }
    const std::size_t point = pattern.find('.');
    const std::string_view int_pattern = pattern.substr(0, point);
    const std::string_view frac_pattern =
        point == std::string_view::npos ? std::string_view() : pattern.substr(point + 1);
    std::size_t min_int = 0, min_frac = 0, max_frac = 0;
    bool grouping = false;
    // Only "0" sets a minimum; "#" merely allows a fraction digit. "#,##0.0#" gives min_int 1,
    // grouping, min_frac 1 and max_frac 2.
    for (char c : int_pattern) {
        min_int += c == '0';
        grouping = grouping || c == ',';
    }
    for (char c : frac_pattern) {
        min_frac += c == '0';
        max_frac += c == '0' || c == '#';
    }

    std::string_view body = text;
    const bool minus = !body.empty() && body.front() == '-';
    if (minus)
        body.remove_prefix(1);
    const std::size_t dot = body.find('.');
    const std::string_view int_text = body.substr(0, dot);
    const std::string_view frac_text =
        dot == std::string_view::npos ? std::string_view() : body.substr(dot + 1);
    FUZZ_CHECK(dot == std::string_view::npos ? true : !frac_text.empty(), detail);
    FUZZ_CHECK(frac_text.size() >= min_frac && frac_text.size() <= max_frac, detail);
    FUZZ_CHECK(frac_text.find_first_not_of("0123456789") == std::string_view::npos, detail);
    if (frac_text.size() > min_frac)
        FUZZ_CHECK(frac_text.back() != '0', detail);

    // Integer digits: grouped in threes from the right when the pattern groups.
    std::string int_digits;
    // Counted from the right, every fourth place must hold a comma: in "1,234" the comma has 5 - 1
    // = 4 characters from itself to the end. A digit in such a place means that a comma is
    // missing.
    for (std::size_t i = 0; i < int_text.size(); ++i) {
        const char c = int_text[i];
        if (c == ',') {
            FUZZ_CHECK(grouping && i > 0 && (int_text.size() - i) % 4 == 0, detail);
        } else {
            FUZZ_CHECK(c >= '0' && c <= '9', detail);
            if (grouping && int_text.size() > 3)
                FUZZ_CHECK((int_text.size() - i) % 4 != 0, detail);
            int_digits += c;
        }
    }
    if (min_int == 0)
        return; // patterns without a "0" before the point: the fraction rules only
    FUZZ_CHECK(int_digits.size() >= min_int, detail);
    FUZZ_CHECK(int_digits.size() == min_int || int_digits.front() != '0', detail);

    // The value: what printf writes with the maximum count of fraction digits.
    const double want = c_strtod(c_fixed(x, static_cast<int>(max_frac)));
    // The added "0" keeps the number well formed when there is no fraction, and changes no value.
    // Both sides go through strtod, so equal decimals give equal doubles.
    const double got = c_strtod(int_digits + "." + std::string(frac_text) + "0");
    FUZZ_CHECK(got == std::fabs(want), detail + " want=" + show(want));
    // For -0.004 with two fraction digits printf writes "-0.00"; that reads as -0.0, which is not
    // below 0, so no minus is expected.
    FUZZ_CHECK(minus == (want < 0), detail); // a value rounding to zero shows no sign
}

} // namespace fuzzref
