// A check box whose caption wraps over several lines, with the box to the right
// of the caption.
#pragma once

#include <QCheckBox>

namespace chromohm {

class CheckBox : public QCheckBox {
    Q_OBJECT
public:
    using QCheckBox::QCheckBox;

protected:
    void paintEvent(QPaintEvent* event) override;
    // The whole control answers a click, every line of its caption included.
    bool hitButton(const QPoint& pos) const override;

private:
    QRect indicator_rect() const;
};

} // namespace chromohm
