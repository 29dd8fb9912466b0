// E-series tables and the searches over them, on exact decimals.
//
// A value 0.digits x 10^e and a table entry t of a k-digit series are compared as
// digit strings with the same weight of the first digit: t stands for t x 10^(e-k),
// i.e. the Magnitude {t's digits, e}. Nothing is ever converted to binary.
#include "series.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace bands {

namespace {

constexpr std::array<int, 3> kE3{10, 22, 47};
constexpr std::array<int, 6> kE6{10, 15, 22, 33, 47, 68};
constexpr std::array<int, 12> kE12{10, 12, 15, 18, 22, 27, 33, 39, 47, 56, 68, 82};
constexpr std::array<int, 24> kE24{10, 11, 12, 13, 15, 16, 18, 20, 22, 24, 27, 30,
                                   33, 36, 39, 43, 47, 51, 56, 62, 68, 75, 82, 91};
constexpr std::array<int, 48> kE48{100, 105, 110, 115, 121, 127, 133, 140, 147, 154, 162, 169,
                                   178, 187, 196, 205, 215, 226, 237, 249, 261, 274, 287, 301,
                                   316, 332, 348, 365, 383, 402, 422, 442, 464, 487, 511, 536,
                                   562, 590, 619, 649, 681, 715, 750, 787, 825, 866, 909, 953};
constexpr std::array<int, 96> kE96{
    100, 102, 105, 107, 110, 113, 115, 118, 121, 124, 127, 130, 133, 137, 140, 143,
    147, 150, 154, 158, 162, 165, 169, 174, 178, 182, 187, 191, 196, 200, 205, 210,
    215, 221, 226, 232, 237, 243, 249, 255, 261, 267, 274, 280, 287, 294, 301, 309,
    316, 324, 332, 340, 348, 357, 365, 374, 383, 392, 402, 412, 422, 432, 442, 453,
    464, 475, 487, 499, 511, 523, 536, 549, 562, 576, 590, 604, 619, 634, 649, 665,
    681, 698, 715, 732, 750, 768, 787, 806, 825, 845, 866, 887, 909, 931, 953, 976};
constexpr std::array<int, 192> kE192{
    100, 101, 102, 104, 105, 106, 107, 109, 110, 111, 113, 114, 115, 117, 118, 120, 121, 123,
    124, 126, 127, 129, 130, 132, 133, 135, 137, 138, 140, 142, 143, 145, 147, 149, 150, 152,
    154, 156, 158, 160, 162, 164, 165, 167, 169, 172, 174, 176, 178, 180, 182, 184, 187, 189,
    191, 193, 196, 198, 200, 203, 205, 208, 210, 213, 215, 218, 221, 223, 226, 229, 232, 234,
    237, 240, 243, 246, 249, 252, 255, 258, 261, 264, 267, 271, 274, 277, 280, 284, 287, 291,
    294, 298, 301, 305, 309, 312, 316, 320, 324, 328, 332, 336, 340, 344, 348, 352, 357, 361,
    365, 370, 374, 379, 383, 388, 392, 397, 402, 407, 412, 417, 422, 427, 432, 437, 442, 448,
    453, 459, 464, 470, 475, 481, 487, 493, 499, 505, 511, 517, 523, 530, 536, 542, 549, 556,
    562, 569, 576, 583, 590, 597, 604, 612, 619, 626, 634, 642, 649, 657, 665, 673, 681, 690,
    698, 706, 715, 723, 732, 741, 750, 759, 768, 777, 787, 796, 806, 816, 825, 835, 845, 856,
    866, 876, 887, 898, 909, 920, 931, 942, 953, 965, 976, 988};

// Table entry t in the decade whose first digit weighs 10^(exponent-1).
Magnitude member(int t, std::int64_t exponent) {
    Magnitude m = magnitude_of_digits(std::to_string(t), 0);
    m.exponent = exponent;
    return m;
}

} // namespace

std::string_view series_name(Series s) {
    static constexpr std::array<std::string_view, 7> kNames{"E3",  "E6",  "E12", "E24",
                                                            "E48", "E96", "E192"};
    return kNames[static_cast<std::size_t>(s)];
}

std::span<const int> series_table(Series s) {
    switch (s) {
    case Series::E3:
        return kE3;
    case Series::E6:
        return kE6;
    case Series::E12:
        return kE12;
    case Series::E24:
        return kE24;
    case Series::E48:
        return kE48;
    case Series::E96:
        return kE96;
    case Series::E192:
        break;
    }
    return kE192;
}

int series_digits(Series s) {
    return s >= Series::E48 ? 3 : 2;
}

bool is_member(const Magnitude& value, Series s) {
    const auto k = static_cast<std::size_t>(series_digits(s));
    if (value.digits.empty() || value.digits.size() > k)
        return false;
    std::string padded = value.digits;
    padded.append(k - padded.size(), '0');
    const int t = std::stoi(padded);
    const std::span<const int> table = series_table(s);
    return std::binary_search(table.begin(), table.end(), t);
}

std::optional<Magnitude> nearest_below(const Magnitude& value, Series s) {
    if (value.digits.empty())
        return std::nullopt;
    const std::span<const int> table = series_table(s);
    for (auto it = table.rbegin(); it != table.rend(); ++it) {
        Magnitude m = member(*it, value.exponent);
        if (compare(m, value) < 0)
            return m;
    }
    return member(table.back(), value.exponent - 1); // below the decade's first entry
}

std::optional<Magnitude> nearest_above(const Magnitude& value, Series s) {
    if (value.digits.empty())
        return std::nullopt;
    for (int t : series_table(s)) {
        Magnitude m = member(t, value.exponent);
        if (compare(m, value) > 0)
            return m;
    }
    return member(series_table(s).front(), value.exponent + 1); // beyond its last entry
}

long long percent_tenths(const Magnitude& from, const Magnitude& to) {
    const bool up = compare(to, from) > 0;
    // round(1000 |to - from| / from), halves away from zero, is the greatest q with
    // q x 2 from <= 2000 |to - from| + from. The two are within a few decades, so q
    // is small.
    const Magnitude bound = sum(times(difference(to, from), 2000, 0), from);
    const Magnitude twice = times(from, 2, 0);
    std::uint32_t lo = 0, hi = 1u << 30; // q in [lo, hi)
    while (hi - lo > 1) {
        const std::uint32_t mid = lo + (hi - lo) / 2;
        if (compare(times(twice, mid, 0), bound) <= 0)
            lo = mid;
        else
            hi = mid;
    }
    return up ? static_cast<long long>(lo) : -static_cast<long long>(lo);
}

NearestMember nearest_member(const Magnitude& value, const Magnitude& member) {
    return {member, percent_tenths(value, member), compare(member, value) > 0};
}

std::string nearest_text(const NearestMember& nearest) {
    const long long t = nearest.percent_tenths;
    const long long a = t < 0 ? -t : t;
    return ohms_text(nearest.member) + " (" + (nearest.above ? "+" : "−") + std::to_string(a / 10) +
           "." + std::to_string(a % 10) + " %)";
}

} // namespace bands
