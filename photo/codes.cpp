#include "codes.h"

#include "bands/code_reading.h"
#include "bands/palette.h"
#include "bands/series.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace photo {

namespace {

// The answer is sure when it is this likely among the candidates, and each of its
// bands' colours at least kSureBand likely.
constexpr float kSureChance = 0.75f;
constexpr float kSureBand = 0.6f;
// How likely a weak band at an end is no band, as a share of its doubt.
constexpr double kDropEnd = 0.25;

// A value written exactly as a plain decimal: "4700", "0.47", "0".
std::string decimal_text(const bands::Magnitude& m) {
    if (m.digits.empty())
        return "0";
    const auto count = static_cast<std::int64_t>(m.digits.size());
    if (m.exponent >= count)
        return m.digits + std::string(static_cast<std::size_t>(m.exponent - count), '0');
    if (m.exponent <= 0)
        return "0." + std::string(static_cast<std::size_t>(-m.exponent), '0') + m.digits;
    const auto point = static_cast<std::size_t>(m.exponent);
    return m.digits.substr(0, point) + "." + m.digits.substr(point);
}

bool in_series(int significant, int digit_count, bands::Series series) {
    // The significant digits, without trailing zeros, padded to the series' digits.
    if (significant == 0)
        return false;
    while (significant % 10 == 0)
        significant /= 10;
    int count = static_cast<int>(std::to_string(significant).size());
    const int want = bands::series_digits(series);
    if (count > want)
        return false;
    while (count < want) {
        significant *= 10;
        ++count;
    }
    const auto table = bands::series_table(series);
    (void)digit_count;
    return std::find(table.begin(), table.end(), significant) != table.end();
}

int significant_of(const std::vector<int>& bands, int digits) {
    int n = 0;
    for (int i = 0; i < digits; ++i)
        n = n * 10 + bands[static_cast<std::size_t>(i)];
    return n;
}

// How likely a code is on a part, its colours aside.
double prior_of(const std::vector<int>& bands, const Code& code) {
    double p = 1;
    switch (code.tolerance) {
    case bands::kGold:
        break;
    case bands::kSilver:
        p *= 0.3;
        break;
    case 1:
        p *= 0.3;
        break; // brown, 1 %
    case 2:
        p *= 0.15;
        break; // red, 2 %
    case -1:
        p *= 0.3;
        break; // none, 20 % (or a faint tolerance band missed)
    default:
        p *= 0.03;
        break;
    }
    using bands::Series;
    const int significant = significant_of(bands, code.digits);
    bool member = false;
    switch (code.tolerance) {
    case bands::kGold:
        member = in_series(significant, code.digits, Series::E24);
        break;
    case bands::kSilver:
        member = in_series(significant, code.digits, Series::E24);
        break;
    case -1:
        member = in_series(significant, code.digits, Series::E24);
        break;
    case 1:
        member = in_series(significant, code.digits, Series::E96) ||
                 in_series(significant, code.digits, Series::E24);
        break;
    case 2:
        member = in_series(significant, code.digits, Series::E48) ||
                 in_series(significant, code.digits, Series::E24);
        break;
    default:
        member = in_series(significant, code.digits, Series::E192) ||
                 in_series(significant, code.digits, Series::E24);
        break;
    }
    if (!member)
        p *= 0.05;
    if (bands.front() == 0)
        p *= 0.02; // a first digit of black
    if (code.digits == 3 && (code.tolerance == bands::kGold || code.tolerance == bands::kSilver))
        p *= 0.2; // three digits are for parts of 2 % and better
    const int multiplier = bands[static_cast<std::size_t>(code.digits)];
    if (multiplier == 8 || multiplier == 9)
        p *= 0.1;
    return p;
}

// How likely the bands' spacing is for a code read in this direction: the tolerance
// band stands further from the others than they stand from each other.
double spacing_of(const std::vector<Band>& found, bool from_second_end, bool has_tolerance) {
    const std::size_t n = found.size();
    if (!has_tolerance || n < 4)
        return 1;
    std::vector<float> gaps;
    for (std::size_t i = 1; i < n; ++i)
        gaps.push_back(found[i].along - found[i - 1].along);
    const float last = from_second_end ? gaps.front() : gaps.back();
    float others = 0;
    for (std::size_t i = 0; i + 1 < gaps.size(); ++i)
        others += from_second_end ? gaps[i + 1] : gaps[i];
    others /= static_cast<float>(gaps.size() - 1);
    if (others <= 0)
        return 1;
    const float ratio = last / others;
    return ratio > 1.3f ? 1.0 : (ratio > 1.05f ? 0.6 : 0.3);
}

struct Scored {
    double score = 0;  // of the likeliest reading of this value
    double sum = 0;    // of all readings of this value
    float weakest = 0; // the least likely colour of the likeliest reading (0 with a band left out)
    Candidate candidate;
};

// Adds every reading of every likely colour of the bands (found bands from offset on),
// both ways, to by_value.
void score_codes(const std::vector<Band>& found, int offset, double weight,
                 std::map<std::string, Scored>& by_value, double& total) {
    const std::size_t n = found.size();
    constexpr std::size_t kMostAlternatives = 4;
    std::vector<std::size_t> pick(n, 0);
    auto alternatives = [&](std::size_t i) {
        return std::min(found[i].alternatives.size(), kMostAlternatives);
    };
    for (;;) {
        std::vector<int> colours(n);
        double chance = 1;
        float weakest = weight == 1 ? 1.0f : 0.0f;
        for (std::size_t i = 0; i < n; ++i) {
            colours[i] = found[i].alternatives[pick[i]].colour;
            chance *= found[i].alternatives[pick[i]].chance;
            weakest = std::min(weakest, found[i].alternatives[pick[i]].chance);
        }
        for (const bool second : {false, true}) {
            std::vector<int> order = colours;
            if (second)
                std::reverse(order.begin(), order.end());
            const auto code = code_of(order);
            if (!code)
                continue;
            const double score = weight * chance * prior_of(order, *code) *
                                 spacing_of(found, second, code->tolerance >= 0);
            total += score;
            Scored& s = by_value[code->value_ohms];
            if (score > s.score) {
                std::vector<int> indices(n);
                for (std::size_t k = 0; k < n; ++k)
                    indices[k] = offset + static_cast<int>(second ? n - 1 - k : k);
                s.candidate = {order, code->value, code->value_ohms, code->digits, second, indices, 0};
                s.score = score;
                s.weakest = weakest;
            }
            s.sum += score;
        }
        std::size_t i = 0;
        while (i < n && ++pick[i] >= alternatives(i))
            pick[i++] = 0;
        if (i == n)
            break;
    }
}

} // namespace

std::optional<Code> code_of(const std::vector<int>& b) {
    const std::size_t n = b.size();
    if (n < 3 || n > 6)
        return std::nullopt; // a photo's zero-ohm link is not told from a speck
    const bands::CodeReading reading = bands::read_code(b);
    if (!reading.code)
        return std::nullopt;
    Code code;
    code.digits = bands::digit_bands(static_cast<int>(n));
    code.value = reading.code->value;
    code.value_ohms = decimal_text(code.value);
    if (n >= 4)
        code.tolerance = b[static_cast<std::size_t>(code.digits) + 1];
    return code;
}

Ranked rank_codes(const std::vector<Band>& found) {
    Ranked ranked;
    const std::size_t n = found.size();
    if (n < 3 || n > 6)
        return ranked;

    std::map<std::string, Scored> by_value;
    double total = 0;
    // The bands as found, and (where a band at an end is weak) without it: the end of a
    // lead, or a reflection, can pass for a band.
    struct Variant {
        std::vector<Band> bands;
        int offset; // of its first band among the found ones
        double weight;
    };
    std::vector<Variant> variants{{found, 0, 1.0}};
    if (n >= 4) {
        variants.push_back(
            {{found.begin() + 1, found.end()}, 1, kDropEnd * (1 - found.front().confidence)});
        variants.push_back(
            {{found.begin(), found.end() - 1}, 0, kDropEnd * (1 - found.back().confidence)});
    }
    for (const Variant& variant : variants)
        score_codes(variant.bands, variant.offset, variant.weight, by_value, total);
    if (total <= 0)
        return ranked;
    std::vector<Scored> all;
    for (auto& [value, scored] : by_value) {
        scored.candidate.chance = static_cast<float>(scored.sum / total);
        all.push_back(scored);
    }
    std::sort(all.begin(), all.end(), [](const Scored& a, const Scored& b) {
        return a.candidate.chance > b.candidate.chance;
    });
    for (std::size_t i = 0; i < all.size() && i < 8; ++i)
        ranked.candidates.push_back(all[i].candidate);

    // The likeliest colours, read both ways by the core.
    std::vector<int> likeliest;
    for (const Band& band : found)
        likeliest.push_back(band.colour);
    EndsReading ends{bands::read_both_ends(likeliest), false};
    // The reader's own judgement, which weighs the gaps too: the way its answer reads,
    // where the answer is the likeliest colours; else the core's.
    const Candidate& answer = ranked.candidates.front();
    std::vector<int> reversed(likeliest.rbegin(), likeliest.rend());
    if (answer.bands == (answer.from_second_end ? reversed : likeliest))
        ends.second_end_first = answer.from_second_end;
    else if (ends.both.likelier)
        ends.second_end_first = *ends.both.likelier == bands::Direction::Reversed;
    if (ends.both.as_given.code || ends.both.reversed.code)
        ranked.ends = std::move(ends);

    ranked.sure = all.front().candidate.chance >= kSureChance && all.front().weakest >= kSureBand;
    return ranked;
}

} // namespace photo
