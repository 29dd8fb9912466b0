// The models of the pages: plain values, no widgets. Each holds what the user
// picked or typed on its page and what the last refresh derived from that. The
// main window owns one per page; a page is a view that sends its edits here and
// paints what its model says, so every refresh runs whether or not the page has
// been built or is shown.
//
// Bands are named by palette index (bands/palette.h); kNoBand stands for a
// tolerance band left off, and none for a band not picked or not painted yet.
//
// An edit leaves the model pending and starts its refresh timer (the window's,
// given with set_refresh_timer); each tick, refresh(), derives from the edits,
// says so (refreshed) and stops the timer once nothing is pending. Every edit
// says so too (changed). The pages repaint from the two. While the window is out of sight
// (set_asleep) edits start no timer; back in sight, a pending model starts it again.
#pragma once

#include "bands/band_code.h"
#include "bands/colours_to_value.h"
#include "bands/palette.h"
#include "bands/standard_values.h"
#include "bands/value_to_colours.h"

#include <QObject>
#include <QString>
#include <optional>
#include <string>
#include <vector>

class QTimer;

namespace chromohm {

// What every page's model shares: pending edits, the refresh timer, changed.
class PageModel : public QObject {
    Q_OBJECT
public:
    bool pending() const { return pending_; }
    // One refresh: derives from the edits and emits refreshed.
    void refresh();

    // The timer whose ticks refresh the model while it is pending.
    void set_refresh_timer(QTimer* timer);
    void set_asleep(bool asleep);
    // While held (a question of the page's is open), refreshes do nothing.
    void set_held(bool held) { held_ = held; }
    bool held() const { return held_; }

signals:
    // An edit: what the page shows at once (a picked band, the mode, the digit
    // labels) may differ.
    void changed();
    // A refresh derived the results anew.
    void refreshed();

protected:
    // Marks the model pending, starts the refresh timer and emits changed.
    void edited();
    virtual void derive() = 0;

private:
    QTimer* timer_ = nullptr;
    bool asleep_ = false;
    bool held_ = false;
    bool pending_ = true; // the first refresh after start-up runs
};

// A band as a page shows it: a palette index, kNoBand, or none.
using BandShown = std::optional<int>;
using bands::kNoBand;

// Colors to Value: the picked bands and the value they read.
class ColorsToValueModel : public PageModel {
    Q_OBJECT
public:
    // The digit bands of the codes the page reads; the 5-band box switches
    // between the two.
    static constexpr int kMostDigits = bands::kFiveBand.digit_count;
    static constexpr int kFewestDigits = bands::kFourBand.digit_count;

    // Edits.
    void set_digit_count(int count); // kFewestDigits .. kMostDigits
    void set_five_band(bool five) { set_digit_count(five ? kMostDigits : kFewestDigits); }
    void pick_digit(int position, int palette_index);
    void pick_multiplier(int palette_index);
    void pick_tolerance(int item); // index into bands::colour_named_tolerance_items()
    // A shown value was typed over: the next refresh writes the value back.
    void request_refresh() { edited(); }

    int digit_count() const { return digit_count_; }
    bool five_band() const { return digit_count_ == kMostDigits; }
    BandShown digit(int position) const { return digits_[std::size_t(position)]; }
    BandShown multiplier() const { return multiplier_; }
    // The first band that counts not picked yet: a digit band of the code read
    // (its position) or the multiplier (digit_count()); none once all are picked.
    std::optional<int> first_unpicked() const;
    std::optional<int> tolerance_item() const { return tolerance_item_; }
    // The tolerance band: its palette index, kNoBand when left off or not picked.
    BandShown tolerance() const;

    // Derived by the last refresh.
    const bands::ColourValue& value() const { return value_; }

private:
    void derive() override;

    int digit_count_ = kFewestDigits;
    BandShown digits_[kMostDigits];
    BandShown multiplier_;
    std::optional<int> tolerance_item_;
    bands::ColourValue value_;
};

// Value to Colors: the typed entry and the bands of every drawing.
class ValueToColorsModel : public PageModel {
    Q_OBJECT
public:
    // The drawn codes, top to bottom (bands::kDrawnDigitCounts).
    static constexpr int kDrawings = int(bands::kDrawnCodes);

    // The bands of one drawing as the last refresh left them.
    struct Drawing {
        std::vector<BandShown> digits; // none until the first refresh
        BandShown multiplier;          // none until a value that codes
    };

    ValueToColorsModel();

    // Edits.
    void set_entry(std::string text); // UTF-8
    void set_entry_text(const QString& text);
    void pick_tolerance(int item); // index into bands::percent_named_tolerance_items()
    // Shows or hides the labels of the digits read.
    void show_digit_labels(bool shown);

    const std::string& entry() const { return entry_; }
    std::optional<int> tolerance_item() const { return tolerance_item_; }
    // Both drawings' tolerance band: its palette index, kNoBand when left off.
    BandShown tolerance() const;
    bool digit_labels_shown() const { return digit_labels_shown_; }

    // Derived by the last refresh.
    const std::string& entry_read() const { return entry_read_; }
    // The entry's value in single precision; none before the first refresh.
    std::optional<float> value() const { return value_; }
    // The entry was too long or too large to code: the multiplier bands kept
    // what they showed, and the page warns and sets the entry to "1".
    bool too_long() const { return too_long_; }
    const Drawing& drawing(int index) const { return drawings_[std::size_t(index)]; }
    // The digits of the longest code, as digits (the page's hidden digit labels).
    const std::vector<BandShown>& digits_read() const { return drawings_.back().digits; }
    // What of the entry was read, and what was not; whether its value is above
    // zero but below what any drawn code carries.
    const bands::EntryValue& entry_value() const { return entry_value_; }
    bool below_smallest_code() const { return below_smallest_code_; }
    // The value is below zero: no code carries it (the drawings show none).
    bool negative() const { return negative_; }

private:
    void derive() override;

    std::string entry_ = "0";
    std::optional<int> tolerance_item_;
    bool digit_labels_shown_ = false;

    std::string entry_read_;
    std::optional<float> value_;
    bool too_long_ = false;
    std::vector<Drawing> drawings_;
    bands::EntryValue entry_value_;
    bool below_smallest_code_ = false;
    bool negative_ = false;
};

// Standard Values: the typed value and marking, the picked series, tolerance and
// temperature coefficient, and the answer they get.
class StandardValuesModel : public PageModel {
    Q_OBJECT
public:
    // Edits. Typing a value of its own lets go of bands taken from Colors to Value.
    void set_entry(std::string text);            // UTF-8
    void set_marking(std::string text);          // UTF-8
    void pick_series(int item);                  // index into bands::series_items()
    void pick_tolerance(int item);               // index into bands::lettered_tolerance_items()
    void pick_temperature_coefficient(int item); // into bands::temperature_coefficient_items()

    // Arriving from another page: its value becomes the entry. From Colors to Value
    // the picked bands go with it, to be read backwards as they are; until every
    // band that counts is picked there it has no value, and the entry is left empty.
    void take_value(const ColorsToValueModel& from);
    void take_value(const ValueToColorsModel& from);

    const std::string& entry() const { return entry_; }
    const std::string& marking() const { return marking_; }
    int series_item() const { return series_item_; }
    int tolerance_item() const { return tolerance_item_; }
    int temperature_coefficient_item() const { return tc_item_; }
    const std::optional<bands::ColourCode>& picked() const { return picked_; }

    // Derived by the last refresh.
    const bands::StandardValuesAnswer& answer() const { return answer_; }
    // The entry as the last refresh read it; what of it was read, and what was not.
    const std::string& entry_read() const { return entry_read_; }
    const bands::EntryValue& entry_value() const { return entry_value_; }

private:
    void derive() override;

    std::string entry_;
    std::string marking_;
    int series_item_ = bands::kDefaultSeriesItem;
    int tolerance_item_ = bands::kDefaultToleranceItem;
    int tc_item_ = bands::kDefaultTcItem;
    std::optional<bands::ColourCode> picked_;

    bands::StandardValuesAnswer answer_;
    std::string entry_read_;
    bands::EntryValue entry_value_;
};

} // namespace chromohm
