// The main window: the program's only long-lived object.
//
// How data flows: the window owns every piece of run-time state. Its load step
// (run once from the constructor, before the window is first shown) builds
// band_colours from the first page's legend, fills the pickers and starts the
// credit marquee. Three timers then drive all periodic work on the UI thread:
// tmrVal refreshes the Colors to Value page, Vtoc_tmr the Value to Colors page
// (both whichever page is shown), and Timer1 moves the credit highlight. User
// picks, clicks and menu commands arrive between ticks and only store choices
// and paint; the refreshes turn those choices into the shown values.
#pragma once

#include "main_window/band_colours.h"

#include <QMainWindow>
#include <cstdint>

class QAction;
class QLabel;
class QTimer;

namespace chromohm {

class ClickLabel;
class ColorsToValuePage;
class TabControl;
class ValueToColorsPage;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // The credit line: 24 characters, swept by the highlight.
    static constexpr const char* kCredit = "@2026 Chromohm Craftsmen";
    static constexpr int kClientWidth = 484;
    static constexpr int kClientHeight = 420;

    explicit MainWindow(QWidget* parent = nullptr);

    const BandColours& band_colours() const { return band_colours_; }
    TabControl* tab_control() const { return tabs_; }
    ColorsToValuePage* colors_to_value_page() const { return colors_page_; }
    ValueToColorsPage* value_to_colors_page() const { return value_page_; }
    QWidget* client_area() const { return client_; }

    std::int16_t walk_len() const { return walk_len_; }
    std::int16_t walk_pos() const { return walk_pos_; }

public slots:
    // The tick of Timer1: moves the credit highlight one character on.
    void Timer1_tick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void create_actions();
    void create_menus();
    void create_widgets();
    void create_connections();
    void load();

    BandColours band_colours_{};

    QWidget* client_ = nullptr;
    TabControl* tabs_ = nullptr;
    ColorsToValuePage* colors_page_ = nullptr;
    ValueToColorsPage* value_page_ = nullptr;
    QLabel* walk1_ = nullptr;
    ClickLabel* walk2_ = nullptr;

    QAction* mnuExit_ = nullptr;
    QAction* mnuWeb_ = nullptr;
    QAction* mnuAbout_ = nullptr;

    QTimer* tmrVal_ = nullptr;
    QTimer* Vtoc_tmr_ = nullptr;
    QTimer* Timer1_ = nullptr;

    std::int16_t walk_len_ = 0;
    std::int16_t walk_pos_ = 0;
    bool centred_ = false;
};

} // namespace chromohm
