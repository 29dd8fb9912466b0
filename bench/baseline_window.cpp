#include "bench/baseline_window.h"

#include <QLabel>
#include <QMenuBar>
#include <QTimer>
#include <utility>

BaselineWindow::BaselineWindow(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("baseline"));
    setWindowTitle(QStringLiteral("Baseline"));
    auto* exit = menuBar()->addAction(QStringLiteral("&Exit"));
    connect(exit, &QAction::triggered, this, &QWidget::close);

    label_ = new QLabel(QStringLiteral("Baseline"), this);
    label_->setObjectName(QStringLiteral("label"));
    setCentralWidget(label_);
    // Chromohm's client area below its menu bar.
    label_->setFixedSize(484, 420);
}

TickingBaselineWindow::TickingBaselineWindow(QWidget* parent) : BaselineWindow(parent) {
    setObjectName(QStringLiteral("ticking_baseline"));
    QFont credit(QStringLiteral("Liberation Mono"));
    credit.setPixelSize(11);
    credit.setBold(true);
    walk1_ = new QLabel(QStringLiteral("@2026 Chromohm Craftsmen"), label_);
    walk2_ = new QLabel(label_);
    walk1_->setObjectName(QStringLiteral("walk1"));
    walk2_->setObjectName(QStringLiteral("walk2"));
    for (QLabel* l : {walk1_, walk2_}) {
        l->setFont(credit);
        l->setGeometry(312, 400, 193, 17);
    }
    for (auto [l, colour] : {std::pair{walk1_, Qt::blue}, std::pair{walk2_, Qt::red}}) {
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, colour);
        l->setPalette(p);
    }

    for (int interval : {200, 200, 250}) {
        auto* timer = new QTimer(this);
        timer->start(interval);
        if (interval == 250)
            connect(timer, &QTimer::timeout, this, &TickingBaselineWindow::sweep);
        else
            connect(timer, &QTimer::timeout, this, [] {});
    }
}

void TickingBaselineWindow::sweep() {
    const QString credit = walk1_->text();
    ++walk_pos_;
    const QString ch = credit.mid(walk_pos_ - 1, 1);
    walk2_->setText(walk_pos_ > 1 ? QString(walk_pos_ - 1, ' ') + ch : ch);
    if (walk_pos_ > credit.size())
        walk_pos_ = 0;
}
