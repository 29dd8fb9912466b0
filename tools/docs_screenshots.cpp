// Writes the screenshots of docs/: the three pages, the About box, Read a
// Resistor and Combinations, under the
// light and the dark scheme, as a user leaves them after a few picks, and the
// same in German under the light scheme (de-*.png).
//   docs_screenshots DIRECTORY
#include "about/about_box.h"
#include "combinations/combinations_window.h"
#include "main_window/colors_to_value_page.h"
#include "main_window/main_window.h"
#include "main_window/standard_values_page.h"
#include "main_window/tab_control.h"
#include "main_window/value_to_colors_page.h"
#include "read_resistor/read_resistor_window.h"
#include "testing/schemes.h"
#include "tools/page_driving.h"
#include "translations/translations.h"
#include "ui/band_labels.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <cstdio>

using namespace chromohm;
using tools::pick;

int main(int argc, char** argv) {
    tools::default_to_offscreen();
    QApplication app(argc, argv);
    // The settings the shots change stay out of the user's own.
    const QTemporaryDir settings;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
    const auto dir = tools::output_directory(argc, argv, "docs_screenshots");
    if (!dir)
        return 2;
    bool ok = true;
    const struct {
        test::Scheme scheme;
        const char* language; // empty: English
        const char* prefix;
    } shots[] = {
        {test::Scheme::Light, "", ""},
        {test::Scheme::Dark, "", "dark-"},
        {test::Scheme::Light, "de", "de-"},
    };
    for (const auto& shot : shots) {
        const test::UseScheme use(shot.scheme);
        const InstalledTranslation translation(QString::fromLatin1(shot.language));
        const QString prefix = QString::fromLatin1(shot.prefix);
        MainWindow window;
        window.show();
        ok &= QTest::qWaitForWindowExposed(&window);
        QWidget* colours = window.colors_to_value_page();
        control<QCheckBox>(colours, "chk5band")->click();
        pick(colours, "band1", "4 - Yellow");
        pick(colours, "band2", "7 - Violet");
        pick(colours, "cboif5", "0 - Black");
        pick(colours, "band3", "2 - Red");
        pick(colours, "cbotol", "Gold");
        QWidget* value = window.value_to_colors_page();
        control<QLineEdit>(value, "VtoC_entval")->setText("4700");
        pick(value, "vtoc_toldbox", "5% - Gold");
        QTest::qWait(1200); // the refreshes, and the credit's highlight on a letter
        ok &= tools::save_grab(&window, dir->filePath(prefix + "colors-to-value.png"));
        window.tab_control()->set_current_index(1);
        QTest::qWait(300);
        ok &= tools::save_grab(&window, dir->filePath(prefix + "value-to-colors.png"));
        // Standard Values takes the value along; a value off the series shows its
        // nearest members.
        window.tab_control()->set_current_index(2);
        QWidget* standard = window.standard_values_page();
        control<QLineEdit>(standard, "stdv_value")->setText("4.8k");
        pick(standard, "stdv_tolerance", "±1 % F - Brown");
        control<QLineEdit>(standard, "stdv_marking")->setText("01C");
        QTest::qWait(300);
        ok &= tools::save_grab(&window, dir->filePath(prefix + "standard-values.png"));

        AboutBox box;
        box.show();
        ok &= QTest::qWaitForWindowExposed(&box);
        ok &= tools::save_grab(&box, dir->filePath(prefix + "about.png"));

        // Read a Resistor with a 10 kΩ ±1 % part, which read from its other end is
        // 120 Ω ±1 %; the light English shot also with the colour-blind aid on.
        window.open_read_resistor();
        ReadResistorWindow* reader = window.read_resistor_window();
        ok &= QTest::qWaitForWindowExposed(reader);
        reader->set_band_count(5);
        const int bands[] = {1, 0, 0, 2, 1};
        for (int i = 0; i < 5; ++i)
            reader->pick(i, bands[i]);
        QTest::qWait(100);
        reader->adjustSize();
        QTest::qWait(100);
        ok &= tools::save_grab(reader, dir->filePath(prefix + "read-resistor.png"));
        if (prefix.isEmpty()) {
            BandLabels::instance().set_shown(true);
            QTest::qWait(100);
            ok &= tools::save_grab(reader, dir->filePath("read-resistor-digits.png"));
            BandLabels::instance().set_shown(false);
        }
        reader->close();

        // Combinations: the networks of E24 parts nearest 1.234 kΩ, a four-part one
        // chosen and drawn; then the dividers of 3.3 V from 12 V.
        window.open_combinations();
        auto* combinations = window.findChildren<CombinationsWindow*>().value(0);
        ok &= QTest::qWaitForWindowExposed(combinations);
        combinations->resize(900, 760);
        combinations->findChild<QLineEdit*>("txtTarget")->setText("1k234");
        ok &= QTest::qWaitFor([&] { return !combinations->searching(); }, 10000);
        auto* results = combinations->findChild<QTreeWidget*>("lstResults");
        if (results->topLevelItemCount() == 4) {
            results->setCurrentItem(results->topLevelItem(3)->child(0));
            results->scrollToItem(results->currentItem());
        }
        QTest::qWait(200);
        ok &= tools::save_grab(combinations, dir->filePath(prefix + "combinations.png"));
        combinations->findChild<QTabWidget*>("tabsModes")->setCurrentIndex(1);
        ok &= QTest::qWaitFor([&] { return !combinations->searching(); }, 10000);
        QTest::qWait(200);
        ok &= tools::save_grab(combinations, dir->filePath(prefix + "combinations-divider.png"));
        combinations->close();
    }
    return ok ? 0 : 1;
}
