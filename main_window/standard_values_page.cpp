#include "main_window/standard_values_page.h"

#include "bands/palette.h"
#include "bands/standard_values.h"
#include "main_window/accessibility.h"
#include "main_window/copy_texts.h"
#include "texts/result_texts.h"
#include "ui/resistor_drawing.h"

#include <QByteArray>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <limits>
#include <string>
#include <vector>

namespace chromohm {

namespace {

constexpr Paint kBody = ResistorDrawing::kBody;
constexpr Paint kUnpainted = ResistorDrawing::kEndCap;

// The drawn 6-band code; the heading above it holds the end caps' tops.
constexpr BandRow kBands[] = {
    //: A band's spoken name starts with its title: "6-band, band 1: Yellow, 4".
    {"stdv_6b1", QT_TRANSLATE_NOOP("chromohm::StandardValuesPage", "6-band, band 1"),
     BandRole::Digit, kUnpainted},
    {"stdv_6b2", QT_TRANSLATE_NOOP("chromohm::StandardValuesPage", "6-band, band 2"),
     BandRole::Digit, kUnpainted},
    {"stdv_6b3", QT_TRANSLATE_NOOP("chromohm::StandardValuesPage", "6-band, band 3"),
     BandRole::Digit, kUnpainted},
    {"stdv_6b4", QT_TRANSLATE_NOOP("chromohm::StandardValuesPage", "6-band, multiplier"),
     BandRole::Multiplier, kUnpainted},
    {"stdv_6b5", QT_TRANSLATE_NOOP("chromohm::StandardValuesPage", "6-band, tolerance"),
     BandRole::Tolerance, kBody},
    {"stdv_6b6",
     QT_TRANSLATE_NOOP("chromohm::StandardValuesPage", "6-band, temperature coefficient"),
     BandRole::TemperatureCoefficient, kUnpainted},
};
constexpr ResistorRow kResistor{
    {64, 304, 225, 49}, 41,    57, "stdv_body", "stdv_leadleft", "stdv_leadright", "stdv_capleft",
    "stdv_capright",    kBands};

std::string utf8(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    return std::string(bytes.constData(), std::size_t(bytes.size()));
}

} // namespace

std::span<const ControlRow> StandardValuesPage::table() {
    static const ControlRow rows[] = {
        // Accent line under the third tab's caption.
        line("stdv_lnaccent", {320, 24, 480, 24}, kWindowText, 3),

        // What the user types and picks, each under its caption.
        label("stdv_lblvalue", {16, 32, 105, 17},
              //: Caption above the value entry: one line of 105 px; also its spoken name.
              QT_TRANSLATE_NOOP("chromohm::StandardValuesPage", "Value in ohms")),
        label("stdv_lblseries", {136, 32, 57, 17},
              //: Caption above the E-series picker: one line, 57 px wide (72 px to the next).
              QT_TRANSLATE_NOOP("chromohm::StandardValuesPage", "Series")),
        label("stdv_lbltol", {208, 32, 121, 17},
              //: Caption above the tolerance picker: one line, 121 px wide (136 px to the next);
              //: also its spoken name.
              QT_TRANSLATE_NOOP("chromohm::StandardValuesPage", "Tolerance")),
        label("stdv_lbltc", {344, 32, 121, 17},
              //: Caption above the temperature-coefficient picker: one line of 121 px (at most 136
              //: px); also its spoken name.
              QT_TRANSLATE_NOOP("chromohm::StandardValuesPage", "Temperature coefficient")),
        text_box("stdv_value", {16, 48, 105, 19}, AlignRight)
            .said(QT_TRANSLATE_NOOP("chromohm::StandardValuesPage", "Value in ohms"))
            .captioned_by("stdv_lblvalue"),
        picker("stdv_series", {136, 48, 57, 21}, "")
            .said(QT_TRANSLATE_NOOP("chromohm::StandardValuesPage", "Series"),
                  //: Spoken description of the E-series picker.
                  QT_TRANSLATE_NOOP("chromohm::StandardValuesPage",
                                    "E series the value is looked up in"))
            .captioned_by("stdv_lblseries"),
        picker("stdv_tolerance", {208, 48, 121, 21}, "")
            .said(QT_TRANSLATE_NOOP("chromohm::StandardValuesPage", "Tolerance"),
                  //: Spoken description of the tolerance picker.
                  QT_TRANSLATE_NOOP("chromohm::StandardValuesPage",
                                    "Tolerance of the range and colour of the tolerance band"))
            .captioned_by("stdv_lbltol"),
        picker("stdv_tc", {344, 48, 121, 21}, "")
            .said(QT_TRANSLATE_NOOP("chromohm::StandardValuesPage", "Temperature coefficient"),
                  //: Spoken description of the temperature-coefficient picker.
                  QT_TRANSLATE_NOOP("chromohm::StandardValuesPage",
                                    "Colour of the temperature-coefficient band"))
            .captioned_by("stdv_lbltc"),

        // Results, each right of its caption. A result's name says what it is
        // and its text is what it shows, so a screen reader leaves the captions
        // out rather than hear each name twice.
        label(
            "stdv_lblmembership", {16, 80, 105, 17},
            //: Caption left of a result: one line of 105 px at most; also the result's spoken name.
            QT_TRANSLATE_NOOP("chromohm::StandardValuesPage", "Series membership"), Decorative),
        label("stdv_membership", {128, 80, 337, 17}, "", Sunken | Result)
            .said(QT_TRANSLATE_NOOP("chromohm::StandardValuesPage", "Series membership")),
        label(
            "stdv_lblnearest", {16, 98, 105, 17},
            //: Caption left of a result: one line of 105 px at most; also the result's spoken name.
            QT_TRANSLATE_NOOP("chromohm::StandardValuesPage", "Nearest values"), Decorative),
        label("stdv_nearest", {128, 98, 337, 17}, "", Sunken | Result)
            .said(QT_TRANSLATE_NOOP("chromohm::StandardValuesPage", "Nearest values")),
        label(
            "stdv_lblrange", {16, 116, 105, 17},
            //: Caption left of a result: one line of 105 px at most; also the result's spoken name.
            QT_TRANSLATE_NOOP("chromohm::StandardValuesPage", "Tolerance range"), Decorative),
        label("stdv_range", {128, 116, 337, 17}, "", Sunken | Result)
            .said(QT_TRANSLATE_NOOP("chromohm::StandardValuesPage", "Tolerance range")),
        label(
            "stdv_lblmarkings", {16, 134, 105, 17},
            //: Caption left of a result: one line of 105 px at most; also the result's spoken name.
            QT_TRANSLATE_NOOP("chromohm::StandardValuesPage", "SMD markings"), Decorative),
        label("stdv_markings", {128, 134, 337, 17}, "", Sunken | Result)
            .said(QT_TRANSLATE_NOOP("chromohm::StandardValuesPage", "SMD markings")),
        label(
            "stdv_lblbackwards", {16, 152, 105, 17},
            //: Caption left of a result: one line of 105 px at most; also the result's spoken name.
            QT_TRANSLATE_NOOP("chromohm::StandardValuesPage", "Read backwards"), Decorative),
        label("stdv_backwards", {128, 152, 337, 57}, "", WordWrap | Sunken | Result)
            .said(QT_TRANSLATE_NOOP("chromohm::StandardValuesPage", "Read backwards")),
        label(
            "stdv_lblmarking", {16, 220, 105, 17},
            //: Caption left of the marking entry: one line of 105 px at most; also its spoken name.
            QT_TRANSLATE_NOOP("chromohm::StandardValuesPage", "SMD marking")),
        text_box("stdv_marking", {128, 218, 65, 19})
            .said(QT_TRANSLATE_NOOP("chromohm::StandardValuesPage", "SMD marking"))
            .captioned_by("stdv_lblmarking"),
        label("stdv_smdvalue", {200, 220, 265, 17}, "", Sunken | Result)
            .said(
                //: Spoken name of the value the typed marking stands for.
                QT_TRANSLATE_NOOP("chromohm::StandardValuesPage", "SMD value")),

        // What the value entry was read as, and what of it was not read: under the
        // marking, above the heading.
        label("stdv_reading", {16, 241, 449, 17}, "", Transparent | Hidden)
            //: Spoken description of the line that says what the value entry was read as.
            .said("", QT_TRANSLATE_NOOP("chromohm::StandardValuesPage",
                                        "What the value entry was read as")),

        // Heading; the end caps' tops lie on its lower edge.
        label("stdv_lbl6band", {56, 264, 241, 33},
              //: Heading above the drawing, in an 18 px font: one line of 241 px.
              QT_TRANSLATE_NOOP("chromohm::StandardValuesPage", "6 Band Resistor Code"),
              AlignCenter, FontKind::Heading),

        // The drawn resistor.
        resistor("stdv_resistor", kResistor),

        button("stdv_exit", {368, 328, 81, 41},
               //: The button that ends the program: 81 px wide.
               QT_TRANSLATE_NOOP("chromohm::StandardValuesPage", "Exit")),
    };
    return rows;
}

StandardValuesPage::StandardValuesPage(Model& model, const BandColours& band_colours,
                                       QWidget* parent)
    : TabPage(parent), model_(model), band_colours_(band_colours) {
    setObjectName("StandardValues");
    build_controls(table(), this, staticMetaObject.className());

    entry_ = control<QLineEdit>(this, "stdv_value");
    series_picker_ = control<QComboBox>(this, "stdv_series");
    tolerance_picker_ = control<QComboBox>(this, "stdv_tolerance");
    tc_picker_ = control<QComboBox>(this, "stdv_tc");
    marking_ = control<QLineEdit>(this, "stdv_marking");
    exit_button_ = control<QPushButton>(this, "stdv_exit");
    membership_ = control<QLabel>(this, "stdv_membership");
    nearest_ = control<QLabel>(this, "stdv_nearest");
    range_ = control<QLabel>(this, "stdv_range");
    markings_ = control<QLabel>(this, "stdv_markings");
    smd_value_ = control<QLabel>(this, "stdv_smdvalue");
    backwards_ = control<QLabel>(this, "stdv_backwards");
    reading_ = control<QLabel>(this, "stdv_reading");
    drawing_ = control<ResistorDrawing>(this, "stdv_resistor");
    digit_bands_ = {drawing_->band("stdv_6b1"), drawing_->band("stdv_6b2"),
                    drawing_->band("stdv_6b3")};
    multiplier_band_ = drawing_->band("stdv_6b4");
    tolerance_band_ = drawing_->band("stdv_6b5");
    tc_band_ = drawing_->band("stdv_6b6");

    fill_picker(series_picker_, bands::series_items());
    std::vector<std::string_view> texts;
    for (const bands::ToleranceItem& item : bands::lettered_tolerance_items())
        texts.push_back(item.text);
    fill_picker(tolerance_picker_, texts);
    texts.clear();
    for (const bands::TemperatureCoefficientItem& item : bands::temperature_coefficient_items())
        texts.push_back(item.text);
    fill_picker(tc_picker_, texts);
    series_picker_->setCurrentIndex(model_.series_item());
    tolerance_picker_->setCurrentIndex(model_.tolerance_item());
    tc_picker_->setCurrentIndex(model_.temperature_coefficient_item());

    // Text of any length; the arithmetic reads whatever it is given.
    entry_->setMaxLength(std::numeric_limits<int>::max());
    marking_->setMaxLength(std::numeric_limits<int>::max());
    entry_->setText(qstr(model_.entry()));
    marking_->setText(qstr(model_.marking()));

    connect(entry_, &QLineEdit::textChanged, this, &StandardValuesPage::entry_changed);
    connect(marking_, &QLineEdit::textChanged, this, &StandardValuesPage::marking_changed);
    // activated: the user chose an item from the list, by mouse or keys.
    connect(series_picker_, &QComboBox::activated, this, &StandardValuesPage::series_picked);
    connect(tolerance_picker_, &QComboBox::activated, this, &StandardValuesPage::tolerance_picked);
    connect(tc_picker_, &QComboBox::activated, this,
            &StandardValuesPage::temperature_coefficient_picked);
    connect(exit_button_, &QPushButton::clicked, this, &StandardValuesPage::exit_requested);
    // Each result copies its line, the value and the 6-band code; the drawing the
    // value and the code.
    for (QLabel* result : {membership_, nearest_, range_, markings_, smd_value_, backwards_})
        offer_copy(result, [this, result] { return standard_values_copy(model_, result->text()); });
    offer_copy_on_picture(drawing_, [this] { return standard_values_copy(model_); });
    connect(&model_, &Model::changed, this, &StandardValuesPage::paint);
    connect(&model_, &Model::refreshed, this, &StandardValuesPage::paint);
    paint();
}

void StandardValuesPage::set_tab_order_from(QWidget* strip) {
    chain_tab_order(
        {strip, entry_, series_picker_, tolerance_picker_, tc_picker_, marking_, exit_button_});
}

void StandardValuesPage::entry_changed() {
    model_.set_entry(utf8(entry_->text()));
}

void StandardValuesPage::marking_changed() {
    model_.set_marking(utf8(marking_->text()));
}

// An item's position in its picker is its place in bands' list.
void StandardValuesPage::series_picked() {
    if (const int index = series_picker_->currentIndex(); index >= 0)
        model_.pick_series(index);
}

void StandardValuesPage::tolerance_picked() {
    if (const int index = tolerance_picker_->currentIndex(); index >= 0)
        model_.pick_tolerance(index);
}

void StandardValuesPage::temperature_coefficient_picked() {
    if (const int index = tc_picker_->currentIndex(); index >= 0)
        model_.pick_temperature_coefficient(index);
}

void StandardValuesPage::paint_chosen_bands() {
    const bands::ToleranceItem& tolerance =
        bands::lettered_tolerance_items()[std::size_t(model_.tolerance_item())];
    drawing_->show_band(
        tolerance_band_, tolerance.colour,
        tolerance.colour == bands::kNoBand ? kBody : band_fill(band_colours_, tolerance.colour));
    const int tc =
        bands::temperature_coefficient_items()[std::size_t(model_.temperature_coefficient_item())]
            .band;
    drawing_->show_band(tc_band_, tc, band_fill(band_colours_, tc));
}

void StandardValuesPage::paint() {
    const bands::StandardValuesAnswer& a = model_.answer();
    // A value taken from another page.
    if (entry_->text() != qstr(model_.entry()))
        entry_->setText(qstr(model_.entry()));

    const ShownAnswer shown = shown_answer(a);
    set_result_text(membership_, shown.membership);
    set_result_text(nearest_, shown.nearest);
    set_result_text(range_, shown.range);
    set_result_text(markings_, shown.markings);
    set_result_text(smd_value_, shown.smd_value);
    set_result_text(backwards_, shown.backwards);
    paint_reading();

    // The digits and multiplier of the 6-band code, unpainted where there is none.
    for (std::size_t i = 0; i < digit_bands_.size(); ++i) {
        if (a.six_band)
            drawing_->show_band(digit_bands_[i], a.six_band->digits[i],
                                band_fill(band_colours_, a.six_band->digits[i]));
        else
            drawing_->show_band(digit_bands_[i], std::nullopt, kUnpainted);
    }
    if (a.six_band)
        drawing_->show_band(multiplier_band_, a.six_band->multiplier,
                            band_fill(band_colours_, a.six_band->multiplier));
    else
        drawing_->show_band(multiplier_band_, std::nullopt, kUnpainted);
    paint_chosen_bands();
}

void StandardValuesPage::paint_reading() {
    const QString line = entry_reading_text(model_.entry_read(), model_.entry_value());
    // Said with the entry too, when it has the focus.
    entry_->setAccessibleDescription(line);
    //: The line under the marking that says what the value entry was read as: %1 the
    //: entry's caption ("Value in ohms"), %2 what it was read as ("read as 4.7 kΩ").
    set_line_text(reading_,
                  line.isEmpty() ? QString() : tr("%1: %2").arg(tr("Value in ohms"), line));
}

} // namespace chromohm
