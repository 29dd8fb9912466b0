// Writes grabs of the main window's pages in a fixed series of states, light and
// dark, as PNG files: page_grabs DIRECTORY. Two runs compare pixel for pixel
// (the credit line, which moves with time, is not on the pages), so a change
// that should not change what the pages show can be checked against the grabs
// taken before it, at any scale (QT_SCALE_FACTOR).
#include "main_window/colors_to_value_page.h"
#include "main_window/main_window.h"
#include "main_window/standard_values_page.h"
#include "main_window/tab_control.h"
#include "main_window/value_to_colors_page.h"
#include "testing/schemes.h"
#include "tools/page_driving.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QTest>
#include <cstdio>

using namespace chromohm;
using tools::pick;
using tools::type;

int main(int argc, char** argv) {
    tools::default_to_offscreen();
    QApplication app(argc, argv);
    const auto dir = tools::output_directory(argc, argv, "page_grabs");
    if (!dir)
        return 2;
    bool ok = true;
    for (const test::Scheme scheme : {test::Scheme::Light, test::Scheme::Dark}) {
        const test::UseScheme use(scheme);
        MainWindow window;
        window.show();
        ok &= QTest::qWaitForWindowExposed(&window);
        int shot = 0;
        const auto save = [&](int page) {
            window.tab_control()->set_current_index(page);
            QTest::qWait(450); // past the refresh timers
            QWidget* w = window.tab_control()->page(page);
            const QString path =
                dir->filePath(QStringLiteral("%1-%2-page%3.png")
                                  .arg(QString::fromLatin1(test::scheme_name(scheme)))
                                  .arg(shot++, 2, 10, QLatin1Char('0'))
                                  .arg(page));
            ok &= tools::save_grab(w, path);
        };
        QWidget* colours = window.colors_to_value_page();
        save(0);
        pick(colours, "band1", "4 - Yellow");
        pick(colours, "band2", "7 - Violet");
        pick(colours, "band3", "0.1 - Gold");
        pick(colours, "cbotol", "Gold");
        save(0);
        control<QCheckBox>(colours, "chk5band")->click();
        pick(colours, "cboif5", "2 - Red");
        pick(colours, "cbotol", "No Band");
        save(0);
        save(2); // the picked bands brought along
        QWidget* value = window.value_to_colors_page();
        save(1);
        type(value, "VtoC_entval", "4700");
        pick(value, "vtoc_toldbox", "2% - Red");
        save(1);
        type(value, "VtoC_entval", "0.47");
        pick(value, "vtoc_toldbox", "20% - No Band");
        save(1);
        type(value, "VtoC_entval", "4.8k");
        save(2);
        QWidget* standard = window.standard_values_page();
        pick(standard, "stdv_tolerance", "±1 % F - Brown");
        pick(standard, "stdv_tc", "100 ppm/K - Brown");
        save(2);
    }
    return ok ? 0 : 1;
}
