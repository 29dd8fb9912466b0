// chromohm open: the window starts on the page asked for, with the value typed or
// the bands picked, and its model holds them as if the user had entered them.
#include "app/open_request.h"
#include "bands/palette.h"
#include "main_window/main_window.h"
#include "main_window/value_to_colors_page.h"

#include <QLineEdit>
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

TEST(OpenRequest, NothingAskedStartsAsEver) {
    MainWindow window;
    open_request(window, {});
    EXPECT_EQ(shown_tab(window), QStringLiteral("Colors to Value"));
    EXPECT_FALSE(window.colors_to_value_model().multiplier());
    EXPECT_EQ(window.value_to_colors_model().entry(), "0");
}

} // namespace
} // namespace chromohm
