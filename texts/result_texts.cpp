#include "texts/result_texts.h"

#include "bands/band_code.h"
#include "bands/value_to_colours.h"
#include "texts/band_texts.h"
#include "texts/utf8.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <variant>

// The translation context of the results: StandardValuesResults::tr().
class StandardValuesResults {
    Q_DECLARE_TR_FUNCTIONS(StandardValuesResults)
};

// The translation context of the lines beside the entries: EntryReading::tr().
class EntryReading {
    Q_DECLARE_TR_FUNCTIONS(EntryReading)
};

namespace chromohm {

namespace {

// A part of the typed text, as quoted in a line: at most kQuotedCharacters
// characters, "…" where it was cut.
QString quoted_part(std::string_view text, bands::TextSpan span) {
    span.end = std::min(span.end, text.size());
    span.begin = std::min(span.begin, span.end);
    const QString part =
        QString::fromUtf8(text.data() + span.begin, qsizetype(span.end - span.begin));
    const QList<uint> characters = part.toUcs4();
    if (characters.size() <= kQuotedCharacters)
        return part;
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(characters.constData()),
                             kQuotedCharacters) +
           QChar(0x2026);
}

QString none_text() {
    //: No such value, range, marking or code ("none").
    return StandardValuesResults::tr("none");
}

QString membership(const QString& value, const bands::StandardValuesAnswer& a) {
    if (a.negative)
        //: Series membership of a negative value (%1, "−4.7 kΩ").
        return StandardValuesResults::tr("%1 is below zero: not a resistance").arg(value);
    if (a.value.digits.empty())
        //: Series membership: %1 a value ("0 Ω") in no E series at all.
        return StandardValuesResults::tr("%1 is in no E series").arg(value);
    const QString series = qstr(bands::series_name(a.series));
    const QString others = series_list_text(a.other_series);
    if (a.in_series) {
        if (others.isEmpty())
            //: Series membership: %1 the value, %2 the series picked, the only one it is in.
            return StandardValuesResults::tr("%1 is in %2").arg(value, series);
        //: Series membership: %1 the value, %2 the series picked ("E24"), %3 the other series
        //: it is in ("E3, E6, E12, E192"). One line of 335 px with the longest lists.
        return StandardValuesResults::tr("%1 is in %2, also %3").arg(value, series, others);
    }
    if (others.isEmpty())
        //: Series membership: %1 the value, %2 the series picked; it is in no E series.
        return StandardValuesResults::tr("%1 is not in %2 or any other E series")
            .arg(value, series);
    //: Series membership: %1 the value, %2 the series picked, %3 the series it is in.
    return StandardValuesResults::tr("%1 is not in %2, but in %3").arg(value, series, others);
}

QString nearest(const std::optional<bands::NearestMember>& member) {
    return member ? qstr(bands::nearest_text(*member)) : none_text();
}

// Every digit of both ends, without an exponent (plain_ohms_text).
QString range(const std::optional<bands::Bounds>& r) {
    if (!r)
        return none_text();
    //: Tolerance range: from %1 to %2 (values as the program writes them).
    return StandardValuesResults::tr("%1 to %2")
        .arg(qstr(bands::plain_ohms_text(r->lowest)), qstr(bands::plain_ohms_text(r->highest)));
}

QString markings(const bands::SmdMarkings& m) {
    //: The value's SMD markings in each code (a marking or "none"); one line of 335 px.
    return StandardValuesResults::tr("3-digit: %1, 4-digit: %2, EIA-96: %3")
        .arg(marking_text(m.three_digit), marking_text(m.four_digit), marking_text(m.eia96));
}

QString typed_marking(const bands::TypedMarking& typed) {
    if (std::holds_alternative<bands::NoMarkingTyped>(typed))
        return {};
    if (std::holds_alternative<bands::NotAMarking>(typed))
        //: The typed SMD marking is not one.
        return StandardValuesResults::tr("not a marking");
    const bands::SmdReading& read = std::get<bands::SmdReading>(typed);
    const QString value = resistance_text(read.value);
    switch (read.code) {
    case bands::SmdCode::ThreeDigit:
        //: The typed SMD marking's value, %1, read as a code of three digits ("472").
        return StandardValuesResults::tr("%1 (3-digit)").arg(value);
    case bands::SmdCode::FourDigit:
        //: The typed SMD marking's value, %1, read as a code of four digits ("4701").
        return StandardValuesResults::tr("%1 (4-digit)").arg(value);
    case bands::SmdCode::Eia96:
        break;
    }
    //: The typed SMD marking's value, %1, read as an EIA-96 code ("01C").
    return StandardValuesResults::tr("%1 (EIA-96)").arg(value);
}

QString backwards(const std::optional<bands::SeriesReading>& reading, int digits) {
    if (reading)
        return backwards_text(*reading);
    if (digits == 2)
        //: The value has no 4-band colour code.
        return StandardValuesResults::tr("no 4-band code");
    //: The value has no 5-band colour code.
    return StandardValuesResults::tr("no 5-band code");
}

} // namespace

QString resistance_text(const bands::Magnitude& value, bool negative) {
    return qstr(bands::ohms_text(value, negative));
}

QString prefixed_value_text(const bands::AbbreviatedValue& value) {
    if (value.number.empty())
        return {};
    const QString number = qstr(value.number);
    switch (value.prefix) {
    case bands::Prefix::Kilo:
        //: An abbreviated value on Colors to Value: %1 the number of thousands ("47 Kilo" for
        //: 47,000 ohms), in a box 65 px wide.
        return QCoreApplication::translate("bands", "%1 Kilo").arg(number);
    case bands::Prefix::Mega:
        //: An abbreviated value on Colors to Value: %1 the number of millions ("4.7 Mega" for
        //: 4,700,000 ohms), in a box 65 px wide.
        return QCoreApplication::translate("bands", "%1 Mega").arg(number);
    case bands::Prefix::Giga:
        //: An abbreviated value on Colors to Value: %1 the number of billions ("1 Giga" for
        //: 1,000,000,000 ohms), in a box 65 px wide.
        return QCoreApplication::translate("bands", "%1 Giga").arg(number);
    case bands::Prefix::None:
        break;
    }
    return number;
}

QString value_in_ohms_text(const bands::AbbreviatedValue& value) {
    if (value.number.empty())
        return {};
    const QString number = qstr(value.number);
    switch (value.prefix) {
    case bands::Prefix::Kilo:
        //: An abbreviated value on Value to Colors, the unit written out: %1 the number of
        //: kiloohms ("4.7 Kilo ohms").
        return QCoreApplication::translate("bands", "%1 Kilo ohms").arg(number);
    case bands::Prefix::Mega:
        //: An abbreviated value on Value to Colors, the unit written out: %1 the number of
        //: megaohms ("4.7 Mega ohms").
        return QCoreApplication::translate("bands", "%1 Mega ohms").arg(number);
    case bands::Prefix::Giga:
        //: An abbreviated value on Value to Colors, the unit written out: %1 the number of
        //: gigaohms ("1.0 Giga ohms").
        return QCoreApplication::translate("bands", "%1 Giga ohms").arg(number);
    case bands::Prefix::None:
        break;
    }
    //: An abbreviated value on Value to Colors, the unit written out: %1 the number of ohms
    //: ("330 ohms").
    return QCoreApplication::translate("bands", "%1 ohms").arg(number);
}

QString series_list_text(std::span<const bands::Series> series) {
    QStringList names;
    for (bands::Series s : series)
        names << qstr(bands::series_name(s));
    return names.join(QStringLiteral(", "));
}

QString membership_text(const bands::StandardValuesAnswer& answer) {
    if (!answer.has_value)
        return {};
    return membership(resistance_text(answer.value, answer.negative), answer);
}

QString colour_code_text(const bands::ColourCode& code) {
    const int tolerance_band = code.tolerance.value_or(bands::kNoBand);
    const bands::Tolerance tolerance =
        bands::tolerance_of(tolerance_band).value_or(*bands::tolerance_of(bands::kNoBand));
    //: A resistance with its tolerance: "4.7 kΩ ±5 %".
    QString text = StandardValuesResults::tr("%1 ±%2 %")
                       .arg(resistance_text(bands::value_of(code).value_or(bands::Magnitude{})),
                            qstr(tolerance.percent));
    if (code.temperature_coefficient) {
        const int ppm =
            bands::temperature_coefficient_of(*code.temperature_coefficient).value_or(0);
        //: A resistance and tolerance (%1), with the temperature coefficient of its
        //: 6-band code: "10 kΩ ±1 %, 100 ppm/K".
        text = StandardValuesResults::tr("%1, %2 ppm/K").arg(text).arg(ppm);
    }
    return text;
}

QString marking_text(const std::optional<std::string>& marking) {
    return marking ? qstr(*marking) : none_text();
}

QString backwards_text(const bands::SeriesReading& r) {
    const QString bands_read = band_list_text(r.reading.bands);
    const QString series = qstr(bands::series_name(r.series));
    if (const std::optional<bands::MisplacedBand>& problem = r.reading.problem) {
        const QString band = band_name_text(problem->colour);
        switch (problem->role) {
        case bands::BandRole::Digit:
            //: A code read from the other end: %1 its bands ("gold, red, grey, yellow"), %2 the
            //: band that cannot be a digit there ("gold"). Up to four lines of 335 px.
            return StandardValuesResults::tr("%1: cannot be read backwards (%2 as a digit)")
                .arg(bands_read, band);
        case bands::BandRole::Multiplier:
            //: A code read from the other end: %1 its bands, %2 the band that cannot be a
            //: multiplier there. Up to four lines of 335 px.
            return StandardValuesResults::tr("%1: cannot be read backwards (%2 as a multiplier)")
                .arg(bands_read, band);
        case bands::BandRole::Tolerance:
        case bands::BandRole::ZeroOhm: // not met read backwards
        case bands::BandRole::TemperatureCoefficient:
            break;
        }
        //: A code read from the other end: %1 its bands, %2 the band that cannot be a tolerance
        //: there ("black"). Up to four lines of 335 px.
        return StandardValuesResults::tr("%1: cannot be read backwards (%2 as a tolerance)")
            .arg(bands_read, band);
    }
    const QString value = resistance_text(r.reading.value);
    if (r.in_series)
        //: A code read from the other end: %1 its bands, %2 the value they read, %3 the
        //: series picked, which has the value.
        return StandardValuesResults::tr("%1: %2, in %3").arg(bands_read, value, series);
    //: A code read from the other end: %1 its bands, %2 the value they read, %3 the series
    //: picked, which does not have the value.
    return StandardValuesResults::tr("%1: %2, not in %3").arg(bands_read, value, series);
}

ShownAnswer shown_answer(const bands::StandardValuesAnswer& a) {
    ShownAnswer out;
    out.smd_value = typed_marking(a.typed_marking);
    if (!a.has_value)
        return out;
    out.membership = membership_text(a);
    if (!a.nearest_below && !a.nearest_above)
        out.nearest = none_text();
    else
        //: The two nearest members of the series, below and above the value.
        out.nearest = StandardValuesResults::tr("%1 and %2")
                          .arg(nearest(a.nearest_below), nearest(a.nearest_above));
    out.range = range(a.tolerance_range);
    out.markings = markings(a.markings);
    out.backwards = backwards(a.backwards_4, 2) + u'\n' + backwards(a.backwards_5, 3);
    return out;
}

QString entry_reading_text(std::string_view text, const bands::EntryValue& entry,
                           bool below_smallest_code) {
    switch (entry.reading) {
    case bands::EntryReading::Empty:
        return {};
    case bands::EntryReading::NotANumber:
        //: Beside an entry whose text begins with no number ("abc").
        return EntryReading::tr("not a number");
    case bands::EntryReading::Number:
        break;
    }
    const bool negative = bands::is_negative(entry);
    const QString value = resistance_text(entry.magnitude, negative);
    QStringList parts;
    if (negative)
        //: Beside the entry: %1 the value read, below zero ("−5 Ω").
        parts << EntryReading::tr("%1: a resistance cannot be negative").arg(value);
    else if (below_smallest_code)
        //: Beside the entry: %1 the value read ("0.001 Ω"), %2 the smallest value a 4-band
        //: code carries ("0.01 Ω"); the code shown means 0 Ω.
        parts << EntryReading::tr("%1 is below the smallest 4-band code, %2")
                     .arg(value, resistance_text(bands::smallest_code_value()));
    else
        //: Beside the entry: the value it was read as, %1 ("4.7 kΩ").
        parts << EntryReading::tr("read as %1").arg(value);
    if (!entry.rest.empty() && negative)
        //: Beside the entry, after "−5 Ω: a resistance cannot be negative": %1 the text after
        //: the number that was not read ("x"). Short: the line has room for little more.
        parts << EntryReading::tr("“%1” not read").arg(quoted_part(text, entry.rest));
    else if (!entry.rest.empty())
        //: Beside the entry, after what it was read as: %1 the text after the number that
        //: was not read ("k"), %2 the text that was read ("4k7").
        parts << EntryReading::tr("“%1” after %2 was not read")
                     .arg(quoted_part(text, entry.rest), quoted_part(text, entry.read));
    //: Joins the parts of the line beside an entry: "read as 4.7 kΩ; “k” after 4k7 was not
    //: read".
    const QString joiner = EntryReading::tr("; ");
    return parts.join(joiner);
}

QString unpicked_band_text(int position, int digit_count) {
    if (position < digit_count)
        //: Beside the Colors to Value results while a digit band is not picked: %1 its
        //: number, 1 to 3.
        return EntryReading::tr("Band %1 is not picked yet").arg(position + 1);
    //: Beside the Colors to Value results while the multiplier band is not picked.
    return EntryReading::tr("The multiplier is not picked yet");
}

} // namespace chromohm
