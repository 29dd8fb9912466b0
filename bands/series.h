// The E series of preferred values (IEC 60063): the tables, whether a value is in
// a series, and the nearest members on either side of a value.
#pragma once

#include "magnitude.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace bands {

enum class Series { E3, E6, E12, E24, E48, E96, E192 };
inline constexpr std::array<Series, 7> kAllSeries{
    Series::E3, Series::E6, Series::E12, Series::E24, Series::E48, Series::E96, Series::E192};

std::string_view series_name(Series s); // "E24"

// One decade of the series as exact integers of its significant digits, ascending:
// 10..82 for E12, 10..91 for E24 (two digits), 100..976 for E96, 100..988 for E192
// (three digits; E192 holds 920 where rounding 10^(185/192) gives 919).
std::span<const int> series_table(Series s);
int series_digits(Series s); // 2 for E3 to E24, 3 for E48 to E192

// A value is in a series when its significant digits, padded with zeros to the
// series' digit count, are a table entry exactly, in any decade: 4.7 kΩ and 4.70 kΩ
// are both 47 in E24 and 470 in E192; 4.75 kΩ is in no two-digit series. Zero is in none.
bool is_member(const Magnitude& value, Series s);

// The greatest member below the value and the least member above it, both strictly
// (for a member: its two neighbours), crossing into the next decade when the value
// lies beyond the decade's last entry: in E24, above 9.1 is 10, below 1.0 is 0.91.
// None below or above zero.
std::optional<Magnitude> nearest_below(const Magnitude& value, Series s);
std::optional<Magnitude> nearest_above(const Magnitude& value, Series s);

// (to - from) / from in tenths of a per cent, rounded half away from zero from the
// exact ratio: from 4.8 to 4.7 is -21 (-2.083 %), to 5.1 is +63 (+6.25 %). from must
// not be zero, and the two must lie within a few decades of each other (as a value
// and its nearest members do).
long long percent_tenths(const Magnitude& from, const Magnitude& to);

// A member of a series near a value, and how far it lies from it: (member - value)
// / value in tenths of a per cent, rounded half away from zero (percent_tenths).
// above tells the side, which a difference that rounds to zero still has. From
// 4.8 kΩ: 4.7 kΩ is -21, below; 5.1 kΩ is +63, above.
struct NearestMember {
    Magnitude member;
    long long percent_tenths = 0;
    bool above = false;
    bool operator==(const NearestMember&) const = default;
};
NearestMember nearest_member(const Magnitude& value, const Magnitude& member);

// A nearest member with its difference, in numbers alone: "4.7 kΩ (−2.1 %)",
// "5.1 kΩ (+6.3 %)"; the sign is U+2212 or "+" as the member lies below or above
// the value (so a difference that rounds to zero still shows its side: "(+0.0 %)").
std::string nearest_text(const NearestMember& nearest);

} // namespace bands
