/*
 * Builds the font for fixed-pixel layouts from the first installed family of a preference list.
 * The lookup remembers its answer for each list, and both the font and the warning about missing
 * fonts draw on it. Making a font triggers that warning first, at most once per process.
 */
#include "ui/layout_font.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>
#include <cstdio>
#include <map>
#include <mutex>

namespace {

// DejaVu Sans runs about 10 % wider than Liberation Sans at the same size.
constexpr int kDejaVuStretch = 88;

// The order is the preference: the first name that is installed wins.
const QStringList& layout_families() {
    static const QStringList families{QStringLiteral("MS Sans Serif"),
                                      QStringLiteral("Liberation Sans"),
                                      QStringLiteral("DejaVu Sans")};
    return families;
}

} // namespace

QString first_installed_family(const QStringList& families) {
    static std::mutex mutex;
    static std::map<QStringList, QString> found;
    // Held through the lookup as well, so that two threads asking for one list do not both search
    // the database.
    const std::lock_guard lock(mutex);
    const auto known = found.find(families);
    if (known != found.end())
        return known->second;
    const QStringList installed = QFontDatabase::families();
    QString first;
    for (const QString& family : families)
        if (installed.contains(family, Qt::CaseInsensitive)) {
            first = family;
            break;
        }
    // An empty result is stored too, so a font installed later goes unnoticed for a list already
    // asked about.
    found.emplace(families, first);
    return first;
}

void set_first_installed_family(QFont& font, const QStringList& families) {
    const QString first = first_installed_family(families);
    font.setFamilies(first.isEmpty() ? families : QStringList{first});
}

QString missing_font_warning() {
    if (!first_installed_family(layout_families()).isEmpty())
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
    set_first_installed_family(font, layout_families());
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixel_size);
    const QString first = first_installed_family(layout_families());
    // With none of the families installed, the face Qt falls back to decides. At about 110 % of
    // the wanted width, a stretch of 88 gives 1.10 × 0.88, or about 97 %.
    if ((first.isEmpty() ? QFontInfo(font).family() : first) == QStringLiteral("DejaVu Sans"))
        font.setStretch(kDejaVuStretch);
    return font;
}
