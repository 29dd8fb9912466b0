#include "bench/baseline_window.h"

#include <QLabel>
#include <QMenuBar>

BaselineWindow::BaselineWindow(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("baseline"));
    setWindowTitle(QStringLiteral("Baseline"));
    auto* exit = menuBar()->addAction(QStringLiteral("&Exit"));
    connect(exit, &QAction::triggered, this, &QWidget::close);

    auto* label = new QLabel(QStringLiteral("Baseline"), this);
    label->setObjectName(QStringLiteral("label"));
    setCentralWidget(label);
    // Chromohm's client area below its menu bar.
    label->setFixedSize(484, 420);
}
