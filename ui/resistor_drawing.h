// One drawn resistor: leads, end caps, body and any count of bands, painted by
// one widget.
//
// The drawing lays itself out from its body's rectangle: the end caps stand over
// the body's ends, the leads run out of the caps, and the bands sit on the body,
// the digit and multiplier bands from the left end at a fixed pitch, the
// tolerance and temperature-coefficient bands from the right end, a lone band
// (the zero-ohm link) in the middle. Every piece is a rectangle with a one-pixel
// black outline, drawn on whole device pixels at any scale, as a Shape draws one.
//
// Each piece is a ResistorPart, a plain QObject child of the drawing with the
// objectName it is known by. A band part also knows what it shows (its role,
// title and the palette index it shows, bands::kNoBand for a tolerance band
// left off, none while not picked); its spoken name and tooltip follow from
// that ("Band 1: Yellow, 4"), never from the colour painted. The drawing lets
// the mouse through to what lies beneath and shows a band's tooltip when the
// pointer rests over it; the bands are in the accessibility tree as pictures
// named by their spoken text, the other pieces are left out of it.
//
// With the colour-blind aid on (ui/band_labels.h), every band also carries the
// digit of its colour, or a letter, written on it.
#pragma once

#include "bands/band_code.h"
#include "ui/controls.h"

#include <QObject>
#include <QRect>
#include <QWidget>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

class QPainter;

namespace chromohm {

class DeviceGrid;
class ResistorDrawing;

// One piece of a drawn resistor.
class ResistorPart : public QObject {
    Q_OBJECT
public:
    enum class Piece : std::uint8_t { Body, Lead, EndCap, Band };

    Piece piece() const { return piece_; }
    // In the drawing's parent's pixels, as a widget's geometry is.
    QRect geometry() const;
    bool is_visible() const; // shown, and the drawing with it
    Paint fill() const { return fill_; }
    QColor fill_colour() const;

    // What a band stands for (BandRole::None for the other pieces).
    BandRole band_role() const { return role_; }
    const QString& title() const { return title_; } // in the program's language
    std::optional<int> shown() const { return shown_; }
    // A band's spoken name and tooltip; empty for the other pieces.
    QString spoken() const;

    ResistorDrawing* drawing() const;

signals:
    // What the band shows changed: its spoken name with it.
    void changed();

private:
    friend class ResistorDrawing;
    ResistorPart(Piece piece, Paint fill, ResistorDrawing* drawing);

    Piece piece_;
    Paint fill_;
    BandRole role_ = BandRole::None;
    QString title_;
    std::optional<int> shown_;
    QRect rect_; // in the drawing's pixels
    bool hidden_ = false;
};

// A band of a drawing as a table gives it: the objectName, the title its spoken
// name starts with ("Band 1", marked for translation in the table's context), its
// role, the fill it starts in, and the palette index it starts out showing
// (none: not picked). A band given Hidden keeps its place but is not drawn.
struct BandRow {
    std::string_view name;
    std::string_view title;
    BandRole role = BandRole::Digit;
    Paint fill;
    unsigned flags = None;
    int shown = -1;
};

// A drawing as a table gives it: its body's rectangle (in the parent's pixels),
// the lengths of the leads (each from its cap's inner edge, under the cap
// included), the objectNames of the pieces and the bands from left to right.
struct ResistorRow {
    QRect body;
    int left_lead = 0;
    int right_lead = 0;
    std::string_view body_name, left_lead_name, right_lead_name, left_cap_name, right_cap_name;
    std::span<const BandRow> bands;
};

class ResistorDrawing : public QWidget {
    Q_OBJECT
public:
    // The body's colour and the colour of the end caps, which a band not yet
    // picked shows too.
    static constexpr Paint kBody = fixed(bands::kBodyColour);
    static constexpr Paint kEndCap = fixed(bands::kEndCapColour);

    // A drawing of the row's pieces and bands, placed in the parent's pixels,
    // their texts translated in context (none: as written).
    ResistorDrawing(const ResistorRow& row, QWidget* parent, const char* context = nullptr);

    // A band as a window without a table gives it: its role and the title its
    // spoken name starts with, in the program's language.
    struct Band {
        BandRole role = BandRole::Digit;
        QString title;
    };
    // A drawing of these bands, left to right, not yet picked, on a body of the
    // pages' size (225 by 49 pixels) with leads of 41; for a layout, its size
    // hint is the whole drawing. A lone band is drawn in the middle.
    explicit ResistorDrawing(std::span<const Band> bands, QWidget* parent = nullptr);
    // The roles of a colour code's bands, left to right.
    static std::vector<BandRole> roles_of(const bands::ColourCode& code);

    // The bands from left to right, and every piece bottom to top.
    std::span<ResistorPart* const> bands() const { return bands_; }
    std::span<ResistorPart* const> parts() const { return parts_; }
    // The band of that objectName; null when there is none.
    ResistorPart* band(std::string_view name) const;
    // The topmost band shown at point (in the parent's pixels); null where none is.
    ResistorPart* band_at(QPoint point) const;

    // Shows a palette index (or none, or bands::kNoBand) on a band in the fill
    // given; repaints that band, and emits its changed, only when either changes.
    void show_band(ResistorPart* band, std::optional<int> shown, Paint fill);
    // Shows a palette index in the palette's colour, bands::kNoBand in the body's.
    void show_band(ResistorPart* band, int shown);
    // Shows or hides a band; it keeps its place.
    void set_band_visible(ResistorPart* band, bool visible);
    // Shows a colour code on a drawing of as many bands, in the palette's colours;
    // false (and nothing changed) when the code has another count of bands.
    bool show_code(const bands::ColourCode& code);

    // The pieces' rectangles for a body at body: the caps, the leads and the
    // places of the bands of the roles given, left to right.
    struct Layout {
        QRect left_cap, right_cap, left_lead, right_lead;
        std::vector<QRect> bands;
    };
    static Layout layout(QRect body, int left_lead, int right_lead,
                         std::span<const BandRole> roles);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Makes the pieces (bands without their places) and lays them out around
    // body, in the parent's pixels; the widget covers them all.
    void build(QRect body, int left_lead, int right_lead, const ResistorRow* names);
    ResistorPart* add_part(ResistorPart::Piece piece, Paint fill, std::string_view name);
    std::vector<BandRole> roles() const;
    void update_part(const ResistorPart* part);
    // The colour-blind aid (BandLabels): each band's digit or letter on it.
    void paint_labels(QPainter& p, const DeviceGrid& grid, const QRect& dirty);

    std::vector<ResistorPart*> parts_; // bottom to top
    std::vector<ResistorPart*> bands_; // left to right
    QSize size_;                       // of the whole drawing
};

} // namespace chromohm
