// A label that acts as a link: blue (a lighter blue on a dark scheme), bold,
// underlined, a pointing hand over it; a click, or Enter or Space while it has
// the focus, activates it.
#pragma once

#include <QLabel>

namespace chromohm {

class LinkLabel : public QLabel {
    Q_OBJECT

public:
    explicit LinkLabel(QWidget* parent = nullptr);

signals:
    void activated();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool pressed_ = false;
};

} // namespace chromohm
