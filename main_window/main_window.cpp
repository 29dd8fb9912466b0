#include "main_window/main_window.h"

#include "about/about_box.h"
#include "about/launchers.h"
#include "combinations/combinations_window.h"
#include "main_window/accessibility.h"
#include "main_window/colors_to_value_page.h"
#include "main_window/standard_values_page.h"
#include "main_window/tab_control.h"
#include "main_window/value_to_colors_page.h"
#include "read_resistor/read_resistor_window.h"
#include "ui/band_labels.h"
#include "ui/controls.h"

#include <QAction>
#include <QCloseEvent>
#include <QEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>

namespace chromohm {

namespace {

// The client area's own controls, bottom to top. The tab control lies above
// them, covering the top row of the credit labels.
const ControlRow kClientTable[] = {
    line("lnTop", {0, 0, 488, 0}, kBlack, 3),
    cell_label("walk1", {312, 408, 185, 17}, Transparent, FontKind::Credit, fixed({0, 0, 255})),
    // The highlight is rewritten four times a second; a fixed name keeps that
    // from being announced as a name change each time.
    cell_label("walk2", {312, 408, 193, 17}, Transparent, FontKind::Credit, fixed({255, 0, 0}))
        //: Spoken name of the credit line, which opens the About box ("About" and the program's
        //: name).
        .said(QT_TRANSLATE_NOOP("chromohm::MainWindow", "About Chromohm"),
              //: Spoken description of the credit line.
              QT_TRANSLATE_NOOP("chromohm::MainWindow",
                                "A click on the credit line opens the About box")),
};

constexpr int kRefreshInterval = 200; // ms
constexpr int kSweepInterval = 250;   // ms

// The client area: fixed places, so the contents stay put when the window is
// resized.
class ClientArea : public QWidget {
public:
    using QWidget::QWidget;
    QSize sizeHint() const override {
        return {MainWindow::kClientWidth, MainWindow::kClientHeight};
    }
};

} // namespace

// The pages, in the order of their tabs. A new page is its class (a TabPage
// with a Model, a table and a constructor from both) and one line here. Only
// the page shown is built before the first frame; the others right after it,
// or when first asked for.
void MainWindow::register_pages() {
    //: Tab caption: a third of the 481 px wide strip each (160 px).
    add_page<ColorsToValuePage>(QT_TRANSLATE_NOOP("chromohm::MainWindow", "Colors to Value"),
                                "tmrVal");
    //: Tab caption: a third of the 481 px wide strip each (160 px).
    add_page<ValueToColorsPage>(QT_TRANSLATE_NOOP("chromohm::MainWindow", "Value to Colors"),
                                "Vtoc_tmr");
    //: Tab caption: a third of the 481 px wide strip each (160 px).
    add_page<StandardValuesPage>(QT_TRANSLATE_NOOP("chromohm::MainWindow", "Standard Values"),
                                 "stdv_tmr");
}

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {
    setObjectName("MainWindow");
    setWindowTitle("Chromohm");
    // Resizable, with minimise but no maximise button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    // Before any control exists: a control's interface is made when first named.
    install_accessibility();
    band_colours_ = palette_band_colours();
    create_actions();
    create_menus();
    create_widgets();
    create_connections();
    load();
    make_accessible(this);
    resize(sizeHint());
    // The contents stand at fixed places: the window grows, but never hides them.
    setMinimumSize(sizeHint());
}

MainWindow::~MainWindow() = default;

template <class Page> void MainWindow::add_page(const char* caption, const char* timer_name) {
    PageSlot& slot = pages_.emplace_back();
    slot.model = std::make_unique<ModelOf<Page>>();
    slot.timer = new QTimer(this);
    slot.timer->setObjectName(timer_name);
    slot.timer->setInterval(kRefreshInterval);
    slot.model->page_model().set_refresh_timer(slot.timer);
    const std::size_t index = pages_.size() - 1;
    slot.tab = tabs_->count();
    tabs_->add_page([this, index] { return build_page(pages_[index]); }, tr(caption));
}

ColorsToValueModel& MainWindow::colors_to_value_model() {
    return model<ColorsToValuePage>();
}
ValueToColorsModel& MainWindow::value_to_colors_model() {
    return model<ValueToColorsPage>();
}
StandardValuesModel& MainWindow::standard_values_model() {
    return model<StandardValuesPage>();
}
ColorsToValuePage* MainWindow::colors_to_value_page() {
    return page<ColorsToValuePage>();
}
ValueToColorsPage* MainWindow::value_to_colors_page() {
    return page<ValueToColorsPage>();
}
StandardValuesPage* MainWindow::standard_values_page() {
    return page<StandardValuesPage>();
}

TabPage* MainWindow::build_page(PageSlot& slot) {
    TabPage* view = slot.model->make_view(band_colours_);
    view->setAccessibleName(tabs_->tab_bar()->tabText(slot.tab));
    connect(view, &TabPage::exit_requested, this, &QWidget::close);
    make_accessible(view);
    return view;
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    // The first frame is painted: the pages not shown are built right after it.
    if (watched == client_ && event->type() == QEvent::Paint) {
        client_->removeEventFilter(this);
        QTimer::singleShot(0, this, [this] {
            for (int i = 0; i < tabs_->count(); ++i)
                tabs_->page(i);
        });
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::page_switched(int from, int to) {
    PageSlot& standard = slot_of<StandardValuesPage>();
    if (to != standard.tab || from == to)
        return;
    StandardValuesModel& arriving = model<StandardValuesPage>();
    if (from == slot_of<ColorsToValuePage>().tab)
        arriving.take_value(colors_to_value_model());
    else if (from == slot_of<ValueToColorsPage>().tab)
        arriving.take_value(value_to_colors_model());
    if (arriving.pending())
        arriving.refresh();
}

void MainWindow::create_actions() {
    //: The menu bar's command that ends the program; & marks the Alt key's letter.
    mnuExit_ = new QAction(tr("&Exit"), this);
    mnuExit_->setObjectName("mnuExit");
    //: Help menu item: opens the program's web page.
    mnuWeb_ = new QAction(tr("Visit Chromohm on the Web"), this);
    mnuWeb_->setObjectName("mnuWeb");
    //: Help menu item: opens the About box; & marks the Alt key's letter.
    mnuAbout_ = new QAction(tr("&About This Program..."), this);
    mnuAbout_->setObjectName("mnuAbout");
    //: Tools menu item: opens the window that reads any resistor's bands from both ends; &
    //: marks the Alt key's letter.
    mnuReadResistor_ = new QAction(tr("&Read a Resistor..."), this);
    mnuReadResistor_->setObjectName("mnuReadResistor");
    mnuReadResistor_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    //: Tools menu item, on or off: the aid for colour-blind users, which writes each colour's
    //: digit (or a letter) on every drawn band; & marks the Alt key's letter.
    mnuBandLabels_ = new QAction(tr("Write &Digits on Bands"), this);
    mnuBandLabels_->setObjectName("mnuBandLabels");
    mnuBandLabels_->setCheckable(true);
    mnuBandLabels_->setChecked(BandLabels::instance().shown());
    //: Tools menu item: opens a window that finds networks of standard parts for a wanted
    //: resistance, and voltage dividers; & marks the Alt key's letter.
    mnuCombinations_ = new QAction(tr("&Combinations..."), this);
    mnuCombinations_->setObjectName("mnuCombinations");
    mnuCombinations_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
}

void MainWindow::open_read_resistor() {
    // Made when first asked for, so that the main window's start pays nothing for it.
    if (!read_resistor_)
        read_resistor_ = new ReadResistorWindow(this);
    read_resistor_->show();
    read_resistor_->raise();
    read_resistor_->activateWindow();
}

CombinationsWindow* MainWindow::open_combinations() {
    // A new window each time, made when asked for: the main window's start pays nothing
    // for it. It closes itself, or with the main window.
    auto* window = new CombinationsWindow(this);
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

void MainWindow::closeEvent(QCloseEvent* event) {
    for (CombinationsWindow* window :
         findChildren<CombinationsWindow*>(QString(), Qt::FindDirectChildrenOnly))
        window->close();
    QMainWindow::closeEvent(event);
}

void MainWindow::create_menus() {
    menuBar()->addAction(mnuExit_);
    //: The Tools menu, between Exit and Help; & marks the Alt key's letter.
    QMenu* tools = menuBar()->addMenu(tr("&Tools"));
    tools->setObjectName("mnuTools");
    tools->addAction(mnuReadResistor_);
    tools->addAction(mnuCombinations_);
    tools->addSeparator();
    tools->addAction(mnuBandLabels_);
    //: The Help menu; & marks the Alt key's letter (not the Exit command's).
    QMenu* help = menuBar()->addMenu(tr("&Help"));
    help->setObjectName("mnuHelp");
    help->addAction(mnuWeb_);
    help->addSeparator();
    help->addAction(mnuAbout_);
}

void MainWindow::create_widgets() {
    client_ = new ClientArea(this);
    client_->setObjectName("client");
    client_->setAutoFillBackground(true);
    client_->setBackgroundRole(QPalette::Window); // the inactive-border colour
    setCentralWidget(client_);

    build_controls(kClientTable, client_, staticMetaObject.className());
    walk1_ = control<CellLabel>(client_, "walk1");
    // Nothing but the client area lies under the credit: painting its
    // background itself, a tick repaints the two labels and not the client.
    walk1_->paint_parent_background();
    walk2_ = control<CellLabel>(client_, "walk2");

    tabs_ = new TabControl(client_);
    tabs_->setObjectName("SSTab1");
    tabs_->setGeometry(0, 8, 481, 401);
    register_pages();
    tabs_->set_current_index(0);
    // After the tab control's own handler, which has built the page shown.
    connect(tabs_->tab_bar(), &QTabBar::currentChanged, this, [this](int index) {
        const int from = shown_tab_;
        shown_tab_ = index;
        page_switched(from, index);
    });
    client_->installEventFilter(this);
    tabs_->tab_bar()->setFocus();

    Timer1_ = new QTimer(this);
    Timer1_->setObjectName("Timer1");
    Timer1_->setInterval(kSweepInterval);
}

void MainWindow::create_connections() {
    connect(mnuExit_, &QAction::triggered, this, &QWidget::close);
    connect(mnuWeb_, &QAction::triggered, this, [] { OpenWebPage(); });
    connect(mnuAbout_, &QAction::triggered, this, [] { AboutMe(); });
    connect(mnuReadResistor_, &QAction::triggered, this, &MainWindow::open_read_resistor);
    connect(mnuBandLabels_, &QAction::toggled, this,
            [](bool on) { BandLabels::instance().set_shown(on); });
    connect(&BandLabels::instance(), &BandLabels::changed, mnuBandLabels_, &QAction::setChecked);
    connect(mnuCombinations_, &QAction::triggered, this, &MainWindow::open_combinations);
    connect(walk2_, &ClickLabel::clicked, this, [] { AboutMe(); });
    connect(Timer1_, &QTimer::timeout, this, &MainWindow::Timer1_tick);
    // The first refresh of every page runs, shown or not.
    for (PageSlot& slot : pages_)
        slot.timer->start();
}

void MainWindow::load() {
    walk1_->set_cells(kCredit);
    Timer1_->start();
}

void MainWindow::Timer1_tick() {
    const QString credit = walk1_->text();
    if (walk_len_ == 0)
        walk_len_ = std::int16_t(credit.size());
    ++walk_pos_;
    // Past the end of the text the highlighted character is empty.
    const QString ch = credit.mid(walk_pos_ - 1, 1);
    walk2_->set_cells(walk_pos_ > 1 ? QString(walk_pos_ - 1, ' ') + ch : ch);
    if (walk_pos_ > walk_len_)
        walk_pos_ = 0;
}

void MainWindow::follow_visibility() {
    const bool asleep = !isVisible() || isMinimized();
    if (asleep == asleep_)
        return;
    asleep_ = asleep;
    if (asleep_) {
        sweep_paused_ = Timer1_->isActive();
        Timer1_->stop();
        for (PageSlot& slot : pages_)
            slot.model->page_model().set_asleep(true);
        return;
    }
    if (sweep_paused_)
        Timer1_->start();
    sweep_paused_ = false;
    for (PageSlot& slot : pages_)
        slot.model->page_model().set_asleep(false);
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    follow_visibility();
    if (centred_)
        return;
    centred_ = true;
    if (const QScreen* s = screen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(s->availableGeometry().center());
        move(frame.topLeft());
    }
}

void MainWindow::hideEvent(QHideEvent* event) {
    QMainWindow::hideEvent(event);
    follow_visibility();
}

void MainWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        follow_visibility();
}

} // namespace chromohm
