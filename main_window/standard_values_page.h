// Tab 2, "Standard Values": what a value is among the preferred values. The user
// types a value (or brings one from another page), picks a series, a tolerance and
// a temperature coefficient, and may type an SMD marking; the page shows whether the
// value is in the series, its nearest members, the tolerance range, its SMD
// markings, what the marking means, the value's codes read from the wrong end, and
// draws its 6-band code.
//
// Typing and picking only edit the page's model; the refresh (stdv_tmr) has the
// model ask bands::answer and paints the texts and bands that differ. The tolerance
// and temperature-coefficient bands follow their pickers at once.
#pragma once

#include "main_window/page_models.h"
#include "main_window/tab_control.h"
#include "ui/band_colours.h"
#include "ui/controls.h"

#include <array>
#include <span>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace chromohm {

class ResistorDrawing;
class ResistorPart;

class StandardValuesPage : public TabPage {
    Q_OBJECT
public:
    using Model = StandardValuesModel;

    // The model and band_colours belong to the main window.
    StandardValuesPage(Model& model, const BandColours& band_colours, QWidget* parent = nullptr);

    // The page's controls, bottom to top.
    static std::span<const ControlRow> table();

    void set_tab_order_from(QWidget* strip) override;

private:
    void entry_changed();
    void marking_changed();
    void series_picked();
    void tolerance_picked();
    void temperature_coefficient_picked();

    // Paints everything the model says.
    void paint();
    void paint_chosen_bands();
    // The line that says what the value entry was read as.
    void paint_reading();

    Model& model_;
    const BandColours& band_colours_;

    QLineEdit* entry_;                         // stdv_value
    QComboBox* series_picker_;                 // stdv_series
    QComboBox* tolerance_picker_;              // stdv_tolerance
    QComboBox* tc_picker_;                     // stdv_tc
    QLineEdit* marking_;                       // stdv_marking
    QPushButton* exit_button_;                 // stdv_exit
    QLabel* membership_;                       // stdv_membership
    QLabel* nearest_;                          // stdv_nearest
    QLabel* range_;                            // stdv_range
    QLabel* markings_;                         // stdv_markings
    QLabel* smd_value_;                        // stdv_smdvalue
    QLabel* backwards_;                        // stdv_backwards
    QLabel* reading_;                          // stdv_reading
    ResistorDrawing* drawing_;                 // stdv_resistor
    std::array<ResistorPart*, 3> digit_bands_; // stdv_6b1..3
    ResistorPart* multiplier_band_;            // stdv_6b4
    ResistorPart* tolerance_band_;             // stdv_6b5
    ResistorPart* tc_band_;                    // stdv_6b6
};

} // namespace chromohm
