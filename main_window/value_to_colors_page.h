// Tab 1, "Value to Colors": the user types a resistance and two drawn resistors,
// a 4-band and a 5-band one, show its bands. The main window owns the page,
// calls its load-step parts in order and connects Vtoc_tmr to refresh().
//
// Typing only edits the entry; the refresh, five times a second, reads the
// entry's text, runs the band arithmetic on it and paints what differs from the
// last run: the digit and multiplier bands of both drawings, the abbreviated
// value and the hidden digit labels. An entry too long or too large to code
// brings a modal warning, after which the entry reads "1". The tolerance picker
// paints the last band of both drawings directly.
#pragma once

#include "bands/value_to_colours.h"
#include "main_window/band_colours.h"
#include "main_window/controls.h"
#include "main_window/tab_control.h"

#include <QString>
#include <array>
#include <cstdint>
#include <span>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace chromohm {

class ClickLabel;
class Shape;

class ValueToColorsPage : public TabPage {
    Q_OBJECT
public:
    // The warning for an entry too long or too large to code. Its text is three
    // lines joined by a carriage return alone.
    static constexpr const char* kWarningTitle = "I can't count that High! 8-}";
    static constexpr const char* kWarningText = "Hold your Horses!\r"
                                                "Thats one huge resistor!\r"
                                                "Program will crash if you go bigger!!";

    // band_colours belongs to the main window and is filled by its load step,
    // after this constructor and before the first refresh.
    explicit ValueToColorsPage(const BandColours& band_colours, QWidget* parent = nullptr);

    // The page's controls, bottom to top.
    static std::span<const ControlSpec> table();

    // Steps of the main window's load step, called in this order.
    void set_initial_entry();     // VtoC_entval = "0"
    void colour_metal_swatches(); // the gold and silver legend swatches
    void fill_pickers();          // vtoc_toldbox
    // Chains the page's keyboard order after the tab strip.
    void set_tab_order_from(QWidget* strip);

    // The entry as the last refresh read it.
    const QString& vtoc_text() const { return vtoc_text_; }
    float vtoc_value() const { return vtoc_value_; }
    // The three digits of the 5-band code.
    std::uint8_t vtoc_digit1() const { return vtoc_digit_[0]; }
    std::uint8_t vtoc_digit2() const { return vtoc_digit_[1]; }
    std::uint8_t vtoc_digit3() const { return vtoc_digit_[2]; }

public slots:
    // The tick of Vtoc_tmr. Does nothing while the warning is open.
    void refresh();

signals:
    // The page's Exit button was clicked.
    void exit_requested();

private slots:
    void vtoc_toldbox_picked();
    void Label45_clicked();

private:
    // Shows the warning and waits for the user to close it; false when the page
    // was destroyed meanwhile.
    bool warn_too_long();
    void paint_band(Shape* band, int palette_index);

    const BandColours& band_colours_;

    QLineEdit* VtoC_entval_;
    QLabel* vtoc_abbrev_;
    QComboBox* vtoc_toldbox_;
    std::array<QLabel*, 3> ssss_;
    ClickLabel* Label45_;
    QPushButton* cmdExit2_;
    std::array<Shape*, 2> four_digit_bands_; // vtoc_4b1, vtoc_4b2
    std::array<Shape*, 3> five_digit_bands_; // vtoc_5b1, vtoc_5b2, vtoc_5b3
    Shape* vtoc_4b3_;                        // 4-band multiplier
    Shape* vtoc_5b4_;                        // 5-band multiplier
    std::array<Shape*, 2> tolerance_bands_;  // vtoc_4b4, vtoc_5b5

    QString vtoc_text_;
    float vtoc_value_ = 0;
    std::array<std::uint8_t, 3> vtoc_digit_{};
    bands::MultiplierBands multipliers_; // as painted
    bool warning_open_ = false;
};

} // namespace chromohm
