/*
 * Keeps the picks and typed text of three resistor pages and works out their results on a timer
 * tick instead of at each edit. An edit that bears on the results is stored and goes through
 * edited(), which marks the model pending and starts the timer. The tick runs refresh(), whose
 * derive() passes the stored input to the bands functions and keeps what they return, so until
 * then the derived values are those of the previous refresh. StandardValuesModel can also take its
 * entry from either of the other two models.
 */
#include "main_window/page_models.h"

#include <QTimer>
#include <algorithm>
#include <utility>

namespace chromohm {

void PageModel::set_refresh_timer(QTimer* timer) {
    timer_ = timer;
    connect(timer_, &QTimer::timeout, this, &PageModel::refresh);
}

void PageModel::set_asleep(bool asleep) {
    asleep_ = asleep;
    if (!timer_)
        return;
    if (asleep_)
        timer_->stop();
    else if (pending_ && !timer_->isActive())
        timer_->start();
}

void PageModel::edited() {
    pending_ = true;
    // start() on a running QTimer restarts its interval, so without the isActive() test a quick
    // run of edits would keep putting the refresh off.
    if (timer_ && !asleep_ && !timer_->isActive())
        timer_->start();
    emit changed();
}

void PageModel::refresh() {
    // Leaves pending_ set and the timer running, so the first tick after the hold ends does the
    // refresh.
    if (held_)
        return;
    // Cleared before derive() so that an edit made during it sets the flag again and keeps the
    // timer going.
    pending_ = false;
    derive();
    if (timer_ && !pending_)
        timer_->stop();
    emit refreshed();
}

void ColorsToValueModel::set_digit_count(int count) {
    digit_count_ = std::clamp(count, kFewestDigits, kMostDigits);
    edited();
}

void ColorsToValueModel::pick_digit(int position, int palette_index) {
    // The position is not checked and must lie in 0 .. kMostDigits - 1; one past the current digit
    // count is stored but not counted.
    digits_[std::size_t(position)] = palette_index;
    edited();
}

void ColorsToValueModel::pick_multiplier(int palette_index) {
    multiplier_ = palette_index;
    edited();
}

void ColorsToValueModel::pick_tolerance(int item) {
    tolerance_item_ = item;
    edited();
}

BandShown ColorsToValueModel::tolerance() const {
    if (!tolerance_item_)
        return kNoBand;
    return bands::colour_named_tolerance_items()[std::size_t(*tolerance_item_)].colour;
}

// The same result can mean different bands: 2 is the multiplier with two digits, but the third
// digit with three.
std::optional<int> ColorsToValueModel::first_unpicked() const {
    for (int i = 0; i < digit_count_; ++i)
        if (!digits_[std::size_t(i)])
            return i;
    if (!multiplier_)
        return digit_count_;
    return std::nullopt;
}

void ColorsToValueModel::derive() {
    bands::ColourPicks picks;
    picks.digit_count = digit_count_;
    // A digit not yet picked counts as 0.
    for (int i = 0; i < kMostDigits; ++i)
        picks.digits[std::size_t(i)] = digits_[std::size_t(i)].value_or(0);
    if (multiplier_)
        picks.multiplier = bands::multiplier_of(*multiplier_);
    value_ = bands::colours_to_value(picks);
}

ValueToColorsModel::ValueToColorsModel() {
    for (int digits : bands::kDrawnDigitCounts)
        drawings_.push_back({std::vector<BandShown>(std::size_t(digits)), std::nullopt});
}

void ValueToColorsModel::set_entry(std::string text) {
    if (text == entry_)
        return;
    entry_ = std::move(text);
    edited();
}

void ValueToColorsModel::set_entry_text(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    set_entry(std::string(utf8.constData(), std::size_t(utf8.size())));
}

void ValueToColorsModel::show_digit_labels(bool shown) {
    if (shown == digit_labels_shown_)
        return;
    digit_labels_shown_ = shown;
    // Labels are no input to derive(), so this skips edited() and leaves the model as pending as
    // it was.
    emit changed();
}

void ValueToColorsModel::pick_tolerance(int item) {
    tolerance_item_ = item;
    edited();
}

BandShown ValueToColorsModel::tolerance() const {
    if (!tolerance_item_)
        return kNoBand;
    return bands::percent_named_tolerance_items()[std::size_t(*tolerance_item_)].colour;
}

void ValueToColorsModel::derive() {
    bands::MultiplierBands previous;
    for (std::size_t d = 0; d < drawings_.size(); ++d)
        previous[d] = drawings_[d].multiplier;
    const bands::BandCode code = bands::value_to_colours(entry_, previous);
    entry_read_ = entry_;
    value_ = code.value;
    too_long_ = code.too_long;
    // Digits follow even a too long entry: 123456789012 still shows 1, 2, 3 in the three-digit
    // drawing, beside the old multiplier.
    for (std::size_t d = 0; d < drawings_.size(); ++d) {
        Drawing& drawing = drawings_[d];
        for (std::size_t i = 0; i < drawing.digits.size(); ++i)
            drawing.digits[i] = code.digits[d][i];
        // Too long: the multiplier bands keep what they showed.
        if (!too_long_)
            drawing.multiplier = code.multipliers[d];
    }
    entry_value_ = code.entry;
    below_smallest_code_ = code.below_smallest_code;
    negative_ = code.negative;
}

void StandardValuesModel::set_entry(std::string text) {
    if (text == entry_)
        return;
    entry_ = std::move(text);
    picked_.reset();
    edited();
}

void StandardValuesModel::set_marking(std::string text) {
    if (text == marking_)
        return;
    marking_ = std::move(text);
    edited();
}

void StandardValuesModel::pick_series(int item) {
    series_item_ = item;
    edited();
}

void StandardValuesModel::pick_tolerance(int item) {
    tolerance_item_ = item;
    edited();
}

void StandardValuesModel::pick_temperature_coefficient(int item) {
    tc_item_ = item;
    edited();
}

void StandardValuesModel::take_value(const ColorsToValueModel& from) {
    std::optional<bands::ColourCode> code;
    std::string text;
    // Until every band that counts is picked there is no value to take.
    if (!from.first_unpicked()) {
        code.emplace();
        for (int i = 0; i < from.digit_count(); ++i)
            code->digits.push_back(*from.digit(i));
        code->multiplier = *from.multiplier();
        // No tolerance picked there: the one chosen here.
        if (from.tolerance_item())
            code->tolerance = from.tolerance();
        text = bands::code_value_text(*code);
    }
    // Must come before picked_ is assigned, since a changed text makes set_entry() drop the bands.
    set_entry(std::move(text));
    // Different bands can give the same text, which set_entry() ignores; comparing the codes still
    // gets them a refresh.
    if (picked_ != code)
        edited();
    picked_ = std::move(code);
}

void StandardValuesModel::take_value(const ValueToColorsModel& from) {
    set_entry(from.entry());
    // Bands are left here only if the text was unchanged; derive() reads them too, so dropping
    // them needs a refresh.
    if (picked_)
        edited();
    picked_.reset();
}

void StandardValuesModel::derive() {
    bands::StandardValuesQuery query;
    query.value_text = entry_;
    query.series = series_item_;
    query.tolerance_item = tolerance_item_;
    query.tc_item = tc_item_;
    query.smd_marking = marking_;
    query.picked = picked_;
    answer_ = bands::answer(query);
    entry_read_ = entry_;
    entry_value_ = bands::read_entry(entry_read_);
}

} // namespace chromohm
