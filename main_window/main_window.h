// The main window: the program's only long-lived object.
//
// How data flows: the window owns every piece of run-time state, in one model
// per page (page_models.h). The pages are views over their models: they are
// registered in one list (register_pages) and built when first shown or asked
// for, so the first frame pays only for the page it shows; the others are built
// right after it. User picks and typing edit a model, which starts its refresh
// timer (tmrVal for Colors to Value, Vtoc_tmr for Value to Colors, stdv_tmr for
// Standard Values, made and named here); each tick refreshes the model, whose
// page, once built, repaints from it, whichever page is shown, and the timer
// stops once nothing is pending. Timer1 moves the credit highlight four times a
// second. While the window is hidden or minimised no timer runs; shown again,
// pending refreshes catch up and the sweep goes on.
#pragma once

#include "main_window/page_models.h"
#include "main_window/tab_control.h"
#include "ui/band_colours.h"

#include <QMainWindow>
#include <cstdint>
#include <memory>
#include <vector>

class QAction;
class QLabel;
class QTimer;

namespace chromohm {

class CellLabel;
class ColorsToValuePage;
class CombinationsWindow;
class ReadResistorWindow;
class StandardValuesPage;
class ValueToColorsPage;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // The credit line: 24 characters, swept by the highlight.
    static constexpr const char* kCredit = "@2026 Chromohm Craftsmen";
    static constexpr int kClientWidth = 484;
    static constexpr int kClientHeight = 420;

    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    TabControl* tab_control() const { return tabs_; }
    QWidget* client_area() const { return client_; }

    // A registered page's model, and its view (built now if it was not yet).
    template <class Page> typename Page::Model& model();
    template <class Page> Page* page();
    ColorsToValueModel& colors_to_value_model();
    ValueToColorsModel& value_to_colors_model();
    StandardValuesModel& standard_values_model();
    ColorsToValuePage* colors_to_value_page();
    ValueToColorsPage* value_to_colors_page();
    StandardValuesPage* standard_values_page();

    // The Read a Resistor window: null until first opened (Tools, Ctrl+R).
    ReadResistorWindow* read_resistor_window() const { return read_resistor_; }
    void open_read_resistor();
    // Opens a new Combinations window (Tools, Ctrl+K), shown and raised.
    CombinationsWindow* open_combinations();

public slots:
    // The tick of Timer1: moves the credit highlight one character on.
    void Timer1_tick();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A registered page: its model, made with the window, its view in the tab
    // control (built when first needed) and its refresh timer.
    struct PageSlot {
        struct Model {
            virtual ~Model() = default;
            virtual PageModel& page_model() = 0;
            virtual TabPage* make_view(const BandColours& colours) = 0;
        };
        std::unique_ptr<Model> model;
        int tab = 0;
        QTimer* timer = nullptr;
    };
    template <class Page> struct ModelOf;
    template <class Page> PageSlot& slot_of();

    void register_pages();
    // Registers a page: its tab caption and its refresh timer's objectName.
    template <class Page> void add_page(const char* caption, const char* timer_name);
    TabPage* build_page(PageSlot& slot);
    // The tab strip went from one page to another: Standard Values takes the value
    // of the page the user comes from, and shows what it says of it at once.
    void page_switched(int from, int to);

    void create_actions();
    void create_menus();
    void create_widgets();
    void create_connections();
    void load();
    // Stops every timer while the window cannot be seen; starts the sweep and
    // the pending refreshes once it can.
    void follow_visibility();

    BandColours band_colours_{};
    std::vector<PageSlot> pages_;

    QWidget* client_ = nullptr;
    TabControl* tabs_ = nullptr;
    CellLabel* walk1_ = nullptr;
    CellLabel* walk2_ = nullptr;

    QAction* mnuExit_ = nullptr;
    QAction* mnuWeb_ = nullptr;
    QAction* mnuAbout_ = nullptr;
    QAction* mnuReadResistor_ = nullptr;
    QAction* mnuBandLabels_ = nullptr;
    ReadResistorWindow* read_resistor_ = nullptr;
    QAction* mnuCombinations_ = nullptr;

    QTimer* Timer1_ = nullptr;

    int shown_tab_ = 0;
    std::int16_t walk_len_ = 0;
    std::int16_t walk_pos_ = 0;
    bool centred_ = false;
    bool asleep_ = false;       // hidden or minimised after being shown
    bool sweep_paused_ = false; // Timer1 was running when the window went out of sight
};

template <class Page> struct MainWindow::ModelOf final : MainWindow::PageSlot::Model {
    typename Page::Model model;
    PageModel& page_model() override { return model; }
    TabPage* make_view(const BandColours& colours) override { return new Page(model, colours); }
};

template <class Page> MainWindow::PageSlot& MainWindow::slot_of() {
    for (PageSlot& slot : pages_)
        if (dynamic_cast<ModelOf<Page>*>(slot.model.get()))
            return slot;
    qFatal("page not registered");
}

template <class Page> typename Page::Model& MainWindow::model() {
    return static_cast<ModelOf<Page>&>(*slot_of<Page>().model).model;
}

template <class Page> Page* MainWindow::page() {
    return static_cast<Page*>(tabs_->page(slot_of<Page>().tab));
}

} // namespace chromohm
