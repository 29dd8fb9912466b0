// The yardsticks for Chromohm's own window.
//
// BaselineWindow is the least a Qt Widgets program with a menu bar can be. It has
// Chromohm's client size, so both paint the same area.
//
// TickingBaselineWindow adds to it only what Chromohm must do while it waits: two
// timers every 200 ms doing nothing and one every 250 ms sweeping a red character over
// a 24-character credit line of plain labels. What it costs idle is the floor under
// Chromohm's own idle cost on the machine at hand.
//
// SweepBaselineWindow is the least a Qt program can do to show the credit sweep:
// one timer every 250 ms and one widget of its own over the label that, each tick,
// repaints just the two character cells that change (the highlight left and
// reached) and draws their glyphs. What it costs idle is the floor of any program
// showing the sweep as Chromohm does.
#pragma once

#include <QMainWindow>

class QLabel;
class SweepCells;

class BaselineWindow : public QMainWindow {
public:
    explicit BaselineWindow(QWidget* parent = nullptr);

protected:
    QLabel* label_;
};

class TickingBaselineWindow : public BaselineWindow {
public:
    explicit TickingBaselineWindow(QWidget* parent = nullptr);

private:
    void sweep();

    QLabel* walk1_;
    QLabel* walk2_;
    int walk_pos_ = 0;
};

class SweepBaselineWindow : public BaselineWindow {
public:
    explicit SweepBaselineWindow(QWidget* parent = nullptr);

private:
    SweepCells* cells_;
};
