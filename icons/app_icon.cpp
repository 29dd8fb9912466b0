#include "icons/app_icon.h"

#include <QString>
#include <initializer_list>

namespace {

QIcon icon_of_sizes(std::initializer_list<int> sizes) {
    QIcon icon;
    for (int size : sizes)
        icon.addFile(QStringLiteral(":/icons/chromohm-%1.png").arg(size), QSize(size, size));
    return icon;
}

} // namespace

QIcon chromohm_icon() {
    return icon_of_sizes({16, 32, 48, 64, 128, 256});
}

QIcon chromohm_window_icon() {
    return icon_of_sizes({16, 32, 48, 64});
}
