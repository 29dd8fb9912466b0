#include "ui/readable_colour.h"

#include "bands/contrast.h"

#include <QEvent>
#include <QPalette>
#include <QWidget>

namespace {

bands::Rgb rgb_of(const QColor& c) {
    return {std::uint8_t(c.red()), std::uint8_t(c.green()), std::uint8_t(c.blue())};
}

// Lives as the widget's child and resets its text colour on palette changes.
class ReadableText : public QObject {
public:
    ReadableText(QWidget* widget, const QColor& wanted) : QObject(widget), wanted_(wanted) {
        widget->installEventFilter(this);
        apply(widget);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        // Shown: its background may have been chosen after it was made.
        if (event->type() == QEvent::PaletteChange || event->type() == QEvent::Show)
            apply(static_cast<QWidget*>(watched));
        return false;
    }

private:
    void apply(QWidget* widget) const {
        const QColor colour = readable_on(wanted_, text_background(widget));
        if (widget->palette().color(QPalette::WindowText) == colour &&
            widget->palette().isBrushSet(QPalette::Active, QPalette::WindowText))
            return; // also ends the palette change that setting it sends
        QPalette palette = widget->palette();
        palette.setColor(QPalette::WindowText, colour);
        widget->setPalette(palette);
    }

    QColor wanted_;
};

} // namespace

QColor readable_on(const QColor& wanted, const QColor& background) {
    const bands::Rgb c = bands::readable_on(rgb_of(wanted), rgb_of(background));
    return QColor(c.r, c.g, c.b);
}

QColor text_background(const QWidget* widget) {
    return widget->palette().color(widget->autoFillBackground() ? widget->backgroundRole()
                                                                : QPalette::Window);
}

void keep_text_readable(QWidget* widget, const QColor& wanted) {
    new ReadableText(widget, wanted);
}
