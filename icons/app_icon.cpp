#include "icons/app_icon.h"

#include <QString>

QIcon chromohm_icon() {
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/chromohm-%1.png").arg(size), QSize(size, size));
    return icon;
}
