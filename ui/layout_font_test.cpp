// The layouts' font under whatever fonts the desktop has: ctest runs these with
// the system's fonts, with DejaVu alone and with no fonts at all.
#include "ui/layout_font.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <gtest/gtest.h>
#include <string>

namespace {

bool installed(const char* family) {
    return QFontDatabase::hasFamily(QString::fromLatin1(family));
}

std::size_t count(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

// Silent while one of the two faces is there; otherwise one line on standard
// error, however many fonts are made.
TEST(LayoutFont, SaysOnceOnStandardErrorWhenNeitherFaceIsInstalled) {
    const bool either = installed("Liberation Sans") || installed("DejaVu Sans");
    testing::internal::CaptureStderr();
    for (int size : {11, 18, 11})
        static_cast<void>(layout_sans_font(size));
    warn_once_if_fonts_missing();
    const std::string said = testing::internal::GetCapturedStderr();
    if (either) {
        EXPECT_EQ(count(said, "chromohm:"), 0u) << said;
        EXPECT_TRUE(missing_font_warning().isEmpty());
    } else {
        EXPECT_EQ(count(said, "chromohm:"), 1u) << said;
        EXPECT_EQ(count(said, "Liberation Sans"), 1u) << said;
        EXPECT_EQ(count(said, "fonts-liberation"), 1u) << said;
    }
}

// With DejaVu Sans standing in, the text is no wider than in Liberation Sans
// by more than a pixel or two at the layouts' sizes.
TEST(LayoutFont, AStandInKeepsTheLayoutsWidths) {
    const QFont font = layout_sans_font(11);
    const QString family = QFontInfo(font).family();
    if (family != QStringLiteral("DejaVu Sans"))
        GTEST_SKIP() << "the layouts' own face is installed: " << family.toStdString();
    // Liberation Sans at 11 pixels: 109 and 65 pixels.
    EXPECT_LE(QFontMetrics(font).horizontalAdvance(QStringLiteral("4 Band Mode Enabled")), 111);
    EXPECT_LE(QFontMetrics(font).horizontalAdvance(QStringLiteral("Band 1 Value")), 67);
    EXPECT_EQ(QFontInfo(font).pixelSize(), 11);
}

} // namespace
