#include "texts/combination_texts.h"

#include "bands/magnitude.h"
#include "texts/result_texts.h"
#include "texts/utf8.h"

#include <QCoreApplication>
#include <algorithm>

// The translation context of the combination results: CombinationResults::tr().
class CombinationResults {
    Q_DECLARE_TR_FUNCTIONS(CombinationResults)
};

namespace chromohm {

namespace {

void write(const bands::Network& n, bool inner, QString& out) {
    using Kind = bands::Network::Kind;
    if (n.kind == Kind::Part) {
        out += resistance_text(n.part);
        return;
    }
    if (inner)
        out += '(';
    const QString join = n.kind == Kind::Series ? QStringLiteral(" + ") : QStringLiteral(" ∥ ");
    for (std::size_t i = 0; i < n.children.size(); ++i) {
        if (i > 0)
            out += join;
        write(n.children[i], true, out);
    }
    if (inner)
        out += ')';
}

// A value's digits placed around the point, with no exponent: "1237.17", "0.0047".
QString decimal(const bands::Magnitude& m) {
    const QString d = qstr(m.digits);
    const qsizetype n = d.size();
    const qsizetype e = static_cast<qsizetype>(m.exponent);
    if (n == 0)
        return QStringLiteral("0");
    if (e <= 0)
        return QStringLiteral("0.") + QString(-e, '0') + d;
    if (e >= n)
        return d + QString(e - n, '0');
    return d.left(e) + '.' + d.mid(e);
}

QString plain(const bands::RoundedDecimal& r) {
    return QString(r.negative ? "-" : "") + decimal(r.magnitude);
}

} // namespace

QString network_text(const bands::Network& network) {
    QString out;
    write(network, false, out);
    return out;
}

QString fraction_ohms_text(const mpq_class& ohms, int significant) {
    const bands::RoundedDecimal r = bands::round_significant(ohms, significant);
    return resistance_text(r.magnitude, r.negative);
}

QString fraction_decimal_text(const mpq_class& value, int significant) {
    return plain(bands::round_significant(value, significant));
}

QString error_percent_text(const mpq_class& relative, int significant) {
    const bands::RoundedDecimal r = bands::round_significant(relative * 100, significant);
    if (r.magnitude.digits.empty())
        return QStringLiteral("0 %");
    bands::RoundedDecimal size = r;
    size.negative = false;
    return QString(r.negative ? QStringLiteral("−") : QStringLiteral("+")) + plain(size) +
           QStringLiteral(" %");
}

QString ohms_range_text(const mpq_class& low, const mpq_class& high, int significant) {
    //: A worst-case range of resistances: from %1 to %2 ("1.14 kΩ", "1.26 kΩ").
    return CombinationResults::tr("%1 to %2")
        .arg(fraction_ohms_text(low, significant), fraction_ohms_text(high, significant));
}

QString si_text(const mpq_class& value, const QString& unit, int significant) {
    static const char* const kPrefixes[] = {"p", "n", "µ", "m", "", "k", "M", "G", "T"};
    const bands::RoundedDecimal r = bands::round_significant(value, significant);
    if (r.magnitude.digits.empty())
        return QStringLiteral("0 ") + unit;
    // 0.digits x 10^exponent: the prefix that leaves 1 to 999 before the point.
    const long e = static_cast<long>(r.magnitude.exponent) - 1; // weight of the first digit
    long group = e >= 0 ? e / 3 : -((-e + 2) / 3);
    group = std::clamp(group, -4L, 4L);
    bands::Magnitude scaled = r.magnitude;
    scaled.exponent -= 3 * group;
    const QString number = decimal(scaled);
    return QString(r.negative ? QStringLiteral("−") : QString()) + number + ' ' +
           QString::fromUtf8(kPrefixes[group + 4]) + unit;
}

QString parts_problem_text(const bands::PartsListProblem& p) {
    const QString line = QString::number(p.line);
    const QString text = qstr(p.text);
    switch (p.kind) {
    case bands::PartsListProblem::Kind::NotAValue:
        //: A line of the parts list that does not read as a value: %1 its number, %2 its text.
        return CombinationResults::tr("line %1: '%2' is not a value").arg(line, text);
    case bands::PartsListProblem::Kind::NotAboveZero:
        //: A line of the parts list with a value of zero or below: %1 its number, %2 its text.
        return CombinationResults::tr("line %1: '%2' is not above zero").arg(line, text);
    case bands::PartsListProblem::Kind::OutOfRange:
        //: A line of the parts list whose value lies beyond 1 µΩ to 1 PΩ: %1 its number, %2
        //: its text.
        return CombinationResults::tr("line %1: '%2' lies beyond 1 µΩ to 1 PΩ").arg(line, text);
    }
    return {};
}

} // namespace chromohm
