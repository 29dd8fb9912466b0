/*
 * Tests the program's icon in two passes: first that it offers exactly the listed sizes and
 * returns a pixmap of each, then that a few points of each picture have the expected colours. The
 * points are fractions of the side, so one probe table serves every size. Pixmaps need a running
 * QGuiApplication, which main creates before any test runs.
 */
#include "icons/app_icon.h"

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Compared as a list, so order counts too: smallest first, as chromohm_icon adds them.
const QList<QSize> kSizes = {{16, 16}, {32, 32}, {48, 48}, {64, 64}, {128, 128}, {256, 256}};

TEST(AppIcon, HasEverySizeAsItsOwnPicture) {
    const QIcon icon = chromohm_icon();
    ASSERT_FALSE(icon.isNull());
    EXPECT_EQ(icon.availableSizes(), kSizes);
    for (const QSize& size : kSizes) {
        const QPixmap pixmap = icon.pixmap(size);
        ASSERT_FALSE(pixmap.isNull()) << size.width();
        EXPECT_EQ(pixmap.size(), size);
    }
}

// A point of the picture, as a fraction of its side, and what colour belongs there.
struct Probe {
    const char* what;
    double x, y;
    bool (*matches)(QRgb);
};

bool yellow(QRgb c) {
    return qRed(c) > 200 && qGreen(c) > 160 && qBlue(c) < 80;
}
bool black(QRgb c) {
    return qRed(c) < 60 && qGreen(c) < 60 && qBlue(c) < 60;
}
bool red(QRgb c) {
    return qRed(c) > 180 && qGreen(c) < 70 && qBlue(c) < 70;
}

TEST(AppIcon, ShowsTheResistorOverAnOmegaOnYellowAtEverySize) {
    const Probe probes[] = {
        {"yellow field", 0.09, 0.28, yellow},
        {"omega's left foot", 0.15, 0.85, black},
        {"omega's crown", 0.5, 0.18, black},
        {"red band on the resistor", 0.53, 0.40, red},
    };
    const QIcon icon = chromohm_icon();
    for (const QSize& size : kSizes) {
        const QImage image = icon.pixmap(size).toImage();
        for (const Probe& probe : probes) {
            // Truncated to a pixel index: 0.53 of 16 is 8.48, so column 8. Fractions below 1 stay
            // inside the picture.
            const int x = int(probe.x * size.width());
            const int y = int(probe.y * size.height());
            const QRgb pixel = image.pixel(x, y);
            EXPECT_TRUE(probe.matches(pixel))
                << probe.what << " at " << size.width() << " px, pixel (" << x << ", " << y
                << ") is " << qPrintable(QColor(pixel).name());
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Declared outside the branch so that it outlives the tests.
    std::unique_ptr<QGuiApplication> app;
    // Listing the tests runs none of them, so it needs no display.
    if (!GTEST_FLAG_GET(list_tests)) {
        // Set before the application is constructed, as Qt picks its platform there; a platform
        // already chosen is kept.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") &&
            qEnvironmentVariableIsEmpty("DISPLAY"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QGuiApplication>(argc, argv);
    }
    return RUN_ALL_TESTS();
}
