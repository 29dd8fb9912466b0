#include "ui/band_names.h"

#include "bands/number_text.h"
#include "bands/palette.h"
#include "texts/band_texts.h"

#include <QCoreApplication>

namespace chromohm {

namespace {

// "1", "10", ..., "1,000,000,000", "0.1", "0.01", "0.001".
QString multiplier_text(int index) {
    const std::optional<double> m = bands::multiplier_of(index);
    if (!m)
        return {};
    const double x = *m;
    return qstr(bands::pattern_text(x, x < 1 ? "0.0##" : "#,###,###,##0"));
}

// The tolerance a tolerance band of this palette index (or bands::kNoBand) stands for:
// "0.5 %", and for grey the older editions' meaning too.
std::optional<QString> tolerance_text(int index) {
    const std::optional<bands::Tolerance> tolerance = bands::tolerance_of(index);
    if (!tolerance)
        return std::nullopt;
    //: A tolerance in a band's spoken name and tooltip: %1 is the percentage ("0.5"), written
    //: with a point as the program writes numbers.
    QString text =
        QCoreApplication::translate("Accessibility", "%1 %").arg(qstr(tolerance->percent));
    if (!tolerance->older_percent.empty())
        //: After a tolerance whose meaning changed with the 2016 edition of the standard: %1 is
        //: the older percentage ("0.05").
        text += QCoreApplication::translate("Accessibility",
                                            " (IEC 60062:2016; ±%1 % in older editions)")
                    .arg(qstr(tolerance->older_percent));
    return text;
}

} // namespace

QString describe_band(const QString& title, BandRole role, std::optional<int> shown) {
    const auto said = [&title](const QString& what) {
        //: A band's spoken name and tooltip: %1 its title ("Band 1"), %2 what it shows
        //: ("Yellow, 4").
        return QCoreApplication::translate("Accessibility", "%1: %2").arg(title, what);
    };
    if (shown == bands::kNoBand || (!shown && role == BandRole::Tolerance))
        //: A tolerance band left off: %1 is the tolerance that stands for ("20 %").
        return said(QCoreApplication::translate("Accessibility", "no band, %1")
                        .arg(*tolerance_text(bands::kNoBand)));
    const bands::PaletteEntry* entry = shown ? bands::colour_entry(*shown) : nullptr;
    if (!entry)
        //: A band whose colour is not picked yet ("Band 2: not picked").
        return said(QCoreApplication::translate("Accessibility", "not picked"));
    const int index = *shown;
    const QString colour = bands_text(entry->colour);
    switch (role) {
    case BandRole::Digit:
        if (const auto digit = bands::digit_of(index))
            //: A digit band: %1 its colour, %2 its digit ("Yellow, 4").
            return said(QCoreApplication::translate("Accessibility", "%1, %2")
                            .arg(colour, QString::number(*digit)));
        return said(colour);
    case BandRole::Multiplier:
        //: A multiplier band: %1 its colour, %2 its factor as the program writes numbers
        //: ("Orange, × 1,000").
        return said(QCoreApplication::translate("Accessibility", "%1, × %2")
                        .arg(colour, multiplier_text(index)));
    case BandRole::Tolerance:
        if (const auto tolerance = tolerance_text(index))
            //: A tolerance band: %1 its colour, %2 its tolerance ("Gold, 5 %").
            return said(
                QCoreApplication::translate("Accessibility", "%1, %2").arg(colour, *tolerance));
        return said(colour);
    case BandRole::TemperatureCoefficient:
        if (const auto ppm = bands::temperature_coefficient_of(index))
            //: A temperature-coefficient band: %1 its colour, %2 its coefficient in ppm/K
            //: ("Brown, 100 ppm/K").
            return said(QCoreApplication::translate("Accessibility", "%1, %2 ppm/K")
                            .arg(colour, QString::number(*ppm)));
        return said(colour);
    default:
        return said(colour);
    }
}

QString describe_swatch(int palette_index) {
    const QString colour = bands_text(bands::palette()[std::size_t(palette_index)].colour);
    const QString factor = multiplier_text(palette_index);
    if (const auto digit = bands::digit_of(palette_index))
        //: A swatch of the colour legend: %1 its colour, %2 the digit, %3 the multiplier as the
        //: program writes numbers ("Yellow: 4, × 10,000").
        return QCoreApplication::translate("Accessibility", "%1: %2, × %3")
            .arg(colour, QString::number(*digit), factor);
    //: A metal's swatch of the colour legend: %1 its colour, %2 its multiplier ("Gold: × 0.1").
    return QCoreApplication::translate("Accessibility", "%1: × %2").arg(colour, factor);
}

} // namespace chromohm
