// Tab 0, "Colors to Value": five pickers paint the bands of a drawn resistor and
// store what each band means; a refresh five times a second turns the stored
// picks into the full and abbreviated value. Picking only stores and paints; only
// the refresh writes the value boxes, and only when their text changes.
#pragma once

#include "bands/palette.h"
#include "main_window/band_colours.h"
#include "main_window/controls.h"
#include "main_window/tab_control.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace chromohm {

class Shape;

class ColorsToValuePage : public TabPage {
    Q_OBJECT
public:
    // band_colours belongs to the main window and is filled by its load step.
    explicit ColorsToValuePage(const BandColours& band_colours, QWidget* parent = nullptr);

    // The page's controls, bottom to top.
    static std::span<const ControlSpec> table();

    // Steps of the main window's load step.
    void reset_third_digit();     // if5_digit = 0
    void colour_metal_swatches(); // the gold and silver legend swatches
    void fill_pickers();          // band1, band2, band3, cboif5, cbotol
    // The fill of the legend swatch for a palette index.
    QRgb swatch_colour(int index) const;
    // The objectNames of the legend swatches, in palette order.
    static std::span<const std::string_view, bands::kPaletteSize> legend_swatches();
    // Chains the page's keyboard order after the tab strip.
    void set_tab_order_from(QWidget* strip);

    bool five_band() const;
    std::uint8_t bnd1_digit() const { return bnd1_digit_; }
    std::uint8_t bnd2_digit() const { return bnd2_digit_; }
    std::uint8_t if5_digit() const { return if5_digit_; }
    std::optional<bands::Multiplier> multiplier() const { return multiplier_; }
    double resistance() const { return resistance_; }

public slots:
    // The tick of tmrVal: the value boxes follow the stored picks.
    void refresh();

signals:
    // The page's Exit button was clicked.
    void exit_requested();

private slots:
    void band1_picked();
    void band2_picked();
    void cboif5_picked();
    void band3_picked();
    void cbotol_picked();
    void chk5band_clicked();

private:
    const BandColours& band_colours_;

    QComboBox* band1_;
    QComboBox* band2_;
    QComboBox* cboif5_;
    QComboBox* band3_;
    QComboBox* cbotol_;
    QCheckBox* chk5band_;
    QLabel* lbl5_;
    QLabel* lbltol_;
    QLineEdit* txtVal_;
    QLineEdit* txttemp_;
    QPushButton* cmdexit_;
    Shape* bnd1fill_;
    Shape* bnd2fill_;
    Shape* s5_;
    Shape* bnd3fill_;
    Shape* bndtolfill_;

    std::uint8_t bnd1_digit_ = 0;
    std::uint8_t bnd2_digit_ = 0;
    std::uint8_t if5_digit_ = 0;
    std::optional<bands::Multiplier> multiplier_;
    double resistance_ = 0;
};

} // namespace chromohm
