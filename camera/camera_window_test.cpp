// The camera module as the program loads it, and its window without a camera: the
// machines the tests run on have none, so frames come through the window's sink as the
// camera's would.
#include "camera/loader.h"
#include "camera/test_frame.h"
#include "testing/gui_test.h"

#include <QApplication>
#include <QCameraDevice>
#include <QMediaDevices>
#include <QPointer>
#include <QPushButton>
#include <QVideoSink>
#include <gtest/gtest.h>
#include <optional>

namespace camera {
namespace {

const ModuleApi& api() {
    QString error;
    const ModuleApi* loaded = module(&error);
    if (loaded == nullptr)
        ADD_FAILURE() << error.toStdString();
    static const ModuleApi none{};
    return loaded != nullptr ? *loaded : none;
}

TEST(CameraModule, LoadsWhenFirstAskedForAndSaysWhetherThereIsACamera) {
    EXPECT_FALSE(module_loaded());
    ASSERT_NE(api().watch_cameras, nullptr);
    EXPECT_TRUE(module_loaded());
    QObject owner;
    std::vector<bool> said;
    api().watch_cameras(&owner, [&](bool present) { said.push_back(present); });
    EXPECT_EQ(said, std::vector<bool>{!QMediaDevices::videoInputs().isEmpty()});
}

class CameraWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(api().open_window, nullptr);
        window = api().open_window(nullptr, [this](const QImage& image) { taken = image; });
        ASSERT_TRUE(chromohm::test::show_and_activate(window));
        take = window->findChild<QPushButton*>("takePicture");
        sink = window->findChild<QVideoSink*>("cameraSink");
        ASSERT_NE(take, nullptr);
        ASSERT_NE(sink, nullptr);
    }
    void TearDown() override { delete window.data(); }
    void expect_closed() {
        EXPECT_EVENTUALLY(window.isNull()); // deleted, and its camera with it
    }
    chromohm::test::ExpectModal modal; // the window is modal to the one that opens it
    QPointer<QWidget> window;
    QPushButton* take = nullptr;
    QVideoSink* sink = nullptr;
    std::optional<QImage> taken;
};

TEST_F(CameraWindowTest, TakesTheFrameShownAndCloses) {
    EXPECT_FALSE(take->isEnabled()); // nothing to take before the first frame
    QImage image(320, 240, QImage::Format_RGB32);
    image.fill(QColor(200, 120, 40));
    image.setPixelColor(10, 20, QColor(0, 0, 255));
    sink->setVideoFrame(frame_of(image));
    ASSERT_TRUE(take->isEnabled());
    QTest::mouseClick(take, Qt::LeftButton);
    ASSERT_TRUE(taken.has_value());
    EXPECT_EQ(taken->size(), image.size());
    EXPECT_EQ(taken->pixelColor(10, 20), QColor(0, 0, 255));
    EXPECT_EQ(taken->pixelColor(100, 100), QColor(200, 120, 40));
    expect_closed();
}

TEST_F(CameraWindowTest, EscapeClosesWithoutTaking) {
    sink->setVideoFrame(frame_of(QImage(64, 48, QImage::Format_RGB32)));
    QTest::keyClick(window, Qt::Key_Escape);
    expect_closed();
    EXPECT_FALSE(taken.has_value());
}

TEST_F(CameraWindowTest, EveryControlHasAnAccessibleName) {
    for (QWidget* child : window->findChildren<QWidget*>()) {
        if (child->focusPolicy() != Qt::NoFocus || child->objectName() == "cameraPicture") {
            EXPECT_FALSE(child->accessibleName().isEmpty())
                << child->metaObject()->className() << " " << child->objectName().toStdString();
        }
    }
}

} // namespace
} // namespace camera
