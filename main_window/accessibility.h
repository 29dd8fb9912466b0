// What a screen reader hears, and what the pointer shows over a drawn band.
//
// A layer of its own over the built windows: the pages and the About box know
// nothing of it. make_accessible() walks a window once and finds its controls
// by objectName:
// - inputs and value displays get the caption beside them as accessible name
//   (the value itself stays readable as their text);
// - every drawn band gets an accessible name and a tooltip saying its role,
//   colour and meaning ("Band 1: Yellow, 4"), rewritten whenever the band's
//   fill changes (Shape::fill_changed), and the pointer over a band shows it;
// - legend swatches say which colour stands for what;
// - the purely drawn parts (body, leads, lines, the ohm sign split over two
//   labels) are left out of the accessibility tree;
// - an item chosen in a picker's list through the accessibility interface (the
//   list item's action) counts as a choice, as a click or Enter in the list does.
// The main window calls make_accessible() once its pages are built; windows
// shown later (the About box) are handled when they are first shown.
#pragma once

#include <QColor>
#include <QString>
#include <cstdint>
#include <span>
#include <string_view>

class QWidget;

namespace chromohm {

// What a drawn band stands for.
enum class BandRole : std::uint8_t { Digit, Multiplier, Tolerance };

// A band's spoken text from its title, role and current fill:
// "Band 1: Yellow, 4", "Multiplier: Gold, × 0.1", "Tolerance: Green, 0.5 %",
// "Band 2: not picked" (the end-cap colour), "Tolerance: no band, 20 %".
QString describe_band(std::string_view title, BandRole role, QColor fill);

// A legend swatch's spoken text: "Yellow: 4, × 10,000", "Gold: × 0.1".
QString describe_swatch(int palette_index);

// Names, describes and hooks the controls of window (a main window or an About
// box). Calling it again on the same window does nothing.
void make_accessible(QWidget* window);

// The accessible name and description given to a control by objectName (none
// where empty), and the label beside it that captions it.
struct AccessibleText {
    std::string_view object;
    std::string_view name;
    std::string_view description = {};
    std::string_view caption = {}; // objectName of a sibling label
};
std::span<const AccessibleText> accessible_texts();

// The drawn bands described, by objectName.
struct DescribedBand {
    std::string_view object;
    std::string_view title;
    BandRole role;
};
std::span<const DescribedBand> described_bands();

} // namespace chromohm
