// The Standard Values page's answer on arbitrary input.
//
// Input: a byte each for the series, tolerance and temperature-coefficient items
// (read as signed, so indices out of range occur too), a byte choosing picked bands
// (0: none; otherwise 2 or 3 digits from the next five bytes), then the value entry
// and, after the first NUL byte, the SMD marking entry.
//
// Properties: answer() returns (never throws or crashes); every text is valid UTF-8;
// has_value exactly when the entry holds a number; the value text reads back to the
// value; the nearest members lie strictly below and above it, are in the series and
// leave no member between; their per-cent differences agree with the ratio; the
// tolerance range's ends bracket the value symmetrically (low + high = 2 x value,
// exactly) and agree with value x (1 -+ t); each marking reads back to the value; the
// 6-band code is the 5-band code with the chosen bands.
#include "bands/palette.h"
#include "bands/series.h"
#include "bands/smd_marking.h"
#include "bands/standard_values.h"
#include "reference.h"
#include "standard_check.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

using bands::Magnitude;

int item(std::uint8_t b) {
    return static_cast<int>(static_cast<std::int8_t>(b)); // -128..127
}

template <class Items> std::size_t chosen(int index, int fallback, const Items& items) {
    return index >= 0 && static_cast<std::size_t>(index) < items.size()
               ? static_cast<std::size_t>(index)
               : static_cast<std::size_t>(fallback);
}

double approx(const Magnitude& m) {
    // Only used where the exponent is moderate.
    return std::strtod(("0." + m.digits + "e" + std::to_string(m.exponent)).c_str(), nullptr);
}

Magnitude read_shown(const std::string& text, const std::string& detail) {
    const auto v = fuzzref::read_ohms(text);
    FUZZ_CHECK(v && !v->negative, detail + " shown=" + text);
    return v->magnitude;
}

// "4.7 kΩ (−2.1 %)": the member and the tenths of a per cent.
void check_nearest(const std::string& text, const Magnitude& value, const Magnitude& member,
                   bool above, const std::string& detail) {
    const std::string more = detail + " nearest=" + text;
    const std::size_t open = text.rfind(" (");
    FUZZ_CHECK(open != std::string::npos && text.ends_with(" %)"), more);
    const std::string shown = text.substr(0, open);
    if (shown.find("…") == std::string::npos)
        FUZZ_CHECK(read_shown(shown, more) == member, more);
    std::string pct = text.substr(open + 2, text.size() - open - 2 - 3);
    const std::string sign = above ? "+" : "\u2212";
    FUZZ_CHECK(pct.starts_with(sign), more);
    pct = pct.substr(sign.size());
    const std::size_t dot = pct.find('.');
    FUZZ_CHECK(dot != std::string::npos && dot + 2 == pct.size() && dot > 0, more);
    const long long tenths = std::atoll(pct.substr(0, dot).c_str()) * 10 + (pct[dot + 1] - '0');
    FUZZ_CHECK(tenths == (above ? 1 : -1) * bands::percent_tenths(value, member), more);
    if (value.exponent > -200 && value.exponent < 200) {
        const double want = std::fabs(approx(member) - approx(value)) / approx(value) * 1000;
        FUZZ_CHECK(std::fabs(want - static_cast<double>(tenths)) <= 0.5 + 1e-6, more);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 4)
        return 0;
    bands::StandardValuesQuery q;
    q.series = item(data[0]);
    q.tolerance_item = item(data[1]);
    q.tc_item = item(data[2]);
    std::size_t at = 4;
    if (data[3] != 0) {
        bands::ColourCode picked;
        const std::size_t digits = data[3] % 2 ? 2 : 3;
        for (std::size_t i = 0; i < digits; ++i)
            picked.digits.push_back(at + i < size ? data[at + i] % 13 : 0);
        picked.multiplier = at + 3 < size ? data[at + 3] % 12 : 0;
        const int tol = at + 4 < size ? data[at + 4] % 14 : 13;
        if (tol < 13)
            picked.tolerance = tol;
        q.picked = picked;
        at = std::min(size, at + 5);
    }
    const std::string_view rest(reinterpret_cast<const char*>(data) + at, size - at);
    const std::size_t nul = rest.find('\0');
    q.value_text = rest.substr(0, nul);
    q.smd_marking = nul == std::string_view::npos ? std::string_view() : rest.substr(nul + 1);
    const std::string detail = "value=\"" + fuzzref::printable(q.value_text) + "\" marking=\"" +
                               fuzzref::printable(q.smd_marking) + "\" items " +
                               std::to_string(q.series) + " " + std::to_string(q.tolerance_item) +
                               " " + std::to_string(q.tc_item);

    const bands::StandardValuesAnswer a = bands::answer(q);

    for (const std::string* text : {&a.value, &a.membership, &a.nearest_below, &a.nearest_above,
                                    &a.tolerance_range, &a.smd_three, &a.smd_four, &a.smd_eia96,
                                    &a.smd_markings, &a.smd_value, &a.backwards_4, &a.backwards_5})
        FUZZ_CHECK(fuzzref::valid_utf8(*text), detail + " text=" + fuzzref::printable(*text));

    // The marking stands on its own.
    const auto reading = bands::read_smd_marking(q.smd_marking);
    if (reading)
        FUZZ_CHECK(a.smd_value.starts_with(bands::ohms_text(reading->value) + " ("), detail);
    else
        FUZZ_CHECK(a.smd_value.empty() || a.smd_value == "not a marking", detail);

    const bands::EntryValue entry = bands::read_entry(q.value_text);
    FUZZ_CHECK(a.has_value == entry.has_number, detail);
    if (!a.has_value) {
        FUZZ_CHECK(a.value.empty() && a.membership.empty() && a.tolerance_range.empty() &&
                       a.backwards_4.empty() && !a.six_band,
                   detail);
        return 0;
    }
    const Magnitude value = bands::magnitude_of(entry);
    const bool zero = value.digits.empty();
    const bool negative = entry.negative && !zero;
    if (value.digits.size() <= bands::kShownDigits) {
        const auto shown = fuzzref::read_ohms(a.value);
        FUZZ_CHECK(shown && shown->magnitude == value && shown->negative == negative,
                   detail + " shown=" + a.value);
        // Typed back into the entry, the value text is the same value (short of the
        // entry reader's bound on exponents, beyond which all values are alike).
        if (!negative && value.exponent > -100'000'000 && value.exponent < 100'000'000)
            FUZZ_CHECK(bands::magnitude_of(bands::read_entry(a.value)) == value,
                       detail + " shown=" + a.value);
    }
    FUZZ_CHECK(a.membership.starts_with(a.value + " "), detail);
    if (negative) {
        FUZZ_CHECK(a.nearest_below == "none" && a.tolerance_range == "none" && !a.six_band, detail);
        return 0;
    }

    const bands::Series series =
        bands::kAllSeries[chosen(q.series, bands::kDefaultSeriesItem, bands::kAllSeries)];
    const std::string name(bands::series_name(series));
    const bool member = bands::is_member(value, series);
    FUZZ_CHECK(a.membership.starts_with(a.value + (member ? " is in " : " is not in ") + name) ||
                   (zero && a.membership == a.value + " is in no E series"),
               detail + " membership=" + a.membership);

    // Nearest members.
    if (zero) {
        FUZZ_CHECK(a.nearest_below == "none" && a.nearest_above == "none", detail);
    } else {
        const auto below = bands::nearest_below(value, series);
        const auto above = bands::nearest_above(value, series);
        FUZZ_CHECK(below && above, detail);
        FUZZ_CHECK(bands::compare(*below, value) < 0 && bands::compare(value, *above) < 0, detail);
        FUZZ_CHECK(bands::is_member(*below, series) && bands::is_member(*above, series), detail);
        // Nothing between: the member after `below` is not below the value, and so on.
        const auto after_below = bands::nearest_above(*below, series);
        const auto before_above = bands::nearest_below(*above, series);
        FUZZ_CHECK(after_below && bands::compare(*after_below, value) >= 0, detail);
        FUZZ_CHECK(before_above && bands::compare(*before_above, value) <= 0, detail);
        check_nearest(a.nearest_below, value, *below, false, detail);
        check_nearest(a.nearest_above, value, *above, true, detail);
    }

    // The tolerance range.
    const auto& tolerance = bands::standard_tolerance_items()[chosen(
        q.tolerance_item, bands::kDefaultToleranceItem, bands::standard_tolerance_items())];
    const std::size_t to = a.tolerance_range.find(" to ");
    FUZZ_CHECK(to != std::string::npos, detail);
    const std::string low_text = a.tolerance_range.substr(0, to);
    const std::string high_text = a.tolerance_range.substr(to + 4);
    if (low_text.find("…") == std::string::npos && high_text.find("…") == std::string::npos) {
        const Magnitude low = read_shown(low_text, detail);
        const Magnitude high = read_shown(high_text, detail);
        FUZZ_CHECK(bands::compare(low, value) <= 0 && bands::compare(value, high) <= 0, detail);
        FUZZ_CHECK(zero || (bands::compare(low, value) < 0 && bands::compare(value, high) < 0),
                   detail);
        FUZZ_CHECK(fuzzref::add(low, high) == bands::times(value, 2, 0), detail);
        if (!zero && value.exponent > -200 && value.exponent < 200) {
            const double t = std::strtod(std::string(tolerance.percent).c_str(), nullptr) / 100;
            const double spread = (approx(high) - approx(low)) / (2 * approx(value));
            FUZZ_CHECK(std::fabs(spread - t) <= 1e-9 * t, detail + " range=" + a.tolerance_range);
        }
    }

    // Markings read back.
    for (auto [text, code] : {std::pair{&a.smd_three, bands::SmdCode::ThreeDigit},
                              std::pair{&a.smd_four, bands::SmdCode::FourDigit},
                              std::pair{&a.smd_eia96, bands::SmdCode::Eia96}}) {
        if (*text == "none")
            continue;
        const auto back = bands::read_smd_marking(*text);
        FUZZ_CHECK(back && back->value == value && back->code == code,
                   detail + " marking=" + *text);
    }

    // Band codes.
    const auto five = bands::code_for_value(entry, 3);
    FUZZ_CHECK(five.has_value() == a.six_band.has_value(), detail);
    if (five) {
        FUZZ_CHECK(a.six_band->digits == five->digits && a.six_band->multiplier == five->multiplier,
                   detail);
        FUZZ_CHECK(a.six_band->tolerance == tolerance.band, detail);
        const auto& tc = bands::temperature_coefficient_items()[chosen(
            q.tc_item, bands::kDefaultTcItem, bands::temperature_coefficient_items())];
        FUZZ_CHECK(a.six_band->temperature_coefficient == tc.band, detail);
    }
    for (const std::string* line : {&a.backwards_4, &a.backwards_5}) {
        const bool reads = line->find(": cannot be read backwards (") == std::string::npos &&
                           !line->starts_with("no ");
        if (reads)
            FUZZ_CHECK(line->ends_with(", in " + name) || line->ends_with(", not in " + name),
                       detail + " backwards=" + *line);
    }
    return 0;
}
