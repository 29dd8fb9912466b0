/*
 * Builds a resistor out of plain rectangles and paints them all from one widget. Both constructors
 * create the bands first and then call build(), which reads the bands' roles, gets every rectangle
 * from layout() and shifts them into the widget's own pixels. From then on a change goes through
 * show_band() or set_band_visible(), which store the new state, ask for a repaint of that band and
 * tell the screen reader. Painting, tooltips and the accessibility classes read the same
 * ResistorPart fields, so state has to be stored before anyone is notified.
 */
#include "ui/resistor_drawing.h"

#include "bands/contrast.h"
#include "ui/band_labels.h"
#include "ui/band_names.h"
#include "ui/device_grid.h"
#include "ui/listed_accessible.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QEvent>
#include <QHelpEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QToolTip>
#include <QWindow>
#include <algorithm>
#include <cmath>

namespace chromohm {

namespace {

// The pages' drawings, whose proportions every drawing keeps: a body 49 pixels
// high; end caps 25 wide, 8 above and below the body, 16 out past its left end
// and 9 past its right; leads 17 thick through the middle, each 9 under its
// cap; bands 17 wide at a pitch of 32, the first 16 in from the body's left
// end, the last 33 in from its right.
constexpr int kBodyHeight = 49;
constexpr QSize kBodySize{225, kBodyHeight};
constexpr int kCapWidth = 25, kCapOverhang = 8, kCapOut = 16, kLeadUnderCap = 9;
constexpr int kLeadThickness = 17;
constexpr int kBandWidth = 17, kBandPitch = 32, kFirstBand = 16, kLastBand = 33;
// The length of a lead includes the 9 pixels under its cap. With a 225 pixel body, the drawing
// runs from -48 to 273 around the body's left end, 321 pixels in all.
constexpr int kLead = 41;

// Decides which end of the body a band is counted from in layout(). Any role but the two named
// here, BandRole::None included, counts from the left.
bool leads_from_left(BandRole role) {
    return role != BandRole::Tolerance && role != BandRole::TemperatureCoefficient;
}

// A band of a drawing in the accessibility tree: a picture named by its spoken
// text. The other pieces are only drawn and say they are not there to be read.
class PartAccessible : public QAccessibleObject {
public:
    explicit PartAccessible(ResistorPart* part) : QAccessibleObject(part) {}

    QAccessible::Role role() const override { return QAccessible::Graphic; }
    QAccessible::State state() const override {
        QAccessible::State s;
        // object() turns null once the part is deleted while a client still holds this interface,
        // hence the null check. Pieces other than bands have an empty spoken text, so this test
        // marks them invisible too.
        if (!part() || !part()->is_visible() || part()->spoken().isEmpty())
            s.invisible = true;
        return s;
    }
    QString text(QAccessible::Text t) const override {
        if (!part() || part()->piece() != ResistorPart::Piece::Band)
            return {};
        if (t == QAccessible::Name)
            return part()->spoken();
        if (t == QAccessible::Description)
            //: Spoken description of a drawn band of a resistor.
            return QCoreApplication::translate("Accessibility", "Colour band");
        return {};
    }
    QRect rect() const override {
        const ResistorDrawing* d = drawing();
        if (!d || !d->parentWidget())
            return {};
        // The part's geometry is in the pixels of the drawing's parent, so it is that widget, not
        // the drawing, that maps it to the screen.
        const QRect r = part()->geometry();
        return {d->parentWidget()->mapToGlobal(r.topLeft()), r.size()};
    }
    QWindow* window() const override {
        const ResistorDrawing* d = drawing();
        return d ? d->window()->windowHandle() : nullptr;
    }
    // The window's tree may list the bands as children of the drawing's parent
    // (a page does); else they are the drawing's.
    QAccessibleInterface* parent() const override {
        ResistorDrawing* d = drawing();
        if (!d)
            return nullptr;
        // The holder is asked whether it lists this band, so that going up from a band leads to
        // the same node that gives it as a child.
        if (QWidget* holder = d->parentWidget()) {
            QAccessibleInterface* up = QAccessible::queryAccessibleInterface(holder);
            if (up && up->indexOfChild(this) >= 0)
                return up;
        }
        return QAccessible::queryAccessibleInterface(d);
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

private:
    // The cast relies on accessible_factory() making this class for ResistorPart objects only; a
    // null object stays null.
    ResistorPart* part() const { return static_cast<ResistorPart*>(object()); }
    ResistorDrawing* drawing() const { return part() ? part()->drawing() : nullptr; }
};

// The drawing itself: a group of its bands.
class DrawingAccessible : public ListedAccessible {
public:
    explicit DrawingAccessible(QWidget* w) : ListedAccessible(w, QAccessible::Grouping) {}

protected:
    std::vector<QObject*> listed() const override {
        // Hidden bands stay in the list, so the other bands keep their indices; state() reports
        // the hidden ones as invisible.
        const auto bands = drawing()->bands();
        return {bands.begin(), bands.end()};
    }

private:
    ResistorDrawing* drawing() const { return static_cast<ResistorDrawing*>(widget()); }
};

// Qt passes the class name with its namespace, as the meta-object gives it. Returning null leaves
// any other class to the other factories.
QAccessibleInterface* accessible_factory(const QString& class_name, QObject* object) {
    if (class_name == QLatin1String("chromohm::ResistorPart"))
        return new PartAccessible(static_cast<ResistorPart*>(object));
    if (class_name == QLatin1String("chromohm::ResistorDrawing"))
        return new DrawingAccessible(static_cast<QWidget*>(object));
    return nullptr;
}

void install_accessible_factory() {
    // Every drawing calls this from build(); the initialiser of the static runs once, so the
    // factory is installed a single time.
    static const bool installed = [] {
        QAccessible::installFactory(accessible_factory);
        return true;
    }();
    (void)installed;
}

void tell_screen_reader(ResistorPart* part, QAccessible::Event what) {
    // Without an active accessibility client there is nobody to tell, so no event is made.
    if (QAccessible::isActive()) {
        QAccessibleEvent event(part, what);
        QAccessible::updateAccessibility(&event);
    }
}

} // namespace

// The drawing is the QObject parent: it deletes the part, and drawing() casts that parent back. A
// part must therefore stay a child of its drawing.
ResistorPart::ResistorPart(Piece piece, Paint fill, ResistorDrawing* drawing)
    : QObject(drawing), piece_(piece), fill_(fill) {}

ResistorDrawing* ResistorPart::drawing() const {
    return static_cast<ResistorDrawing*>(parent());
}

QRect ResistorPart::geometry() const {
    // rect_ is relative to the drawing, so adding the drawing's current position keeps the result
    // right after a layout moves it.
    return rect_.translated(drawing()->pos());
}

bool ResistorPart::is_visible() const {
    return !hidden_ && drawing()->isVisible();
}

QColor ResistorPart::fill_colour() const {
    // Resolved against the palette at each call, so no colour is kept that a palette change would
    // make stale.
    return fill_.resolve(drawing()->palette());
}

QString ResistorPart::spoken() const {
    if (piece_ != Piece::Band)
        return {};
    return describe_band(title_, role_, shown_);
}

ResistorDrawing::ResistorDrawing(const ResistorRow& row, QWidget* parent, const char* context)
    : QWidget(parent) {
    for (const BandRow& b : row.bands) {
        ResistorPart* band = add_part(ResistorPart::Piece::Band, b.fill, b.name);
        band->role_ = b.role;
        band->title_ = table_text(context, b.title);
        // A negative index in the table means not picked and leaves shown_ empty.
        if (b.shown >= 0)
            band->shown_ = b.shown;
        band->hidden_ = b.flags & Hidden;
        bands_.push_back(band);
    }
    build(row.body, row.left_lead, row.right_lead, &row);
    // build() has already moved the widget to the top left of its pieces, so pos() is kept here
    // and only the size is added.
    setGeometry(QRect(pos(), size_));
}

ResistorDrawing::ResistorDrawing(std::span<const Band> bands, QWidget* parent) : QWidget(parent) {
    int n = 0;
    for (const Band& b : bands) {
        // Names count from 1, so the first band is found with band("band1").
        const std::string name = "band" + std::to_string(++n);
        ResistorPart* band = add_part(ResistorPart::Piece::Band, kEndCap, name);
        band->role_ = b.role;
        band->title_ = b.title;
        // An unpicked tolerance band reads as no band, so it starts in the body's colour while the
        // others start in the end caps'.
        if (b.role == BandRole::Tolerance)
            band->fill_ = kBody;
        bands_.push_back(band);
    }
    // With the body at the origin the left lead and the caps get negative coordinates. build()
    // shifts them into the widget, and the geometry set next puts the widget itself at 0, 0.
    build(QRect(QPoint(0, 0), kBodySize), kLead, kLead, nullptr);
    setGeometry(QRect(QPoint(0, 0), size_));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

// The order here has to match the order in which show_code() hands out the values: digits,
// multiplier, then tolerance and temperature coefficient where present.
std::vector<BandRole> ResistorDrawing::roles_of(const bands::ColourCode& code) {
    std::vector<BandRole> roles(code.digits.size(), BandRole::Digit);
    roles.push_back(BandRole::Multiplier);
    if (code.tolerance)
        roles.push_back(BandRole::Tolerance);
    if (code.temperature_coefficient)
        roles.push_back(BandRole::TemperatureCoefficient);
    return roles;
}

// Makes and names the part but puts it in neither list; the caller adds it to bands_ or parts_ in
// the order it needs.
ResistorPart* ResistorDrawing::add_part(ResistorPart::Piece piece, Paint fill,
                                        std::string_view name) {
    auto* part = new ResistorPart(piece, fill, this);
    part->setObjectName(qstr(name));
    return part;
}

// Needs bands_ filled with their roles set, because the layout depends on them. It must run once
// per drawing, since it appends to parts_.
void ResistorDrawing::build(QRect body, int left_lead, int right_lead, const ResistorRow* names) {
    install_accessible_factory();
    setAttribute(Qt::WA_TransparentForMouseEvents);
    connect(&BandLabels::instance(), &BandLabels::changed, this, qOverload<>(&QWidget::update));

    // A drawing made without a parent gets its filter later, when event() sees ParentChange.
    if (parentWidget())
        parentWidget()->installEventFilter(this);
    const Layout at = layout(body, left_lead, right_lead, roles());
    const auto name = [names](std::string_view ResistorRow::*which) {
        return names ? names->*which : std::string_view();
    };
    ResistorPart* body_part =
        add_part(ResistorPart::Piece::Body, kBody, name(&ResistorRow::body_name));
    body_part->rect_ = body;
    const struct {
        ResistorPart::Piece piece;
        Paint fill;
        std::string_view name;
        QRect rect;
    } ends[] = {
        {ResistorPart::Piece::Lead, kBlack, name(&ResistorRow::left_lead_name), at.left_lead},
        {ResistorPart::Piece::Lead, kBlack, name(&ResistorRow::right_lead_name), at.right_lead},
        {ResistorPart::Piece::EndCap, kEndCap, name(&ResistorRow::left_cap_name), at.left_cap},
        {ResistorPart::Piece::EndCap, kEndCap, name(&ResistorRow::right_cap_name), at.right_cap},
    };
    // Bottom to top: the body, its bands, then the leads and the caps over the
    // body's ends.
    parts_.push_back(body_part);
    // layout() returns one rectangle per role in the order given, so index i is the same band in
    // both lists.
    for (std::size_t i = 0; i < bands_.size(); ++i) {
        bands_[i]->rect_ = at.bands[i];
        parts_.push_back(bands_[i]);
    }
    for (const auto& end : ends) {
        ResistorPart* part = add_part(end.piece, end.fill, end.name);
        part->rect_ = end.rect;
        parts_.push_back(part);
    }

    // The widget covers every piece; the pieces keep their places in the parent.
    QRect whole;
    // For a 225 by 49 body at 0, 0 with leads of 41, the union starts at -48, -8 and measures 321
    // by 65.
    for (const ResistorPart* part : parts_)
        whole |= part->rect_;
    // Afterwards the rectangles are relative to the widget: in that example the body moves to 48,
    // 8. Moving the widget to the union's corner keeps each piece where it was in the parent.
    for (ResistorPart* part : parts_)
        part->rect_.translate(-whole.topLeft());
    move(whole.topLeft());
    size_ = whole.size();
}

ResistorDrawing::Layout ResistorDrawing::layout(QRect body, int left_lead, int right_lead,
                                                std::span<const BandRole> roles) {
    // Everything in proportion to the body's height.
    const auto px = [scale = double(body.height()) / kBodyHeight](int v) {
        // A body 98 high doubles every measure; one 25 high makes a 17 pixel band 9 wide (8.67
        // rounded). The lead lengths are not scaled: they are used as given.
        return int(std::lround(v * scale));
    };
    Layout at;
    const int cap_width = px(kCapWidth), overhang = px(kCapOverhang);
    const int cap_top = body.top() - overhang, cap_height = body.height() + 2 * overhang;
    at.left_cap = {body.left() - px(kCapOut), cap_top, cap_width, cap_height};
    // Mirrors the left cap: 16 pixels stand out past the body's end and 9 lie over it. For a body
    // at x 64 and 225 wide, the cap starts at 289 - 9 = 280.
    at.right_cap = {body.left() + body.width() - (cap_width - px(kCapOut)), cap_top, cap_width,
                    cap_height};
    const int lead_thickness = px(kLeadThickness);
    const int lead_top = body.top() + (body.height() - lead_thickness) / 2;
    // The lead's inner end lies 9 pixels under the cap and its length is measured outwards from
    // there: 48 + 9 - 41 = 16 for a cap at 48.
    at.left_lead = {at.left_cap.left() + px(kLeadUnderCap) - left_lead, lead_top, left_lead,
                    lead_thickness};
    at.right_lead = {at.right_cap.left() + cap_width - px(kLeadUnderCap), lead_top, right_lead,
                     lead_thickness};

    const int width = px(kBandWidth), pitch = px(kBandPitch);
    const auto band_at = [&](int left) { return QRect(left, body.top(), width, body.height()); };
    // A lone band is centred whatever its role: 64 + (225 - 17) / 2 = 168.
    if (roles.size() == 1) {
        at.bands.push_back(band_at(body.left() + (body.width() - width) / 2));
        return at;
    }
    // Counted beforehand because the right-hand bands arrive left to right while their places are
    // measured from the right end.
    const auto from_right = int(
        std::count_if(roles.begin(), roles.end(), [](BandRole r) { return !leads_from_left(r); }));
    int left = 0, right = 0;
    // For a body at 64 and 225 wide, left bands stand at 80, 112, 144 and so on. The last
    // right-hand band stands at 64 + 225 - 33 = 256; with two of them, the first goes one pitch
    // further left, to 224.
    for (const BandRole role : roles) {
        if (leads_from_left(role))
            at.bands.push_back(band_at(body.left() + px(kFirstBand) + pitch * left++));
        else
            at.bands.push_back(band_at(body.left() + body.width() - px(kLastBand) -
                                       pitch * (from_right - 1 - right++)));
    }
    return at;
}

std::vector<BandRole> ResistorDrawing::roles() const {
    std::vector<BandRole> r;
    for (const ResistorPart* b : bands_)
        r.push_back(b->role_);
    return r;
}

QSize ResistorDrawing::sizeHint() const {
    return size_;
}

ResistorPart* ResistorDrawing::band(std::string_view name) const {
    const QString wanted = qstr(name);
    for (ResistorPart* b : bands_)
        if (b->objectName() == wanted)
            return b;
    return nullptr;
}

ResistorPart* ResistorDrawing::band_at(QPoint point) const {
    if (!isVisible())
        return nullptr;
    // Searched from the last band back, because later bands are painted over earlier ones.
    for (auto it = bands_.rbegin(); it != bands_.rend(); ++it)
        if (!(*it)->hidden_ && (*it)->geometry().contains(point))
            return *it;
    return nullptr;
}

void ResistorDrawing::update_part(const ResistorPart* part) {
    // A pixel's margin: at a fractional scale the outline's device pixels may
    // reach just past the rectangle's logical edge.
    update(part->rect_.adjusted(-1, -1, 1, 1));
}

void ResistorDrawing::show_band(ResistorPart* band, std::optional<int> shown, Paint fill) {
    if (shown == band->shown_ && fill == band->fill_)
        return;
    // A change of fill alone is repainted but not announced, since the spoken text does not depend
    // on the colour.
    const bool said_changes = shown != band->shown_;
    band->shown_ = shown;
    band->fill_ = fill;
    update_part(band);
    if (said_changes) {
        // Comes after shown_ is stored: a client that reacts by asking for the name gets it from
        // spoken(), which reads shown_.
        tell_screen_reader(band, QAccessible::NameChanged);
        emit band->changed();
    }
}

void ResistorDrawing::show_band(ResistorPart* band, int shown) {
    // An index without a colour entry has no colour of its own to paint, so the band takes the
    // body's and blends into it.
    show_band(band, shown,
              bands::colour_entry(shown) ? fixed(bands::palette_colour(shown)) : kBody);
}

void ResistorDrawing::set_band_visible(ResistorPart* band, bool visible) {
    if (band->hidden_ == !visible)
        return;
    // Stored before the event goes out, as state() reads it through is_visible(). changed is not
    // emitted, because what the band shows stays the same.
    band->hidden_ = !visible;
    update_part(band);
    tell_screen_reader(band, visible ? QAccessible::ObjectShow : QAccessible::ObjectHide);
}

bool ResistorDrawing::show_code(const bands::ColourCode& code) {
    // Compares the roles in order, not just their number, and does so before touching any band, so
    // a refused code leaves the drawing as it was. Two digits, a multiplier and a tolerance do not
    // fit a drawing with three digits.
    if (roles_of(code) != roles())
        return false;
    std::size_t i = 0;
    for (const int digit : code.digits)
        show_band(bands_[i++], digit);
    show_band(bands_[i++], code.multiplier);
    if (code.tolerance)
        show_band(bands_[i++], *code.tolerance);
    if (code.temperature_coefficient)
        show_band(bands_[i++], *code.temperature_coefficient);
    return true;
}

void ResistorDrawing::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    const DeviceGrid grid(p);
    // Widened by the same pixel as in update_part(), so a neighbour whose outline reaches into the
    // repainted strip is drawn again as well.
    const QRect dirty = event->rect().adjusted(-1, -1, 1, 1);
    // A layout that gives the drawing less room than its pieces take cuts them at
    // its edge: there they are outlined, on the last device pixels inside it.
    const QRect inside = rect();
    // The order of parts_ decides what covers what: the caps come last and hide the inner ends of
    // the leads.
    for (const ResistorPart* part : parts_) {
        const QRect shown = part->rect_ & inside;
        if (!part->hidden_ && shown.intersects(dirty))
            grid.fill_outlined(p, shown, part->fill_colour(),
                               part->piece_ == ResistorPart::Piece::Lead
                                   ? outline_on_window(part->fill_colour(), palette())
                                   : kOutline);
    }
    // Painted after all the pieces, so no fill covers a label.
    if (BandLabels::instance().shown())
        paint_labels(p, grid, dirty);
}

void ResistorDrawing::paint_labels(QPainter& p, const DeviceGrid& grid, const QRect& dirty) {
    // Each band's label in the middle of the band, black or white as reads best on
    // its colour, as large as the band's width allows.
    QFont font = ui_font(FontKind::Default);
    font.setBold(true);
    for (const ResistorPart* band : bands_) {
        // A band not yet picked has no index to label, and shown_ must hold a value before it is
        // read below.
        if (band->hidden_ || !band->shown_ || !band->rect_.intersects(dirty))
            continue;
        const QString label = BandLabels::label(*band->shown_);
        if (label.isEmpty())
            continue;
        const QRectF inside = grid.rect(band->rect_);
        // A band 17 pixels wide gets a 12 pixel font (11.9 rounded). The minimum of 1 is there
        // because Qt rejects a pixel size of zero.
        font.setPixelSize(std::max(1, int(std::lround(inside.width() * 0.7))));
        p.setFont(font);
        const QColor fill = band->fill_colour();
        const bands::Rgb on = bands::text_colour_on(
            {std::uint8_t(fill.red()), std::uint8_t(fill.green()), std::uint8_t(fill.blue())});
        p.setPen(to_qcolor(on));
        p.drawText(inside, Qt::AlignCenter, label);
    }
}

void ResistorDrawing::changeEvent(QEvent* event) {
    // Fills and the leads' outline are worked out from the palette while painting, so a repaint is
    // enough to follow a new scheme.
    if (event->type() == QEvent::PaletteChange)
        update();
    QWidget::changeEvent(event);
}

// ParentAboutToChange arrives while the old parent is still set and ParentChange once the new one
// is, so parentWidget() is the right widget in both cases. Without the removal the old parent
// would keep sending its events here.
bool ResistorDrawing::event(QEvent* event) {
    // The drawing lets the mouse through, so the pointer's help event reaches the
    // widget it is drawn on: the drawing watches that one for its bands' tooltips.
    if (event->type() == QEvent::ParentAboutToChange && parentWidget())
        parentWidget()->removeEventFilter(this);
    else if (event->type() == QEvent::ParentChange && parentWidget())
        parentWidget()->installEventFilter(this);
    return QWidget::event(event);
}

bool ResistorDrawing::eventFilter(QObject* watched, QEvent* event) {
    // band_at() expects the parent's pixels, which is what the event's position is in only when
    // the parent itself is watched.
    if (event->type() != QEvent::ToolTip || watched != parentWidget())
        return false;
    const auto* help = static_cast<QHelpEvent*>(event);
    const ResistorPart* band = band_at(help->pos());
    // Away from the bands the event goes on to the parent, which can show a tooltip of its own.
    if (!band)
        return false;
    // The rectangle, in the parent's pixels, makes Qt hide the tooltip as soon as the pointer
    // leaves the band. Returning true then keeps the parent from handling the same event.
    QToolTip::showText(help->globalPos(), band->spoken(), parentWidget(), band->geometry());
    return true;
}

} // namespace chromohm
