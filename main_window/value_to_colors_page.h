// Tab 1, "Value to Colors": the user types a resistance and two drawn resistors,
// a 4-band and a 5-band one, show its bands.
//
// Typing goes straight to the page's model; its refresh (Vtoc_tmr) runs the
// band arithmetic on the entry, and the page paints what differs from the last
// run: the digit and multiplier bands of both drawings, the abbreviated value
// and the labels of the digits read. An entry too long or too large to code
// brings a modal warning, after which the entry reads "1". The tolerance picker
// and the switch of the digit labels show at once.
#pragma once

#include "main_window/page_models.h"
#include "main_window/tab_control.h"
#include "ui/band_colours.h"
#include "ui/controls.h"

#include <QString>
#include <array>
#include <span>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace chromohm {

class ClickLabel;
class ResistorDrawing;

class ValueToColorsPage : public TabPage {
    Q_OBJECT
public:
    using Model = ValueToColorsModel;

    // The warning for an entry too long or too large to code, in English; it is
    // shown translated (tr). Its text is three lines joined by a carriage return alone.
    //: Title of the warning for a value too long to code; a joke in the English.
    static constexpr const char* kWarningTitle =
        QT_TRANSLATE_NOOP("chromohm::ValueToColorsPage", "I can't count that High! 8-}");
    //: The warning's text: three lines, each ended by a carriage return alone (keep the two
    //: carriage returns). A joking tone in the English.
    static constexpr const char* kWarningText =
        QT_TRANSLATE_NOOP("chromohm::ValueToColorsPage", "Hold your Horses!\r"
                                                         "Thats one huge resistor!\r"
                                                         "Program will crash if you go bigger!!");

    // The model and band_colours belong to the main window.
    ValueToColorsPage(Model& model, const BandColours& band_colours, QWidget* parent = nullptr);

    // The page's controls, bottom to top.
    static std::span<const ControlRow> table();

    void set_tab_order_from(QWidget* strip) override;

    // The entry as the last refresh read it.
    QString entry_read() const;

private slots:
    void tolerance_picked();
    void digit_labels_switch_clicked();

private:
    // Paints everything the model says.
    void paint();
    // After a refresh of the model: paints it, and warns of an entry too long.
    void refreshed();
    // Paints the band at position band of a drawing, from the left.
    void paint_band(ResistorDrawing* drawing, int band, BandShown shown);
    void paint_tolerance();
    void paint_abbreviated();
    // The line that says what the entry was read as.
    void paint_reading();
    // Shows the warning and waits for the user to close it; false when the page
    // was destroyed meanwhile.
    bool warn_too_long();

    Model& model_;
    const BandColours& band_colours_;

    QLineEdit* entry_;                    // VtoC_entval
    QLabel* abbreviated_label_;           // vtoc_abbrev
    QLabel* reading_label_;               // vtoc_reading
    QComboBox* tolerance_picker_;         // vtoc_toldbox
    std::array<QLabel*, 3> digit_labels_; // ssss1..3
    ClickLabel* digit_labels_switch_;     // Label45
    QPushButton* exit_button_;            // cmdExit2
    // The 4-band drawing (vtoc_resistor4: vtoc_4b1..4), then the 5-band one
    // (vtoc_resistor5: vtoc_5b1..5).
    std::array<ResistorDrawing*, Model::kDrawings> drawings_;
};

} // namespace chromohm
