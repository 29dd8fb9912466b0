#include "main_window/tab_control.h"

#include "ui/controls.h"

#include <QApplication>
#include <QKeySequence>
#include <QPainter>
#include <QShortcut>
#include <qdrawutil.h>

namespace chromohm {

namespace {

// Tabs of a fixed share of the control's width.
class TabBar : public QTabBar {
public:
    using QTabBar::QTabBar;

protected:
    QSize tabSizeHint(int) const override {
        return {width() / TabControl::kTabsPerRow, TabControl::kStripHeight};
    }
    QSize minimumTabSizeHint(int index) const override { return tabSizeHint(index); }
};

} // namespace

TabPage::TabPage(QWidget* parent) : QWidget(parent) {
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Window);
}

void TabPage::paintEvent(QPaintEvent*) {
    // A raised edge round the pane below the strip; the pane itself keeps the
    // page's background colour.
    QPainter p(this);
    qDrawShadeRect(&p, rect().adjusted(0, TabControl::kStripHeight - 1, 0, 0), palette(), false, 1);
}

TabControl::TabControl(QWidget* parent)
    : QWidget(parent), tabs_(new TabBar(this)), stack_(new QStackedWidget(this)) {
    setFont(ui_font(FontKind::Default));
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Window);
    tabs_->setObjectName("SSTab1_tabs");
    tabs_->setExpanding(false);
    tabs_->setUsesScrollButtons(false);
    tabs_->setDrawBase(false);
    tabs_->setElideMode(Qt::ElideNone);
    tabs_->setFocusPolicy(Qt::StrongFocus);
    tabs_->raise();
    connect(tabs_, &QTabBar::currentChanged, this, &TabControl::show_page);

    // The keys of every tabbed window: Ctrl+Tab and Ctrl+PgDown to the next page,
    // Ctrl+Shift+Tab and Ctrl+PgUp to the previous one, round from the last to the
    // first; wherever the focus is in the control. Shift+Tab arrives as Backtab
    // from most keyboards, as Tab with Shift from some.
    const struct {
        QKeyCombination keys;
        int step;
    } switches[] = {
        {Qt::CTRL | Qt::Key_Tab, 1},
        {Qt::CTRL | Qt::Key_PageDown, 1},
        {Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab, -1},
        {Qt::CTRL | Qt::SHIFT | Qt::Key_Tab, -1},
        {Qt::CTRL | Qt::Key_PageUp, -1},
    };
    for (const auto& s : switches) {
        auto* shortcut = new QShortcut(QKeySequence(s.keys), this);
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, this, [this, step = s.step] { step_page(step); });
    }
}

void TabControl::step_page(int step) {
    const int count = tabs_->count();
    if (count == 0)
        return;
    set_current_index((current_index() + step + count) % count);
    // The focus went with the page it was on: keep it in the control, on the
    // strip, so the next Ctrl+Tab comes here too.
    const QWidget* focus = QApplication::focusWidget();
    if (!focus || !isAncestorOf(focus) || !focus->isVisible())
        tabs_->setFocus(Qt::TabFocusReason);
}

int TabControl::add_page(PageFactory build, const QString& caption) {
    pages_.push_back(nullptr);
    factories_.push_back(std::move(build));
    return tabs_->addTab(caption);
}

TabPage* TabControl::page(int index) {
    TabPage*& page = pages_[std::size_t(index)];
    if (!page) {
        page = factories_[std::size_t(index)]();
        stack_->addWidget(page);
        page->set_tab_order_from(tabs_);
    }
    return page;
}

void TabControl::show_page(int index) {
    if (index >= 0 && index < count())
        stack_->setCurrentWidget(page(index));
}

void TabControl::resizeEvent(QResizeEvent*) {
    stack_->setGeometry(rect());
    tabs_->setGeometry(0, 0, width(), kStripHeight);
}

} // namespace chromohm
