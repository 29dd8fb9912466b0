// What each page's results and drawings offer to copy (ui/copy_offer.h), from the
// page models: the value in SI form with its unit, the bands in the program's
// language, as the page shows them at that moment.
#pragma once

#include "main_window/page_models.h"
#include "ui/copy_offer.h"

#include <QString>

namespace chromohm {

// Colors to Value, its value boxes and its drawing: the value the picks read ("0 Ω"
// before a multiplier is picked, as the boxes show zero); the picked bands, the
// tolerance band among them unless left off, once every digit and the multiplier
// are picked.
CopyTexts colours_page_copy(const ColorsToValueModel& model);

// Value to Colors, one drawing: the value its bands carry and the bands, tolerance
// band included unless left off; nothing while the drawing shows no code.
CopyTexts drawing_copy(const ValueToColorsModel& model, int drawing);

// Value to Colors, the abbreviated value: the value the entry read; the bands of the
// first drawing whose code carries that value exactly.
CopyTexts entry_value_copy(const ValueToColorsModel& model);

// Standard Values, a result (its own line, where given) or the 6-band drawing (no
// line): the entry's value and the 6-band code.
CopyTexts standard_values_copy(const StandardValuesModel& model, const QString& line = {});

} // namespace chromohm
