#include "main_window/page_models.h"

#include <algorithm>

namespace chromohm {

namespace {

// The tolerance band a picker item stands for: the palette colour its band
// takes, or kNoBand for the item that leaves the band off.
BandShown tolerance_band(const bands::ToleranceItem& item) {
    const auto palette = bands::palette();
    const auto it = std::find_if(palette.begin(), palette.end(),
                                 [&](const bands::PaletteEntry& e) { return e.rgb == item.band; });
    return it == palette.end() ? kNoBand : int(it - palette.begin());
}

} // namespace

void ColorsToValueModel::set_digit_count(int count) {
    digit_count_ = std::clamp(count, kFewestDigits, kMostDigits);
    pending_ = true;
}

void ColorsToValueModel::pick_digit(int position, int palette_index) {
    digits_[std::size_t(position)] = palette_index;
    pending_ = true;
}

void ColorsToValueModel::pick_multiplier(int palette_index) {
    multiplier_ = palette_index;
    pending_ = true;
}

void ColorsToValueModel::pick_tolerance(int item) {
    tolerance_item_ = item;
    pending_ = true;
}

BandShown ColorsToValueModel::tolerance() const {
    if (!tolerance_item_)
        return kNoBand;
    return tolerance_band(bands::colours_page_tolerance_items()[std::size_t(*tolerance_item_)]);
}

void ColorsToValueModel::refresh() {
    pending_ = false;
    // A digit not yet picked counts as 0.
    const auto digit = [this](int i) { return std::uint8_t(digits_[std::size_t(i)].value_or(0)); };
    bands::ColourPicks picks{digit_count_ == kMostDigits, digit(0), digit(1), digit(2),
                             std::nullopt};
    if (multiplier_)
        picks.multiplier = bands::multiplier_of(*multiplier_);
    value_ = bands::colours_to_value(picks);
}

ValueToColorsModel::ValueToColorsModel() {
    for (int digits : kDrawnDigitCounts)
        drawings_.push_back({std::vector<BandShown>(std::size_t(digits)), std::nullopt});
}

void ValueToColorsModel::set_entry(std::string text) {
    if (text == entry_)
        return;
    entry_ = std::move(text);
    pending_ = true;
}

void ValueToColorsModel::pick_tolerance(int item) {
    tolerance_item_ = item;
    pending_ = true;
}

BandShown ValueToColorsModel::tolerance() const {
    if (!tolerance_item_)
        return kNoBand;
    return tolerance_band(bands::value_page_tolerance_items()[std::size_t(*tolerance_item_)]);
}

void ValueToColorsModel::refresh() {
    pending_ = false;
    const bands::MultiplierBands previous{drawings_[0].multiplier, drawings_[1].multiplier};
    const bands::BandCode code = bands::value_to_colours(entry_, previous);
    entry_read_ = entry_;
    value_ = code.value;
    too_long_ = code.too_long;
    for (std::size_t i = 0; i < code.four_digits.size(); ++i)
        drawings_[0].digits[i] = code.four_digits[i];
    for (std::size_t i = 0; i < code.five_digits.size(); ++i)
        drawings_[1].digits[i] = code.five_digits[i];
    // Too long: the multiplier bands keep what they showed.
    if (!too_long_) {
        drawings_[0].multiplier = code.multipliers.four_band;
        drawings_[1].multiplier = code.multipliers.five_band;
    }
    abbreviated_ = code.abbreviated_text;
}

} // namespace chromohm
