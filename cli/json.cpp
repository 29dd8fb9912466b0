/*
 * Turns magnitudes, tenths and palette colours into JSON-ready text by moving digits, never
 * through floating point.
 */
#include "cli/json.h"

#include "texts/band_texts.h"

#include <QJsonDocument>

namespace chromohm::cli {

QString decimal_text(const bands::Magnitude& value) {
    // value = 0.digits x 10^exponent
    const QString digits = QString::fromStdString(value.digits);
    const qsizetype n = digits.size();
    const qsizetype e = qsizetype(value.exponent);
    // Zero has no digits and must leave here, or exponent 0 would yield an empty string below.
    if (n == 0)
        return QStringLiteral("0");
    // 47 with exponent 4 gains two zeros: 4700.
    if (e >= n)
        return digits + QString(e - n, u'0');
    if (e > 0)
        return digits.left(e) + u'.' + digits.mid(e);
    // Exponent -2 puts two zeros before 47: 0.0047.
    return QStringLiteral("0.") + QString(-e, u'0') + digits;
}

QString tenths_text(long long tenths) {
    // The sign is written apart because -5 / 10 is 0 and would lose it.
    const long long size = tenths < 0 ? -tenths : tenths;
    return QStringLiteral("%1%2.%3")
        .arg(tenths < 0 ? QStringLiteral("-") : QString())
        .arg(size / 10)
        .arg(size % 10);
}

QJsonArray colour_keys(std::span<const int> palette_indices) {
    QJsonArray keys;
    for (const int index : palette_indices)
        keys.append(colour_key(index));
    return keys;
}

QString json_line(const QJsonObject& object) {
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact)) + u'\n';
}

} // namespace chromohm::cli
