// What a screen reader hears, and what the pointer shows over a legend swatch.
//
// The names, descriptions and captions of the controls come with their table
// rows (controls.h) and are given as the controls are built. This layer adds
// what follows from what a control shows, walking a window or page once:
// - legend swatches say which colour stands for what, and the pointer over one
//   shows it;
// - the purely drawn parts (lines, rows marked Decorative) are left out of the
//   accessibility tree, and the bands of a page's drawn resistors (whose spoken
//   names and tooltips follow what they show: ui/resistor_drawing.h) stand in
//   the page's tree in their drawing's place;
// - an item chosen in a picker's list through the accessibility interface (the
//   list item's action) counts as a choice, as a click or Enter in the list does.
// The main window calls make_accessible() on itself and on each page as it is
// built; windows shown later (the About box) are handled when first shown.
#pragma once

#include "ui/band_names.h"
#include "ui/controls.h"

#include <QString>
#include <optional>
#include <string_view>

class QLabel;
class QWidget;

namespace chromohm {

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
