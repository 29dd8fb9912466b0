// Writes the screenshots of docs/: the three pages, the About box, Read a
// Resistor (picked, and with a photo read) and Combinations, under the
// light and the dark scheme, as a user leaves them after a few picks, and the
// same in German under the light scheme (de-*.png).
//   docs_screenshots DIRECTORY
// At another scale the shots of the photo area alone, named for the scale:
//   QT_SCALE_FACTOR=1.5 docs_screenshots DIRECTORY    (read-resistor-photo-150.png ...)
#include "about/about_box.h"
#include "bands/palette.h"
#include "camera/loader.h"
#include "camera/test_frame.h"
#include "combinations/combinations_window.h"
#include "main_window/colors_to_value_page.h"
#include "main_window/main_window.h"
#include "main_window/standard_values_page.h"
#include "main_window/tab_control.h"
#include "main_window/value_to_colors_page.h"
#include "photo/render.h"
#include "read_resistor/photo_view.h"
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
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <QVideoSink>
#include <cstdio>

using namespace chromohm;
using tools::pick;

namespace {

// A photo the reader reads right but is unsure of: 10 kΩ ±5 % out of focus under a warm
// lamp, where the orange band might be gold (the shot fails where it is read as sure).
photo::Scene unsure_photo() {
    photo::Scene scene;
    scene.bands = {1, 0, 3, bands::kGold};
    scene.length = 250;
    scene.angle = -14;
    scene.blur = 2.2f;
    scene.noise = 0; // noise costs the PNG files five times their size
    scene.light[0] = 1.3f;
    scene.light[2] = 0.6f;
    return scene;
}

// Reads the photo in the window and grabs it: the photo area with the body outlined,
// the bands marked, the one it is unsure of dashed, the pickers filled.
bool photo_shot(ReadResistorWindow* reader, const QString& path) {
    // "Camera…" as it shows where a camera is connected (the offscreen platform has none).
    reader->findChild<QPushButton*>("camera")->show();
    reader->read_photo(photo::render_image(unsure_photo()));
    if (!QTest::qWaitFor([&] { return !reader->reading_photo(); }, 20000))
        return false;
    QTest::qWait(100);
    // The offscreen screen is smaller than a desktop's: the window at its own size.
    reader->resize(reader->sizeHint());
    QTest::qWait(100);
    const photo::Reading& reading = reader->photo_view()->reading();
    if (reading.candidates.empty() || reading.sure) {
        std::fprintf(stderr, "the photo of %s was read %s\n", qPrintable(path),
                     reading.candidates.empty() ? "as no resistor" : "as sure");
        return false;
    }
    return tools::save_grab(reader, path);
}

// The camera's window, its picture the same photo as a camera's frame.
bool camera_shot(QWidget* over, const QString& path) {
    QString error;
    const camera::ModuleApi* api = camera::module(&error);
    if (api == nullptr) {
        std::fprintf(stderr, "no camera module: %s\n", qPrintable(error));
        return false;
    }
    QWidget* window = api->open_window(over, [](const QImage&) {});
    window->findChild<QVideoSink*>("cameraSink")
        ->setVideoFrame(camera::frame_of(photo::render_image(unsure_photo())));
    window->adjustSize();
    QTest::qWait(100);
    const bool saved = tools::save_grab(window, path);
    window->close();
    return saved;
}

} // namespace

int main(int argc, char** argv) {
    tools::default_to_offscreen();
    QApplication app(argc, argv);
    // The settings the shots change stay out of the user's own.
    const QTemporaryDir settings;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
    const auto dir = tools::output_directory(argc, argv, "docs_screenshots");
    if (!dir)
        return 2;
    // At 100 % every shot; at another scale those of the photo area, named for it.
    const int percent = qRound(qApp->devicePixelRatio() * 100);
    const QString scale = percent == 100 ? QString() : QStringLiteral("-%1").arg(percent);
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
        if (!scale.isEmpty()) {
            window.open_read_resistor();
            ReadResistorWindow* reader = window.read_resistor_window();
            ok &= QTest::qWaitForWindowExposed(reader);
            ok &=
                photo_shot(reader, dir->filePath(prefix + "read-resistor-photo" + scale + ".png"));
            ok &= camera_shot(reader, dir->filePath(prefix + "camera" + scale + ".png"));
            continue;
        }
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
        ok &= photo_shot(reader, dir->filePath(prefix + "read-resistor-photo.png"));
        ok &= camera_shot(reader, dir->filePath(prefix + "camera.png"));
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
