// Readings of any colour code in words.
#include "texts/code_reading_texts.h"

#include "texts/band_texts.h"
#include "texts/result_texts.h"
#include "texts/utf8.h"

#include <QCoreApplication>
#include <algorithm>

namespace chromohm {

QString colour_text(int colour) {
    const bands::PaletteEntry* entry = bands::colour_entry(colour);
    return entry ? bands_text(entry->colour) : QString();
}

// A power of ten as the program writes numbers: "1", "1,000", "0.001".
static QString power_text(int exponent) {
    if (exponent < 0)
        return QStringLiteral("0.") + QString(-exponent - 1, u'0') + u'1';
    QString digits = u'1' + QString(exponent, u'0');
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
        digits.insert(at, u',');
    return digits;
}

static QString percent_text(const bands::Tolerance& t) {
    //: A tolerance: %1 the percentage as the program writes numbers ("0.5").
    return QCoreApplication::translate("CodeReadingTexts", "±%1 %").arg(qstr(t.percent));
}

// What a colour means in a place: "1", "× 100", "±1 %", "100 ppm/K".
QString band_meaning_text(bands::BandRole role, int colour) {
    switch (role) {
    case bands::BandRole::ZeroOhm:
        return resistance_text({});
    case bands::BandRole::Digit:
        return QString::number(bands::digit_of(colour).value_or(0));
    case bands::BandRole::Multiplier:
        //: A multiplier band's meaning: %1 its factor as the program writes numbers ("1,000").
        return QCoreApplication::translate("CodeReadingTexts", "× %1")
            .arg(power_text(bands::multiplier_exponent_of(colour).value_or(0)));
    case bands::BandRole::Tolerance:
        return percent_text(*bands::tolerance_of(colour));
    case bands::BandRole::TemperatureCoefficient:
        break;
    }
    //: A temperature coefficient: %1 in parts per million per kelvin ("100").
    return QCoreApplication::translate("CodeReadingTexts", "%1 ppm/K")
        .arg(bands::temperature_coefficient_of(colour).value_or(0));
}

// The name of a band's place: "first digit", "multiplier".
static QString place_name(bands::BandRole role, int digit) {
    switch (role) {
    case bands::BandRole::ZeroOhm:
        //: The place of a lone band: it makes the part a zero-ohm link.
        return QCoreApplication::translate("CodeReadingTexts", "zero-ohm link");
    case bands::BandRole::Digit: {
        //: A band's place in a colour code.
        static const char* const kDigits[] = {QT_TRANSLATE_NOOP("CodeReadingTexts", "first digit"),
                                              QT_TRANSLATE_NOOP("CodeReadingTexts", "second digit"),
                                              QT_TRANSLATE_NOOP("CodeReadingTexts", "third digit")};
        return QCoreApplication::translate("CodeReadingTexts", kDigits[std::clamp(digit, 0, 2)]);
    }
    case bands::BandRole::Multiplier:
        //: A band's place in a colour code.
        return QCoreApplication::translate("CodeReadingTexts", "multiplier");
    case bands::BandRole::Tolerance:
        //: A band's place in a colour code.
        return QCoreApplication::translate("CodeReadingTexts", "tolerance");
    case bands::BandRole::TemperatureCoefficient:
        break;
    }
    //: A band's place in a colour code.
    return QCoreApplication::translate("CodeReadingTexts", "temperature coefficient");
}

// The places of a code's bands, by their roles: the digits counted.
static std::vector<QString> place_names(std::span<const bands::BandRole> roles) {
    std::vector<QString> names;
    int digit = 0;
    for (bands::BandRole role : roles)
        names.push_back(place_name(role, role == bands::BandRole::Digit ? digit++ : 0));
    return names;
}

// A code read: "10 kΩ ±1 %", "0 Ω" for a zero-ohm link.
QString code_text(const bands::CodeValue& code) {
    const QString value = resistance_text(code.value);
    if (!code.tolerance)
        return value;
    //: A value with its tolerance: %1 the value ("10 kΩ"), %2 the tolerance ("±1 %").
    return QCoreApplication::translate("CodeReadingTexts", "%1 %2")
        .arg(value, percent_text(*code.tolerance));
}

static QString series_text(const bands::CodeValue& code) {
    return code.series ? qstr(bands::series_name(*code.series)) : QString();
}

// Why a reading is no code: "band 4, white, cannot be the tolerance".
static QString problem_text(const bands::CodeReading& r) {
    if (!r.misplaced)
        return {};
    const auto roles = bands::band_roles(int(r.bands.size()));
    const bands::MisplacedBand& m = *r.misplaced;
    if (m.role == bands::BandRole::ZeroOhm)
        //: Why a single band that is not black is no code.
        return QCoreApplication::translate("CodeReadingTexts",
                                           "a single band can only be black, a zero-ohm link");
    //: Why a reading is no code: %1 the band's place from that end (1 is the first band read),
    //: %2 its colour, %3 the place it would have ("tolerance").
    return QCoreApplication::translate("CodeReadingTexts", "band %1, %2, cannot be the %3")
        .arg(m.place + 1)
        .arg(colour_text(m.colour), place_names(roles)[std::size_t(m.place)]);
}

// A reading in a caption: "10 kΩ ±1 %, a value of E96", "no code: ...".
QString reading_text(const bands::CodeReading& r) {
    if (!r.code)
        //: A reading that is no code: %1 says why ("band 4, white, cannot be the tolerance").
        return QCoreApplication::translate("CodeReadingTexts", "no code: %1").arg(problem_text(r));
    if (!r.code->series)
        return code_text(*r.code);
    return r.code->in_series
               //: %1 a value and tolerance ("10 kΩ ±1 %"), %2 the series of the tolerance ("E96").
               ? QCoreApplication::translate("CodeReadingTexts", "%1, a value of %2")
                     .arg(code_text(*r.code), series_text(*r.code))
               //: %1 a value and tolerance ("120 Ω ±1 %"), %2 the series of the tolerance ("E96").
               : QCoreApplication::translate("CodeReadingTexts", "%1, not a value of %2")
                     .arg(code_text(*r.code), series_text(*r.code));
}

static QString look_for(const bands::BothEnds& r) {
    if (r.as_given.bands.size() < 4)
        //: What to look at on a 3-band part whose two readings are both standard values.
        return QCoreApplication::translate(
            "CodeReadingTexts",
            "To tell them apart, look at the ends of the body: the first band sits nearer "
            "its end than the last band does.");
    const auto tolerance = [](const bands::CodeReading& reading) {
        return colour_text(*reading.code->tolerance_band);
    };
    //: What to look at when both readings are possible: %1 the colour of the tolerance band
    //: read from the left (it is then at the right end), %2 read from the right.
    return QCoreApplication::translate(
               "CodeReadingTexts",
               "To tell them apart, look for the wider gap between two bands: it stands before "
               "the tolerance band, the last one (%1 read from the left, %2 read from the right).")
        .arg(tolerance(r.as_given), tolerance(r.reversed));
}

// The sentence of a complete pick: which readings are codes, which is likelier.
QString verdict_text(const bands::BothEnds& r) {
    using enum bands::Ranking;
    const bool left = r.likelier != bands::Direction::Reversed;
    const bands::CodeReading& likely = r.first();
    const bands::CodeReading& other = left ? r.reversed : r.as_given;
    switch (r.ranking) {
    case NoCode:
        if (r.as_given.bands.size() == 1)
            return QCoreApplication::translate("CodeReadingTexts",
                                               "A single band can only be black: a zero-ohm link.");
        //: Neither reading is a code: %1 and %2 say why ("band 1, gold, cannot be the first
        //: digit").
        return QCoreApplication::translate("CodeReadingTexts",
                                           "These bands are no code from either end: from the "
                                           "left, %1; from the right, %2.")
            .arg(problem_text(r.as_given), problem_text(r.reversed));
    case Same:
        if (r.as_given.bands.size() == 1)
            return QCoreApplication::translate("CodeReadingTexts",
                                               "A single black band is a zero-ohm link: 0 Ω.");
        //: %1 the value and tolerance both readings give ("2.2 kΩ ±2 %").
        return QCoreApplication::translate("CodeReadingTexts",
                                           "The bands read the same from both ends: %1.")
            .arg(code_text(*likely.code));
    case EndBand:
        return (left
                    //: %1 the colour at the right end ("Gold"), %2 the code read from the left.
                    ? QCoreApplication::translate(
                          "CodeReadingTexts",
                          "%1 at the right end marks that end as the last: read from the left, the "
                          "bands are %2. Read from the right, they are no code.")
                    //: %1 the colour at the left end ("Gold"), %2 the code read from the right.
                    : QCoreApplication::translate(
                          "CodeReadingTexts",
                          "%1 at the left end marks that end as the last: read from the right, the "
                          "bands are %2. Read from the left, they are no code."))
            .arg(colour_text(other.bands.front()), code_text(*likely.code));
    case OnlyOne:
        return (left
                    //: %1 the code read from the left, %2 why the other end reads as none.
                    ? QCoreApplication::translate(
                          "CodeReadingTexts",
                          "Only the reading from the left is a code: %1. From the right, %2.")
                    //: %1 the code read from the right, %2 why the other end reads as none.
                    : QCoreApplication::translate(
                          "CodeReadingTexts",
                          "Only the reading from the right is a code: %1. From the left, %2."))
            .arg(code_text(*likely.code), problem_text(other));
    case InSeries:
        return (left
                    //: %1 and %3 values with tolerances, %2 the series of the first one's
                    //: tolerance ("E96"), %4 the other one's.
                    ? QCoreApplication::translate(
                          "CodeReadingTexts", "Read from the left, %1 is a value of %2; read from "
                                              "the right, %3 is not a "
                                              "value of %4. The reading from the left is likelier.")
                    //: %1 and %3 values with tolerances, %2 the series of the first one's
                    //: tolerance ("E96"), %4 the other one's.
                    : QCoreApplication::translate(
                          "CodeReadingTexts",
                          "Read from the right, %1 is a value of %2; read from the left, %3 is not "
                          "a "
                          "value of %4. The reading from the right is likelier."))
            .arg(code_text(*likely.code), series_text(*likely.code), code_text(*other.code),
                 series_text(*other.code));
    case BothInSeries:
        //: %1 and %3 values with tolerances read from the left and right, %2 and %4 their series;
        //: %5 what to look at.
        return QCoreApplication::translate(
                   "CodeReadingTexts",
                   "Both ends give standard values: %1 from the left (%2), %3 from the right (%4). "
                   "%5")
            .arg(code_text(*r.as_given.code), series_text(*r.as_given.code),
                 code_text(*r.reversed.code), series_text(*r.reversed.code), look_for(r));
    case NeitherInSeries:
        break;
    }
    //: %1 and %3 values with tolerances read from the left and right, %2 and %4 the series they
    //: are not in; %5 what to look at.
    return QCoreApplication::translate("CodeReadingTexts",
                                       "Neither end gives a standard value: %1 from the left is "
                                       "not in %2, %3 from the right "
                                       "not in %4. %5")
        .arg(code_text(*r.as_given.code), series_text(*r.as_given.code),
             code_text(*r.reversed.code), series_text(*r.reversed.code), look_for(r));
}

// The item of a colour in a place: "Brown (1)", "Gold (± 5 %)".
QString colour_item_text(bands::BandRole role, int colour) {
    //: A picker item and swatch tooltip: %1 the colour, %2 its meaning in the band's place.
    return QCoreApplication::translate("CodeReadingTexts", "%1 (%2)")
        .arg(colour_text(colour), band_meaning_text(role, colour));
}

std::vector<QString> band_place_texts(int band_count) {
    return place_names(bands::band_roles(band_count));
}

QString tolerance_range_text(const bands::CodeValue& code) {
    if (!code.tolerance)
        //: The tolerance of a zero-ohm link.
        return QCoreApplication::translate("CodeReadingTexts", "none (a zero-ohm link)");
    //: A tolerance and its range: %1 the tolerance ("±1 %"), %2 and %3 the least and the
    //: greatest value it allows.
    return QCoreApplication::translate("CodeReadingTexts", "%1: %2 to %3")
        .arg(percent_text(*code.tolerance), resistance_text(code.lowest),
             resistance_text(code.highest));
}

QString coefficient_text(const bands::CodeValue& code) {
    if (!code.ppm_per_kelvin)
        //: A code without a temperature-coefficient band.
        return QCoreApplication::translate("CodeReadingTexts",
                                           "not given (no temperature-coefficient band)");
    return QCoreApplication::translate("CodeReadingTexts", "%1 ppm/K").arg(*code.ppm_per_kelvin);
}

} // namespace chromohm
