// SMD resistor markings, written and read on exact decimals.
#include "smd_marking.h"

#include "series.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

namespace bands {

namespace {

// EIA-96 multiplier letters by power of ten, from 10^-3 (Z) to 10^5 (F).
constexpr std::int64_t kEiaLowestPower = -3;
// A letter's index plus kEiaLowestPower is its power, so the order matters both to eia_power and
// to eia96_code: Z is -3, A at index 3 is 0, F at index 8 is 5. R, S and H stay out of the string
// because a letter in it can be written.
constexpr std::string_view kEiaLetters = "ZYXABCDEF";

// Expects an upper-case letter; read_smd_marking converts the text first. A character that is no
// multiplier gives none.
std::optional<std::int64_t> eia_power(char c) {
    switch (c) {
    case 'R':
        return -2; // as Y
    case 'S':
        return -1; // as X
    case 'H':
        return 1; // as B
    default:
        break;
    }
    const std::size_t at = kEiaLetters.find(c);
    if (at == std::string_view::npos)
        return std::nullopt;
    // C is at index 5, so its power is -3 + 5 = 2.
    return kEiaLowestPower + static_cast<std::int64_t>(at);
}

// Compares with the ASCII range, so bytes above 127 are simply not digits, even where char is
// signed; std::isdigit is undefined for negative values other than EOF.
bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

// Changes ASCII letters only; bytes of multi-byte characters pass through as they are and fail
// later in the readers.
char upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// `significant` digits and a count of zeros, or an R in place of the point.
std::optional<std::string> digit_code(const Magnitude& value, std::size_t significant) {
    // Zero has no digits. It is written as zeros over the full length of the code, "000" or
    // "0000".
    if (value.digits.empty())
        return std::string(significant + 1, '0');
    // Dropping a digit would mark a different value, so nothing is rounded. The check also keeps
    // the padding count below from wrapping around.
    if (value.digits.size() > significant)
        return std::nullopt;
    std::string padded = value.digits;
    padded.append(significant - padded.size(), '0');
    // The value is 0.digits x 10^e, so e is the number of digits before the point.
    const std::int64_t e = value.exponent;
    const auto k = static_cast<std::int64_t>(significant);
    if (e >= k) {
        // The count of zeros has a single character. With two digits, 99 GΩ has e = 11 and the
        // count 9 ("999"); 100 GΩ would need 10.
        if (e - k > 9)
            return std::nullopt;
        return padded + static_cast<char>('0' + (e - k));
    }
    // With two digits, 4.7 has e = 1 and splits into "4R7"; 0.47 has e = 0, so nothing stands
    // before the R.
    if (e >= 0) // the point falls inside the digits or before them
        return padded.substr(0, static_cast<std::size_t>(e)) + "R" +
               padded.substr(static_cast<std::size_t>(e));
    // One zero after the point, when the digits leave room for it.
    if (e == -1 && value.digits.size() < significant)
        return "R0" + padded.substr(0, significant - 1);
    // 0.047 ends here in the 3-digit code, as "R0" leaves one place for two digits, but becomes
    // "R047" in the 4-digit code.
    return std::nullopt;
}

std::optional<std::string> eia96_code(const Magnitude& value) {
    // Membership also guarantees at most three digits, which the padding below relies on.
    if (value.digits.empty() || !is_member(value, Series::E96))
        return std::nullopt;
    // A three-digit entry t stands for t x 10^(e - 3): 10 kΩ has e = 5, so it is 100 x 10^2,
    // letter C.
    const std::int64_t power = value.exponent - 3;
    // Keeps the index into kEiaLetters within the string.
    if (power < kEiaLowestPower ||
        power >= kEiaLowestPower + static_cast<std::int64_t>(kEiaLetters.size()))
        return std::nullopt;
    std::string padded = value.digits;
    padded.append(3 - padded.size(), '0');
    const std::span<const int> table = series_table(Series::E96);
    // The value is known to be a member, so the search lands on its entry. Numbers count from 1:
    // 487 is at index 66 and gets 67.
    const auto at = std::lower_bound(table.begin(), table.end(), std::stoi(padded));
    const auto number = static_cast<int>(at - table.begin()) + 1;
    std::string out{static_cast<char>('0' + number / 10), static_cast<char>('0' + number % 10)};
    out += kEiaLetters[static_cast<std::size_t>(power - kEiaLowestPower)];
    return out;
}

std::optional<SmdReading> read_plain(std::string_view m) {
    const bool all_digits = std::all_of(m.begin(), m.end(), is_digit);
    const bool all_zero = m.find_first_not_of('0') == std::string_view::npos;
    if (!all_digits)
        return std::nullopt;
    // "00" is not accepted here and fails the length test below. A single "0" is reported as the
    // 3-digit code.
    if (all_zero && (m.size() == 1 || m.size() == 3 || m.size() == 4))
        return SmdReading{{}, m.size() == 4 ? SmdCode::FourDigit : SmdCode::ThreeDigit};
    // The length is tested first, so m[0] is read only when it exists.
    if ((m.size() != 3 && m.size() != 4) || m[0] == '0')
        return std::nullopt;
    // "472" is 47 x 10^2 and "1002" is 100 x 10^2.
    const std::string_view lead = m.substr(0, m.size() - 1);
    return SmdReading{magnitude_of_digits(lead, m.back() - '0'),
                      m.size() == 4 ? SmdCode::FourDigit : SmdCode::ThreeDigit};
}

std::optional<SmdReading> read_with_point(std::string_view m) {
    if (m.size() != 3 && m.size() != 4)
        return std::nullopt;
    // Finds the first R only; a second one fails the digit test in the loop, as in "1R2R".
    const std::size_t r = m.find('R');
    if (r == std::string_view::npos || r + 1 == m.size())
        return std::nullopt;
    std::string digits;
    for (std::size_t i = 0; i < m.size(); ++i) {
        if (i == r)
            continue;
        if (!is_digit(m[i]))
            return std::nullopt;
        digits += m[i];
    }
    // No zero leads the digits before R but a lone one in four characters ("0R22"),
    // and at most one follows R where no other digit stands before it: the codes'
    // reach ends at 0.01 Ω ("R01", "R010", "0R01").
    const bool lone_zero = r == 1 && m[0] == '0' && m.size() == 4;
    // The first condition refuses "04R7" and "0R5", the second "R001" and "0R00".
    if ((r > 0 && m[0] == '0' && !lone_zero) ||
        ((r == 0 || lone_zero) && m.substr(r + 1).starts_with("00")))
        return std::nullopt;
    // digits x 10^-(digits after R)
    Magnitude value = magnitude_of_digits(digits, -static_cast<std::int64_t>(m.size() - 1 - r));
    if (value.digits.empty())
        return std::nullopt;
    return SmdReading{value, m.size() == 4 ? SmdCode::FourDigit : SmdCode::ThreeDigit};
}

std::optional<SmdReading> read_eia96(std::string_view m) {
    if (m.size() != 3 || !is_digit(m[0]) || !is_digit(m[1]))
        return std::nullopt;
    const int number = (m[0] - '0') * 10 + (m[1] - '0');
    const std::optional<std::int64_t> power = eia_power(m[2]);
    const std::span<const int> table = series_table(Series::E96);
    // The bounds keep number - 1 inside the table, so "00A" and "97A" are refused.
    if (number < 1 || number > static_cast<int>(table.size()) || !power)
        return std::nullopt;
    // "67B" is table[66] = 487 times 10^1, 4.87 kΩ.
    return SmdReading{
        magnitude_of_digits(std::to_string(table[static_cast<std::size_t>(number - 1)]), *power),
        SmdCode::Eia96};
}

} // namespace

// The two digit codes differ only in how many significant digits they pass on.
std::optional<std::string> smd_marking(const Magnitude& value, SmdCode code) {
    switch (code) {
    case SmdCode::ThreeDigit:
        return digit_code(value, 2);
    case SmdCode::FourDigit:
        return digit_code(value, 3);
    case SmdCode::Eia96:
        break;
    }
    return eia96_code(value);
}

// No text is accepted by two of the readers: the plain form has digits only, EIA-96 ends in a
// letter, and the point form has an R that is not last. The order of the three calls therefore
// does not decide the code.
std::optional<SmdReading> read_smd_marking(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return std::nullopt;
    const std::size_t last = text.find_last_not_of(" \t");
    const std::string_view trimmed = text.substr(first, last + 1 - first);
    // Tested before the copy is made, so a long text is never duplicated.
    if (trimmed.size() > 4)
        return std::nullopt;
    std::string m;
    for (char c : trimmed)
        m += upper(c);
    if (auto plain = read_plain(m))
        return plain;
    if (auto eia = read_eia96(m))
        return eia;
    return read_with_point(m);
}

} // namespace bands
