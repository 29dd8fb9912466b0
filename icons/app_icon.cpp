#include "icons/app_icon.h"

#include <QIconEngine>
#include <QPainter>
#include <QString>
#include <initializer_list>
#include <optional>

namespace {

QIcon icon_of_sizes(std::initializer_list<int> sizes) {
    QIcon icon;
    for (int size : sizes)
        icon.addFile(QStringLiteral(":/icons/chromohm-%1.png").arg(size), QSize(size, size));
    return icon;
}

constexpr std::initializer_list<int> kWindowSizes = {16, 32, 48, 64};

// The window icon, its pictures decoded when first asked for: the window system
// asks as the window opens (X11 takes every size then), an offscreen window
// never does, and the first frame does not wait for them. Everything is
// answered by the icon of the pictures themselves, except the sizes there are.
class LazyWindowIconEngine final : public QIconEngine {
public:
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        return icon().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        if (!icon_ && mode == QIcon::Normal && state == QIcon::Off) {
            QList<QSize> sizes;
            for (int size : kWindowSizes)
                sizes.append(QSize(size, size));
            return sizes;
        }
        return icon().availableSizes(mode, state);
    }
    QString key() const override { return QStringLiteral("chromohm-window-icon"); }
    QIconEngine* clone() const override { return new LazyWindowIconEngine(*this); }
    bool isNull() override { return false; }

private:
    QIcon& icon() {
        if (!icon_)
            icon_ = icon_of_sizes(kWindowSizes);
        return *icon_;
    }
    std::optional<QIcon> icon_;
};

} // namespace

QIcon chromohm_icon() {
    return icon_of_sizes({16, 32, 48, 64, 128, 256});
}

QIcon chromohm_window_icon() {
    return QIcon(new LazyWindowIconEngine);
}
