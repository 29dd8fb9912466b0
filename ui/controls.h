// The controls of the pages, described as data.
//
// Each page of the tab control is one table of ControlRow entries: a name (the
// control's objectName), a kind, a place in the page's pixels, a text, a colour
// and a font. build_controls() walks the table once, in order, and creates a
// sibling widget for every row. Later rows lie above earlier ones, so a table
// lists its drawn shapes and labels bottom to top; inputs, buttons and check
// boxes are raised above everything drawn once the whole table is built.
//
// A row also says what a screen reader hears: its accessible name and
// description, the label that captions it, and for a legend swatch its role; the
// factory gives the control all of it as it builds it, so a control and what it
// says are written side by side.
//
// Texts are UTF-8 and English. A table's texts are marked for translation with
// QT_TRANSLATE_NOOP in one context per table (the class that builds it, as tr()
// there uses); the factory, given that context, shows each text, accessible name
// and description and band title in the program's language. Texts that are not
// words (digits, "-", the ohm sign) are left unmarked and show as they are.
//
// Colours are either fixed RGB values or roles of the desktop's
// colour scheme, resolved from the application palette when painted, so a dark
// scheme still reads.
#pragma once

#include "bands/palette.h"
#include "texts/utf8.h"

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QLine>
#include <QRect>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>

class QComboBox;

namespace chromohm {

// A colour of the desktop scheme, by role, or a fixed RGB value.
struct Paint {
    enum class Role : std::uint8_t {
        Unset,          // nothing given: the kind's default
        Fixed,          // rgb
        ButtonFace,     // QPalette::Button
        WindowText,     // QPalette::WindowText
        InactiveBorder, // QPalette::Window
    };
    Role role = Role::Unset;
    bands::Rgb rgb{};

    constexpr bool operator==(const Paint&) const = default;
    QColor resolve(const QPalette& palette) const;
};
inline constexpr Paint fixed(bands::Rgb rgb) {
    return {Paint::Role::Fixed, rgb};
}
inline constexpr Paint kButtonFace{Paint::Role::ButtonFace, {}};
inline constexpr Paint kWindowText{Paint::Role::WindowText, {}};
inline constexpr Paint kInactiveBorder{Paint::Role::InactiveBorder, {}};
inline constexpr Paint kBlack = fixed({0, 0, 0});
QColor to_qcolor(bands::Rgb rgb);

enum class Kind : std::uint8_t {
    Label,      // QLabel; opaque button-face background unless Transparent
    ClickLabel, // Label that emits clicked()
    TextBox,    // QLineEdit
    Picker,     // editable QComboBox
    Button,     // QPushButton
    CheckBox,   // CheckBox: wrapped caption with the box on its right
    Rect,       // Shape: filled rectangle with a window-text outline
    RoundRect,  // Shape: filled rounded rectangle with a window-text outline
    Line,       // Shape: straight line
    CellLabel,  // ClickLabel in a fixed-width font, repainted cell by cell
    Picture,    // QLabel showing a picture, centred
    Link,       // LinkLabel
    Resistor,   // ResistorDrawing: a whole drawn resistor (the row's resistor)
};

struct ResistorRow;

// What a drawn rectangle stands for, for its spoken name and tooltip.
enum class BandRole : std::uint8_t {
    None,                   // only drawn
    Digit,                  // a digit band
    Multiplier,             // a multiplier band
    Tolerance,              // a tolerance band
    Legend,                 // a legend swatch: what its palette colour means
    TemperatureCoefficient, // a temperature-coefficient band (the 6-band code)
};

// The fonts the program uses; family fallbacks keep each one's size and look.
enum class FontKind : std::uint8_t {
    Default, // MS Sans Serif 8.25 pt: a plain sans at 11 px
    Heading, // MS Sans Serif 13.5 pt underlined: 18 px
    OhmSign, // a bold sans at 24 pt (32 px) for the capital omega
    Credit,  // Courier New 8.25 pt bold: a fixed-width font at 11 px, bold
    Title,   // a bold sans at 18 px, for a window's title line
};
QFont ui_font(FontKind kind);

// Per-row options.
enum Flag : unsigned {
    None = 0,
    Transparent = 1u << 0,   // label paints no background
    Hidden = 1u << 1,        // not visible at start
    Disabled = 1u << 2,      // disabled at start
    AlignRight = 1u << 3,    // text right-aligned (labels, text boxes)
    AlignCenter = 1u << 4,   // text centred (labels)
    WordWrap = 1u << 5,      // label text wraps
    Sunken = 1u << 6,        // label with a sunken border
    DefaultButton = 1u << 7, // button is the default button
    Decorative = 1u << 8,    // drawn to be seen, left out of the accessibility tree
    Result = 1u << 9         // label showing a result (a ResultLabel): its accessible name
                             // says what it is, and a screen reader reads its text as text
};

struct ControlRow {
    std::string_view name; // objectName
    Kind kind = Kind::Label;
    QRect rect;            // left, top, width, height (not for lines)
    QLine line;            // from, to (lines only)
    int thickness = 1;     // line width in pixels (lines only)
    std::string_view text; // label, button, check box and text box text
    Paint colour;          // shapes: fill (lines: the line); labels: the text colour
    FontKind font = FontKind::Default;
    unsigned flags = None;

    // What a screen reader hears; empty: what the control shows.
    std::string_view accessible_name = {};
    std::string_view accessible_description = {};
    std::string_view caption = {}; // objectName of the label (an earlier row) that captions it
    BandRole band = BandRole::None;
    int palette_index = -1;                // a legend swatch's colour
    const ResistorRow* resistor = nullptr; // a drawn resistor's pieces and bands

    constexpr ControlRow said(std::string_view name, std::string_view description = {}) const {
        ControlRow s = *this;
        s.accessible_name = name;
        s.accessible_description = description;
        return s;
    }
    constexpr ControlRow captioned_by(std::string_view label) const {
        ControlRow s = *this;
        s.caption = label;
        return s;
    }
};

// Table helpers, so that a row reads like the layout it describes.
inline constexpr ControlRow label(std::string_view name, QRect rect, std::string_view text,
                                  unsigned flags = None, FontKind font = FontKind::Default,
                                  Paint colour = {}) {
    return {name, Kind::Label, rect, {}, 1, text, colour, font, flags};
}
inline constexpr ControlRow click_label(std::string_view name, QRect rect, std::string_view text,
                                        unsigned flags = None, FontKind font = FontKind::Default,
                                        Paint colour = {}) {
    return {name, Kind::ClickLabel, rect, {}, 1, text, colour, font, flags};
}
inline constexpr ControlRow cell_label(std::string_view name, QRect rect, unsigned flags,
                                       FontKind font, Paint colour) {
    return {name, Kind::CellLabel, rect, {}, 1, {}, colour, font, flags};
}
inline constexpr ControlRow text_box(std::string_view name, QRect rect, unsigned flags = None) {
    return {name, Kind::TextBox, rect, {}, 1, {}, {}, FontKind::Default, flags};
}
inline constexpr ControlRow picker(std::string_view name, QRect rect, std::string_view text,
                                   unsigned flags = None) {
    return {name, Kind::Picker, rect, {}, 1, text, {}, FontKind::Default, flags};
}
inline constexpr ControlRow button(std::string_view name, QRect rect, std::string_view text,
                                   unsigned flags = None) {
    return {name, Kind::Button, rect, {}, 1, text, {}, FontKind::Default, flags};
}
inline constexpr ControlRow check_box(std::string_view name, QRect rect, std::string_view text,
                                      Paint background) {
    return {name, Kind::CheckBox, rect, {}, 1, text, background, FontKind::Default, None};
}
inline constexpr ControlRow filled_rect(std::string_view name, QRect rect, Paint fill,
                                        unsigned flags = None) {
    return {name, Kind::Rect, rect, {}, 1, {}, fill, FontKind::Default, flags};
}
inline constexpr ControlRow round_rect(std::string_view name, QRect rect, Paint fill) {
    return {name, Kind::RoundRect, rect, {}, 1, {}, fill, FontKind::Default, None};
}
inline constexpr ControlRow line(std::string_view name, QLine from_to, Paint colour = kWindowText,
                                 int thickness = 1, unsigned flags = None) {
    return {name, Kind::Line, {}, from_to, thickness, {}, colour, FontKind::Default, flags};
}

// A legend swatch in its palette colour.
inline ControlRow swatch(std::string_view name, QRect rect, int palette_index) {
    ControlRow s{name,
                 Kind::Rect,
                 rect,
                 {},
                 1,
                 {},
                 fixed(bands::palette_colour(palette_index)),
                 FontKind::Default,
                 None};
    s.band = BandRole::Legend;
    s.palette_index = palette_index;
    return s;
}
inline constexpr ControlRow picture(std::string_view name, QRect rect) {
    return {name, Kind::Picture, rect, {}, 1, {}, {}, FontKind::Default, None};
}
inline constexpr ControlRow link(std::string_view name, QRect rect) {
    return {name, Kind::Link, rect, {}, 1, {}, {}, FontKind::Default, None};
}
// A drawn resistor (resistor_drawing.h); its pieces keep their own names.
inline constexpr ControlRow resistor(std::string_view name, const ResistorRow& drawing) {
    ControlRow r{name, Kind::Resistor, {}, {}, 1, {}, {}, FontKind::Default, None};
    r.resistor = &drawing;
    return r;
}

// Left out of the accessibility tree: a shape without a spoken name, or a row
// marked Decorative.
bool is_decorative(const QWidget* widget);

// A table text in the program's language: its translation in context, the text
// itself where there is none (or no context); empty stays empty.
QString table_text(const char* context, std::string_view text);

// Creates one widget for the row, as a child of parent, and returns it, its
// texts translated in context (none: as written).
QWidget* make_control(const ControlRow& row, QWidget* parent, const char* context = nullptr);

// Creates every row of the table in order, then raises inputs, buttons and
// check boxes above the drawn shapes and labels, and makes each captioning label
// the buddy of the control it captions. The texts are translated in context,
// the translation context the table's texts are marked in.
void build_controls(std::span<const ControlRow> table, QWidget* parent, const char* context);

// The child of parent named name, of type T; never null for a name in the
// parent's table (aborts otherwise: a table and its code disagree).
template <class T> T* control(const QWidget* parent, std::string_view name) {
    T* w = parent->findChild<T*>(qstr(name), Qt::FindDirectChildrenOnly);
    if (!w)
        qFatal("no control %.*s", int(name.size()), name.data());
    return w;
}

// A label that reports a click of the left mouse button.
class ClickLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// A label showing a result (a row with the Result flag). Its own class, so the
// accessibility layer knows it whenever it is first asked about it.
class ResultLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
};

// A one-line label in a fixed-width font whose text changes a few characters at
// a time (the credit line and its highlight): set_cells() repaints only the
// character cells that differ, not the whole label, and a repaint draws only
// the characters of the cells it covers.
//
// Each character is drawn as its glyph, looked up once: a tick of the sweep
// lays out and shapes no text. A label whose box shows only its parent's
// background may paint that background itself (paint_parent_background), so
// that a repaint of its cells does not repaint the parent beneath them too.
class CellLabel : public ClickLabel {
    Q_OBJECT
public:
    explicit CellLabel(QWidget* parent = nullptr);
    ~CellLabel() override;
    void set_cells(const QString& text);
    void paint_parent_background();

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    struct Glyphs;
    const Glyphs& glyphs();
    std::unique_ptr<Glyphs> glyphs_; // of the current font; made at the first paint
};

// Appends the items to a picker, each shown in the program's language
// (bands_text) with its English text as item data, and leaves no item chosen,
// its field showing the text it showed before (appending to an empty combo box
// would choose the first item).
void fill_picker(QComboBox* picker, std::span<const std::string_view> items);
void fill_picker(QComboBox* picker, std::span<const bands::ToleranceItem> items);

// The item that text typed into a picker's field names, or -1 for none. Case, blanks
// and a leading "±" aside, the text is the whole of an item, one of its parts
// around " - " or one of its words ("2", "red", "±1 % F", "f"), in the program's
// language or in English; failing that, the start of one (the first in the list):
// "2 - R", "gre", "e1". The field's Enter picks that item as a click on it would
// (activated), and refuses any other text, showing the pick again.
int typed_item(const QComboBox* picker, const QString& typed);

// Chains the keyboard order through the widgets, in the order given.
void chain_tab_order(std::initializer_list<QWidget*> order);

// Writes text into a label only when it differs, so an unchanged refresh
// repaints nothing.
void set_text_if_changed(QLabel* label, const QString& text);

// Writes text into a label that shows only while it has something to say: empty,
// it is hidden (nothing unnamed for a screen reader to land on).
void set_line_text(QLabel* label, const QString& text);

// Widens a one-line label whose text is wider than the label, on the side its
// text is aligned away from.
void fit_text_width(QLabel* label);

} // namespace chromohm
