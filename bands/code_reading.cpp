// Reading a row of bands as a code, from either end, on exact decimals.
#include "code_reading.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace bands {

namespace {

using R = BandRole;

// The spans handed out by band_roles point into these tables, which live as long as the program.
// Digit roles must stay ahead of the multiplier: read_code gathers digits until it meets the
// multiplier, and bands_for_value uses its output's length as the digit index.
constexpr std::array<BandRole, 1> kOneBand{R::ZeroOhm};
constexpr std::array<BandRole, 3> kThreeBands{R::Digit, R::Digit, R::Multiplier};
constexpr std::array<BandRole, 4> kFourBands{R::Digit, R::Digit, R::Multiplier, R::Tolerance};
constexpr std::array<BandRole, 5> kFiveBands{R::Digit, R::Digit, R::Digit, R::Multiplier,
                                             R::Tolerance};
constexpr std::array<BandRole, 6> kSixBands{R::Digit,      R::Digit,     R::Digit,
                                            R::Multiplier, R::Tolerance, R::TemperatureCoefficient};

constexpr std::array<int, 1> kZeroOhmColours{0};
constexpr std::array<int, 10> kDigitColours{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
constexpr std::array<int, 13> kMultiplierColours{0, 1, 2, 3,     4,       5,    6,
                                                 7, 8, 9, kGold, kSilver, kPink};
constexpr std::array<int, 10> kToleranceColours{1, 2, 3, 4, 5, 6, 7, 8, kGold, kSilver};
constexpr std::array<int, 9> kTemperatureCoefficientColours{0, 1, 2, 3, 4, 5, 6, 7, 8};

// The powers bands_for_value may choose from. It dereferences multiplier_band_of without a check,
// so each whole power between these two needs a band.
constexpr int kLowestPower = -3; // pink
constexpr int kHighestPower = 9; // white

} // namespace

// An empty span marks a count that has no code, such as 0, 2 or 7; callers test for it before
// using a role.
std::span<const BandRole> band_roles(int band_count) {
    switch (band_count) {
    case 1:
        return kOneBand;
    case 3:
        return kThreeBands;
    case 4:
        return kFourBands;
    case 5:
        return kFiveBands;
    case 6:
        return kSixBands;
    default:
        return {};
    }
}

int digit_bands(int band_count) {
    const std::span<const BandRole> roles = band_roles(band_count);
    return static_cast<int>(std::count(roles.begin(), roles.end(), R::Digit));
}

std::span<const int> legal_colours(BandRole role) {
    switch (role) {
    case R::ZeroOhm:
        return kZeroOhmColours;
    case R::Digit:
        return kDigitColours;
    case R::Multiplier:
        return kMultiplierColours;
    case R::Tolerance:
        return kToleranceColours;
    // Leaves the switch for the return below, so that the function ends in a return whatever the
    // role.
    case R::TemperatureCoefficient:
        break;
    }
    return kTemperatureCoefficientColours;
}

bool is_legal(BandRole role, int colour) {
    const std::span<const int> colours = legal_colours(role);
    return std::find(colours.begin(), colours.end(), colour) != colours.end();
}

std::optional<Series> series_of_tolerance(int tolerance_band) {
    const std::optional<bands::Tolerance> t = tolerance_of(tolerance_band);
    if (!t)
        return std::nullopt;
    // The percentage is compared as text, so its spelling matters: "5" selects E24, while text
    // matching none of these falls through to E192.
    const std::string_view p = t->percent;
    if (p == "20")
        return Series::E6;
    if (p == "10")
        return Series::E12;
    if (p == "5")
        return Series::E24;
    if (p == "2")
        return Series::E48;
    if (p == "1")
        return Series::E96;
    return Series::E192; // 0.5 % and closer
}

// Every band is checked before any is decoded, which is what lets the later steps dereference
// their lookups. Yellow, violet, red, gold gives digits "47" and power 2, so 4,700 ohms, with
// bounds 4,465 and 4,935 at 5 % and series E24.
CodeReading read_code(std::span<const int> bands) {
    CodeReading out;
    out.bands.assign(bands.begin(), bands.end());
    const std::span<const BandRole> roles = band_roles(static_cast<int>(bands.size()));
    // Neither code nor misplaced is set here, which tells a wrong count from a wrong colour.
    if (roles.empty())
        return out;
    for (std::size_t i = 0; i < roles.size(); ++i) {
        if (!is_legal(roles[i], bands[i])) {
            out.misplaced = MisplacedBand{static_cast<int>(i), bands[i], roles[i]};
            return out;
        }
    }

    CodeValue code;
    if (roles.size() == 1) {
        out.code = code; // zero ohms, no tolerance
        return out;
    }
    std::string digits;
    for (std::size_t i = 0; i < roles.size(); ++i) {
        switch (roles[i]) {
        case R::Digit:
            digits += static_cast<char>('0' + bands[i]);
            break;
        case R::Multiplier:
            // The digits are complete by now, as their roles come first. Black, violet, red passes
            // "07" and power 2.
            code.value = magnitude_of_digits(digits, *multiplier_exponent_of(bands[i]));
            break;
        case R::Tolerance:
            code.tolerance_band = bands[i];
            break;
        case R::TemperatureCoefficient:
            code.temperature_coefficient_band = bands[i];
            code.ppm_per_kelvin = temperature_coefficient_of(bands[i]);
            break;
        case R::ZeroOhm:
            break;
        }
    }
    if (!code.tolerance_band)
        code.tolerance_band = kNoBand; // 3 bands: ±20 %
    code.tolerance = tolerance_of(*code.tolerance_band);
    const Bounds range = tolerance_bounds(code.value, code.tolerance->percent);
    code.lowest = range.lowest;
    code.highest = range.highest;
    code.series = series_of_tolerance(*code.tolerance_band);
    code.in_series = is_member(code.value, *code.series);
    out.code = std::move(code);
    return out;
}

BothEnds read_both_ends(std::span<const int> bands) {
    BothEnds out;
    out.as_given = read_code(bands);
    const std::vector<int> reversed(bands.rbegin(), bands.rend());
    out.reversed = read_code(reversed);

    // Records a ranking that names a winner; the other outcomes leave likelier empty, so first()
    // falls back to the bands as given.
    const auto decided = [&out](Ranking ranking, Direction likelier) {
        out.ranking = ranking;
        out.likelier = likelier;
        return out;
    };
    const bool given = out.as_given.code.has_value();
    const bool other = out.reversed.code.has_value();
    if (!given && !other)
        return out;
    // Must come before the series test, where two equal readings would rank as BothInSeries or
    // NeitherInSeries.
    if (given && other && std::equal(bands.begin(), bands.end(), reversed.begin())) {
        out.ranking = Ranking::Same;
        return out;
    }
    if (given != other) {
        const Direction likelier = given ? Direction::AsGiven : Direction::Reversed;
        // The one that is no code stumbles at once when its first band, the other's
        // last, can begin no code.
        const CodeReading& no_code = given ? out.reversed : out.as_given;
        // Both readings have the same count and the other one is a code, so the failed one has a
        // misplaced band. Yellow, violet, red, gold fails reversed at place 0: EndBand. Brown,
        // black, gold, brown fails reversed at place 1, gold as a digit: OnlyOne.
        const bool end_band = no_code.misplaced && no_code.misplaced->place == 0;
        return decided(end_band ? Ranking::EndBand : Ranking::OnlyOne, likelier);
    }
    const bool given_in = out.as_given.code->in_series;
    const bool other_in = out.reversed.code->in_series;
    if (given_in != other_in)
        return decided(Ranking::InSeries, given_in ? Direction::AsGiven : Direction::Reversed);
    out.ranking = given_in ? Ranking::BothInSeries : Ranking::NeitherInSeries;
    return out;
}

// The tolerance and temperature-coefficient bands are copied without checking that they are legal
// in their places.
std::optional<std::vector<int>> bands_for_value(const Magnitude& value, int band_count,
                                                int tolerance_band,
                                                std::optional<int> temperature_coefficient_band) {
    const std::span<const BandRole> roles = band_roles(band_count);
    if (roles.empty())
        return std::nullopt;
    if (band_count == 1) {
        // Empty digits stand for zero, the one value a link can carry.
        if (!value.digits.empty())
            return std::nullopt;
        return std::vector<int>{kZeroOhmColours[0]};
    }
    const int n = digit_bands(band_count);
    // The value is 0.digits x 10^exponent: under 10^e it has exponent - e integer digits.
    int e = 0;
    // Filled with zeros so that places the value does not reach read as black; zero itself keeps
    // them all, with power 0.
    std::string digits(static_cast<std::size_t>(n), '0');
    if (!value.digits.empty()) {
        // Taking n off the exponent fills every digit place; the clamp at pink leaves fewer. For
        // 0.005 ohms in two digits, -2 - 2 = -4 becomes -3, giving black, green, pink.
        const std::int64_t smallest = std::max<std::int64_t>(kLowestPower, value.exponent - n);
        // The digits beyond the code's must all fall before the point.
        const std::int64_t last = value.exponent - static_cast<std::int64_t>(value.digits.size());
        // 4,750 ohms in two digits has smallest 2 but last 1, so its 5 would be lost: none. 100
        // gigaohms needs power 10 in two digits, none, but power 9 in three.
        if (smallest > kHighestPower || last < smallest)
            return std::nullopt;
        e = static_cast<int>(smallest);
        // The two tests above keep this within 1..n, so the copy stays inside digits. For 1,000
        // ohms in two digits, e is 2 and whole is 2: "1" lands first and the filler makes "10".
        const auto whole = static_cast<std::size_t>(value.exponent - e); // 1..n
        for (std::size_t i = 0; i < value.digits.size(); ++i)
            digits[static_cast<std::size_t>(n) - whole + i] = value.digits[i];
    }
    std::vector<int> out;
    for (BandRole role : roles) {
        switch (role) {
        case R::Digit:
            // Only digits have been pushed so far, so the output's size is the index of the next
            // digit.
            out.push_back(digits[out.size()] - '0');
            break;
        case R::Multiplier:
            out.push_back(*multiplier_band_of(e));
            break;
        case R::Tolerance:
            out.push_back(tolerance_band);
            break;
        case R::TemperatureCoefficient:
            out.push_back(temperature_coefficient_band.value_or(kNoBand));
            break;
        case R::ZeroOhm:
            break;
        }
    }
    return out;
}

} // namespace bands
