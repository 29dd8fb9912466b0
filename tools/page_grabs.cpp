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
#include "ui/controls.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QTest>
#include <cstdio>

namespace {

using namespace chromohm;

// Chooses an item, named in English, as the list would on a click.
void pick(QWidget* page, const char* name, const char* item) {
    auto* picker = control<QComboBox>(page, name);
    const int index = picker->findData(QString::fromUtf8(item));
    if (index < 0)
        qFatal("no item %s in %s", item, name);
    picker->setCurrentIndex(index);
    emit picker->activated(index);
}

void type(QWidget* page, const char* name, const char* text) {
    control<QLineEdit>(page, name)->setText(QString::fromUtf8(text));
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: page_grabs DIRECTORY\n");
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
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
                dir.filePath(QStringLiteral("%1-%2-page%3.png")
                                 .arg(QString::fromLatin1(test::scheme_name(scheme)))
                                 .arg(shot++, 2, 10, QLatin1Char('0'))
                                 .arg(page));
            const bool saved = w->grab().save(path);
            std::printf("%s %s\n", saved ? "wrote" : "could not write", qPrintable(path));
            ok &= saved;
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
