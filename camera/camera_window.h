// The camera's window: its live picture, a chooser where there is more than one
// camera, and "Take Picture", which hands the frame shown to the one who opened it
// (Read a Resistor reads it as it reads a photo) and closes the window. Closing it
// stops the camera and releases it.
#pragma once

#include <QDialog>
#include <QImage>
#include <QMediaCaptureSession>
#include <functional>

class QCamera;
class QComboBox;
class QLabel;
class QPushButton;
class QVideoFrame;

namespace camera {

class CameraPicture;

class CameraWindow : public QDialog {
    Q_OBJECT
public:
    using Taken = std::function<void(const QImage&)>;
    CameraWindow(QWidget* parent, Taken taken);
    ~CameraWindow() override;

    // Hands the frame shown to taken and closes; nothing while no frame has come.
    void take();
    // Closing, taken or not, stops the camera at once.
    void done(int result) override;

private:
    void choose(int index);
    void list_cameras();
    void show_frame(const QVideoFrame& frame);
    void release();

    Taken taken_;
    QMediaCaptureSession session_;
    QCamera* camera_ = nullptr;
    QComboBox* chooser_ = nullptr;
    QLabel* chooser_caption_ = nullptr;
    QLabel* status_ = nullptr;
    CameraPicture* picture_ = nullptr;
    QPushButton* take_ = nullptr;
};

} // namespace camera
