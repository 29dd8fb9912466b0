#include "main_window/colors_to_value_page.h"

#include "bands/colours_to_value.h"
#include "main_window/shape.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace chromohm {

namespace {

constexpr Paint kBody = fixed(bands::kBodyColour);
constexpr Paint kEndCap = fixed(bands::kEndCapColour);
constexpr Paint kUnpicked = fixed(bands::kEndCapColour);
constexpr Paint kModeBox = fixed({255, 192, 128});
constexpr const char* kSelect = "Select";
constexpr const char* kOhm = "\u03A9";

// Swatch fill of a palette digit colour; gold and silver are coloured by the
// load step.
Paint swatch(int index) {
    return fixed(bands::palette_colour(index));
}

} // namespace

std::span<const ControlSpec> ColorsToValuePage::table() {
    static const ControlSpec rows[] = {
        // Accent line under the first tab's caption.
        line("lnAccent", {0, 24, 152, 24}, kWindowText, 3),
        line("lnAccentStub", {152, 24, 153, 25}),

        // Captions above the pickers.
        label("lblBand1", {16, 32, 65, 17}, "Band 1 Value"),
        label("lblBand2", {96, 32, 65, 17}, "Band 2 Value"),
        label("lbl5", {184, 32, 73, 33}, "4 Band Mode Enabled", AlignCenter | WordWrap | Disabled),
        label("lblMultiplier", {280, 32, 41, 17}, "Multiplier"),
        label("lblTolerance", {368, 32, 65, 17}, "Tolerance %"),

        // Pickers.
        picker("band1", {16, 48, 73, 21}, kSelect),
        picker("band2", {96, 48, 73, 21}, kSelect),
        picker("cboif5", {184, 48, 73, 21}, kSelect, Hidden),
        picker("band3", {264, 48, 81, 21}, kSelect),
        picker("cbotol", {368, 48, 73, 21}, kSelect),

        // Connector lines from each picker down to its band.
        line("l13", {48, 64, 48, 88}),
        line("l12", {48, 88, 144, 88}),
        line("l11", {144, 88, 144, 104}),
        line("l23", {128, 64, 128, 80}),
        line("l22", {128, 80, 176, 80}),
        line("l21", {176, 80, 176, 104}),
        line("l53", {216, 64, 216, 80}, kWindowText, 1, Hidden),
        line("l52", {208, 80, 216, 80}, kWindowText, 1, Hidden),
        line("l51", {208, 80, 208, 104}, kWindowText, 1, Hidden),
        line("l33", {296, 64, 296, 80}),
        line("l32", {240, 80, 296, 80}),
        line("l31", {240, 80, 240, 104}),
        line("lt3", {400, 64, 400, 88}),
        line("lt2", {320, 88, 400, 88}),
        line("lt1", {320, 88, 320, 104}),

        // The drawn resistor, bottom to top.
        filled_rect("Shape1", {120, 104, 225, 49}, kBody),
        filled_rect("bnd1fill", {136, 104, 17, 49}, kUnpicked),
        filled_rect("bnd2fill", {168, 104, 17, 49}, kUnpicked),
        filled_rect("s5", {200, 104, 17, 49}, kBlack, Hidden),
        filled_rect("bnd3fill", {232, 104, 17, 49}, kUnpicked),
        filled_rect("bndtolfill", {312, 104, 17, 49}, kBody),
        filled_rect("Shape5", {352, 120, 97, 17}, kBlack),
        filled_rect("Shape3", {336, 96, 25, 65}, kEndCap),
        filled_rect("Shape4", {24, 120, 89, 17}, kBlack),
        filled_rect("Shape2", {104, 96, 25, 65}, kEndCap),

        // Mode box.
        round_rect("Shape7", {16, 168, 121, 65}, kModeBox),
        check_box("chk5band", {24, 176, 105, 49},
                  "Check this box if you want to calculate 5 band resistors.", kModeBox),

        // Value displays; each "hms" lies above its ohm sign.
        text_box("txtVal", {152, 168, 97, 19}, AlignRight),
        label("lblOhm1", {248, 160, 33, 33}, kOhm, None, FontKind::OhmSign),
        label("lblHms1", {272, 168, 25, 17}, "hms"),
        label("lblAbbrv", {152, 200, 33, 17}, "Abbrv."),
        text_box("txttemp", {184, 200, 65, 19}, AlignRight),
        label("lblOhm2", {248, 192, 33, 33}, kOhm, None, FontKind::OhmSign),
        label("lblHms2", {272, 200, 25, 17}, "hms"),
        label("lbltol", {304, 176, 145, 41},
              "20% Tolerance (default of Resistors without Tolerance Band).", WordWrap),

        // Legend: values above, swatches below.
        label("lblLegend0", {24, 256, 9, 17}, "0"),
        label("lblLegend1", {48, 256, 9, 17}, "1"),
        label("lblLegend2", {72, 256, 9, 17}, "2"),
        label("lblLegend3", {96, 256, 9, 17}, "3"),
        label("lblLegend4", {120, 256, 9, 17}, "4"),
        label("lblLegend5", {144, 256, 9, 17}, "5"),
        label("lblLegend6", {168, 256, 9, 17}, "6"),
        label("lblLegend7", {192, 256, 9, 17}, "7"),
        label("lblLegend8", {216, 256, 9, 17}, "8"),
        label("lblLegend9", {240, 256, 9, 17}, "9"),
        label("lblLegendGold", {264, 256, 17, 17}, "0.1"),
        label("lblLegendSilver", {288, 256, 25, 17}, "0.01"),
        filled_rect("black", {16, 272, 25, 57}, swatch(0)),
        filled_rect("brown", {40, 272, 25, 57}, swatch(1)),
        filled_rect("red", {64, 272, 25, 57}, swatch(2)),
        filled_rect("orange", {88, 272, 25, 57}, swatch(3)),
        filled_rect("yellow", {112, 272, 25, 57}, swatch(4)),
        filled_rect("green", {136, 272, 25, 57}, swatch(5)),
        filled_rect("blue", {160, 272, 25, 57}, swatch(6)),
        filled_rect("violet", {184, 272, 25, 57}, swatch(7)),
        filled_rect("grey", {208, 272, 25, 57}, swatch(8)),
        filled_rect("white", {232, 272, 25, 57}, swatch(9)),
        filled_rect("Gold", {256, 272, 25, 57}, kButtonFace),
        filled_rect("Silver", {280, 272, 25, 57}, kButtonFace),
        // Arrows from the words "Gold" and "Silver" up to their swatches.
        line("lnGoldShaft", {272, 360, 272, 328}),
        line("lnGoldHeadLeft", {272, 328, 264, 336}),
        line("lnGoldHeadRight", {280, 336, 272, 328}),
        label("lblGold", {256, 360, 33, 17}, "Gold"),
        line("lnSilverShaft", {296, 376, 296, 328}),
        line("lnSilverHeadLeft", {296, 328, 288, 336}),
        line("lnSilverHeadRight", {304, 336, 296, 328}),
        label("lblSilver", {280, 376, 33, 17}, "Silver"),

        button("cmdexit", {368, 296, 81, 41}, "Exit"),
    };
    return rows;
}

ColorsToValuePage::ColorsToValuePage(const BandColours& band_colours, QWidget* parent)
    : TabPage(parent), band_colours_(band_colours) {
    setObjectName("ColorsToValue");
    build_controls(table(), this);

    band1_ = control<QComboBox>(this, "band1");
    band2_ = control<QComboBox>(this, "band2");
    cboif5_ = control<QComboBox>(this, "cboif5");
    band3_ = control<QComboBox>(this, "band3");
    cbotol_ = control<QComboBox>(this, "cbotol");
    chk5band_ = control<QCheckBox>(this, "chk5band");
    lbl5_ = control<QLabel>(this, "lbl5");
    lbltol_ = control<QLabel>(this, "lbltol");
    txtVal_ = control<QLineEdit>(this, "txtVal");
    txttemp_ = control<QLineEdit>(this, "txttemp");
    cmdexit_ = control<QPushButton>(this, "cmdexit");
    bnd1fill_ = control<Shape>(this, "bnd1fill");
    bnd2fill_ = control<Shape>(this, "bnd2fill");
    s5_ = control<Shape>(this, "s5");
    bnd3fill_ = control<Shape>(this, "bnd3fill");
    bndtolfill_ = control<Shape>(this, "bndtolfill");

    // activated: the user chose an item from the list, by mouse or keys.
    connect(band1_, &QComboBox::activated, this, &ColorsToValuePage::band1_picked);
    connect(band2_, &QComboBox::activated, this, &ColorsToValuePage::band2_picked);
    connect(cboif5_, &QComboBox::activated, this, &ColorsToValuePage::cboif5_picked);
    connect(band3_, &QComboBox::activated, this, &ColorsToValuePage::band3_picked);
    connect(cbotol_, &QComboBox::activated, this, &ColorsToValuePage::cbotol_picked);
    connect(chk5band_, &QCheckBox::clicked, this, &ColorsToValuePage::chk5band_clicked);
    connect(cmdexit_, &QPushButton::clicked, this, &ColorsToValuePage::exit_requested);
}

void ColorsToValuePage::reset_third_digit() {
    if5_digit_ = 0;
}

void ColorsToValuePage::colour_metal_swatches() {
    control<Shape>(this, "Gold")->set_fill(fixed(bands::palette_colour(bands::kGold)));
    control<Shape>(this, "Silver")->set_fill(fixed(bands::palette_colour(bands::kSilver)));
}

std::span<const std::string_view, bands::kPaletteSize> ColorsToValuePage::legend_swatches() {
    static constexpr std::string_view kNames[bands::kPaletteSize] = {
        "black", "brown",  "red",  "orange", "yellow", "green",
        "blue",  "violet", "grey", "white",  "Gold",   "Silver",
    };
    return kNames;
}

QRgb ColorsToValuePage::swatch_colour(int index) const {
    return control<Shape>(this, legend_swatches()[std::size_t(index)])->fill_colour().rgb();
}

void ColorsToValuePage::fill_pickers() {
    fill_picker(band1_, bands::digit_items());
    fill_picker(band2_, bands::digit_items());
    fill_picker(band3_, bands::multiplier_items());
    fill_picker(cboif5_, bands::digit_items());
    fill_picker(cbotol_, bands::colours_page_tolerance_items());
}

void ColorsToValuePage::set_tab_order_from(QWidget* strip) {
    chain_tab_order(
        {strip, band2_, cboif5_, band3_, cbotol_, cmdexit_, txttemp_, txtVal_, band1_, chk5band_});
}

bool ColorsToValuePage::five_band() const {
    return chk5band_->isChecked();
}

void ColorsToValuePage::band1_picked() {
    if (const auto index = bands::find_digit_item(band1_->currentText().toStdString())) {
        bnd1fill_->set_fill(QColor(band_colours_[std::size_t(*index)]));
        bnd1_digit_ = std::uint8_t(*index);
    }
}

void ColorsToValuePage::band2_picked() {
    if (const auto index = bands::find_digit_item(band2_->currentText().toStdString())) {
        bnd2fill_->set_fill(QColor(band_colours_[std::size_t(*index)]));
        bnd2_digit_ = std::uint8_t(*index);
    }
}

void ColorsToValuePage::cboif5_picked() {
    if (const auto index = bands::find_digit_item(cboif5_->currentText().toStdString())) {
        s5_->set_fill(QColor(band_colours_[std::size_t(*index)]));
        if5_digit_ = std::uint8_t(*index);
    }
}

void ColorsToValuePage::band3_picked() {
    if (const auto index = bands::find_multiplier_item(band3_->currentText().toStdString())) {
        bnd3fill_->set_fill(QColor(band_colours_[std::size_t(*index)]));
        multiplier_ = bands::multiplier_of(*index);
    }
}

void ColorsToValuePage::cbotol_picked() {
    if (const auto item =
            bands::find_colours_page_tolerance(cbotol_->currentText().toStdString())) {
        bndtolfill_->set_fill(fixed(item->band));
        set_text_if_changed(lbltol_, qstr(item->shown));
    }
}

void ColorsToValuePage::chk5band_clicked() {
    const bool five = chk5band_->isChecked();
    for (const char* name : {"l51", "l52", "l53"})
        control<QWidget>(this, name)->setVisible(five);
    cboif5_->setVisible(five);
    s5_->setVisible(five);
    lbl5_->setText(five ? "Band 3 Value" : "4 Band Mode Enabled");
    lbl5_->setEnabled(five);
}

void ColorsToValuePage::refresh() {
    const bands::ColourPicks picks{five_band() ? bands::kFiveBand.digit_count
                                               : bands::kFourBand.digit_count,
                                   {bnd1_digit_, bnd2_digit_, if5_digit_},
                                   multiplier_};
    const bands::ColourValue value = bands::colours_to_value(picks);
    const QString full = QString::fromStdString(value.full_text);
    const QString abbreviated = QString::fromStdString(value.abbreviated_text);
    if (txtVal_->text() != full)
        txtVal_->setText(full);
    if (txttemp_->text() != abbreviated)
        txttemp_->setText(abbreviated);
    resistance_ = value.resistance;
}

} // namespace chromohm
