#include "ui/controls.h"

#include "bands/contrast.h"
#include "texts/band_texts.h"
#include "ui/check_box.h"
#include "ui/layout_font.h"
#include "ui/link_label.h"
#include "ui/readable_colour.h"
#include "ui/resistor_drawing.h"
#include "ui/shape.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QCoreApplication>
#include <QGlyphRun>
#include <QHash>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPalette>
#include <QProxyStyle>
#include <QPushButton>
#include <QRawFont>
#include <QRegion>
#include <QResizeEvent>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyleOptionComplex>
#include <algorithm>
#include <optional>
#include <vector>

namespace chromohm {

namespace {

QPalette::ColorRole palette_role(Paint::Role role) {
    switch (role) {
    case Paint::Role::WindowText:
        return QPalette::WindowText;
    case Paint::Role::InactiveBorder:
        return QPalette::Window;
    default:
        return QPalette::Button;
    }
}

Qt::Alignment text_alignment(unsigned flags) {
    if (flags & AlignCenter)
        return Qt::AlignHCenter | Qt::AlignVCenter;
    if (flags & AlignRight)
        return Qt::AlignRight | Qt::AlignVCenter;
    return Qt::AlignLeft | Qt::AlignVCenter;
}

// Pixels between a result's frame and the start of its text.
constexpr int kResultMargin = 2;

constexpr const char* kUnpickedTextProperty = "chromohm_unpicked_text";

// The text field of a picker. Enter picks the item the typed text names
// (typed_item) as a click on it would, or refuses the text; leaving the field
// refuses it too. The combo box's own matching on Enter and on leaving is kept
// quiet: it would choose an item by its whole text alone.
class PickerEdit : public QLineEdit {
public:
    explicit PickerEdit(QWidget* parent) : QLineEdit(parent) {
        connect(this, &QLineEdit::textChanged, this, &PickerEdit::fit_text);
    }

    // The narrowest the text is set, in per cent of its width, for an item that
    // would not fit the field otherwise.
    static constexpr int kNarrowestStretch = 85;

protected:
    void resizeEvent(QResizeEvent* event) override {
        QLineEdit::resizeEvent(event);
        fit_text();
    }
    void changeEvent(QEvent* event) override {
        QLineEdit::changeEvent(event);
        if (event->type() == QEvent::FontChange && !fitting_) {
            base_stretch_.reset(); // a font of its own: narrowed from its width
            fit_text();
        }
    }

    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            // Taken here: the combo box would hand it back to the field, and its
            // own matching would choose by the whole text.
            if (!event->isAutoRepeat())
                pick_typed();
            event->accept();
            return;
        }
        QLineEdit::keyPressEvent(event);
    }
    void focusOutEvent(QFocusEvent* event) override {
        show_pick();
        const QSignalBlocker quiet(this);
        QLineEdit::focusOutEvent(event);
    }

private:
    QComboBox* picker() const { return qobject_cast<QComboBox*>(parentWidget()); }

    // A text wider than the field is set a little narrower, as far as
    // kNarrowestStretch of the font's own width, rather than scrolled or cut: every
    // part of an item shows.
    void fit_text() {
        if (!base_stretch_)
            base_stretch_ = font().stretch();
        // A font that is narrowed already (a stand-in face) stays as narrow as it is.
        const int base = *base_stretch_ > 0 ? *base_stretch_ : int(QFont::Unstretched);
        QFont narrowed = font();
        narrowed.setStretch(*base_stretch_);
        // The text starts a pixel in from the field's left edge and keeps one
        // pixel off its right edge, where the arrow's frame is.
        const int room = width() - 3;
        const int needed = QFontMetrics(narrowed).boundingRect(text()).width();
        if (needed > room && needed > 0)
            narrowed.setStretch(base * std::max(kNarrowestStretch, 100 * room / needed) / 100);
        if (narrowed.stretch() == font().stretch())
            return;
        fitting_ = true;
        setFont(narrowed);
        fitting_ = false;
    }
    bool fitting_ = false;
    std::optional<int> base_stretch_; // the stretch of the font the field was given

    void pick_typed() {
        QComboBox* combo = picker();
        if (!combo)
            return;
        const int index = typed_item(combo, text());
        if (index < 0) {
            show_pick();
            selectAll();
            return;
        }
        combo->setCurrentIndex(index);
        show_pick();
        emit combo->activated(index);
        emit combo->textActivated(combo->itemText(index));
    }

    // The field shows what is picked again: the item's text, or the text it had
    // before any pick.
    void show_pick() {
        const QComboBox* combo = picker();
        if (!combo)
            return;
        const int index = combo->currentIndex();
        const QString shown =
            index >= 0 ? combo->itemText(index) : combo->property(kUnpickedTextProperty).toString();
        if (text() != shown)
            setText(shown);
    }
};

// An item text without blanks, "±" or case: "±0.5 % D" is "0.5%d", "Weiß" "weiss".
QString plain_form(QString text) {
    text.remove(QChar(u'±'));
    text.removeIf([](QChar c) { return c.isSpace(); });
    // Qt folds case letter by letter, so "ß" stays as it is; written in capitals it is "SS".
    return text.toCaseFolded().replace(QChar(u'ß'), QStringLiteral("ss"));
}

// Every way typed_item takes an item's text: whole, each part around " - ", each
// word.
QStringList forms_of(const QString& text) {
    QStringList forms{plain_form(text)};
    for (const QString& part : text.split(QStringLiteral(" - "), Qt::SkipEmptyParts))
        forms << plain_form(part);
    for (const QString& word : text.split(QChar(u' '), Qt::SkipEmptyParts))
        if (word != QStringLiteral("-"))
            forms << plain_form(word);
    forms.removeAll(QString());
    return forms;
}

// Pickers with a narrow drop-down button, so that the longest item texts
// ("3 - Orange" in 73 pixels, "0.01 - Silver" in 81) show whole in the field
// beside it.
class PickerStyle : public QProxyStyle {
public:
    static constexpr int kArrowWidth = 14;
    using QProxyStyle::QProxyStyle;

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override {
        if (control == CC_ComboBox) {
            const QRect r = option->rect;
            if (part == SC_ComboBoxArrow)
                return {r.right() - kArrowWidth + 1, r.top(), kArrowWidth, r.height()};
            if (part == SC_ComboBoxEditField)
                return {r.left() + 2, r.top() + 2, r.width() - kArrowWidth - 3, r.height() - 4};
        }
        return QProxyStyle::subControlRect(control, option, part, widget);
    }

    // One for every picker, living as long as the application.
    static QStyle* instance() {
        static PickerStyle* style = [] {
            auto* s = new PickerStyle(QApplication::style()->name());
            s->setParent(qApp);
            return s;
        }();
        return style;
    }
};

// Stands in as a picker's completer while its text field is handed to it: a field without
// one would be given a completer over the picker's items (a proxy model and its
// connections), which the picker never uses, since typed text is not completed, and
// removes again. One, shared by every picker, attached to a field only for that hand-over.
QCompleter* stand_in_completer() {
    static QCompleter* completer = new QCompleter(qApp);
    return completer;
}

constexpr const char* kDecorativeProperty = "chromohm_decorative";

bool is_input(Kind kind) {
    return kind == Kind::TextBox || kind == Kind::Picker || kind == Kind::Button ||
           kind == Kind::CheckBox || kind == Kind::Link;
}

void set_up_accessibility(QWidget* w, const ControlRow& row, const char* context) {
    if (row.flags & Decorative)
        w->setProperty(kDecorativeProperty, true);
    if (row.band != BandRole::None)
        return; // a shape's spoken text follows what it shows
    if (!row.accessible_name.empty()) {
        const QString name = table_text(context, row.accessible_name);
        w->setAccessibleName(name);
        // The picker's text field is what has the focus while typing.
        if (auto* picker = qobject_cast<QComboBox*>(w); picker && picker->lineEdit())
            picker->lineEdit()->setAccessibleName(name);
    }
    if (!row.accessible_description.empty())
        w->setAccessibleDescription(table_text(context, row.accessible_description));
}

void set_up_label(QLabel* l, const ControlRow& row, const QString& text) {
    l->setText(text);
    // Label text starts at the top of its box, as the layout tables assume.
    l->setAlignment((text_alignment(row.flags) & Qt::AlignHorizontal_Mask) | Qt::AlignTop);
    l->setWordWrap(row.flags & WordWrap);
    l->setTextFormat(Qt::PlainText);
    l->setMargin(0);
    l->setIndent(0);
    if (row.flags & Sunken)
        l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // A result's text keeps off its box's frame. (The frame itself lies in the
    // contents margins, so the room is taken on the text's side, as an indent.)
    if (row.flags & Result)
        l->setIndent(kResultMargin);
    if (!(row.flags & Transparent)) {
        l->setAutoFillBackground(true);
        l->setBackgroundRole(QPalette::Button);
    }
    if (row.colour.role == Paint::Role::Fixed) {
        // A colour of its own on the scheme's background: lighter or darker
        // where the scheme would swallow it.
        keep_text_readable(l, to_qcolor(row.colour.rgb));
    } else if (row.colour.role != Paint::Role::Unset) {
        l->setForegroundRole(palette_role(row.colour.role));
    }
}

// A transparent label drawn across shapes of the drawing (the metals' names
// across their swatches): where its text lies on a shape, it is black or white,
// whichever reads on that shape's fill; elsewhere it has its own colour.
class OverShapesLabel : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* event) override {
        // The parts of the label on each shape below it, the topmost shape's
        // part taken out of those beneath.
        struct Part {
            QRegion area;
            QColor text;
        };
        std::vector<Part> parts;
        QRegion rest(rect());
        const QObjectList& siblings = parentWidget()->children();
        for (qsizetype i = siblings.indexOf(this) - 1; i >= 0; --i) {
            auto* shape = qobject_cast<chromohm::Shape*>(siblings[i]);
            if (!shape || shape->isHidden() || shape->form() == chromohm::Shape::Form::Line)
                continue;
            const QRegion area = rest.intersected(shape->geometry().translated(-pos()));
            if (area.isEmpty())
                continue;
            const QColor fill = shape->fill_colour();
            const bands::Rgb text = bands::text_colour_on(
                {std::uint8_t(fill.red()), std::uint8_t(fill.green()), std::uint8_t(fill.blue())});
            parts.push_back({area, to_qcolor(text)});
            rest -= area;
        }
        if (parts.empty()) {
            QLabel::paintEvent(event);
            return;
        }
        parts.push_back({rest, palette().color(foregroundRole())});
        QPainter p(this);
        const int flags = int(alignment()) | (wordWrap() ? Qt::TextWordWrap : 0);
        for (const Part& part : parts) {
            QPalette colours = palette();
            colours.setColor(foregroundRole(), part.text);
            p.setClipRegion(part.area);
            style()->drawItemText(&p, contentsRect(), flags, colours, isEnabled(), text(),
                                  foregroundRole());
        }
    }
};

template <class Items, class TextOf>
void fill_picker_with(QComboBox* picker, const Items& items, TextOf text_of) {
    const QString text = picker->currentText();
    for (const auto& item : items) {
        const std::string_view english = text_of(item);
        picker->addItem(bands_text(english), qstr(english));
    }
    picker->setCurrentIndex(-1);
    picker->setEditText(text);
    // The open list is as wide as its longest item needs, so no item is cut
    // short there ("3 - Orange" is wider than its picker's list would be).
    QAbstractItemView* view = picker->view();
    int needed = view->sizeHintForColumn(0) + 2 * view->frameWidth();
    if (picker->count() > picker->maxVisibleItems())
        needed += view->verticalScrollBar()->sizeHint().width();
    view->setMinimumWidth(needed);
}

} // namespace

// The fonts here are not the bitmap fonts the layout was drawn with and run a
// few pixels wider: a one-line label too narrow for its text grows to fit it,
// to the right, to both sides or to the left as its text is aligned.
void fit_text_width(QLabel* l) {
    const QRect inside = l->contentsRect();
    const QFontMetrics fm = l->fontMetrics();
    const int needed =
        std::max(fm.boundingRect(l->text()).width(),
                 fm.boundingRect(QRect(0, 0, 10000, inside.height()), 0, l->text()).width());
    const int extra = needed - inside.width();
    if (extra <= 0)
        return;
    QRect r = l->geometry();
    if (l->alignment() & Qt::AlignRight)
        r.setLeft(r.left() - extra);
    else if (l->alignment() & Qt::AlignHCenter)
        r.adjust(-extra / 2, 0, extra - extra / 2, 0);
    else
        r.setRight(r.right() + extra);
    l->setGeometry(r);
}

QColor to_qcolor(bands::Rgb rgb) {
    return QColor(rgb.r, rgb.g, rgb.b);
}

QColor Paint::resolve(const QPalette& palette) const {
    if (role == Role::Fixed)
        return to_qcolor(rgb);
    return palette.color(palette_role(role));
}

QFont ui_font(FontKind kind) {
    QFont f;
    switch (kind) {
    case FontKind::Default:
        f = layout_sans_font(11);
        break;
    case FontKind::Heading:
        f = layout_sans_font(18);
        f.setUnderline(true);
        break;
    case FontKind::OhmSign:
        set_first_installed_family(f, {"Liberation Sans", "DejaVu Sans"});
        // The hint the sign takes from the pages it sits on (their sans): left open, the
        // label measured before its page is placed would load an engine of its own.
        f.setStyleHint(QFont::SansSerif);
        f.setPixelSize(32);
        f.setBold(true);
        break;
    case FontKind::Title:
        f = layout_sans_font(18);
        f.setBold(true);
        break;
    case FontKind::Credit:
        set_first_installed_family(f, {"Courier New", "Liberation Mono", "DejaVu Sans Mono"});
        f.setStyleHint(QFont::Monospace);
        f.setFixedPitch(true);
        f.setPixelSize(11);
        f.setBold(true);
        break;
    }
    return f;
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

// The font's glyphs for the characters shown so far, and its cell width and
// ascent.
struct CellLabel::Glyphs {
    explicit Glyphs(const QFont& font)
        : raw(QRawFont::fromFont(font)),
          cell(QFontMetricsF(font).horizontalAdvance(QLatin1Char(' '))),
          ascent(QFontMetricsF(font).ascent()) {}
    quint32 glyph(QChar ch) const {
        const auto known = index.constFind(ch.unicode());
        if (known != index.cend())
            return *known;
        const QList<quint32> found = raw.glyphIndexesForString(QString(ch));
        const quint32 g = found.isEmpty() ? 0 : found.front();
        index.insert(ch.unicode(), g);
        return g;
    }
    QRawFont raw;
    qreal cell;
    qreal ascent;
    mutable QHash<char16_t, quint32> index;
};

CellLabel::CellLabel(QWidget* parent) : ClickLabel(parent) {}
CellLabel::~CellLabel() = default;

const CellLabel::Glyphs& CellLabel::glyphs() {
    if (!glyphs_)
        glyphs_ = std::make_unique<Glyphs>(font());
    return *glyphs_;
}

void CellLabel::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange)
        glyphs_.reset();
    ClickLabel::changeEvent(event);
}

void CellLabel::paint_parent_background() {
    setAttribute(Qt::WA_OpaquePaintEvent, true);
}

void CellLabel::set_cells(const QString& text) {
    const QString old = this->text();
    if (old == text)
        return;
    // QLabel repaints all of itself on a new text; with updates held, only the
    // cells that differ are marked for repainting, a pixel wider on each side
    // for a bold glyph's overhang.
    const qreal cell = glyphs().cell;
    QRegion changed;
    for (qsizetype i = 0; i < std::max(old.size(), text.size()); ++i)
        if (i >= old.size() || i >= text.size() || old[i] != text[i])
            changed += QRectF(qreal(i) * cell - 1, 0, cell + 2, height()).toAlignedRect();
    setAttribute(Qt::WA_UpdatesDisabled, true);
    setText(text);
    setAttribute(Qt::WA_UpdatesDisabled, false);
    update(changed.translated(contentsRect().topLeft()));
}

void CellLabel::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    if (testAttribute(Qt::WA_OpaquePaintEvent)) {
        // What the parent's own background would have painted here.
        const QWidget* under = parentWidget();
        const QBrush background = under->palette().brush(under->backgroundRole());
        p.setBrushOrigin(-pos());
        for (const QRect& r : event->region())
            p.fillRect(r, background);
    }
    // As QLabel paints a left- and top-aligned plain text, one cell at a time:
    // in a fixed-width font each character stands where the whole line puts it.
    p.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
    const QRect inside = contentsRect();
    const Glyphs& g = glyphs();
    const QString shown = text();
    const QRect damaged = event->rect();
    QList<quint32> indexes;
    QList<QPointF> positions;
    for (qsizetype i = 0; i < shown.size(); ++i) {
        const qreal x = inside.left() + qreal(i) * g.cell;
        if (x > damaged.right() + 1)
            break;
        if (x + g.cell < damaged.left() - 1 || shown[i].isSpace())
            continue;
        const QPointF at(x, inside.top() + g.ascent);
        const quint32 glyph = g.raw.isValid() ? g.glyph(shown[i]) : 0;
        if (glyph == 0) {
            // Not in the face itself: drawn as text, which finds a face that has it.
            p.setFont(font());
            p.drawText(at, QString(shown[i]));
            continue;
        }
        indexes.append(glyph);
        positions.append(at);
    }
    if (indexes.isEmpty())
        return;
    QGlyphRun run;
    run.setRawFont(g.raw);
    run.setGlyphIndexes(indexes);
    run.setPositions(positions);
    p.drawGlyphRun(QPointF(0, 0), run);
}

void fill_picker(QComboBox* picker, std::span<const std::string_view> items) {
    fill_picker_with(picker, items, [](std::string_view item) { return item; });
}

void fill_picker(QComboBox* picker, std::span<const bands::ToleranceItem> items) {
    fill_picker_with(picker, items, [](const bands::ToleranceItem& item) { return item.text; });
}

int typed_item(const QComboBox* picker, const QString& typed) {
    const QString wanted = plain_form(typed);
    if (wanted.isEmpty())
        return -1;
    std::vector<QStringList> forms;
    for (int i = 0; i < picker->count(); ++i)
        forms.push_back(forms_of(picker->itemText(i)) + forms_of(picker->itemData(i).toString()));
    for (int i = 0; i < picker->count(); ++i)
        if (forms[std::size_t(i)].contains(wanted))
            return i;
    for (int i = 0; i < picker->count(); ++i)
        for (const QString& form : forms[std::size_t(i)])
            if (form.startsWith(wanted))
                return i;
    return -1;
}

QString table_text(const char* context, std::string_view text) {
    if (text.empty())
        return {};
    const QByteArray source(text.data(), qsizetype(text.size()));
    if (!context)
        return QString::fromUtf8(source);
    return QCoreApplication::translate(context, source.constData());
}

void chain_tab_order(std::initializer_list<QWidget*> order) {
    QWidget* const* w = order.begin();
    for (std::size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(w[i - 1], w[i]);
}

void set_text_if_changed(QLabel* label, const QString& text) {
    if (label->text() == text)
        return;
    label->setText(text);
    if (!label->wordWrap())
        fit_text_width(label);
}

void set_line_text(QLabel* label, const QString& text) {
    set_text_if_changed(label, text);
    label->setHidden(text.isEmpty());
}

QWidget* make_control(const ControlRow& row, QWidget* parent, const char* context) {
    const QString text = table_text(context, row.text);
    QWidget* w = nullptr;
    switch (row.kind) {
    case Kind::Label:
    case Kind::ClickLabel:
    case Kind::CellLabel: {
        QLabel* l = nullptr;
        if (row.kind == Kind::ClickLabel)
            l = new ClickLabel(parent);
        else if (row.kind == Kind::CellLabel)
            l = new CellLabel(parent);
        else if (row.flags & Result)
            l = new ResultLabel(parent);
        else if (row.flags & Transparent)
            l = new OverShapesLabel(parent);
        else
            l = new QLabel(parent);
        set_up_label(l, row, text);
        w = l;
        break;
    }
    case Kind::TextBox: {
        auto* e = new QLineEdit(parent);
        e->setText(text);
        e->setAlignment(text_alignment(row.flags));
        w = e;
        break;
    }
    case Kind::Picker: {
        auto* c = new QComboBox(parent);
        c->setStyle(PickerStyle::instance());
        // setLineEdit makes the list editable by itself; setEditable(true) first would
        // build a line edit, a completer and the popup only to replace them.
        auto* edit = new PickerEdit(c);
        edit->setCompleter(stand_in_completer());
        c->setLineEdit(edit);
        // Typed text is not completed.
        c->setCompleter(nullptr);
        // The field's text may run up to the arrow: a text that would touch it is
        // set narrower (PickerEdit) rather than scrolled.
        c->lineEdit()->setTextMargins(-1, 0, -6, 0);
        // Typed text is not acted on: Enter neither inserts the text as an item
        // nor chooses a matching one, and nothing completes it.
        c->setInsertPolicy(QComboBox::NoInsert);
        c->setDuplicatesEnabled(true);
        c->setMaxVisibleItems(12);
        c->setEditText(text);
        c->setProperty(kUnpickedTextProperty, text);
        w = c;
        break;
    }
    case Kind::Button: {
        auto* b = new QPushButton(text, parent);
        b->setDefault(row.flags & DefaultButton);
        w = b;
        break;
    }
    case Kind::CheckBox: {
        auto* b = new CheckBox(text, parent);
        if (row.colour.role != Paint::Role::Unset) {
            QPalette pal = b->palette();
            pal.setColor(QPalette::Window, row.colour.resolve(pal));
            // A caption on a fixed colour takes a fixed colour that reads on it.
            if (row.colour.role == Paint::Role::Fixed)
                pal.setColor(QPalette::WindowText,
                             to_qcolor(bands::text_colour_on(row.colour.rgb)));
            b->setPalette(pal);
            b->setBackgroundRole(QPalette::Window);
            b->setAutoFillBackground(true);
        }
        w = b;
        break;
    }
    case Kind::Rect: {
        auto* shape = new Shape(Shape::Form::Rect, row.rect, row.colour, parent);
        if (row.band != BandRole::None)
            shape->set_band_role(row.band, row.palette_index >= 0
                                               ? std::optional<int>(row.palette_index)
                                               : std::nullopt);
        w = shape;
        break;
    }
    case Kind::RoundRect:
        w = new Shape(Shape::Form::RoundRect, row.rect, row.colour, parent);
        break;
    case Kind::Line:
        w = new Shape(row.line, row.thickness, row.colour, parent);
        break;
    case Kind::Resistor:
        w = new ResistorDrawing(*row.resistor, parent, context);
        break;
    case Kind::Picture:
    case Kind::Link: {
        QLabel* l = row.kind == Kind::Link ? new LinkLabel(parent) : new QLabel(parent);
        if (row.kind == Kind::Link)
            l->setText(text);
        l->setAlignment(row.kind == Kind::Link ? Qt::AlignLeft | Qt::AlignTop : Qt::AlignCenter);
        // On the button face, as labels are; a link's text keeps its own
        // colour (WindowText, which the button face would swap for ButtonText).
        l->setBackgroundRole(QPalette::Button);
        l->setForegroundRole(QPalette::WindowText);
        l->setAutoFillBackground(true);
        w = l;
        break;
    }
    }
    w->setObjectName(qstr(row.name));
    if (row.kind != Kind::Line && row.kind != Kind::Resistor)
        w->setGeometry(row.rect);
    if (row.kind == Kind::Link) {
        QFont f = ui_font(row.font);
        f.setBold(true);
        f.setUnderline(true);
        w->setFont(f);
    } else if (row.kind != Kind::Rect && row.kind != Kind::RoundRect && row.kind != Kind::Line &&
               row.kind != Kind::Resistor) {
        w->setFont(ui_font(row.font));
    }
    if (auto* l = qobject_cast<QLabel*>(w);
        l && !l->wordWrap() && row.kind != Kind::Picture && row.kind != Kind::Link)
        fit_text_width(l);
    set_up_accessibility(w, row, context);
    if (row.flags & Hidden)
        w->hide();
    if (row.flags & Disabled)
        w->setEnabled(false);
    return w;
}

void build_controls(std::span<const ControlRow> table, QWidget* parent, const char* context) {
    std::vector<QWidget*> inputs;
    for (const ControlRow& row : table) {
        QWidget* w = make_control(row, parent, context);
        if (is_input(row.kind))
            inputs.push_back(w);
        // A screen reader names a control by the label it is labelled by.
        if (!row.caption.empty())
            control<QLabel>(parent, row.caption)->setBuddy(w);
    }
    for (QWidget* w : inputs)
        w->raise();
}

bool is_decorative(const QWidget* w) {
    if (w->property(kDecorativeProperty).toBool())
        return true;
    return qobject_cast<const Shape*>(w) && w->accessibleName().isEmpty();
}

} // namespace chromohm
