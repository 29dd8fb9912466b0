#include "texts/band_texts.h"

#include "bands/palette.h"
#include "texts/utf8.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <array>

namespace chromohm {

namespace {

// Each text of bands/palette.cpp once, in the order of its tables. A text added
// there is added here too (band_texts_test fails until it is), then the
// translations are updated: cmake --build BUILD --target update_translations.
// The "//:" lines are the translators' comments lupdate files with each text.
constexpr std::array kMarked{
    //: Colour name, alone or in a spoken band name ("Band 1: Yellow, 4")
    QT_TRANSLATE_NOOP("bands", "Black"),
    //: Colour name, alone or in a spoken band name ("Band 1: Yellow, 4")
    QT_TRANSLATE_NOOP("bands", "Brown"),
    //: Colour name, alone or in a spoken band name ("Band 1: Yellow, 4")
    QT_TRANSLATE_NOOP("bands", "Red"),
    //: Colour name, alone or in a spoken band name ("Band 1: Yellow, 4")
    QT_TRANSLATE_NOOP("bands", "Orange"),
    //: Colour name, alone or in a spoken band name ("Band 1: Yellow, 4")
    QT_TRANSLATE_NOOP("bands", "Yellow"),
    //: Colour name, alone or in a spoken band name ("Band 1: Yellow, 4")
    QT_TRANSLATE_NOOP("bands", "Green"),
    //: Colour name, alone or in a spoken band name ("Band 1: Yellow, 4")
    QT_TRANSLATE_NOOP("bands", "Blue"),
    //: Colour name, alone or in a spoken band name ("Band 1: Yellow, 4")
    QT_TRANSLATE_NOOP("bands", "Violet"),
    //: Colour name, alone or in a spoken band name ("Band 1: Yellow, 4")
    QT_TRANSLATE_NOOP("bands", "Grey"),
    //: Colour name, alone or in a spoken band name ("Band 1: Yellow, 4")
    QT_TRANSLATE_NOOP("bands", "White"),
    //: Colour name, alone or in a spoken band name ("Band 1: Yellow, 4")
    QT_TRANSLATE_NOOP("bands", "Gold"),
    //: Colour name, alone or in a spoken band name ("Band 1: Yellow, 4")
    QT_TRANSLATE_NOOP("bands", "Silver"),
    //: Colour name, alone or in a spoken band name ("Band 3: Pink, × 0.001"): the multiplier
    //: band of IEC 60062:2016 for a thousandth.
    QT_TRANSLATE_NOOP("bands", "Pink"),
    //: Digit picker item: the digit, " - " and the colour. Keep the digit. Its field shows 54 px
    //: (about 10 characters); keep the form "0 - Schwarz": a wider item is set a little narrower.
    QT_TRANSLATE_NOOP("bands", "0 - Black"),
    //: Digit picker item: the digit, " - " and the colour. Keep the digit. Its field shows 54 px
    //: (about 10 characters); keep the form "0 - Schwarz": a wider item is set a little narrower.
    QT_TRANSLATE_NOOP("bands", "1 - Brown"),
    //: Digit picker item: the digit, " - " and the colour. Keep the digit. Its field shows 54 px
    //: (about 10 characters); keep the form "0 - Schwarz": a wider item is set a little narrower.
    QT_TRANSLATE_NOOP("bands", "2 - Red"),
    //: Digit picker item: the digit, " - " and the colour. Keep the digit. Its field shows 54 px
    //: (about 10 characters); keep the form "0 - Schwarz": a wider item is set a little narrower.
    QT_TRANSLATE_NOOP("bands", "3 - Orange"),
    //: Digit picker item: the digit, " - " and the colour. Keep the digit. Its field shows 54 px
    //: (about 10 characters); keep the form "0 - Schwarz": a wider item is set a little narrower.
    QT_TRANSLATE_NOOP("bands", "4 - Yellow"),
    //: Digit picker item: the digit, " - " and the colour. Keep the digit. Its field shows 54 px
    //: (about 10 characters); keep the form "0 - Schwarz": a wider item is set a little narrower.
    QT_TRANSLATE_NOOP("bands", "5 - Green"),
    //: Digit picker item: the digit, " - " and the colour. Keep the digit. Its field shows 54 px
    //: (about 10 characters); keep the form "0 - Schwarz": a wider item is set a little narrower.
    QT_TRANSLATE_NOOP("bands", "6 - Blue"),
    //: Digit picker item: the digit, " - " and the colour. Keep the digit. Its field shows 54 px
    //: (about 10 characters); keep the form "0 - Schwarz": a wider item is set a little narrower.
    QT_TRANSLATE_NOOP("bands", "7 - Violet"),
    //: Digit picker item: the digit, " - " and the colour. Keep the digit. Its field shows 54 px
    //: (about 10 characters); keep the form "0 - Schwarz": a wider item is set a little narrower.
    QT_TRANSLATE_NOOP("bands", "8 - Grey"),
    //: Digit picker item: the digit, " - " and the colour. Keep the digit. Its field shows 54 px
    //: (about 10 characters); keep the form "0 - Schwarz": a wider item is set a little narrower.
    QT_TRANSLATE_NOOP("bands", "9 - White"),
    //: Multiplier picker item: the factor as the program writes numbers (a point, not a comma), " -
    //: " and the colour. Its field shows 62 px; keep the form "0.01 - Argent" (set narrower).
    QT_TRANSLATE_NOOP("bands", "0.1 - Gold"),
    //: Multiplier picker item: the factor as the program writes numbers (a point, not a comma), " -
    //: " and the colour. Its field shows 62 px; keep the form "0.01 - Argent" (set narrower).
    QT_TRANSLATE_NOOP("bands", "0.01 - Silver"),
    //: Tolerance picker item on Colors to Value: a resistor with no tolerance band. Its field
    //: shows 54 px; the same words end "20% - No Band".
    QT_TRANSLATE_NOOP("bands", "No Band"),
    //: Tolerance caption under the drawn resistor. Keep the percentage as it is. Up to three lines
    //: of 145 px.
    QT_TRANSLATE_NOOP("bands", "1% Tolerance"),
    //: Tolerance caption under the drawn resistor. Keep the percentage as it is. Up to three lines
    //: of 145 px.
    QT_TRANSLATE_NOOP("bands", "2% Tolerance"),
    //: Tolerance caption under the drawn resistor. Keep the percentage as it is. Up to three lines
    //: of 145 px.
    QT_TRANSLATE_NOOP("bands", "5% Tolerance"),
    //: Tolerance caption under the drawn resistor. Keep the percentage as it is. Up to three lines
    //: of 145 px.
    QT_TRANSLATE_NOOP("bands", "10% Tolerance"),
    //: Tolerance caption under the drawn resistor. Keep the percentage as it is. Up to three lines
    //: of 145 px.
    QT_TRANSLATE_NOOP("bands", "20% Tolerance"),
    //: Tolerance caption under the drawn resistor. Keep the percentage as it is. Up to three lines
    //: of 145 px.
    QT_TRANSLATE_NOOP("bands", "0.5% Tolerance"),
    //: Tolerance caption under the drawn resistor. Keep the percentage as it is. Up to three lines
    //: of 145 px.
    QT_TRANSLATE_NOOP("bands", "0.25% Tolerance"),
    //: Tolerance caption under the drawn resistor. Keep the percentage as it is. Up to three lines
    //: of 145 px.
    QT_TRANSLATE_NOOP("bands", "0.1% Tolerance"),
    //: Tolerance caption under the drawn resistor. Keep the percentage as it is. Up to three lines
    //: of 145 px.
    QT_TRANSLATE_NOOP("bands", "0.05% Tolerance"),
    //: Tolerance caption under the drawn resistor. Keep the percentage as it is. Up to three lines
    //: of 145 px.
    QT_TRANSLATE_NOOP("bands", "0.02% Tolerance"),
    //: Tolerance caption under the drawn resistor. Keep the percentage as it is. Up to three lines
    //: of 145 px.
    QT_TRANSLATE_NOOP("bands", "0.01% Tolerance"),
    //: Tolerance picker item on Value to Colors: the percentage as it is, " - " and the colour ("No
    //: Band": none). Its field shows 86 px.
    QT_TRANSLATE_NOOP("bands", "1% - Brown"),
    //: Tolerance picker item on Value to Colors: the percentage as it is, " - " and the colour ("No
    //: Band": none). Its field shows 86 px.
    QT_TRANSLATE_NOOP("bands", "2% - Red"),
    //: Tolerance picker item on Value to Colors: the percentage as it is, " - " and the colour ("No
    //: Band": none). Its field shows 86 px.
    QT_TRANSLATE_NOOP("bands", "5% - Gold"),
    //: Tolerance picker item on Value to Colors: the percentage as it is, " - " and the colour ("No
    //: Band": none). Its field shows 86 px.
    QT_TRANSLATE_NOOP("bands", "10% - Silver"),
    //: Tolerance picker item on Value to Colors: the percentage as it is, " - " and the colour ("No
    //: Band": none). Its field shows 86 px.
    QT_TRANSLATE_NOOP("bands", "20% - No Band"),
    //: Tolerance picker item on Value to Colors: the percentage as it is, " - " and the colour ("No
    //: Band": none). Its field shows 86 px.
    QT_TRANSLATE_NOOP("bands", "0.5% - Green"),
    //: Tolerance picker item on Value to Colors: the percentage as it is, " - " and the colour ("No
    //: Band": none). Its field shows 86 px.
    QT_TRANSLATE_NOOP("bands", "0.25% - Blue"),
    //: Tolerance picker item on Value to Colors: the percentage as it is, " - " and the colour ("No
    //: Band": none). Its field shows 86 px.
    QT_TRANSLATE_NOOP("bands", "0.1% - Violet"),
    //: Tolerance picker item on Value to Colors: the percentage as it is, " - " and the colour ("No
    //: Band": none). Its field shows 86 px.
    QT_TRANSLATE_NOOP("bands", "0.05% - Orange"),
    //: Tolerance picker item on Value to Colors: the percentage as it is, " - " and the colour ("No
    //: Band": none). Its field shows 86 px.
    QT_TRANSLATE_NOOP("bands", "0.02% - Yellow"),
    //: Tolerance picker item on Value to Colors: the percentage as it is, " - " and the colour ("No
    //: Band": none). Its field shows 86 px.
    QT_TRANSLATE_NOOP("bands", "0.01% - Grey"),
};

// The lettered tolerance items of bands/palette.cpp and the temperature-coefficient
// items of bands/standard_values.cpp, which the Standard Values pickers offer (the
// series names beside them, "E24", are not words and are not marked). bands_text()
// translates them as it does the palette's.
constexpr std::array kLetteredToleranceAndCoefficientMarked{
    //: Tolerance picker item on Standard Values: the tolerance as it is, its letter, " - " and
    //: the colour. Its field shows 102 px.
    QT_TRANSLATE_NOOP("bands", "±20 % M - No Band"),
    //: Tolerance picker item on Standard Values. Its field shows 102 px.
    QT_TRANSLATE_NOOP("bands", "±10 % K - Silver"),
    //: Tolerance picker item on Standard Values. Its field shows 102 px.
    QT_TRANSLATE_NOOP("bands", "±5 % J - Gold"),
    //: Tolerance picker item on Standard Values. Its field shows 102 px.
    QT_TRANSLATE_NOOP("bands", "±2 % G - Red"),
    //: Tolerance picker item on Standard Values. Its field shows 102 px.
    QT_TRANSLATE_NOOP("bands", "±1 % F - Brown"),
    //: Tolerance picker item on Standard Values. Its field shows 102 px.
    QT_TRANSLATE_NOOP("bands", "±0.5 % D - Green"),
    //: Tolerance picker item on Standard Values. Its field shows 102 px.
    QT_TRANSLATE_NOOP("bands", "±0.25 % C - Blue"),
    //: Tolerance picker item on Standard Values. Its field shows 102 px.
    QT_TRANSLATE_NOOP("bands", "±0.1 % B - Violet"),
    //: Tolerance picker item on Standard Values. Its field shows 102 px.
    QT_TRANSLATE_NOOP("bands", "±0.05 % W - Orange"),
    //: Tolerance picker item on Standard Values. Its field shows 102 px.
    QT_TRANSLATE_NOOP("bands", "±0.02 % P - Yellow"),
    //: Tolerance picker item on Standard Values. Its field shows 102 px.
    QT_TRANSLATE_NOOP("bands", "±0.01 % L - Grey"),
    //: Temperature-coefficient picker item on Standard Values: the coefficient as it is, " - "
    //: and the colour. Its field shows 102 px.
    QT_TRANSLATE_NOOP("bands", "250 ppm/K - Black"),
    //: Temperature-coefficient picker item on Standard Values. Its field shows 102 px.
    QT_TRANSLATE_NOOP("bands", "100 ppm/K - Brown"),
    //: Temperature-coefficient picker item on Standard Values. Its field shows 102 px.
    QT_TRANSLATE_NOOP("bands", "50 ppm/K - Red"),
    //: Temperature-coefficient picker item on Standard Values. Its field shows 102 px.
    QT_TRANSLATE_NOOP("bands", "15 ppm/K - Orange"),
    //: Temperature-coefficient picker item on Standard Values. Its field shows 102 px.
    QT_TRANSLATE_NOOP("bands", "25 ppm/K - Yellow"),
    //: Temperature-coefficient picker item on Standard Values. Its field shows 102 px.
    QT_TRANSLATE_NOOP("bands", "20 ppm/K - Green"),
    //: Temperature-coefficient picker item on Standard Values. Its field shows 102 px.
    QT_TRANSLATE_NOOP("bands", "10 ppm/K - Blue"),
    //: Temperature-coefficient picker item on Standard Values. Its field shows 102 px.
    QT_TRANSLATE_NOOP("bands", "5 ppm/K - Violet"),
    //: Temperature-coefficient picker item on Standard Values. Its field shows 102 px.
    QT_TRANSLATE_NOOP("bands", "1 ppm/K - Grey"),
};

} // namespace

std::span<const char* const> marked_lettered_tolerance_and_coefficient_texts() {
    return kLetteredToleranceAndCoefficientMarked;
}

QString bands_text(std::string_view english) {
    for (const auto& marked_texts :
         {std::span<const char* const>(kMarked),
          std::span<const char* const>(kLetteredToleranceAndCoefficientMarked)}) {
        const auto marked = std::find(marked_texts.begin(), marked_texts.end(), english);
        if (marked != marked_texts.end())
            return QCoreApplication::translate(kBandsContext, *marked);
    }
    return qstr(english);
}

std::span<const char* const> marked_bands_texts() {
    return kMarked;
}

QString band_name_text(int index) {
    if (index < 0 || index >= bands::kPaletteSize)
        //: A tolerance band left off, in a list of band colours ("no band, red, brown").
        return QCoreApplication::translate("StandardValuesResults", "no band");
    return bands_text(bands::palette()[std::size_t(index)].colour).toLower();
}

QString colour_key(int index) {
    if (index < 0 || index >= bands::kPaletteSize)
        return QStringLiteral("none");
    return qstr(bands::palette()[std::size_t(index)].colour).toLower();
}

QString band_list_text(std::span<const int> bands) {
    QStringList names;
    for (int band : bands)
        names << band_name_text(band);
    return names.join(QStringLiteral(", "));
}

namespace {

// A word folded for comparison: case folded, without combining marks.
QString folded(QStringView word) {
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

std::optional<int> read_band_name(QStringView word) {
    const QString key = folded(word);
    if (key.isEmpty())
        return std::nullopt;
    if (key == u"gray")
        return 8;
    for (int i = 0; i < bands::kPaletteSize; ++i) {
        const std::string_view english = bands::palette()[std::size_t(i)].colour;
        if (key == folded(QString::fromLatin1(english.data(), qsizetype(english.size()))) ||
            key == folded(bands_text(english)))
            return i;
    }
    return std::nullopt;
}

} // namespace chromohm
