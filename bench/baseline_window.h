// The yardstick for Chromohm's own window: the least a Qt Widgets program with a
// menu bar can be. Same client size as Chromohm's window, so both paint the same area.
#pragma once

#include <QMainWindow>

class BaselineWindow : public QMainWindow {
public:
    explicit BaselineWindow(QWidget* parent = nullptr);
};
