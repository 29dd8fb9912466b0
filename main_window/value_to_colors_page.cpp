#include "main_window/value_to_colors_page.h"

#include "bands/number_text.h"
#include "bands/palette.h"
#include "main_window/shape.h"

#include <QByteArray>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <algorithm>
#include <limits>

namespace chromohm {

namespace {

constexpr Paint kBody = fixed(bands::kBodyColour);
constexpr Paint kEndCap = fixed(bands::kEndCapColour);
constexpr Paint kUnpainted = fixed(bands::kEndCapColour);
constexpr const char* kOhm = "\u03A9";

// Swatch fill of a palette digit colour; gold and silver are coloured by the
// load step.
Paint swatch(int index) {
    return fixed(bands::palette_colour(index));
}

constexpr QRect kAbbrevRect{120, 80, 97, 17};

} // namespace

std::span<const ControlSpec> ValueToColorsPage::table() {
    static const ControlSpec rows[] = {
        // Accent line under the second tab's caption.
        line("vtoc_lnaccent", {160, 24, 320, 24}, kWindowText, 3),

        // Under the right lead of the 4-band drawing: its lower edge shows below
        // the lead, and a click on the lead reaches it.
        click_label("Label45", {408, 160, 41, 25}, "-"),

        // Legend values, under the swatches' top row.
        label("vtoc_lbl0", {32, 312, 9, 17}, "0"),
        label("vtoc_lbl1", {56, 312, 9, 17}, "1"),
        label("vtoc_lbl2", {80, 312, 9, 17}, "2"),
        label("vtoc_lbl3", {104, 312, 9, 17}, "3"),
        label("vtoc_lbl4", {128, 312, 9, 17}, "4"),
        label("vtoc_lbl5", {152, 312, 9, 17}, "5"),
        label("vtoc_lbl6", {176, 312, 9, 17}, "6"),
        label("vtoc_lbl7", {200, 312, 9, 17}, "7"),
        label("vtoc_lbl8", {224, 312, 9, 17}, "8"),
        label("vtoc_lbl9", {248, 312, 9, 17}, "9"),
        label("vtoc_lbl01", {272, 312, 17, 17}, "0.1"),
        label("vtoc_lbl001", {296, 312, 25, 17}, "0.01"),

        // Headings; the end caps' tops lie on their lower edges.
        label("Label28", {112, 112, 241, 33}, "4 Band Resistor Code", AlignCenter,
              FontKind::Heading),
        label("Label27", {112, 216, 241, 33}, "5 Band Resistor Code", AlignCenter,
              FontKind::Heading),

        // The two drawn resistors: bodies, leads, end caps, then the bands.
        filled_rect("resistor_bgcolor", {120, 144, 225, 49}, kBody),
        filled_rect("Shape26", {120, 248, 225, 49}, kBody),
        filled_rect("Shape8", {24, 160, 89, 17}, kBlack),
        filled_rect("Shape10", {352, 160, 97, 17}, kBlack),
        filled_rect("Shape18", {24, 264, 89, 17}, kBlack),
        filled_rect("Shape20", {352, 264, 97, 17}, kBlack),
        filled_rect("Shape6", {104, 136, 25, 65}, kEndCap),
        filled_rect("SSSS_df", {336, 136, 25, 65}, kEndCap),
        filled_rect("Shape17", {104, 240, 25, 65}, kEndCap),
        filled_rect("Shape19", {336, 240, 25, 65}, kEndCap),
        filled_rect("vtoc_4b1", {136, 144, 17, 49}, kUnpainted),
        filled_rect("vtoc_4b2", {168, 144, 17, 49}, kUnpainted),
        filled_rect("vtoc_4b3", {200, 144, 17, 49}, kUnpainted),
        filled_rect("vtoc_4b4", {312, 144, 17, 49}, kBody),
        filled_rect("vtoc_5b1", {136, 248, 17, 49}, kUnpainted),
        filled_rect("vtoc_5b2", {168, 248, 17, 49}, kUnpainted),
        filled_rect("vtoc_5b3", {200, 248, 17, 49}, kUnpainted),
        filled_rect("vtoc_5b4", {232, 248, 17, 49}, kUnpainted),
        filled_rect("vtoc_5b5", {312, 248, 17, 49}, kBody),

        // Entry and results; "hms" lies above the ohm sign.
        label("vtoc_lblvalue", {40, 48, 81, 33}, "Enter Required Value in Ohms:", WordWrap),
        text_box("VtoC_entval", {120, 56, 97, 19}, AlignRight),
        label("vtoc_lblohm", {216, 48, 33, 33}, kOhm, None, FontKind::OhmSign),
        label("vtoc_lblhms", {240, 64, 25, 17}, "hms"),
        label("vtoc_abbrev", kAbbrevRect, "", AlignRight | Sunken),
        label("vtoc_lbltol", {280, 40, 113, 17}, "Choose Tolerance %"),
        picker("vtoc_toldbox", {280, 56, 105, 21}, ""),
        label("ssss1", {392, 96, 49, 17}, "_", Hidden),
        label("ssss2", {392, 112, 57, 17}, "_", Hidden),
        label("ssss3", {392, 128, 57, 17}, "_", Hidden),

        // Legend swatches in palette order, the metals named across theirs.
        filled_rect("Shape11", {24, 328, 25, 57}, swatch(0)),
        filled_rect("Shape12", {48, 328, 25, 57}, swatch(1)),
        filled_rect("Shape13", {72, 328, 25, 57}, swatch(2)),
        filled_rect("Shape14", {96, 328, 25, 57}, swatch(3)),
        filled_rect("Shape15", {120, 328, 25, 57}, swatch(4)),
        filled_rect("Shape21", {144, 328, 25, 57}, swatch(5)),
        filled_rect("Shape22", {168, 328, 25, 57}, swatch(6)),
        filled_rect("Shape23", {192, 328, 25, 57}, swatch(7)),
        filled_rect("Shape24", {216, 328, 25, 57}, swatch(8)),
        filled_rect("Shape25", {240, 328, 25, 57}, swatch(9)),
        filled_rect("Shape27", {264, 328, 25, 57}, kButtonFace),
        filled_rect("Shape28", {288, 328, 25, 57}, kButtonFace),
        label("vtoc_lblgold", {264, 336, 33, 17}, "Gold", Transparent),
        label("vtoc_lblsilver", {296, 360, 33, 17}, "Silver", Transparent),

        button("cmdExit2", {368, 328, 81, 41}, "Exit"),
    };
    return rows;
}

ValueToColorsPage::ValueToColorsPage(const BandColours& band_colours, QWidget* parent)
    : TabPage(parent), band_colours_(band_colours) {
    setObjectName("ValueToColors");
    build_controls(table(), this);

    VtoC_entval_ = control<QLineEdit>(this, "VtoC_entval");
    vtoc_abbrev_ = control<QLabel>(this, "vtoc_abbrev");
    vtoc_toldbox_ = control<QComboBox>(this, "vtoc_toldbox");
    ssss_ = {control<QLabel>(this, "ssss1"), control<QLabel>(this, "ssss2"),
             control<QLabel>(this, "ssss3")};
    Label45_ = control<ClickLabel>(this, "Label45");
    cmdExit2_ = control<QPushButton>(this, "cmdExit2");
    four_digit_bands_ = {control<Shape>(this, "vtoc_4b1"), control<Shape>(this, "vtoc_4b2")};
    five_digit_bands_ = {control<Shape>(this, "vtoc_5b1"), control<Shape>(this, "vtoc_5b2"),
                         control<Shape>(this, "vtoc_5b3")};
    vtoc_4b3_ = control<Shape>(this, "vtoc_4b3");
    vtoc_5b4_ = control<Shape>(this, "vtoc_5b4");
    tolerance_bands_ = {control<Shape>(this, "vtoc_4b4"), control<Shape>(this, "vtoc_5b5")};

    // The entry takes text of any length; the refresh decides what is too long.
    VtoC_entval_->setMaxLength(std::numeric_limits<int>::max());

    // activated: the user chose an item from the list, by mouse or keys.
    connect(vtoc_toldbox_, &QComboBox::activated, this, &ValueToColorsPage::vtoc_toldbox_picked);
    connect(Label45_, &ClickLabel::clicked, this, &ValueToColorsPage::Label45_clicked);
    connect(cmdExit2_, &QPushButton::clicked, this, &ValueToColorsPage::exit_requested);
}

void ValueToColorsPage::set_initial_entry() {
    VtoC_entval_->setText("0");
}

void ValueToColorsPage::colour_metal_swatches() {
    control<Shape>(this, "Shape27")->set_fill(fixed(bands::palette_colour(bands::kGold)));
    control<Shape>(this, "Shape28")->set_fill(fixed(bands::palette_colour(bands::kSilver)));
}

void ValueToColorsPage::fill_pickers() {
    fill_picker(vtoc_toldbox_, bands::value_page_tolerance_items());
}

void ValueToColorsPage::set_tab_order_from(QWidget* strip) {
    chain_tab_order({strip, cmdExit2_, VtoC_entval_, vtoc_toldbox_});
}

void ValueToColorsPage::paint_band(Shape* band, int palette_index) {
    band->set_fill(QColor(band_colours_[std::size_t(palette_index)]));
}

void ValueToColorsPage::refresh() {
    // The warning waits in an event loop of its own; a refresh that comes
    // meanwhile does nothing, so each entry brings one warning.
    if (warning_open_)
        return;

    // 1. Read the entry and derive its bands.
    const QString text = VtoC_entval_->text();
    const QByteArray utf8 = text.toUtf8();
    const bands::BandCode code =
        bands::value_to_colours({utf8.constData(), std::size_t(utf8.size())}, multipliers_);
    vtoc_text_ = text;
    vtoc_value_ = code.value;
    // The drawn codes: [0] the 4-band one, [1] the 5-band one.
    std::copy_n(code.digits[1].begin(), vtoc_digit_.size(), vtoc_digit_.begin());

    // 2. The hidden digit labels.
    for (std::size_t i = 0; i < ssss_.size(); ++i)
        set_text_if_changed(ssss_[i],
                            qstr(bands::general_text(vtoc_digit_[i], bands::Precision::Single)));

    // 3. Digit bands.
    for (std::size_t i = 0; i < four_digit_bands_.size(); ++i)
        paint_band(four_digit_bands_[i], code.digits[0][i]);
    for (std::size_t i = 0; i < five_digit_bands_.size(); ++i)
        paint_band(five_digit_bands_[i], code.digits[1][i]);

    // 4. Multiplier bands, or the warning; a band never painted keeps its
    // placeholder colour.
    if (code.too_long) {
        if (!warn_too_long())
            return; // the window went while the warning was open
        VtoC_entval_->setText("1");
    } else {
        multipliers_ = code.multipliers;
        if (multipliers_[0])
            paint_band(vtoc_4b3_, *multipliers_[0]);
        if (multipliers_[1])
            paint_band(vtoc_5b4_, *multipliers_[1]);
    }

    // 5. The abbreviated value. A long text widens the label from its own place,
    // so a shorter one later takes back the narrow box.
    const QString abbreviated = qstr(code.abbreviated_text);
    if (vtoc_abbrev_->text() != abbreviated) {
        vtoc_abbrev_->setGeometry(kAbbrevRect);
        set_text_if_changed(vtoc_abbrev_, abbreviated);
    }
}

bool ValueToColorsPage::warn_too_long() {
    warning_open_ = true;
    const QPointer<ValueToColorsPage> self(this);
    // A child of the page, so it goes with the window whatever happens while open.
    const QPointer<QMessageBox> box = new QMessageBox(QMessageBox::Information, kWarningTitle,
                                                      kWarningText, QMessageBox::Ok, this);
    // Selectable text is laid out as paragraphs, and a lone carriage return ends
    // one; text that is only painted would show it as a blank, on one line.
    box->setTextInteractionFlags(Qt::TextSelectableByMouse);
    box->exec();
    if (!self)
        return false;
    delete box;
    warning_open_ = false;
    return true;
}

void ValueToColorsPage::vtoc_toldbox_picked() {
    if (const auto item =
            bands::find_value_page_tolerance(vtoc_toldbox_->currentText().toStdString()))
        for (Shape* band : tolerance_bands_)
            band->set_fill(fixed(item->band));
}

void ValueToColorsPage::Label45_clicked() {
    for (QLabel* digit : ssss_)
        digit->setHidden(!digit->isHidden());
}

} // namespace chromohm
