/*
 * Enters a request by driving the window's own widgets, found by object name, instead of writing
 * to the models. The page is brought to the front first and then filled in. A value wins over
 * bands: if both are given, only the value is entered. A Combinations request is handled last and
 * independently of the other two. A widget that cannot be found is passed over silently, so
 * renaming one drops its part of the request without an error.
 */
#include "app/open_request.h"

#include "bands/palette.h"
#include "combinations/combinations_window.h"
#include "main_window/colors_to_value_page.h"
#include "main_window/main_window.h"
#include "main_window/value_to_colors_page.h"
#include "texts/utf8.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>

namespace chromohm {

namespace {

// Tabs that are not built are passed over; if none holds the page, the current tab stays.
void show_page(MainWindow& window, const TabPage* page) {
    TabControl* tabs = window.tab_control();
    for (int i = 0; i < tabs->count(); ++i) {
        if (tabs->is_built(i) && tabs->page(i) == page)
            tabs->set_current_index(i);
    }
}

// Picks the item as a user does: the picker shows it and reports the pick.
void pick(QWidget* page, const char* picker_name, int item) {
    auto* picker = page->findChild<QComboBox*>(QLatin1String(picker_name));
    // An item outside the list leaves the picker as it is; setCurrentIndex(-1) would clear it.
    if (!picker || item < 0 || item >= picker->count())
        return;
    // QComboBox sends activated only for a user's choice, not for setCurrentIndex, so it is
    // emitted by hand.
    picker->setCurrentIndex(item);
    emit picker->activated(item);
}

void pick_bands(ColorsToValuePage* page, const bands::ColourCode& code) {
    // Three digits mean a five-band code. The box is clicked only when its state differs, since a
    // click toggles it, and before the digits are picked.
    const bool five_band = code.digits.size() == 3;
    if (auto* box = page->findChild<QCheckBox*>(QStringLiteral("chk5band"));
        box && box->isChecked() != five_band)
        box->click();
    // The digit pickers list 0 to 9, the multiplier picker the palette in order.
    static constexpr const char* kDigitPickers[] = {"band1", "band2", "cboif5"};
    for (std::size_t i = 0; i < code.digits.size() && i < std::size(kDigitPickers); ++i)
        pick(page, kDigitPickers[i], code.digits[i]);
    pick(page, "band3", code.multiplier);
    // The position in this list is used as the picker's index, so both must keep the same order. A
    // code without a tolerance selects the kNoBand item.
    const auto items = bands::colour_named_tolerance_items();
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i].colour == code.tolerance.value_or(bands::kNoBand))
            pick(page, "cbotol", int(i));
    }
}

// An absent text keeps what the window already shows, while an empty one clears the entry.
void type(QWidget* window, const char* entry_name, const std::optional<QString>& text) {
    if (!text)
        return;
    if (auto* entry = window->findChild<QLineEdit*>(QLatin1String(entry_name)))
        entry->setText(*text);
}

void check(QWidget* window, const char* button_name) {
    if (auto* button = window->findChild<QRadioButton*>(QLatin1String(button_name)))
        button->setChecked(true);
}

// Enters what the request gives in a new Combinations window, over the main window.
void open_combinations(MainWindow& window, const cli::CombinationsRequest& request) {
    window.show();
    CombinationsWindow* combinations = window.open_combinations();
    // Any one of the three is enough to switch to optSeries; with none, the window's own choice
    // stands.
    if (request.series || request.range_low || request.range_high)
        check(combinations, "optSeries");
    if (request.series) {
        if (auto* picker = combinations->findChild<QComboBox*>(QStringLiteral("cboSeries")))
            picker->setCurrentText(qstr(bands::series_name(*request.series)));
    }
    type(combinations, "txtFrom", request.range_low);
    type(combinations, "txtTo", request.range_high);
    // One voltage alone selects the divider tab, and a target given with it is then not typed.
    const bool divider = request.vin || request.vout;
    if (auto* modes = combinations->findChild<QTabWidget*>(QStringLiteral("tabsModes")))
        modes->setCurrentIndex(divider ? 1 : 0);
    if (divider) {
        check(combinations, "optVoltages");
        type(combinations, "txtVin", request.vin);
        type(combinations, "txtVout", request.vout);
    } else {
        type(combinations, "txtTarget", request.target);
    }
}

} // namespace

void open_request(MainWindow& window, const cli::WindowRequest& request) {
    if (request.value) {
        ValueToColorsPage* page = window.value_to_colors_page();
        show_page(window, page);
        if (auto* entry = page->findChild<QLineEdit*>(QStringLiteral("VtoC_entval")))
            entry->setText(*request.value);
    } else if (request.code) {
        ColorsToValuePage* page = window.colors_to_value_page();
        show_page(window, page);
        pick_bands(page, *request.code);
    }
    if (request.combinations)
        open_combinations(window, *request.combinations);
}

} // namespace chromohm
