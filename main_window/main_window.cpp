#include "main_window/main_window.h"

#include "about/about_box.h"
#include "about/launchers.h"
#include "main_window/accessibility.h"
#include "main_window/colors_to_value_page.h"
#include "main_window/controls.h"
#include "main_window/tab_control.h"
#include "main_window/value_to_colors_page.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>

namespace chromohm {

namespace {

// The client area's own controls, bottom to top. The tab control lies above
// them, covering the top row of the credit labels.
const ControlSpec kClientTable[] = {
    line("lnTop", {0, 0, 488, 0}, kBlack, 3),
    label("walk1", {312, 408, 185, 17}, "", Transparent, FontKind::Credit, fixed({0, 0, 255})),
    click_label("walk2", {312, 408, 193, 17}, "", Transparent, FontKind::Credit,
                fixed({255, 0, 0})),
};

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

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {
    setObjectName("MainWindow");
    setWindowTitle("Chromohm");
    // Resizable, with minimise but no maximise button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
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

void MainWindow::create_actions() {
    mnuExit_ = new QAction("&Exit", this);
    mnuExit_->setObjectName("mnuExit");
    mnuWeb_ = new QAction("Visit Chromohm on the Web", this);
    mnuWeb_->setObjectName("mnuWeb");
    mnuAbout_ = new QAction("&About This Program...", this);
    mnuAbout_->setObjectName("mnuAbout");
}

void MainWindow::create_menus() {
    menuBar()->addAction(mnuExit_);
    QMenu* help = menuBar()->addMenu("&Help");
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

    build_controls(kClientTable, client_);
    walk1_ = control<QLabel>(client_, "walk1");
    walk2_ = control<ClickLabel>(client_, "walk2");

    tabs_ = new TabControl(client_);
    tabs_->setObjectName("SSTab1");
    tabs_->setGeometry(0, 8, 481, 401);
    colors_page_ = new ColorsToValuePage(band_colours_);
    value_page_ = new ValueToColorsPage(band_colours_);
    tabs_->add_page(colors_page_, "Colors to Value");
    tabs_->add_page(value_page_, "Value to Colors");
    tabs_->set_current_index(0);

    colors_page_->set_tab_order_from(tabs_->tab_bar());
    value_page_->set_tab_order_from(tabs_->tab_bar());
    tabs_->tab_bar()->setFocus();

    tmrVal_ = new QTimer(this);
    tmrVal_->setObjectName("tmrVal");
    tmrVal_->setInterval(200);
    Vtoc_tmr_ = new QTimer(this);
    Vtoc_tmr_->setObjectName("Vtoc_tmr");
    Vtoc_tmr_->setInterval(200);
    Timer1_ = new QTimer(this);
    Timer1_->setObjectName("Timer1");
    Timer1_->setInterval(250);
}

void MainWindow::create_connections() {
    connect(mnuExit_, &QAction::triggered, this, &QWidget::close);
    connect(mnuWeb_, &QAction::triggered, this, [] { OpenWebPage(); });
    connect(mnuAbout_, &QAction::triggered, this, [] { AboutMe(); });
    connect(walk2_, &ClickLabel::clicked, this, [] { AboutMe(); });
    connect(colors_page_, &ColorsToValuePage::exit_requested, this, &QWidget::close);
    connect(value_page_, &ValueToColorsPage::exit_requested, this, &QWidget::close);

    connect(tmrVal_, &QTimer::timeout, colors_page_, &ColorsToValuePage::refresh);
    connect(Vtoc_tmr_, &QTimer::timeout, value_page_, &ValueToColorsPage::refresh);
    connect(Timer1_, &QTimer::timeout, this, &MainWindow::Timer1_tick);
    tmrVal_->start();
    Vtoc_tmr_->start();
}

void MainWindow::load() {
    value_page_->set_initial_entry();
    colors_page_->reset_third_digit();
    colors_page_->colour_metal_swatches();
    value_page_->colour_metal_swatches();
    for (int i = 0; i < bands::kPaletteSize; ++i)
        band_colours_[std::size_t(i)] = colors_page_->swatch_colour(i);
    colors_page_->fill_pickers();
    value_page_->fill_pickers();
    walk1_->setText(kCredit);
    Timer1_->start();
}

void MainWindow::Timer1_tick() {
    const QString credit = walk1_->text();
    if (walk_len_ == 0)
        walk_len_ = std::int16_t(credit.size());
    ++walk_pos_;
    // Past the end of the text the highlighted character is empty.
    const QString ch = credit.mid(walk_pos_ - 1, 1);
    set_text_if_changed(walk2_, walk_pos_ > 1 ? QString(walk_pos_ - 1, ' ') + ch : ch);
    if (walk_pos_ > walk_len_)
        walk_pos_ = 0;
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (centred_)
        return;
    centred_ = true;
    if (const QScreen* s = screen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(s->availableGeometry().center());
        move(frame.topLeft());
    }
}

} // namespace chromohm
