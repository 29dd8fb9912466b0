// What a screen reader hears, and what the pointer shows over a drawn band.
//
// The names, descriptions and captions of the controls come with their table
// rows (controls.h) and are given as the controls are built. This layer adds
// what follows from what a control shows, walking a window or page once:
// - every drawn band gets an accessible name and a tooltip saying its role,
//   colour and meaning ("Band 1: Yellow, 4"), from the palette index the band
//   shows, rewritten whenever it changes (Shape::fill_changed), and the pointer
//   over a band shows it;
// - legend swatches say which colour stands for what;
// - the purely drawn parts (body, leads, lines, rows marked Decorative) are left
//   out of the accessibility tree;
// - an item chosen in a picker's list through the accessibility interface (the
//   list item's action) counts as a choice, as a click or Enter in the list does.
// The main window calls make_accessible() on itself and on each page as it is
// built; windows shown later (the About box) are handled when first shown.
#pragma once

#include "ui/controls.h"

#include <QString>
#include <optional>
#include <string_view>

class QLabel;
class QWidget;

namespace chromohm {

// A band's spoken text from its title, role and the palette index it shows:
// "Band 1: Yellow, 4", "Multiplier: Gold, × 0.1", "Tolerance: Green, 0.5 %",
// "Temperature coefficient: Brown, 100 ppm/K",
// "Band 2: not picked" (none), "Tolerance: no band, 20 %" (kNoBand, or a
// tolerance band not picked).
// Every word is in the program's language (title as given, in it already); the
// numbers keep the program's own format.
QString describe_band(const QString& title, BandRole role, std::optional<int> shown);

// A legend swatch's spoken text: "Yellow: 4, × 10,000", "Gold: × 0.1".
QString describe_swatch(int palette_index);

// Installs the layer's interfaces for the program's own controls and its
// watcher of windows shown later; once, before the first control is built.
void install_accessibility();

// Shows a new text in a result label (a row flagged Result), its tooltip the same
// (a long text may run past the page's edge), and tells a screen reader the text
// changed; the label's name stays what it is.
void set_result_text(QLabel* label, const QString& text);

// Describes and hooks the controls under root (a window or a page). Calling it
// again on the same root does nothing.
void make_accessible(QWidget* root);

} // namespace chromohm
