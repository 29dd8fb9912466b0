// The tab control: one row of tabs over a stack of pages. Each page covers the
// whole control, tab strip included, so its controls are placed relative to the
// control's top-left corner; the strip lies above the page's top rows. Every tab
// is a third of the control wide, so two tabs fill the left two thirds.
// Ctrl+Tab, Ctrl+Shift+Tab, Ctrl+PgDown and Ctrl+PgUp switch pages.
#pragma once

#include <QStackedWidget>
#include <QTabBar>
#include <QWidget>

namespace chromohm {

// A page of the tab control: the scheme's inactive-border colour with the
// tab pane's frame below the strip. Pages put their controls on it.
class TabPage : public QWidget {
    Q_OBJECT
public:
    explicit TabPage(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

class TabControl : public QWidget {
    Q_OBJECT
public:
    static constexpr int kTabsPerRow = 3;
    static constexpr int kStripHeight = 22; // the pages' accent lines sit at y 24

    explicit TabControl(QWidget* parent = nullptr);

    // Appends a page with its tab caption; returns the tab's index.
    int add_page(TabPage* page, const QString& caption);
    QTabBar* tab_bar() const { return tabs_; }
    QStackedWidget* stack() const { return stack_; }
    int current_index() const { return tabs_->currentIndex(); }
    void set_current_index(int index) { tabs_->setCurrentIndex(index); }
    // Shows the page step tabs on (negative: back), round the ends.
    void step_page(int step);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QTabBar* tabs_;
    QStackedWidget* stack_;
};

} // namespace chromohm
