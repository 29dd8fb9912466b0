// Tab 1, "Value to Colors": the user types a resistance and two drawn resistors,
// a 4-band and a 5-band one, show its bands. The main window owns the page,
// calls its load-step parts in order and connects Vtoc_tmr to refresh().
#pragma once

#include "main_window/band_colours.h"
#include "main_window/tab_control.h"

namespace chromohm {

class ValueToColorsPage : public TabPage {
    Q_OBJECT
public:
    // band_colours belongs to the main window and is filled by its load step,
    // after this constructor and before the first refresh.
    explicit ValueToColorsPage(const BandColours& band_colours, QWidget* parent = nullptr);

    // Parts of the main window's load step, called in this order.
    void set_initial_entry();     // VtoC_entval = "0"
    void colour_metal_swatches(); // the gold and silver legend swatches
    void fill_pickers();          // vtoc_toldbox
    // Chains the page's keyboard order after the tab strip.
    void set_tab_order_from(QWidget* strip);

public slots:
    // The tick of Vtoc_tmr.
    void refresh();

signals:
    // The page's Exit button was clicked.
    void exit_requested();

private:
    const BandColours& band_colours_;
};

} // namespace chromohm
