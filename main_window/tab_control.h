// The tab control: one row of tabs over a stack of pages. Each page covers the
// whole control, tab strip included, so its controls are placed relative to the
// control's top-left corner; the strip lies above the page's top rows. Every tab
// is a third of the control wide, so two tabs fill the left two thirds.
// Ctrl+Tab, Ctrl+Shift+Tab, Ctrl+PgDown and Ctrl+PgUp switch pages.
//
// A page may be added as a factory: it is built the first time its tab is
// chosen or page() asks for it, so start-up pays only for the page it shows.
#pragma once

#include <QStackedWidget>
#include <QTabBar>
#include <QWidget>
#include <functional>
#include <vector>

namespace chromohm {

// A page of the tab control: the scheme's inactive-border colour with the
// tab pane's frame below the strip. Pages put their controls on it.
class TabPage : public QWidget {
    Q_OBJECT
public:
    explicit TabPage(QWidget* parent = nullptr);

    // Chains the page's keyboard order after the tab strip; the tab control
    // calls it once the page is in the window.
    virtual void set_tab_order_from(QWidget* strip) { (void)strip; }

signals:
    // The page's Exit button was clicked.
    void exit_requested();

protected:
    void paintEvent(QPaintEvent* event) override;
};

class TabControl : public QWidget {
    Q_OBJECT
public:
    static constexpr int kTabsPerRow = 3;
    static constexpr int kStripHeight = 22; // the pages' accent lines sit at y 24

    explicit TabControl(QWidget* parent = nullptr);

    using PageFactory = std::function<TabPage*()>;

    // Appends a tab whose page build() makes when first needed; returns the tab's index.
    int add_page(PageFactory build, const QString& caption);
    // The page of a tab, built now if it was not yet.
    TabPage* page(int index);
    bool is_built(int index) const { return pages_[std::size_t(index)] != nullptr; }
    int count() const { return int(pages_.size()); }

    QTabBar* tab_bar() const { return tabs_; }
    QStackedWidget* stack() const { return stack_; }
    int current_index() const { return tabs_->currentIndex(); }
    void set_current_index(int index) { tabs_->setCurrentIndex(index); }
    // Shows the page step tabs on (negative: back), round the ends.
    void step_page(int step);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void show_page(int index);

    QTabBar* tabs_;
    QStackedWidget* stack_;
    std::vector<TabPage*> pages_; // null until built
    std::vector<PageFactory> factories_;
};

} // namespace chromohm
