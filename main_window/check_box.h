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

private:
    QRect indicator_rect() const;
};

} // namespace chromohm
