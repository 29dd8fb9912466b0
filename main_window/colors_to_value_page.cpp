#include "main_window/colors_to_value_page.h"

#include "bands/colours_to_value.h"
#include "main_window/copy_texts.h"
#include "texts/band_texts.h"
#include "texts/result_texts.h"
#include "ui/resistor_drawing.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

namespace chromohm {

namespace {

constexpr Paint kBody = ResistorDrawing::kBody;
constexpr Paint kUnpicked = ResistorDrawing::kEndCap;
constexpr Paint kModeBox = fixed({255, 192, 128});
//: Shown in every picker of this page until a colour is picked; the narrowest is 73 px
//: wide, its field 56 px.
constexpr const char* kSelect = QT_TRANSLATE_NOOP("chromohm::ColorsToValuePage", "Select");
constexpr const char* kOhm = "\u03A9";

// The drawn resistor: the third digit's band keeps its place in 4-band mode,
// hidden, the multiplier after it.
constexpr BandRow kBands[] = {
    //: A band's spoken name starts with its title: "Band 1: Yellow, 4".
    {"bnd1fill", QT_TRANSLATE_NOOP("chromohm::ColorsToValuePage", "Band 1"), BandRole::Digit,
     kUnpicked},
    //: A band's spoken name starts with its title: "Band 2: Violet, 7".
    {"bnd2fill", QT_TRANSLATE_NOOP("chromohm::ColorsToValuePage", "Band 2"), BandRole::Digit,
     kUnpicked},
    //: A band's spoken name starts with its title: "Band 3: Black, 0".
    {"s5", QT_TRANSLATE_NOOP("chromohm::ColorsToValuePage", "Band 3"), BandRole::Digit, kBlack,
     Hidden, 0},
    {"bnd3fill", QT_TRANSLATE_NOOP("chromohm::ColorsToValuePage", "Multiplier"),
     BandRole::Multiplier, kUnpicked},
    //: A band's spoken name starts with its title: "Tolerance: Gold, 5 %".
    {"bndtolfill", QT_TRANSLATE_NOOP("chromohm::ColorsToValuePage", "Tolerance"),
     BandRole::Tolerance, kBody},
};
constexpr ResistorRow kResistor{
    {120, 104, 225, 49}, 89, 97, "Shape1", "Shape4", "Shape5", "Shape2", "Shape3", kBands};

} // namespace

std::span<const ControlRow> ColorsToValuePage::table() {
    static const ControlRow rows[] = {
        // Accent line under the first tab's caption.
        line("lnAccent", {0, 24, 152, 24}, kWindowText, 3),
        line("lnAccentStub", {152, 24, 153, 25}),

        // Captions above the pickers.
        label("lblBand1", {16, 32, 65, 17},
              //: Caption above the first digit picker, one line, 65 px wide (80 px to the next).
              QT_TRANSLATE_NOOP("chromohm::ColorsToValuePage", "Band 1 Value")),
        label("lblBand2", {96, 32, 65, 17},
              //: Caption above the second digit picker, one line, 65 px wide (88 px to the next).
              QT_TRANSLATE_NOOP("chromohm::ColorsToValuePage", "Band 2 Value")),
        label("lbl5", {184, 32, 73, 33},
              //: Greyed caption where the third digit picker appears in 5-band mode: two lines of
              //: 73 px at most.
              QT_TRANSLATE_NOOP("chromohm::ColorsToValuePage", "4 Band Mode Enabled"),
              AlignCenter | WordWrap | Disabled),
        label("lblMultiplier", {280, 32, 41, 17},
              //: Caption above the multiplier picker, one line; it may grow to 80 px.
              QT_TRANSLATE_NOOP("chromohm::ColorsToValuePage", "Multiplier")),
        label("lblTolerance", {368, 32, 65, 17},
              //: Caption above the tolerance picker, one line, 65 px wide (80 px at most).
              QT_TRANSLATE_NOOP("chromohm::ColorsToValuePage", "Tolerance %")),

        // Pickers.
        picker("band1", {16, 48, 73, 21}, kSelect)
            .said(QT_TRANSLATE_NOOP("chromohm::ColorsToValuePage", "Band 1 Value"),
                  //: Spoken description of the first digit picker.
                  QT_TRANSLATE_NOOP("chromohm::ColorsToValuePage", "Colour of the first band"))
            .captioned_by("lblBand1"),
        picker("band2", {96, 48, 73, 21}, kSelect)
            .said(QT_TRANSLATE_NOOP("chromohm::ColorsToValuePage", "Band 2 Value"),
                  //: Spoken description of the second digit picker.
                  QT_TRANSLATE_NOOP("chromohm::ColorsToValuePage", "Colour of the second band"))
            .captioned_by("lblBand2"),
        picker("cboif5", {184, 48, 73, 21}, kSelect, Hidden)
            //: Caption of the third digit picker in 5-band mode (two lines of 73 px at most), and
            //: its spoken name.
            .said(QT_TRANSLATE_NOOP("chromohm::ColorsToValuePage", "Band 3 Value"),
                  //: Spoken description of the third digit picker.
                  QT_TRANSLATE_NOOP("chromohm::ColorsToValuePage", "Colour of the third band"))
            .captioned_by("lbl5"),
        picker("band3", {264, 48, 81, 21}, kSelect)
            .said(QT_TRANSLATE_NOOP("chromohm::ColorsToValuePage", "Multiplier"),
                  //: Spoken description of the multiplier picker.
                  QT_TRANSLATE_NOOP("chromohm::ColorsToValuePage", "Colour of the multiplier band"))
            .captioned_by("lblMultiplier"),
        picker("cbotol", {368, 48, 73, 21}, kSelect)
            .said(QT_TRANSLATE_NOOP("chromohm::ColorsToValuePage", "Tolerance %"),
                  //: Spoken description of the tolerance picker.
                  QT_TRANSLATE_NOOP("chromohm::ColorsToValuePage", "Colour of the tolerance band"))
            .captioned_by("lblTolerance"),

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

        // The drawn resistor.
        resistor("ctov_resistor", kResistor),

        // Mode box.
        round_rect("Shape7", {16, 168, 121, 65}, kModeBox),
        check_box("chk5band", {24, 176, 105, 49},
                  //: The mode check box's caption, wrapped left of the box: 3 lines of 88 px.
                  QT_TRANSLATE_NOOP("chromohm::ColorsToValuePage",
                                    "Check this box if you want to calculate 5 band resistors."),
                  kModeBox),

        // Value displays; each "hms" lies above its ohm sign.
        text_box("txtVal", {152, 168, 97, 19}, AlignRight)
            .said(
                //: Spoken name of the box showing the value.
                QT_TRANSLATE_NOOP("chromohm::ColorsToValuePage", "Value in ohms")),
        label("lblOhm1", {248, 160, 33, 33}, kOhm, Decorative, FontKind::OhmSign),
        label("lblHms1", {272, 168, 25, 17},
              //: Written right after a large ohm sign, so that the two read as the unit's name
              //: ("Ω" + "hms"); 25 px wide, not read aloud.
              QT_TRANSLATE_NOOP("chromohm::ColorsToValuePage", "hms"), Decorative),
        label("lblAbbrv", {152, 200, 33, 17},
              //: Caption left of the abbreviated value: one line of 33 px, so an abbreviation.
              QT_TRANSLATE_NOOP("chromohm::ColorsToValuePage", "Abbrv.")),
        text_box("txttemp", {184, 200, 65, 19}, AlignRight)
            //: Spoken name of the box showing the abbreviated value.
            .said(QT_TRANSLATE_NOOP("chromohm::ColorsToValuePage", "Abbreviated value in ohms"))
            .captioned_by("lblAbbrv"),
        label("lblOhm2", {248, 192, 33, 33}, kOhm, Decorative, FontKind::OhmSign),
        label("lblHms2", {272, 200, 25, 17},
              QT_TRANSLATE_NOOP("chromohm::ColorsToValuePage", "hms"), Decorative),
        // Which band that counts is not picked yet: under the results.
        label("lblunpicked", {152, 224, 297, 17}, "", Transparent | Hidden)
            //: Spoken description of the line that says which band is not picked yet.
            .said("", QT_TRANSLATE_NOOP("chromohm::ColorsToValuePage", "Bands not picked yet")),
        label("lbltol", {304, 176, 145, 41},
              //: Caption under the drawing before a tolerance is picked: 3 lines of 145 px.
              QT_TRANSLATE_NOOP("chromohm::ColorsToValuePage",
                                "20% Tolerance (default of Resistors without Tolerance Band)."),
              WordWrap),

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
        swatch("black", {16, 272, 25, 57}, 0),
        swatch("brown", {40, 272, 25, 57}, 1),
        swatch("red", {64, 272, 25, 57}, 2),
        swatch("orange", {88, 272, 25, 57}, 3),
        swatch("yellow", {112, 272, 25, 57}, 4),
        swatch("green", {136, 272, 25, 57}, 5),
        swatch("blue", {160, 272, 25, 57}, 6),
        swatch("violet", {184, 272, 25, 57}, 7),
        swatch("grey", {208, 272, 25, 57}, 8),
        swatch("white", {232, 272, 25, 57}, 9),
        swatch("Gold", {256, 272, 25, 57}, bands::kGold),
        swatch("Silver", {280, 272, 25, 57}, bands::kSilver),
        // Arrows from the words "Gold" and "Silver" up to their swatches.
        line("lnGoldShaft", {272, 360, 272, 328}),
        line("lnGoldHeadLeft", {272, 328, 264, 336}),
        line("lnGoldHeadRight", {280, 336, 272, 328}),
        label(
            "lblGold", {256, 360, 33, 17},
            //: Colour name under the arrow to the gold swatch; one line, at most 24 px to "Silver".
            QT_TRANSLATE_NOOP("chromohm::ColorsToValuePage", "Gold")),
        line("lnSilverShaft", {296, 376, 296, 328}),
        line("lnSilverHeadLeft", {296, 328, 288, 336}),
        line("lnSilverHeadRight", {304, 336, 296, 328}),
        label("lblSilver", {280, 376, 33, 17},
              //: Colour name under the arrow to the silver swatch; one line of about 40 px.
              QT_TRANSLATE_NOOP("chromohm::ColorsToValuePage", "Silver")),

        button("cmdexit", {368, 296, 81, 41},
               //: The button that ends the program: 81 px wide.
               QT_TRANSLATE_NOOP("chromohm::ColorsToValuePage", "Exit")),
    };
    return rows;
}

ColorsToValuePage::ColorsToValuePage(Model& model, const BandColours& band_colours, QWidget* parent)
    : TabPage(parent), model_(model), band_colours_(band_colours) {
    setObjectName("ColorsToValue");
    build_controls(table(), this, staticMetaObject.className());

    drawing_ = control<ResistorDrawing>(this, "ctov_resistor");
    digits_ = {{{control<QComboBox>(this, "band1"), drawing_->band("bnd1fill")},
                {control<QComboBox>(this, "band2"), drawing_->band("bnd2fill")},
                {control<QComboBox>(this, "cboif5"), drawing_->band("s5")}}};
    multiplier_picker_ = control<QComboBox>(this, "band3");
    multiplier_band_ = drawing_->band("bnd3fill");
    tolerance_picker_ = control<QComboBox>(this, "cbotol");
    tolerance_band_ = drawing_->band("bndtolfill");
    tolerance_caption_ = control<QLabel>(this, "lbltol");
    five_band_box_ = control<QCheckBox>(this, "chk5band");
    third_digit_caption_ = control<QLabel>(this, "lbl5");
    value_box_ = control<QLineEdit>(this, "txtVal");
    unpicked_line_ = control<QLabel>(this, "lblunpicked");
    abbreviated_box_ = control<QLineEdit>(this, "txttemp");
    exit_button_ = control<QPushButton>(this, "cmdexit");

    for (const DigitBand& digit : digits_)
        fill_picker(digit.picker, bands::digit_items());
    fill_picker(multiplier_picker_, bands::multiplier_items());
    fill_picker(tolerance_picker_, bands::colour_named_tolerance_items());

    // activated: the user chose an item from the list, by mouse or keys.
    for (int i = 0; i < Model::kMostDigits; ++i)
        connect(digits_[std::size_t(i)].picker, &QComboBox::activated, this,
                [this, i] { digit_picked(i); });
    connect(multiplier_picker_, &QComboBox::activated, this, &ColorsToValuePage::multiplier_picked);
    connect(tolerance_picker_, &QComboBox::activated, this, &ColorsToValuePage::tolerance_picked);
    connect(five_band_box_, &QCheckBox::clicked, this, &ColorsToValuePage::five_band_clicked);
    // Text typed over a shown value stays until the next refresh writes the value back.
    for (QLineEdit* shown : {value_box_, abbreviated_box_})
        connect(shown, &QLineEdit::textEdited, &model_, &Model::request_refresh);
    connect(exit_button_, &QPushButton::clicked, this, &ColorsToValuePage::exit_requested);
    // The value boxes and the drawing copy the value and the picked bands.
    const auto copy_texts = [this] { return colours_page_copy(model_); };
    for (QLineEdit* shown : {value_box_, abbreviated_box_})
        offer_copy(shown, copy_texts);
    offer_copy_on_picture(drawing_, copy_texts);
    connect(&model_, &Model::changed, this, &ColorsToValuePage::paint);
    connect(&model_, &Model::refreshed, this, &ColorsToValuePage::paint_value);
    // Said with the value each refresh derives, from the first on.
    connect(&model_, &Model::refreshed, this, &ColorsToValuePage::paint_unpicked);
    paint();
    paint_value();
}

void ColorsToValuePage::set_tab_order_from(QWidget* strip) {
    chain_tab_order({strip, digits_[1].picker, digits_[2].picker, multiplier_picker_,
                     tolerance_picker_, exit_button_, abbreviated_box_, value_box_,
                     digits_[0].picker, five_band_box_});
}

// An item's position in its picker is its place in the list bands gives: a
// digit's or multiplier's palette index, a tolerance's item.
void ColorsToValuePage::digit_picked(int position) {
    if (const int index = digits_[std::size_t(position)].picker->currentIndex(); index >= 0)
        model_.pick_digit(position, index);
}

void ColorsToValuePage::multiplier_picked() {
    if (const int index = multiplier_picker_->currentIndex(); index >= 0)
        model_.pick_multiplier(index);
}

void ColorsToValuePage::tolerance_picked() {
    if (const int index = tolerance_picker_->currentIndex(); index >= 0)
        model_.pick_tolerance(index);
}

void ColorsToValuePage::five_band_clicked() {
    model_.set_five_band(!model_.five_band());
}

void ColorsToValuePage::paint() {
    const bool five = model_.five_band();
    five_band_box_->setChecked(five);
    for (const char* name : {"l51", "l52", "l53"})
        control<QWidget>(this, name)->setVisible(five);
    digits_[2].picker->setVisible(five);
    drawing_->set_band_visible(digits_[2].band, five);
    set_text_if_changed(third_digit_caption_,
                        five ? tr("Band 3 Value") : tr("4 Band Mode Enabled"));
    third_digit_caption_->setEnabled(five);

    // A band not picked keeps the fill it started with.
    const auto paint = [this](ResistorPart* band, BandShown shown) {
        if (shown)
            drawing_->show_band(band, shown, band_fill(band_colours_, *shown));
    };
    for (int i = 0; i < Model::kMostDigits; ++i)
        paint(digits_[std::size_t(i)].band, model_.digit(i));
    paint(multiplier_band_, model_.multiplier());
    if (const auto item = model_.tolerance_item()) {
        const bands::ToleranceItem& tolerance =
            bands::colour_named_tolerance_items()[std::size_t(*item)];
        drawing_->show_band(tolerance_band_, model_.tolerance(), fixed(tolerance.band));
        set_text_if_changed(tolerance_caption_, bands_text(tolerance.shown));
    }
}

void ColorsToValuePage::paint_unpicked() {
    const std::optional<int> unpicked = model_.first_unpicked();
    set_line_text(unpicked_line_,
                  unpicked ? unpicked_band_text(*unpicked, model_.digit_count()) : QString());
}

void ColorsToValuePage::paint_value() {
    const bands::ColourValue& value = model_.value();
    const QString full = QString::fromStdString(value.full_text);
    const QString abbreviated = prefixed_value_text(value.abbreviated);
    if (value_box_->text() != full)
        value_box_->setText(full);
    if (abbreviated_box_->text() != abbreviated)
        abbreviated_box_->setText(abbreviated);
}

} // namespace chromohm
