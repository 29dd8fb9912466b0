#include "ui/band_labels.h"

#include "bands/palette.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSettings>

namespace chromohm {

namespace {

constexpr char kKey[] = "drawing/band_labels";

QSettings settings() {
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Chromohm"),
                     QStringLiteral("Chromohm"));
}

} // namespace

BandLabels::BandLabels() : QObject(QCoreApplication::instance()) {
    shown_ = settings().value(kKey, false).toBool();
}

BandLabels& BandLabels::instance() {
    // Owned by the application, so it goes with it; made again for a new one (tests).
    static QPointer<BandLabels> one;
    if (!one)
        one = new BandLabels;
    return *one;
}

void BandLabels::set_shown(bool shown) {
    if (shown == shown_)
        return;
    shown_ = shown;
    settings().setValue(kKey, shown);
    emit changed(shown);
}

QString BandLabels::label(int colour) {
    if (const std::optional<int> digit = bands::digit_of(colour))
        return QString::number(*digit);
    switch (colour) {
    case bands::kGold:
        //: The one letter written on a gold band for colour-blind users (as "4" on a yellow one).
        return QCoreApplication::translate("BandLabels", "G");
    case bands::kSilver:
        //: The one letter written on a silver band for colour-blind users.
        return QCoreApplication::translate("BandLabels", "S");
    case bands::kPink:
        //: The one letter written on a pink band for colour-blind users.
        return QCoreApplication::translate("BandLabels", "P");
    default:
        return {};
    }
}

} // namespace chromohm
