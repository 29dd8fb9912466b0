#include "main_window/standard_values_texts.h"

#include "main_window/bands_texts.h"
#include "ui/controls.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>

namespace chromohm {

namespace {

constexpr char kContext[] = "StandardValuesResults";

QString tr_result(const char* text) {
    return QCoreApplication::translate("StandardValuesResults", text);
}

// One form of a result: the English pattern bands writes, and the translatable
// text with a %n for each part it captures.
struct Form {
    QRegularExpression pattern;
    const char* text;
};

// "brown, red, no band" in the program's language, lower case as bands writes it.
QString colour_list(const QString& english) {
    QStringList colours;
    for (const QString& colour : english.split(QStringLiteral(", "))) {
        if (colour == u"no band") {
            //: A tolerance band left off, in a list of band colours ("no band, red, brown").
            colours << QCoreApplication::translate("StandardValuesResults", "no band");
            continue;
        }
        const QString name = colour.left(1).toUpper() + colour.mid(1);
        colours << bands_text(name.toStdString()).toLower();
    }
    return colours.join(QStringLiteral(", "));
}

// "gold as a digit": the band that cannot be read backwards, and in what role.
std::optional<QString> problem_text(const QString& english) {
    static const QRegularExpression pattern(
        QStringLiteral("^(.+) as a (digit|multiplier|tolerance)$"));
    const QRegularExpressionMatch m = pattern.match(english);
    if (!m.hasMatch())
        return std::nullopt;
    const QString colour = colour_list(m.captured(1));
    if (m.captured(2) == u"digit")
        //: Why a code cannot be read backwards: %1 a band colour ("gold") read as a digit.
        return QCoreApplication::translate("StandardValuesResults", "%1 as a digit").arg(colour);
    if (m.captured(2) == u"multiplier")
        //: Why a code cannot be read backwards: %1 a band colour read as a multiplier.
        return QCoreApplication::translate("StandardValuesResults", "%1 as a multiplier")
            .arg(colour);
    //: Why a code cannot be read backwards: %1 a band colour ("black") read as a tolerance.
    return QCoreApplication::translate("StandardValuesResults", "%1 as a tolerance").arg(colour);
}

const std::vector<Form>& sentence_forms() {
    // %1, %2, %3: the parts captured, in order. Values ("4.7 kΩ") keep the
    // program's number format; series names ("E24") stay as they are.
    static const std::vector<Form> forms{
        {QRegularExpression(QStringLiteral("^(.+) is in no E series$")),
         //: Series membership: %1 a value ("0 Ω") in no E series at all.
         QT_TRANSLATE_NOOP("StandardValuesResults", "%1 is in no E series")},
        {QRegularExpression(QStringLiteral("^(.+) is below zero: not a resistance$")),
         //: Series membership of a negative value (%1, "−4.7 kΩ").
         QT_TRANSLATE_NOOP("StandardValuesResults", "%1 is below zero: not a resistance")},
        {QRegularExpression(QStringLiteral("^(.+) is in (E\\d+), also (.+)$")),
         //: Series membership: %1 the value, %2 the series picked ("E24"), %3 the other series
         //: it is in ("E3, E6, E12, E192"). One line of 335 px with the longest lists.
         QT_TRANSLATE_NOOP("StandardValuesResults", "%1 is in %2, also %3")},
        {QRegularExpression(QStringLiteral("^(.+) is in (E\\d+)$")),
         //: Series membership: %1 the value, %2 the series picked, the only one it is in.
         QT_TRANSLATE_NOOP("StandardValuesResults", "%1 is in %2")},
        {QRegularExpression(QStringLiteral("^(.+) is not in (E\\d+) or any other E series$")),
         //: Series membership: %1 the value, %2 the series picked; it is in no E series.
         QT_TRANSLATE_NOOP("StandardValuesResults", "%1 is not in %2 or any other E series")},
        {QRegularExpression(QStringLiteral("^(.+) is not in (E\\d+), but in (.+)$")),
         //: Series membership: %1 the value, %2 the series picked, %3 the series it is in.
         QT_TRANSLATE_NOOP("StandardValuesResults", "%1 is not in %2, but in %3")},
        {QRegularExpression(QStringLiteral("^(.+) to (.+)$")),
         //: Tolerance range: from %1 to %2 (values as the program writes them).
         QT_TRANSLATE_NOOP("StandardValuesResults", "%1 to %2")},
    };
    return forms;
}

} // namespace

std::optional<QString> translated_result(std::string_view english) {
    const QString text = qstr(english);
    // A value or a marking alone.
    static const QRegularExpression word(QStringLiteral("[A-Za-z]{2,}"));
    if (!text.contains(word))
        return text;
    //: No such value, range, marking or code ("none").
    if (text == u"none")
        return tr_result(QT_TRANSLATE_NOOP("StandardValuesResults", "none"));
    //: The typed SMD marking is not one.
    if (text == u"not a marking")
        return tr_result(QT_TRANSLATE_NOOP("StandardValuesResults", "not a marking"));
    //: The value has no 4-band colour code.
    if (text == u"no 4-band code")
        return tr_result(QT_TRANSLATE_NOOP("StandardValuesResults", "no 4-band code"));
    //: The value has no 5-band colour code.
    if (text == u"no 5-band code")
        return tr_result(QT_TRANSLATE_NOOP("StandardValuesResults", "no 5-band code"));

    // The typed marking's value and its code: "4.7 kΩ (3-digit)".
    static const QRegularExpression marking(
        QStringLiteral("^(.+) \\((3-digit|4-digit|EIA-96)\\)$"));
    if (const QRegularExpressionMatch m = marking.match(text); m.hasMatch()) {
        QString code = m.captured(2);
        if (code == u"3-digit")
            //: An SMD code of three digits ("472").
            code = tr_result(QT_TRANSLATE_NOOP("StandardValuesResults", "3-digit"));
        else if (code == u"4-digit")
            //: An SMD code of four digits ("4701").
            code = tr_result(QT_TRANSLATE_NOOP("StandardValuesResults", "4-digit"));
        //: The typed SMD marking's value, %1, and its code, %2 ("3-digit", "EIA-96").
        return QCoreApplication::translate("StandardValuesResults", "%1 (%2)")
            .arg(m.captured(1), code);
    }

    // A backwards reading: the bands from the other end and what they read.
    static const QRegularExpression unreadable(
        QStringLiteral("^([a-z ,]+): cannot be read backwards \\((.+)\\)$"));
    if (const QRegularExpressionMatch m = unreadable.match(text); m.hasMatch()) {
        const std::optional<QString> problem = problem_text(m.captured(2));
        if (!problem)
            return std::nullopt;
        //: A code read from the other end: %1 its bands ("gold, red, grey, yellow"), %2 why it
        //: cannot be read ("gold as a digit"). Up to four lines of 335 px.
        return QCoreApplication::translate("StandardValuesResults",
                                           "%1: cannot be read backwards (%2)")
            .arg(colour_list(m.captured(1)), *problem);
    }
    static const QRegularExpression read(QStringLiteral("^([a-z ,]+): (.+), (not in|in) (E\\d+)$"));
    if (const QRegularExpressionMatch m = read.match(text); m.hasMatch()) {
        const QString bands = colour_list(m.captured(1));
        if (m.captured(3) == u"in")
            //: A code read from the other end: %1 its bands, %2 the value they read, %3 the
            //: series picked, which has the value.
            return QCoreApplication::translate("StandardValuesResults", "%1: %2, in %3")
                .arg(bands, m.captured(2), m.captured(4));
        //: A code read from the other end: %1 its bands, %2 the value they read, %3 the series
        //: picked, which does not have the value.
        return QCoreApplication::translate("StandardValuesResults", "%1: %2, not in %3")
            .arg(bands, m.captured(2), m.captured(4));
    }

    for (const Form& form : sentence_forms()) {
        const QRegularExpressionMatch m = form.pattern.match(text);
        if (!m.hasMatch())
            continue;
        QString shown = tr_result(form.text);
        QStringList parts;
        for (int i = 1; i <= form.pattern.captureCount(); ++i)
            parts << m.captured(i);
        if (parts.size() == 1)
            return shown.arg(parts[0]);
        if (parts.size() == 2)
            return shown.arg(parts[0], parts[1]);
        return shown.arg(parts[0], parts[1], parts[2]);
    }
    return std::nullopt;
}

ShownAnswer shown_answer(const bands::StandardValuesAnswer& a) {
    const auto shown = [](const std::string& english) {
        return translated_result(english).value_or(qstr(english));
    };
    ShownAnswer out;
    out.membership = shown(a.membership);
    if (a.has_value)
        out.nearest = a.nearest_below == a.nearest_above
                          ? shown(a.nearest_below)
                          //: The two nearest members of the series, below and above the value.
                          : QCoreApplication::translate("StandardValuesResults", "%1 and %2")
                                .arg(shown(a.nearest_below), shown(a.nearest_above));
    out.range = shown(a.tolerance_range);
    if (!a.smd_markings.empty())
        //: The value's SMD markings in each code (a marking or "none"); one line of 335 px.
        out.markings = QCoreApplication::translate("StandardValuesResults",
                                                   "3-digit: %1, 4-digit: %2, EIA-96: %3")
                           .arg(shown(a.smd_three), shown(a.smd_four), shown(a.smd_eia96));
    if (a.has_value)
        out.backwards = shown(a.backwards_4) + u'\n' + shown(a.backwards_5);
    out.smd_value = shown(a.smd_value);
    return out;
}

} // namespace chromohm
