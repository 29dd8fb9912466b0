/*
 * Builds a sans-serif font of a given pixel size and prints a warning to stderr if none of the
 * three families it looks for is installed. The first font request triggers that check, which runs
 * once per process.
 */
#include "about/layout_font.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>
#include <cstdio>
#include <mutex>

namespace {

// DejaVu Sans runs about 10 % wider than Liberation Sans at the same size.
constexpr int kDejaVuStretch = 88;

} // namespace

QString missing_font_warning() {
    // One installed family is enough; an empty result means there is nothing to warn about.
    for (const char* family : {"MS Sans Serif", "Liberation Sans", "DejaVu Sans"})
        if (QFontDatabase::hasFamily(QString::fromLatin1(family)))
            return {};
    return QStringLiteral("chromohm: neither Liberation Sans nor DejaVu Sans is installed; text "
                          "may be cut off or show as boxes (install fonts-liberation)");
}

void warn_once_if_fonts_missing() {
    static std::once_flag once;
    std::call_once(once, [] {
        const QString warning = missing_font_warning();
        if (!warning.isEmpty())
            std::fprintf(stderr, "%s\n", warning.toLocal8Bit().constData());
    });
}

QFont layout_sans_font(int pixel_size) {
    warn_once_if_fonts_missing();
    QFont font;
    font.setFamilies(QStringList{QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"),
                                 QStringLiteral("DejaVu Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixel_size);
    // The family list is only a wish, so the match is looked up. Text 110 px wide shrinks to about
    // 97 px at 88 percent, within the 100 px it takes in Liberation Sans.
    if (QFontInfo(font).family() == QStringLiteral("DejaVu Sans"))
        font.setStretch(kDejaVuStretch);
    return font;
}
