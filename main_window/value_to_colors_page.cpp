#include "main_window/value_to_colors_page.h"

#include "bands/number_text.h"
#include "bands/palette.h"
#include "main_window/copy_texts.h"
#include "texts/band_texts.h"
#include "texts/result_texts.h"
#include "ui/resistor_drawing.h"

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

constexpr Paint kBody = ResistorDrawing::kBody;
constexpr Paint kUnpainted = ResistorDrawing::kEndCap;
constexpr const char* kOhm = "\u03A9";

constexpr QRect kAbbrevRect{120, 80, 97, 17};
// Right of the abbreviated value, under the unit and the tolerance picker, above
// the upper drawing's heading and left of the digit labels: two lines.
constexpr QRect kReadingRect{224, 82, 166, 29};

// The two drawn resistors; the headings above them hold the end caps' tops.
constexpr BandRow kFourBands[] = {
    //: A band's spoken name starts with its title: "4-band, band 1: Yellow, 4".
    {"vtoc_4b1", QT_TRANSLATE_NOOP("chromohm::ValueToColorsPage", "4-band, band 1"),
     BandRole::Digit, kUnpainted},
    {"vtoc_4b2", QT_TRANSLATE_NOOP("chromohm::ValueToColorsPage", "4-band, band 2"),
     BandRole::Digit, kUnpainted},
    {"vtoc_4b3", QT_TRANSLATE_NOOP("chromohm::ValueToColorsPage", "4-band, multiplier"),
     BandRole::Multiplier, kUnpainted},
    {"vtoc_4b4", QT_TRANSLATE_NOOP("chromohm::ValueToColorsPage", "4-band, tolerance"),
     BandRole::Tolerance, kBody},
};
constexpr BandRow kFiveBands[] = {
    {"vtoc_5b1", QT_TRANSLATE_NOOP("chromohm::ValueToColorsPage", "5-band, band 1"),
     BandRole::Digit, kUnpainted},
    {"vtoc_5b2", QT_TRANSLATE_NOOP("chromohm::ValueToColorsPage", "5-band, band 2"),
     BandRole::Digit, kUnpainted},
    {"vtoc_5b3", QT_TRANSLATE_NOOP("chromohm::ValueToColorsPage", "5-band, band 3"),
     BandRole::Digit, kUnpainted},
    {"vtoc_5b4", QT_TRANSLATE_NOOP("chromohm::ValueToColorsPage", "5-band, multiplier"),
     BandRole::Multiplier, kUnpainted},
    {"vtoc_5b5", QT_TRANSLATE_NOOP("chromohm::ValueToColorsPage", "5-band, tolerance"),
     BandRole::Tolerance, kBody},
};
constexpr ResistorRow kFourBand{
    {120, 144, 225, 49}, 89,       97,        "resistor_bgcolor", "Shape8",
    "Shape10",           "Shape6", "SSSS_df", kFourBands};
constexpr ResistorRow kFiveBand{{120, 248, 225, 49}, 89,        97,        "Shape26", "Shape18",
                                "Shape20",           "Shape17", "Shape19", kFiveBands};

} // namespace

std::span<const ControlRow> ValueToColorsPage::table() {
    static const ControlRow rows[] = {
        // Accent line under the second tab's caption.
        line("vtoc_lnaccent", {160, 24, 320, 24}, kWindowText, 3),

        // Under the right lead of the 4-band drawing: its lower edge shows below
        // the lead, and a click on the lead reaches it.
        click_label("Label45", {408, 160, 41, 25}, "-")
            //: Spoken description of the right lead, which shows or hides the digits read.
            .said("", QT_TRANSLATE_NOOP("chromohm::ValueToColorsPage",
                                        "A click shows or hides the digits read")),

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
        label("Label28", {112, 112, 241, 33},
              //: Heading above the upper drawing, in an 18 px font: one line of 241 px.
              QT_TRANSLATE_NOOP("chromohm::ValueToColorsPage", "4 Band Resistor Code"), AlignCenter,
              FontKind::Heading),
        label("Label27", {112, 216, 241, 33},
              //: Heading above the lower drawing, in an 18 px font: one line of 241 px.
              QT_TRANSLATE_NOOP("chromohm::ValueToColorsPage", "5 Band Resistor Code"), AlignCenter,
              FontKind::Heading),

        // The two drawn resistors.
        resistor("vtoc_resistor4", kFourBand),
        resistor("vtoc_resistor5", kFiveBand),

        // Entry and results; "hms" lies above the ohm sign.
        label("vtoc_lblvalue", {40, 48, 81, 33},
              //: Caption left of the entry: two lines of 81 px at most.
              QT_TRANSLATE_NOOP("chromohm::ValueToColorsPage", "Enter Required Value in Ohms:"),
              WordWrap),
        text_box("VtoC_entval", {120, 56, 97, 19}, AlignRight)
            //: Spoken name of the entry (its caption without the colon).
            .said(QT_TRANSLATE_NOOP("chromohm::ValueToColorsPage", "Enter Required Value in Ohms"))
            .captioned_by("vtoc_lblvalue"),
        label("vtoc_lblohm", {216, 48, 33, 33}, kOhm, Decorative, FontKind::OhmSign),
        label("vtoc_lblhms", {240, 64, 25, 17},
              //: Written right after a large ohm sign, so that the two read as the unit's name
              //: ("Ω" + "hms"); 25 px wide, not read aloud.
              QT_TRANSLATE_NOOP("chromohm::ValueToColorsPage", "hms"), Decorative),
        // A label's accessible name is its text, which is what a reader reads out
        // as it changes: these keep their text as name and say what they are in
        // the description.
        //: Spoken description of the label showing the abbreviated value.
        label("vtoc_abbrev", kAbbrevRect, "", AlignRight | Sunken)
            .said("", QT_TRANSLATE_NOOP("chromohm::ValueToColorsPage", "Abbreviated value")),
        // What the entry was read as, and what of it was not read.
        label("vtoc_reading", kReadingRect, "", WordWrap | Transparent | Hidden)
            //: Spoken description of the line that says what the entry was read as.
            .said("",
                  QT_TRANSLATE_NOOP("chromohm::ValueToColorsPage", "What the entry was read as")),
        label("vtoc_lbltol", {280, 40, 113, 17},
              //: Caption above the tolerance picker: one line, 113 px wide (at most 160 px).
              QT_TRANSLATE_NOOP("chromohm::ValueToColorsPage", "Choose Tolerance %")),
        picker("vtoc_toldbox", {280, 56, 105, 21}, "")
            .said(
                QT_TRANSLATE_NOOP("chromohm::ValueToColorsPage", "Choose Tolerance %"),
                //: Spoken description of the tolerance picker.
                QT_TRANSLATE_NOOP("chromohm::ValueToColorsPage", "Colour of both tolerance bands"))
            .captioned_by("vtoc_lbltol"),
        label("ssss1", {392, 96, 49, 17}, "_", Hidden)
            .said("",
                  //: Spoken descriptions of the hidden labels with the digits read.
                  QT_TRANSLATE_NOOP("chromohm::ValueToColorsPage", "First digit read")),
        label("ssss2", {392, 112, 57, 17}, "_", Hidden)
            .said("", QT_TRANSLATE_NOOP("chromohm::ValueToColorsPage", "Second digit read")),
        label("ssss3", {392, 128, 57, 17}, "_", Hidden)
            .said("", QT_TRANSLATE_NOOP("chromohm::ValueToColorsPage", "Third digit read")),

        // Legend swatches in palette order, the metals named across theirs.
        swatch("Shape11", {24, 328, 25, 57}, 0),
        swatch("Shape12", {48, 328, 25, 57}, 1),
        swatch("Shape13", {72, 328, 25, 57}, 2),
        swatch("Shape14", {96, 328, 25, 57}, 3),
        swatch("Shape15", {120, 328, 25, 57}, 4),
        swatch("Shape21", {144, 328, 25, 57}, 5),
        swatch("Shape22", {168, 328, 25, 57}, 6),
        swatch("Shape23", {192, 328, 25, 57}, 7),
        swatch("Shape24", {216, 328, 25, 57}, 8),
        swatch("Shape25", {240, 328, 25, 57}, 9),
        swatch("Shape27", {264, 328, 25, 57}, bands::kGold),
        swatch("Shape28", {288, 328, 25, 57}, bands::kSilver),
        label("vtoc_lblgold", {264, 336, 33, 17},
              //: Colour name written across the gold swatch (24 px) and the next: about 30 px.
              QT_TRANSLATE_NOOP("chromohm::ValueToColorsPage", "Gold"), Transparent),
        label("vtoc_lblsilver", {296, 360, 33, 17},
              //: Colour name written across the silver swatch and beyond: about 40 px.
              QT_TRANSLATE_NOOP("chromohm::ValueToColorsPage", "Silver"), Transparent),

        button("cmdExit2", {368, 328, 81, 41},
               //: The button that ends the program: 81 px wide.
               QT_TRANSLATE_NOOP("chromohm::ValueToColorsPage", "Exit")),
    };
    return rows;
}

ValueToColorsPage::ValueToColorsPage(Model& model, const BandColours& band_colours, QWidget* parent)
    : TabPage(parent), model_(model), band_colours_(band_colours) {
    setObjectName("ValueToColors");
    build_controls(table(), this, staticMetaObject.className());

    entry_ = control<QLineEdit>(this, "VtoC_entval");
    abbreviated_label_ = control<QLabel>(this, "vtoc_abbrev");
    reading_label_ = control<QLabel>(this, "vtoc_reading");
    tolerance_picker_ = control<QComboBox>(this, "vtoc_toldbox");
    digit_labels_ = {control<QLabel>(this, "ssss1"), control<QLabel>(this, "ssss2"),
                     control<QLabel>(this, "ssss3")};
    digit_labels_switch_ = control<ClickLabel>(this, "Label45");
    exit_button_ = control<QPushButton>(this, "cmdExit2");
    drawings_ = {control<ResistorDrawing>(this, "vtoc_resistor4"),
                 control<ResistorDrawing>(this, "vtoc_resistor5")};

    // The entry takes text of any length; the refresh decides what is too long.
    entry_->setMaxLength(std::numeric_limits<int>::max());
    entry_->setText(qstr(model_.entry()));
    fill_picker(tolerance_picker_, bands::percent_named_tolerance_items());

    // Typing goes straight to the model, which refreshes on Vtoc_tmr's tick.
    connect(entry_, &QLineEdit::textChanged, &model_, &Model::set_entry_text);
    // activated: the user chose an item from the list, by mouse or keys.
    connect(tolerance_picker_, &QComboBox::activated, this, &ValueToColorsPage::tolerance_picked);
    connect(digit_labels_switch_, &ClickLabel::clicked, this,
            &ValueToColorsPage::digit_labels_switch_clicked);
    connect(exit_button_, &QPushButton::clicked, this, &ValueToColorsPage::exit_requested);
    // The abbreviated value copies the value read, each drawing its own code.
    offer_copy(abbreviated_label_, [this] { return entry_value_copy(model_); });
    for (int d = 0; d < Model::kDrawings; ++d)
        offer_copy_on_picture(drawings_[std::size_t(d)],
                              [this, d] { return drawing_copy(model_, d); });
    connect(&model_, &Model::changed, this, &ValueToColorsPage::paint);
    connect(&model_, &Model::refreshed, this, &ValueToColorsPage::refreshed);
    paint();
}

void ValueToColorsPage::set_tab_order_from(QWidget* strip) {
    chain_tab_order({strip, exit_button_, entry_, tolerance_picker_});
}

QString ValueToColorsPage::entry_read() const {
    return qstr(model_.entry_read());
}

void ValueToColorsPage::paint_band(ResistorDrawing* drawing, int band, BandShown shown) {
    // A band never painted keeps its placeholder colour.
    if (shown)
        drawing->show_band(drawing->bands()[std::size_t(band)], shown,
                           band_fill(band_colours_, *shown));
}

void ValueToColorsPage::paint_tolerance() {
    if (const auto item = model_.tolerance_item()) {
        const bands::ToleranceItem& tolerance =
            bands::percent_named_tolerance_items()[std::size_t(*item)];
        for (ResistorDrawing* drawing : drawings_)
            drawing->show_band(drawing->bands().back(), model_.tolerance(), fixed(tolerance.band));
    }
}

void ValueToColorsPage::paint() {
    // 1. The labels of the digits read, shown or hidden.
    const auto& read = model_.digits_read();
    for (std::size_t i = 0; i < digit_labels_.size(); ++i) {
        digit_labels_[i]->setVisible(model_.digit_labels_shown());
        if (read[i]) // a digit band's palette index is its digit
            set_text_if_changed(digit_labels_[i], QString::number(*read[i]));
    }
    // 2. The bands of every drawing; a negative value has no code, and the
    // drawings show none.
    for (ResistorDrawing* drawing : drawings_)
        for (ResistorPart* band : drawing->bands())
            drawing->set_band_visible(band, !model_.negative());
    for (std::size_t d = 0; d < drawings_.size(); ++d) {
        const Model::Drawing& code = model_.drawing(int(d));
        for (std::size_t i = 0; i < code.digits.size(); ++i)
            paint_band(drawings_[d], int(i), code.digits[i]);
        paint_band(drawings_[d], int(code.digits.size()), code.multiplier);
    }
    paint_tolerance();
    paint_abbreviated();
    paint_reading();
}

void ValueToColorsPage::paint_reading() {
    const QString line =
        entry_reading_text(model_.entry_read(), model_.entry_value(), model_.below_smallest_code());
    set_line_text(reading_label_, line);
    // Said with the entry too, when it has the focus.
    entry_->setAccessibleDescription(line);
}

void ValueToColorsPage::paint_abbreviated() {
    // A long text widens the label from its own place, so a shorter one later
    // takes back the narrow box.
    const std::optional<float> value = model_.value();
    const QString abbreviated =
        value ? value_in_ohms_text(bands::abbreviated_single(*value)) : QString();
    if (abbreviated_label_->text() != abbreviated) {
        abbreviated_label_->setGeometry(kAbbrevRect);
        set_text_if_changed(abbreviated_label_, abbreviated);
    }
}

void ValueToColorsPage::refreshed() {
    if (!model_.too_long()) {
        paint();
        return;
    }
    // Too long: the digit bands show what was read, the multiplier bands keep
    // what they showed, and the warning comes before the entry reads "1".
    for (std::size_t d = 0; d < drawings_.size(); ++d) {
        const Model::Drawing& code = model_.drawing(int(d));
        for (std::size_t i = 0; i < code.digits.size(); ++i)
            paint_band(drawings_[d], int(i), code.digits[i]);
    }
    if (!warn_too_long())
        return; // the window went while the warning was open
    entry_->setText("1");
    paint();
}

bool ValueToColorsPage::warn_too_long() {
    // The warning waits in an event loop of its own; a refresh that comes
    // meanwhile does nothing, so each entry brings one warning.
    model_.set_held(true);
    const QPointer<ValueToColorsPage> self(this);
    // A child of the page, so it goes with the window whatever happens while open.
    const QPointer<QMessageBox> box = new QMessageBox(QMessageBox::Information, tr(kWarningTitle),
                                                      tr(kWarningText), QMessageBox::Ok, this);
    // Selectable text is laid out as paragraphs, and a lone carriage return ends
    // one; text that is only painted would show it as a blank, on one line.
    box->setTextInteractionFlags(Qt::TextSelectableByMouse);
    box->exec();
    if (!self)
        return false;
    delete box;
    model_.set_held(false);
    return true;
}

// An item's position in the picker is its place in bands' list.
void ValueToColorsPage::tolerance_picked() {
    if (const int index = tolerance_picker_->currentIndex(); index >= 0)
        model_.pick_tolerance(index);
}

void ValueToColorsPage::digit_labels_switch_clicked() {
    model_.show_digit_labels(!model_.digit_labels_shown());
}

} // namespace chromohm
