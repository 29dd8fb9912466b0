// Tab 0, "Colors to Value": pickers paint the bands of a drawn resistor and
// send what each band means to the page's model; the model's refresh (tmrVal)
// turns its picks into the full and abbreviated value. The page paints the mode
// and the bands from the model at each edit, and writes the value boxes only
// after a refresh, and only when their text changes.
#pragma once

#include "main_window/page_models.h"
#include "main_window/tab_control.h"
#include "ui/band_colours.h"
#include "ui/controls.h"

#include <array>
#include <span>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace chromohm {

class ResistorDrawing;
class ResistorPart;

class ColorsToValuePage : public TabPage {
    Q_OBJECT
public:
    using Model = ColorsToValueModel;

    // The model and band_colours belong to the main window.
    ColorsToValuePage(Model& model, const BandColours& band_colours, QWidget* parent = nullptr);

    // The page's controls, bottom to top.
    static std::span<const ControlRow> table();

    void set_tab_order_from(QWidget* strip) override;

private slots:
    void digit_picked(int position);
    void multiplier_picked();
    void tolerance_picked();
    void five_band_clicked();

private:
    // Paints the mode and every band as the model says.
    void paint();
    // Shows the value the model's last refresh derived.
    void paint_value();
    // The line that says which band that counts is not picked yet.
    void paint_unpicked();

    // A digit picker and the band it paints.
    struct DigitBand {
        QComboBox* picker;
        ResistorPart* band;
    };

    Model& model_;
    const BandColours& band_colours_;

    ResistorDrawing* drawing_;                         // ctov_resistor
    std::array<DigitBand, Model::kMostDigits> digits_; // band1/bnd1fill, band2/bnd2fill, cboif5/s5
    QComboBox* multiplier_picker_;                     // band3
    ResistorPart* multiplier_band_;                    // bnd3fill
    QComboBox* tolerance_picker_;                      // cbotol
    ResistorPart* tolerance_band_;                     // bndtolfill
    QLabel* tolerance_caption_;                        // lbltol
    QCheckBox* five_band_box_;                         // chk5band
    QLabel* third_digit_caption_;                      // lbl5
    QLineEdit* value_box_;                             // txtVal
    QLabel* unpicked_line_;                            // lblunpicked
    QLineEdit* abbreviated_box_;                       // txttemp
    QPushButton* exit_button_;                         // cmdexit
};

} // namespace chromohm
