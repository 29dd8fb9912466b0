// The models of the pages: plain values, no widgets. Each holds what the user
// picked or typed on its page and what the last refresh derived from that. The
// main window owns one per page; a page is a view that sends its edits here and
// paints what its model says, so every refresh runs whether or not the page has
// been built or is shown.
//
// Bands are named by palette index (bands/palette.h); kNoBand stands for a
// tolerance band left off, and none for a band not picked or not painted yet.
//
// An edit leaves the model pending; refresh() derives from the edits and clears
// it. The window's refresh timers tick only while their model is pending.
#pragma once

#include "bands/band_code.h"
#include "bands/colours_to_value.h"
#include "bands/palette.h"
#include "bands/standard_values.h"
#include "bands/value_to_colours.h"

#include <optional>
#include <string>
#include <vector>

namespace chromohm {

// A band as a page shows it: a palette index, kNoBand, or none.
using BandShown = std::optional<int>;
using bands::kNoBand;

// Colors to Value: the picked bands and the value they read.
class ColorsToValueModel {
public:
    // The digit bands of the codes the page reads; the 5-band box switches
    // between the two.
    static constexpr int kMostDigits = bands::kFiveBand.digit_count;
    static constexpr int kFewestDigits = bands::kFourBand.digit_count;

    // Edits.
    void set_digit_count(int count); // kFewestDigits .. kMostDigits
    void pick_digit(int position, int palette_index);
    void pick_multiplier(int palette_index);
    void pick_tolerance(int item); // index into bands::colour_named_tolerance_items()
    // A shown value was typed over: the next refresh writes the value back.
    void request_refresh() { pending_ = true; }

    int digit_count() const { return digit_count_; }
    BandShown digit(int position) const { return digits_[std::size_t(position)]; }
    BandShown multiplier() const { return multiplier_; }
    std::optional<int> tolerance_item() const { return tolerance_item_; }
    // The tolerance band: its palette index, kNoBand when left off or not picked.
    BandShown tolerance() const;

    bool pending() const { return pending_; }
    void refresh();

    // Derived by the last refresh.
    const bands::ColourValue& value() const { return value_; }

private:
    int digit_count_ = kFewestDigits;
    BandShown digits_[kMostDigits];
    BandShown multiplier_;
    std::optional<int> tolerance_item_;
    bands::ColourValue value_;
    bool pending_ = true; // the first refresh after start-up runs
};

// Value to Colors: the typed entry and the bands of every drawing.
class ValueToColorsModel {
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
    void pick_tolerance(int item);    // index into bands::percent_named_tolerance_items()

    const std::string& entry() const { return entry_; }
    std::optional<int> tolerance_item() const { return tolerance_item_; }
    // Both drawings' tolerance band: its palette index, kNoBand when left off.
    BandShown tolerance() const;

    bool pending() const { return pending_; }
    void refresh();

    // Derived by the last refresh.
    const std::string& entry_read() const { return entry_read_; }
    float value() const { return value_; }
    // The entry was too long or too large to code: the multiplier bands kept
    // what they showed, and the page warns and sets the entry to "1".
    bool too_long() const { return too_long_; }
    const Drawing& drawing(int index) const { return drawings_[std::size_t(index)]; }
    // The digits of the longest code, as digits (the page's hidden digit labels).
    const std::vector<BandShown>& digits_read() const { return drawings_.back().digits; }
    const bands::AbbreviatedValue& abbreviated() const { return abbreviated_; }

private:
    std::string entry_ = "0";
    std::optional<int> tolerance_item_;
    bool pending_ = true; // the first refresh after start-up runs

    std::string entry_read_;
    float value_ = 0;
    bool too_long_ = false;
    std::vector<Drawing> drawings_;
    bands::AbbreviatedValue abbreviated_;
};

// Standard Values: the typed value and marking, the picked series, tolerance and
// temperature coefficient, and the answer they get.
class StandardValuesModel {
public:
    // Edits. Typing a value of its own lets go of bands taken from Colors to Value.
    void set_entry(std::string text);            // UTF-8
    void set_marking(std::string text);          // UTF-8
    void pick_series(int item);                  // index into bands::series_items()
    void pick_tolerance(int item);               // index into bands::lettered_tolerance_items()
    void pick_temperature_coefficient(int item); // into bands::temperature_coefficient_items()

    // Arriving from another page: its value becomes the entry. From Colors to Value
    // the picked bands go with it, to be read backwards as they are; before a
    // multiplier is picked that page shows zero, and so does this one.
    void take_value(const ColorsToValueModel& from);
    void take_value(const ValueToColorsModel& from);

    const std::string& entry() const { return entry_; }
    const std::string& marking() const { return marking_; }
    int series_item() const { return series_item_; }
    int tolerance_item() const { return tolerance_item_; }
    int temperature_coefficient_item() const { return tc_item_; }
    const std::optional<bands::ColourCode>& picked() const { return picked_; }

    bool pending() const { return pending_; }
    void refresh();

    // Derived by the last refresh.
    const bands::StandardValuesAnswer& answer() const { return answer_; }

private:
    std::string entry_;
    std::string marking_;
    int series_item_ = bands::kDefaultSeriesItem;
    int tolerance_item_ = bands::kDefaultToleranceItem;
    int tc_item_ = bands::kDefaultTcItem;
    std::optional<bands::ColourCode> picked_;
    bool pending_ = true; // the first refresh after start-up runs

    bands::StandardValuesAnswer answer_;
};

} // namespace chromohm
