/*
 * Turns the words typed after a command into bands types and refuses what cannot be read whole.
 * Each reader returns an empty optional on failure and writes error only then, so callers test the
 * result first. read_code builds on read_colours and adds a status that tells a wrong band count
 * from an unreadable colour. read_tolerance and read_series take an option that may be absent and
 * then supply a default.
 */
#include "cli/readers.h"

#include "bands/entry.h"
#include "bands/palette.h"
#include "cli/command.h"
#include "texts/band_texts.h"

#include <QRegularExpression>

namespace chromohm::cli {

std::optional<bands::Magnitude> read_value(const QString& text, QString& error) {
    const std::string utf8 = text.toStdString();
    const bands::EntryValue entry = bands::read_entry(utf8);
    if (!entry.has_number) {
        error = CommandLine::tr("%1 is not a value in ohms (for example 4k7, 4.7k or 4700)")
                    .arg(quoted(text));
        return std::nullopt;
    }
    // The window reads what it can and says what it left; a script is told.
    if (!entry.rest.empty()) {
        // Spans count bytes of utf8, not characters of text: Ω is two bytes there but one QChar,
        // so the parts are cut from utf8 and converted back.
        const auto part = [&](bands::TextSpan span) {
            return quoted(
                QString::fromUtf8(utf8.data() + span.begin, qsizetype(span.end - span.begin)));
        };
        error = CommandLine::tr("%1 is not a value in ohms: %2 cannot be read after %3")
                    .arg(quoted(text), part(entry.rest), part(entry.read));
        return std::nullopt;
    }
    const bands::Magnitude value = entry.magnitude;
    // No digits means zero, which is returned before the sign and range checks, so neither can
    // refuse it.
    if (value.digits.empty())
        return value;
    if (entry.negative) {
        error = CommandLine::tr("%1 is below zero: not a resistance").arg(quoted(text));
        return std::nullopt;
    }
    if (value.digits.size() > std::size_t(kMostDigits) || value.exponent > kMostDigits ||
        value.exponent < -kMostDigits) {
        error = CommandLine::tr("%1 is out of range: values have at most %2 digits and lie "
                                "between 1E-%2 and 1E+%2 ohms")
                    .arg(quoted(text))
                    .arg(kMostDigits);
        return std::nullopt;
    }
    return value;
}

std::optional<std::vector<int>> read_colours(const QStringList& words, QString& error) {
    static const QRegularExpression separators(QStringLiteral("[\\s,;]+"));
    std::vector<int> colours;
    // Splitting each argument makes a quoted list and separate words equal: "yellow, violet"
    // followed by red gives the same three indexes as yellow violet red.
    for (const QString& argument : words) {
        for (const QString& word : argument.split(separators, Qt::SkipEmptyParts)) {
            const std::optional<int> found = read_band_name(word);
            if (!found) {
                error = CommandLine::tr("%1 is not a band colour (black, brown, red, orange, "
                                        "yellow, green, blue, violet, grey, white, gold, silver)")
                            .arg(quoted(word));
                return std::nullopt;
            }
            colours.push_back(*found);
        }
    }
    if (colours.empty()) {
        error = CommandLine::tr("no band colours given");
        return std::nullopt;
    }
    return colours;
}

std::optional<bands::ColourCode> read_code(const QStringList& words, int most, QString& error,
                                           int& status) {
    // Set first so that a failure in read_colours already has its status; only a wrong band count
    // changes it. It stays kUnreadable on success too, so it has a meaning only when no code is
    // returned.
    status = kUnreadable;
    const std::optional<std::vector<int>> colours = read_colours(words, error);
    if (!colours)
        return std::nullopt;
    const int count = int(colours->size());
    constexpr int kLeast = 3;
    if (count < kLeast || count > most) {
        status = kUsage;
        error =
            CommandLine::tr("a code has %1 to %2 bands, not %3").arg(kLeast).arg(most).arg(count);
        return std::nullopt;
    }
    const std::vector<int>& c = *colours;
    // Dereferenced unchecked, so the count check above has to come first.
    const bands::ColourCode code = *bands::code_in_bands(c);
    const int digit_count = int(code.digits.size());

    // The first band without a meaning in its place.
    const auto refuse = [&](int position, const char* role) {
        // position counts from 0 and the message from 1: gold, violet, red stops at position 0 and
        // reports band 1. role is the untranslated source text and is translated here.
        error = CommandLine::tr("band %1 is %2, which cannot be %3")
                    .arg(position + 1)
                    .arg(band_name_text(c[std::size_t(position)]),
                         QCoreApplication::translate("CommandLine", role));
        return std::nullopt;
    };
    for (int i = 0; i < digit_count; ++i) {
        if (!bands::digit_of(c[std::size_t(i)]))
            return refuse(i, QT_TRANSLATE_NOOP("CommandLine", "a digit"));
    }
    if (!bands::multiplier_exponent_of(code.multiplier))
        return refuse(digit_count, QT_TRANSLATE_NOOP("CommandLine", "a multiplier"));
    // A 3-band code has no tolerance band to name. With 4 bands this is position 3, with 5 or 6 it
    // is position 4.
    if (count > 3 && !bands::tolerance_of(*code.tolerance))
        return refuse(digit_count + 1, QT_TRANSLATE_NOOP("CommandLine", "a tolerance"));
    if (count == 6 && !bands::temperature_coefficient_of(c[5]))
        return refuse(5, QT_TRANSLATE_NOOP("CommandLine", "a temperature coefficient"));
    return code;
}

std::optional<int> read_tolerance(const std::optional<QString>& given, QString& error) {
    if (!given)
        return bands::kGold;
    const QString& text = *given;
    QString number = text.trimmed();
    if (number.startsWith(u'±') || number.startsWith(u'+'))
        number.remove(0, 1);
    if (number.endsWith(u'%'))
        number.chop(1);
    // A second trim, for blanks that stood between the number and its sign or per cent mark, as in
    // "± 5 %".
    number = number.trimmed();
    // The percentages as the palette writes them: "5", "0.25". Trailing zeros of a
    // fraction and a decimal comma are the same number.
    number.replace(u',', u'.');
    // Only a fraction loses zeros: "0,50" becomes "0.5" and "5.0" becomes "5", while "10" must
    // keep its zero or it would match 1 %.
    if (number.contains(u'.')) {
        while (number.endsWith(u'0'))
            number.chop(1);
        if (number.endsWith(u'.'))
            number.chop(1);
    }
    // The match is by text, and kNoBand is included because 20 % is the missing band.
    for (int index = 0; index <= bands::kNoBand; ++index) {
        const std::optional<bands::Tolerance> tolerance = bands::tolerance_of(index);
        if (tolerance && number == QLatin1String(tolerance->percent.data(),
                                                 qsizetype(tolerance->percent.size())))
            return index;
    }
    error = CommandLine::tr("%1 is not a tolerance a band carries (20%, 10%, 5%, 2%, 1%, 0.5%, "
                            "0.25%, 0.1%, 0.05%, 0.02%, 0.01%)")
                .arg(quoted(text));
    return std::nullopt;
}

std::optional<bands::Series> read_series(const std::optional<QString>& given, QString& error) {
    if (!given)
        return bands::Series::E24;
    const QString& text = *given;
    QString name = text.trimmed();
    // 24 becomes E24, and e24 is left to the caseless compare. An empty text becomes a bare E,
    // matches nothing and is refused, unlike an absent option.
    if (!name.startsWith(u'E', Qt::CaseInsensitive))
        name.prepend(u'E');
    for (const bands::Series series : bands::kAllSeries) {
        const std::string_view known = bands::series_name(series);
        if (name.compare(QLatin1String(known.data(), qsizetype(known.size())),
                         Qt::CaseInsensitive) == 0)
            return series;
    }
    error = CommandLine::tr("%1 is not an E series (E3, E6, E12, E24, E48, E96, E192)")
                .arg(quoted(text));
    return std::nullopt;
}

} // namespace chromohm::cli
