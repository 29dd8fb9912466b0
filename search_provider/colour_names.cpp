/*
 * Maps typed words to palette indices and indices back to translated names. Reading folds both the
 * typed word and each candidate name the same way before comparing them, while writing only
 * translates and lower-cases.
 */
#include "colour_names.h"

#include "bands/palette.h"

#include <QCoreApplication>

namespace chromohm {

namespace {

// The palette's colour names are marked for translation in the context "bands"
// where the window's texts mark them.
QString translated_colour(int index) {
    // The index is not checked here, so callers must keep it within the palette.
    const std::string_view english = bands::palette()[std::size_t(index)].colour;
    // The copy supplies the terminating null that translate needs and a string_view does not
    // promise.
    return QCoreApplication::translate("bands",
                                       QByteArray(english.data(), qsizetype(english.size())));
}

// The word folded for comparison: lower case, without combining marks.
QString folded(QStringView word) {
    // Decomposing splits "ó" into "o" and a combining accent, which the loop then drops.
    const QString decomposed = word.toString().normalized(QString::NormalizationForm_D);
    QString out;
    out.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        if (c.category() != QChar::Mark_NonSpacing)
            out += c.toCaseFolded();
    }
    return out;
}

} // namespace

std::optional<int> read_colour_name(QStringView word) {
    const QString key = folded(word);
    if (key.isEmpty())
        return std::nullopt;
    if (key == u"gray")
        return 8;
    if (key == u"purple")
        return 7;
    // If two names fold alike, the lowest index wins.
    for (int i = 0; i < bands::kPaletteSize; ++i) {
        const std::string_view english = bands::palette()[std::size_t(i)].colour;
        if (key == folded(QString::fromLatin1(english.data(), qsizetype(english.size()))) ||
            key == folded(translated_colour(i)))
            return i;
    }
    return std::nullopt;
}

QString colour_name_text(int index) {
    if (index < 0 || index >= bands::kPaletteSize)
        return {};
    return translated_colour(index).toLower();
}

QString colour_list_text(std::span<const int> bands) {
    QStringList names;
    // An index outside the palette adds an empty entry, leaving its separator in place.
    for (const int band : bands)
        names << colour_name_text(band);
    return names.join(QStringLiteral(", "));
}

} // namespace chromohm
