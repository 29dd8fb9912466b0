#include "main_window/value_to_colors_page.h"

namespace chromohm {

ValueToColorsPage::ValueToColorsPage(const BandColours& band_colours, QWidget* parent)
    : TabPage(parent), band_colours_(band_colours) {
    setObjectName("ValueToColors");
}

void ValueToColorsPage::set_initial_entry() {}

void ValueToColorsPage::colour_metal_swatches() {}

void ValueToColorsPage::fill_pickers() {}

void ValueToColorsPage::set_tab_order_from(QWidget*) {}

void ValueToColorsPage::refresh() {
    static_cast<void>(band_colours_);
}

} // namespace chromohm
