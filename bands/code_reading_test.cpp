/*
 * Checks how colour bands are read into a resistance, ranked between the two ends of a part, and
 * written back to bands. Fixed tables come first: the roles and legal colours that a code is built
 * from, then whole readings with their tolerance range and series, then values turned into bands.
 * The last test goes further and walks each legal combination of bands, feeding every reading it
 * gets into bands_for_value and comparing the result. Expected values are exact magnitudes, not
 * doubles, so no comparison needs a margin.
 */
#include "bands/code_reading.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace bands {
namespace {

// The enumerators count up from 0, so Bk to Wh equal the digits 0 to 9. The enum is unscoped so
// that they convert to int and can fill a std::vector<int> of bands directly.
enum : int { Bk, Br, Rd, Or, Ye, Gn, Bl, Vi, Gy, Wh, Au, Ag, None = kNoBand, Pk = kPink };

// Writes a value as digits times a power of ten: ohms("47", 2) is 4700 and empty digits are zero.
// The tables expect ohms("1", 2) from 10 x 10, so equality must not depend on trailing zeros.
Magnitude ohms(const char* digits, std::int64_t power_of_ten) {
    return magnitude_of_digits(digits, power_of_ten);
}

TEST(CodeReading, LegalColoursOfEachPlace) {
    using enum BandRole;
    const std::vector<int> digits{Bk, Br, Rd, Or, Ye, Gn, Bl, Vi, Gy, Wh};
    const std::vector<int> multipliers{Bk, Br, Rd, Or, Ye, Gn, Bl, Vi, Gy, Wh, Au, Ag, Pk};
    const std::vector<int> tolerances{Br, Rd, Or, Ye, Gn, Bl, Vi, Gy, Au, Ag};
    const std::vector<int> coefficients{Bk, Br, Rd, Or, Ye, Gn, Bl, Vi, Gy};
    // A band count that no code has expects an empty list of roles, not an error.
    struct Case {
        int band_count;
        std::vector<BandRole> roles;
    } const cases[] = {
        {1, {ZeroOhm}},
        {3, {Digit, Digit, Multiplier}},
        {4, {Digit, Digit, Multiplier, Tolerance}},
        {5, {Digit, Digit, Digit, Multiplier, Tolerance}},
        {6, {Digit, Digit, Digit, Multiplier, Tolerance, TemperatureCoefficient}},
        {0, {}},
        {2, {}},
        {7, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.band_count);
        const auto roles = band_roles(c.band_count);
        EXPECT_EQ(std::vector<BandRole>(roles.begin(), roles.end()), c.roles);
    }
    // Copies the colours into a vector, so that the comparisons below check their order as well as
    // their membership.
    const auto list = [](BandRole role) {
        const auto colours = legal_colours(role);
        return std::vector<int>(colours.begin(), colours.end());
    };
    EXPECT_EQ(list(ZeroOhm), std::vector<int>{Bk});
    EXPECT_EQ(list(Digit), digits);
    EXPECT_EQ(list(Multiplier), multipliers);
    EXPECT_EQ(list(Tolerance), tolerances);
    EXPECT_EQ(list(TemperatureCoefficient), coefficients);
    // What the lists leave out is refused, and so is any other number.
    for (BandRole role : {ZeroOhm, Digit, Multiplier, Tolerance, TemperatureCoefficient}) {
        const std::vector<int> legal = list(role);
        // Starts below zero and ends one past Pk, so that numbers outside the lists are tried as
        // well as colours that are illegal only in this role.
        for (int colour = -1; colour <= Pk + 1; ++colour)
            EXPECT_EQ(is_legal(role, colour),
                      std::find(legal.begin(), legal.end(), colour) != legal.end())
                << static_cast<int>(role) << " " << colour;
    }
}

TEST(CodeReading, SeriesOfEachTolerance) {
    // None stands for a code without a tolerance band and still has a series, E6. Bands may share
    // a series, as Gn and Gy do, and a band that is no tolerance gives nullopt.
    const struct {
        int band;
        std::optional<Series> series;
    } cases[] = {
        {None, Series::E6}, {Ag, Series::E12},  {Au, Series::E24},  {Rd, Series::E48},
        {Br, Series::E96},  {Gn, Series::E192}, {Gy, Series::E192}, {Bk, std::nullopt},
        {Wh, std::nullopt}, {Pk, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(series_of_tolerance(c.band), c.series) << c.band;
}

// A reading as the table below writes it: the value, the tolerance band and ppm/K, or
// the place and colour of the band that has no meaning there.
struct Expected {
    // Empty when the bands make no code. expect_reading then compares only `misplaced` and ignores
    // the other fields.
    std::optional<Magnitude> value;
    // Two kinds of absence differ here: a three-band code reports None, while a zero-ohm link has
    // no value at all.
    std::optional<int> tolerance_band = {};
    std::optional<int> ppm = {};
    bool in_series = false;
    // Empty together with `value` where the count itself has no code, as with two bands: then no
    // single band is to blame.
    std::optional<MisplacedBand> misplaced = {};
};

void expect_reading(const CodeReading& r, const Expected& e) {
    if (!e.value) {
        EXPECT_FALSE(r.code);
        EXPECT_EQ(r.misplaced, e.misplaced);
        return;
    }
    // Must come before the dereferences of r.code below. A failed ASSERT leaves only this helper,
    // so the caller still goes on to check the ranking.
    ASSERT_TRUE(r.code);
    EXPECT_FALSE(r.misplaced);
    EXPECT_EQ(r.code->value, *e.value);
    EXPECT_EQ(r.code->tolerance_band, e.tolerance_band);
    EXPECT_EQ(r.code->ppm_per_kelvin, e.ppm);
    EXPECT_EQ(r.code->in_series, e.in_series);
}

TEST(CodeReading, BothEndsAndWhichIsLikelier) {
    using enum BandRole;
    using enum Ranking;
    constexpr auto AsGiven = Direction::AsGiven;
    constexpr auto Reversed = Direction::Reversed;
    struct Case {
        const char* what;
        std::vector<int> bands;
        // Places in a MisplacedBand count from the end being read. Br Bk Bk Pk Br turned round is
        // Br Pk Bk Bk Br, so Pk is reported at place 1, not 3. Where several bands are wrong the
        // first is named: Br Bk 99 -1 reports 99 at place 2.
        Expected as_given, reversed;
        // Both EndBand and OnlyOne mean that a single end gives a code. In these cases EndBand
        // goes with a misplaced band at place 0 of the failing reading, OnlyOne with one at a
        // later place.
        Ranking ranking;
        // Empty when nothing separates the ends: both or neither in their series, the same bands
        // either way, or no code at all.
        std::optional<Direction> likelier;
    } const cases[] = {
        {"10 kΩ ±1 % from the wrong end reads 120 Ω ±1 %, which is not in E96",
         {Br, Bk, Bk, Rd, Br},
         {ohms("10", 3), Br, {}, true},
         {ohms("120", 0), Br, {}, false},
         InSeries,
         AsGiven},
        {"the same part picked from its other end",
         {Br, Rd, Bk, Bk, Br},
         {ohms("120", 0), Br, {}, false},
         {ohms("10", 3), Br, {}, true},
         InSeries,
         Reversed},
        {"gold at one end is the last band",
         {Ye, Vi, Rd, Au},
         {ohms("47", 2), Au, {}, true},
         {{}, {}, {}, false, MisplacedBand{0, Au, Digit}},
         EndBand,
         AsGiven},
        {"three bands: ±20 % (E6); 200 Ω is not in E6",
         {Br, Bk, Rd},
         {ohms("1", 3), None, {}, true},
         {ohms("2", 2), None, {}, false},
         InSeries,
         AsGiven},
        {"three bands ending in silver",
         {Ye, Vi, Ag},
         {ohms("47", -2), None, {}, true},
         {{}, {}, {}, false, MisplacedBand{0, Ag, Digit}},
         EndBand,
         AsGiven},
        {"a pink multiplier at one end of three bands begins no code",
         {Ye, Vi, Pk},
         {ohms("47", -3), None, {}, true},
         {{}, {}, {}, false, MisplacedBand{0, Pk, Digit}},
         EndBand,
         AsGiven},
        {"pink cannot be a digit inside the code either",
         {Br, Bk, Bk, Pk, Br},
         {ohms("1", -1), Br, {}, true},
         {{}, {}, {}, false, MisplacedBand{1, Pk, Digit}},
         OnlyOne,
         AsGiven},
        {"six bands: from the other end black would be the tolerance",
         {Br, Bk, Bk, Rd, Br, Rd},
         {ohms("10", 3), Br, 50, true},
         {{}, {}, {}, false, MisplacedBand{4, Bk, Tolerance}},
         OnlyOne,
         AsGiven},
        {"white cannot be a tolerance: only the other end reads",
         {Br, Bk, Rd, Wh},
         {{}, {}, {}, false, MisplacedBand{3, Wh, Tolerance}},
         {ohms("92", 0), Br, {}, false},
         OnlyOne,
         Reversed},
        {"both ends standard: 100 Ω and 11 Ω, both in E96",
         {Br, Bk, Br, Br},
         {ohms("1", 2), Br, {}, true},
         {ohms("11", 0), Br, {}, true},
         BothInSeries,
         std::nullopt},
        {"neither end standard: 78 Ω ±0.01 % and 8 GΩ ±0.1 %",
         {Vi, Gy, Bk, Gy},
         {ohms("78", 0), Gy, {}, false},
         {ohms("8", 9), Vi, {}, false},
         NeitherInSeries,
         std::nullopt},
        {"symmetric bands read the same from both ends (2.2 kΩ is not in E48)",
         {Rd, Rd, Rd, Rd},
         {ohms("22", 2), Rd, {}, false},
         {ohms("22", 2), Rd, {}, false},
         Same,
         std::nullopt},
        {"a zero-ohm link", {Bk}, {ohms("", 0)}, {ohms("", 0)}, Same, std::nullopt},
        {"a single band of any other colour",
         {Rd},
         {{}, {}, {}, false, MisplacedBand{0, Rd, ZeroOhm}},
         {{}, {}, {}, false, MisplacedBand{0, Rd, ZeroOhm}},
         NoCode,
         std::nullopt},
        {"gold at both ends",
         {Au, Rd, Rd, Au},
         {{}, {}, {}, false, MisplacedBand{0, Au, Digit}},
         {{}, {}, {}, false, MisplacedBand{0, Au, Digit}},
         NoCode,
         std::nullopt},
        {"no code has two bands", {Br, Bk}, {}, {}, NoCode, std::nullopt},
        {"numbers that are no colour",
         {Br, Bk, 99, -1},
         {{}, {}, {}, false, MisplacedBand{2, 99, Multiplier}},
         {{}, {}, {}, false, MisplacedBand{0, -1, Digit}},
         NoCode,
         std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const BothEnds r = read_both_ends(c.bands);
        EXPECT_EQ(r.as_given.bands, c.bands);
        // Each reading keeps its bands in the order it was read, which is the order that its
        // misplaced place refers to.
        EXPECT_EQ(r.reversed.bands, std::vector<int>(c.bands.rbegin(), c.bands.rend()));
        {
            SCOPED_TRACE("as given");
            expect_reading(r.as_given, c.as_given);
        }
        {
            SCOPED_TRACE("reversed");
            expect_reading(r.reversed, c.reversed);
        }
        EXPECT_EQ(r.ranking, c.ranking);
        EXPECT_EQ(r.likelier, c.likelier);
        // Compares addresses, since first() has to refer to a member of r itself. An empty
        // `likelier` is unequal to Reversed, so undecided cases expect the reading as given.
        EXPECT_EQ(&r.first(), c.likelier == Reversed ? &r.reversed : &r.as_given);
    }
}

// The bounds are the value less and plus its tolerance. Ye Vi Bk Rd Bl Bk is 470 x 100 = 47000;
// 0.25 % of that is 117.5, giving 46882.5 and 47117.5. A zero value has both bounds at zero but
// keeps the series of its tolerance band, which the lone Bk lacks.
TEST(CodeReading, ToleranceRangeAndSeries) {
    struct Case {
        std::vector<int> bands;
        Magnitude lowest, highest;
        std::optional<Series> series;
    } const cases[] = {
        {{Br, Bk, Bk, Rd, Br}, ohms("99", 2), ohms("101", 2), Series::E96},
        {{Br, Bk, Rd}, ohms("8", 2), ohms("12", 2), Series::E6},
        {{Ye, Vi, Pk, Au}, ohms("4465", -5), ohms("4935", -5), Series::E24},
        {{Ye, Vi, Bk, Rd, Bl, Bk}, ohms("468825", -1), ohms("471175", -1), Series::E192},
        {{Bk, Bk, Bk, Au}, ohms("", 0), ohms("", 0), Series::E24},
        {{Bk}, ohms("", 0), ohms("", 0), std::nullopt},
    };
    for (const Case& c : cases) {
        const CodeReading r = read_code(c.bands);
        ASSERT_TRUE(r.code);
        EXPECT_EQ(r.code->lowest, c.lowest);
        EXPECT_EQ(r.code->highest, c.highest);
        EXPECT_EQ(r.code->series, c.series);
    }
    // The tolerance behind each band and the zero-ohm link's lack of one.
    EXPECT_EQ(read_code(std::vector<int>{Br, Bk, Rd}).code->tolerance, tolerance_of(None));
    EXPECT_EQ(read_code(std::vector<int>{Bk}).code->tolerance, std::nullopt);
}

TEST(CodeReading, BandsForAValue) {
    struct Case {
        const char* what;
        Magnitude value;
        int band_count;
        // Empty when the value cannot be written on that many bands: 475 needs three digits but
        // four bands hold two, and 100 GΩ would need a multiplier of 10^10 under two digits.
        std::optional<std::vector<int>> bands;
    } const cases[] = {
        {"10 kΩ ±1 % on five bands", ohms("10", 3), 5, std::vector<int>{Br, Bk, Bk, Rd, Br}},
        {"on six, the coefficient last", ohms("10", 3), 6,
         std::vector<int>{Br, Bk, Bk, Rd, Br, Rd}},
        {"three bands carry no tolerance", ohms("47", 2), 3, std::vector<int>{Ye, Vi, Rd}},
        {"0.47 Ω under pink rather than a leading black", ohms("47", -2), 5,
         std::vector<int>{Ye, Vi, Bk, Pk, Br}},
        {"0.047 Ω needs the leading black", ohms("47", -3), 5,
         std::vector<int>{Bk, Ye, Vi, Pk, Br}},
        {"below pink's reach", ohms("47", -4), 5, std::nullopt},
        {"more digits than bands", ohms("475", 0), 4, std::nullopt},
        {"99 GΩ is the most of four bands", ohms("99", 9), 4, std::vector<int>{Wh, Wh, Wh, Br}},
        {"above white's reach", ohms("1", 11), 4, std::nullopt},
        {"zero", ohms("", 0), 4, std::vector<int>{Bk, Bk, Bk, Br}},
        {"a zero-ohm link", ohms("", 0), 1, std::vector<int>{Bk}},
        {"a link of any other value", ohms("1", 1), 1, std::nullopt},
        {"no code has two bands", ohms("1", 1), 2, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Br and Rd are passed as tolerance and coefficient for every count. Counts without those
        // places must leave them out, so the Rd that ends the three-band case is its multiplier.
        EXPECT_EQ(bands_for_value(c.value, c.band_count, Br, Rd), c.bands);
    }
}

// Every code of every count of bands, read from both ends: each reading that is a
// code, written back to bands of the same count, gives the same bands. Where its
// first digit is black, another multiplier may carry the same value, and the
// bands written back carry it with a first digit that is not black where they can.
TEST(CodeReading, EveryReadingWrittenBackGivesTheSameBands) {
    // A failed ASSERT in here returns from the lambda only; the loop below has to ask for the
    // failure itself.
    const auto check = [](const CodeReading& r) {
        if (!r.code)
            return;
        const int count = static_cast<int>(r.bands.size());
        const auto back =
            bands_for_value(r.code->value, count, r.code->tolerance_band.value_or(None),
                            r.code->temperature_coefficient_band);
        ASSERT_TRUE(back);
        if (count == 1 || r.bands.front() != Bk) {
            ASSERT_EQ(*back, r.bands);
            return;
        }
        // With a leading black the bands may differ, so the values are compared instead: Bk Ye Rd
        // is 04 x 100 = 400 and can come back as Ye Bk Br, 40 x 10.
        const CodeReading again = read_code(*back);
        ASSERT_TRUE(again.code);
        ASSERT_EQ(again.code->value, r.code->value);
        // A value above zero may keep its leading black only under Pk, the smallest multiplier,
        // because any other could drop one step and shift the digits left. The digit bands come
        // first, so their number is the index of the multiplier.
        if (!r.code->value.digits.empty() && back->front() == Bk) {
            ASSERT_EQ(back->at(static_cast<std::size_t>(digit_bands(count))), Pk);
        }
    };
    for (int count : kBandCounts) {
        SCOPED_TRACE(count);
        const auto roles = band_roles(count);
        // One counter per place, each an index into the legal colours of that place's role.
        std::vector<std::size_t> at(roles.size(), 0);
        std::vector<int> bands(roles.size());
        for (;;) {
            for (std::size_t i = 0; i < roles.size(); ++i)
                bands[i] = legal_colours(roles[i])[at[i]];
            const BothEnds r = read_both_ends(bands);
            // Every band is legal for its place in this direction, so a code is certain; only the
            // reversed reading may fail.
            ASSERT_TRUE(r.as_given.code);
            ASSERT_TRUE(r.likelier != Direction::Reversed || r.reversed.code);
            check(r.as_given);
            check(r.reversed);
            // Stops at the first fatal failure, since six bands alone give 10 x 10 x 10 x 13 x 10
            // x 9 = 1,170,000 combinations.
            if (testing::Test::HasFatalFailure())
                return;
            // Steps the counters like an odometer with place 0 the fastest: one that runs past its
            // last colour returns to 0 and carries into the next.
            std::size_t i = 0;
            for (; i < roles.size(); ++i) {
                if (++at[i] < legal_colours(roles[i]).size())
                    break;
                at[i] = 0;
            }
            // A carry out of the last place means that every combination of this count has been
            // visited.
            if (i == roles.size())
                break;
        }
    }
}

} // namespace
} // namespace bands
