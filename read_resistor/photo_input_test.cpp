// "Read a Resistor" fed a photo: the bands read into the pickers in reading order, how
// sure of each, the photo shown with what was found, a line drawn along the body, a
// photo that is none, and the photo reader loaded only when a photo is first read.
#include "camera/loader.h"
#include "camera/test_frame.h"
#include "photo/loader.h"
#include "photo/render.h"
#include "read_resistor/photo_view.h"
#include "read_resistor/read_resistor_window.h"
#include "testing/expect_eventually.h"
#include "testing/gui_test.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QVideoSink>
#include <gtest/gtest.h>
#include <memory>

namespace chromohm {
namespace {

enum : int { Bk, Br, Rd, Or, Ye, Gn, Bl, Vi, Gy, Wh, Au, Ag };

QImage image_of(std::vector<int> bands, float angle) {
    photo::Scene scene;
    scene.bands = std::move(bands);
    scene.angle = angle;
    return photo::render_image(scene);
}

class PhotoInput : public ::testing::Test {
protected:
    void SetUp() override {
        window = std::make_unique<ReadResistorWindow>();
        ASSERT_TRUE(test::show_and_activate(window.get()));
    }
    QString status() { return window->findChild<QLabel*>("photoStatus")->text(); }
    QString note(int band) {
        return window->findChild<QLabel*>(QStringLiteral("photoNote%1").arg(band))->text();
    }
    void wait() { EXPECT_EVENTUALLY(!window->reading_photo()); }
    std::unique_ptr<ReadResistorWindow> window;
    QTemporaryDir dir;
};

TEST_F(PhotoInput, TheReaderIsLoadedOnlyForTheFirstPhoto) {
    EXPECT_FALSE(photo::module_loaded()); // the window is open, no photo read yet
    test::wait_for_posted_events();
    // No camera is listed where the system has no video device, and Qt Multimedia is
    // not loaded to ask.
    if (!camera::devices_present()) {
        EXPECT_FALSE(camera::module_loaded());
        EXPECT_FALSE(window->findChild<QPushButton*>("camera")->isVisible());
    }
    window->read_photo(image_of({Rd, Rd, Or, Au}, 10));
    wait();
    EXPECT_TRUE(photo::module_loaded());
}

TEST_F(PhotoInput, FillsThePickersInReadingOrder) {
    // Gold at the left end: the bands read from the right.
    const QString file = dir.filePath("part.jpg");
    ASSERT_TRUE(image_of({Au, Rd, Vi, Ye}, -25).save(file, "JPEG", 85));
    window->open_photo(file);
    wait();
    EXPECT_EQ(window->band_count(), 4);
    EXPECT_EQ(window->picks(), (std::vector<std::optional<int>>{Ye, Vi, Rd, Au}));
    EXPECT_TRUE(status().contains(QStringLiteral("4.7 kΩ"))) << status().toStdString();
    EXPECT_FALSE(status().contains(QStringLiteral("not sure"))) << status().toStdString();
    for (int band = 1; band <= 4; ++band)
        EXPECT_EQ(note(band), QStringLiteral("sure"));
    // The photo, with the body outlined and the bands marked.
    PhotoView* view = window->photo_view();
    EXPECT_TRUE(view->isVisible());
    EXPECT_GE(view->reading().outline.size(), 4u);
    EXPECT_EQ(view->reading().bands.size(), 4u);
}

TEST_F(PhotoInput, ReadsAlongALineDrawnOnThePhoto) {
    // Two parts: the reader will not choose; a line along the upper one reads it.
    photo::Scene scene;
    scene.bands = {Br, Bk, Rd, Au};
    scene.centre_y = 170;
    scene.second_resistor = true;
    window->read_photo(photo::render_image(scene));
    wait();
    EXPECT_TRUE(status().contains(QStringLiteral("More than one resistor")))
        << status().toStdString();
    PhotoView* view = window->photo_view();
    const QPoint from = view->to_widget({250, 170}).toPoint(),
                 to = view->to_widget({390, 170}).toPoint();
    QTest::mousePress(view, Qt::LeftButton, {}, from);
    QTest::mouseMove(view, (from + to) / 2);
    QTest::mouseMove(view, to);
    QTest::mouseRelease(view, Qt::LeftButton, {}, to);
    wait();
    EXPECT_TRUE(status().contains(QStringLiteral("1 kΩ"))) << status().toStdString();
    EXPECT_EQ(window->picks(), (std::vector<std::optional<int>>{Br, Bk, Rd, Au}));
}

TEST_F(PhotoInput, WhatIsNoPhotoKeepsThePicks) {
    window->pick(0, Ye);
    const QString file = dir.filePath("notes.jpg");
    QFile notes(file);
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    notes.write("4k7\n");
    notes.close();
    window->open_photo(file);
    wait();
    EXPECT_EQ(status(), QStringLiteral("That is not an image that can be read."));
    EXPECT_EQ(window->picks()[0], std::optional<int>(Ye));
}

TEST_F(PhotoInput, PastedImageAndANewPhotoCancelsTheOneBefore) {
    QApplication::clipboard()->setImage(image_of({Gn, Bl, Rd, Au}, 0));
    window->read_photo(image_of({Rd, Rd, Rd, Au}, 0)); // replaced at once by the paste
    QTest::keyClick(window.get(), Qt::Key_V, Qt::ControlModifier);
    wait();
    EXPECT_EQ(window->picks(), (std::vector<std::optional<int>>{Gn, Bl, Rd, Au}));
}

TEST_F(PhotoInput, ReadsTheCamerasFrame) {
    test::ExpectModal modal; // the camera's window is modal to this one
    window->open_camera();
    QPointer<QWidget> camera = QApplication::activeModalWidget();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->objectName(), QStringLiteral("CameraWindow"));
    // There is no camera here: the frame comes as the camera's would.
    camera->findChild<QVideoSink*>("cameraSink")
        ->setVideoFrame(camera::frame_of(image_of({Or, Or, Br, Au}, 15)));
    QTest::mouseClick(camera->findChild<QPushButton*>("takePicture"), Qt::LeftButton);
    EXPECT_EVENTUALLY(camera.isNull()); // closed, and the camera released
    wait();
    EXPECT_EQ(window->picks(), (std::vector<std::optional<int>>{Or, Or, Br, Au}));
    EXPECT_TRUE(window->photo_view()->isVisible());
}

} // namespace
} // namespace chromohm
