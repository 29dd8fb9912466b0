// The desktop colour schemes the GUI tests draw under: the style's own light
// palette, and a dark one with the colours of GTK's dark Adwaita theme as Qt's
// GTK platform theme hands them on.
#pragma once

#include <QApplication>
#include <QPalette>
#include <QStyle>
#include <ostream>

namespace chromohm::test {

enum class Scheme { Light, Dark };

inline const char* scheme_name(Scheme scheme) {
    return scheme == Scheme::Light ? "light" : "dark";
}
inline void PrintTo(Scheme scheme, std::ostream* out) {
    *out << scheme_name(scheme);
}

inline QPalette scheme_palette(Scheme scheme) {
    if (scheme == Scheme::Light)
        return QApplication::style()->standardPalette();
    const QColor window(53, 53, 53), text(238, 238, 236), base(45, 45, 45);
    const QColor disabled(145, 145, 144);
    QPalette p(window, window); // button and window; derives the shades
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(role, text), p.setColor(QPalette::Disabled, role, disabled);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, window);
    p.setColor(QPalette::Highlight, QColor(21, 83, 158));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::ToolTipBase, QColor(30, 30, 30));
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::PlaceholderText, disabled);
    return p;
}

// The application palette of a scheme while it lives; the light one again after.
class UseScheme {
public:
    explicit UseScheme(Scheme scheme) { QApplication::setPalette(scheme_palette(scheme)); }
    ~UseScheme() { QApplication::setPalette(scheme_palette(Scheme::Light)); }
    UseScheme(const UseScheme&) = delete;
    UseScheme& operator=(const UseScheme&) = delete;
};

} // namespace chromohm::test
