// chromohm open: the window starts on the page asked for, with the value typed or
// the bands picked, and its model holds them as if the user had entered them.
#include "app/open_request.h"
#include "bands/palette.h"
#include "combinations/combinations_window.h"
#include "main_window/main_window.h"
#include "main_window/value_to_colors_page.h"
#include "testing/expect_eventually.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace chromohm {
namespace {

enum : int { Bk, Br, Rd, Or, Ye, Gn, Bl, Vi, Gy, Wh, Au, Ag };

QString shown_tab(MainWindow& window) {
    TabControl* tabs = window.tab_control();
    return tabs->tab_bar()->tabText(tabs->current_index());
}

TEST(OpenRequest, ValueTypedOnValueToColors) {
    MainWindow window;
    open_request(window, {QStringLiteral("4k7"), {}});
    EXPECT_EQ(shown_tab(window), QStringLiteral("Value to Colors"));
    EXPECT_EQ(window.value_to_colors_page()->findChild<QLineEdit*>("VtoC_entval")->text(),
              QStringLiteral("4k7"));
    ValueToColorsModel& model = window.value_to_colors_model();
    EXPECT_EQ(model.entry(), "4k7");
    model.refresh();
    EXPECT_EQ(model.drawing(0).multiplier, Rd);
}

TEST(OpenRequest, BandsPickedOnColorsToValue) {
    const struct {
        bands::ColourCode code;
        double ohms;
    } cases[] = {
        {{{Ye, Vi, Bk}, Br, Au, {}}, 4700},  // 5-band: the box is checked
        {{{Br, Bk}, Rd, kNoBand, {}}, 1000}, // 3-band: no tolerance band
    };
    for (const auto& c : cases) {
        MainWindow window;
        open_request(window, {{}, c.code});
        EXPECT_EQ(shown_tab(window), QStringLiteral("Colors to Value"));
        ColorsToValueModel& model = window.colors_to_value_model();
        ASSERT_EQ(model.digit_count(), int(c.code.digits.size()));
        for (std::size_t i = 0; i < c.code.digits.size(); ++i)
            EXPECT_EQ(model.digit(int(i)), c.code.digits[i]);
        EXPECT_EQ(model.multiplier(), c.code.multiplier);
        EXPECT_EQ(model.tolerance(), c.code.tolerance);
        model.refresh();
        EXPECT_DOUBLE_EQ(model.value().resistance, c.ohms);
    }
}

// The control of the window with this spoken name (the names a screen reader gives).
template <class W> W* spoken(QWidget* window, const QString& name) {
    for (W* w : window->findChildren<W*>()) {
        if (w->accessibleName() == name)
            return w;
    }
    ADD_FAILURE() << "nothing named " << name.toStdString();
    return nullptr;
}

class OpenCombinations : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(settings_dir_.isValid());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings_dir_.path());
    }
    // The one Combinations window open over the main window, its search done.
    static CombinationsWindow* opened(MainWindow& window) {
        const auto all = window.findChildren<CombinationsWindow*>();
        EXPECT_EQ(all.size(), 1);
        if (all.size() != 1)
            return nullptr;
        EXPECT_TRUE(window.isVisible());
        EXPECT_TRUE(all[0]->isVisible());
        EXPECT_EVENTUALLY(!all[0]->searching());
        return all[0];
    }
    QTemporaryDir settings_dir_;
};

// On a target: the series and range given, the target typed, and the search shows its
// networks, the best single part first.
TEST_F(OpenCombinations, OnAWantedResistance) {
    MainWindow window;
    cli::CombinationsRequest request;
    request.target = QStringLiteral("1k234");
    request.series = bands::Series::E12;
    request.range_low = QStringLiteral("10");
    request.range_high = QStringLiteral("1M");
    open_request(window, {{}, {}, request});
    CombinationsWindow* w = opened(window);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->findChild<QTabWidget*>("tabsModes")->currentIndex(), 0);
    EXPECT_EQ(spoken<QLineEdit>(w, "Wanted resistance")->text(), u"1k234");
    EXPECT_EQ(spoken<QComboBox>(w, "E series")->currentText(), u"E12");
    EXPECT_EQ(spoken<QLineEdit>(w, "Smallest part value")->text(), u"10");
    EXPECT_EQ(spoken<QLineEdit>(w, "Largest part value")->text(), u"1M");
    auto* results = spoken<QTreeWidget>(w, "Networks found");
    ASSERT_GT(results->topLevelItemCount(), 0);
    EXPECT_EQ(results->topLevelItem(0)->child(0)->text(0), QStringLiteral("1.2 kΩ"));
    // Only the series given: the window's own range stays.
    request = {};
    request.series = bands::Series::E6;
    MainWindow second;
    open_request(second, {{}, {}, request});
    w = opened(second);
    ASSERT_TRUE(w);
    EXPECT_EQ(spoken<QComboBox>(w, "E series")->currentText(), u"E6");
    EXPECT_EQ(spoken<QLineEdit>(w, "Smallest part value")->text(), u"10");
    EXPECT_EQ(spoken<QLineEdit>(w, "Wanted resistance")->text(), QString());
}

// On a divider: its tab, by voltages, with Vin and Vout typed.
TEST_F(OpenCombinations, OnADividersVoltages) {
    MainWindow window;
    cli::CombinationsRequest request;
    request.vin = QStringLiteral("5V");
    request.vout = QStringLiteral("1.8");
    open_request(window, {{}, {}, request});
    CombinationsWindow* w = opened(window);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->findChild<QTabWidget*>("tabsModes")->currentIndex(), 1);
    EXPECT_TRUE(w->findChild<QAbstractButton*>("optVoltages")->isChecked());
    EXPECT_EQ(spoken<QLineEdit>(w, "Input voltage in volts")->text(), u"5V");
    EXPECT_EQ(spoken<QLineEdit>(w, "Wanted output voltage in volts")->text(), u"1.8");
    EXPECT_GT(spoken<QTreeWidget>(w, "Dividers found")->topLevelItemCount(), 0);
}

TEST(OpenRequest, NothingAskedStartsAsEver) {
    MainWindow window;
    open_request(window, {});
    EXPECT_TRUE(window.findChildren<CombinationsWindow*>().isEmpty());
    EXPECT_EQ(shown_tab(window), QStringLiteral("Colors to Value"));
    EXPECT_FALSE(window.colors_to_value_model().multiplier());
    EXPECT_EQ(window.value_to_colors_model().entry(), "0");
}

} // namespace
} // namespace chromohm
