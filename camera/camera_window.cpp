#include "camera_window.h"

#include <QCamera>
#include <QCameraDevice>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMediaDevices>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <QVideoFrame>
#include <QVideoSink>

namespace camera {

// The live picture, scaled to fit, whole.
class CameraPicture : public QWidget {
public:
    explicit CameraPicture(QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("cameraPicture"));
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        setMinimumSize(240, 180);
    }
    void set_image(QImage image) {
        image_ = std::move(image);
        update();
    }
    const QImage& image() const { return image_; }
    QSize sizeHint() const override { return {480, 360}; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), palette().color(QPalette::Shadow));
        if (image_.isNull())
            return;
        const QSize size = image_.size().scaled(this->size(), Qt::KeepAspectRatio);
        const QRect place(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2),
                          size);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(place, image_);
    }

private:
    QImage image_;
};

CameraWindow::CameraWindow(QWidget* parent, Taken taken)
    : QDialog(parent), taken_(std::move(taken)) {
    setObjectName(QStringLiteral("CameraWindow"));
    //: Title of the window with the camera's live picture.
    setWindowTitle(tr("Camera"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::WindowModal);

    auto* top = new QVBoxLayout(this);
    auto* chooser_row = new QHBoxLayout;
    //: Caption of the chooser of which camera to use; & marks the Alt key's letter.
    chooser_caption_ = new QLabel(tr("C&amera:"), this);
    chooser_ = new QComboBox(this);
    chooser_->setObjectName(QStringLiteral("cameraChooser"));
    chooser_->setAccessibleName(tr("Camera"));
    chooser_caption_->setBuddy(chooser_);
    chooser_row->addWidget(chooser_caption_);
    chooser_row->addWidget(chooser_, 1);
    top->addLayout(chooser_row);

    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("cameraStatus"));
    status_->setWordWrap(true);
    //: The camera window's line that says what it is doing, for a screen reader.
    status_->setAccessibleName(tr("Camera status"));
    top->addWidget(status_);

    picture_ = new CameraPicture(this);
    //: The camera's live picture, for a screen reader.
    picture_->setAccessibleName(tr("Camera picture"));
    top->addWidget(picture_, 1);

    auto* buttons = new QDialogButtonBox(this);
    //: Takes the camera's picture shown and reads the resistor's bands from it.
    take_ = buttons->addButton(tr("&Take Picture"), QDialogButtonBox::AcceptRole);
    take_->setObjectName(QStringLiteral("takePicture"));
    take_->setAccessibleName(tr("Take picture"));
    take_->setEnabled(false);
    take_->setDefault(true);
    QPushButton* cancel = buttons->addButton(QDialogButtonBox::Cancel);
    cancel->setObjectName(QStringLiteral("cancelCamera"));
    //: Closes the camera window without taking a picture.
    cancel->setAccessibleName(tr("Cancel"));
    connect(take_, &QPushButton::clicked, this, &CameraWindow::take);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    top->addWidget(buttons);

    auto* sink = new QVideoSink(this);
    sink->setObjectName(QStringLiteral("cameraSink"));
    connect(sink, &QVideoSink::videoFrameChanged, this, &CameraWindow::show_frame);
    session_.setVideoSink(sink);

    auto* devices = new QMediaDevices(this);
    connect(devices, &QMediaDevices::videoInputsChanged, this, &CameraWindow::list_cameras);
    connect(chooser_, &QComboBox::activated, this, &CameraWindow::choose);
    list_cameras();
}

CameraWindow::~CameraWindow() {
    release();
}

void CameraWindow::list_cameras() {
    const QList<QCameraDevice> inputs = QMediaDevices::videoInputs();
    const QByteArray current = camera_ != nullptr ? camera_->cameraDevice().id() : QByteArray();
    chooser_->clear();
    int chosen = -1;
    for (const QCameraDevice& device : inputs) {
        chooser_->addItem(device.description(), device.id());
        if (device.id() == current || (chosen < 0 && device.isDefault()))
            chosen = chooser_->count() - 1;
    }
    // Only a choice of cameras needs a chooser.
    chooser_->setVisible(inputs.size() > 1);
    chooser_caption_->setVisible(inputs.size() > 1);
    if (inputs.isEmpty()) {
        release();
        take_->setEnabled(false);
        //: In the camera window when no camera is connected (any more).
        status_->setText(tr("No camera is connected."));
        return;
    }
    chooser_->setCurrentIndex(std::max(chosen, 0));
    if (camera_ == nullptr || chooser_->currentData().toByteArray() != current)
        choose(chooser_->currentIndex());
}

void CameraWindow::choose(int index) {
    const QByteArray id = chooser_->itemData(index).toByteArray();
    for (const QCameraDevice& device : QMediaDevices::videoInputs()) {
        if (device.id() != id)
            continue;
        release();
        take_->setEnabled(false);
        camera_ = new QCamera(device, this);
        connect(camera_, &QCamera::errorOccurred, this, [this] {
            take_->setEnabled(false);
            //: In the camera window when the camera fails; %1 the system's reason.
            status_->setText(tr("The camera cannot be used: %1").arg(camera_->errorString()));
        });
        session_.setCamera(camera_);
        //: In the camera window until the camera's first picture arrives.
        status_->setText(tr("Starting the camera…"));
        camera_->start();
        return;
    }
}

void CameraWindow::show_frame(const QVideoFrame& frame) {
    if (!frame.isValid())
        return;
    // The first picture since the camera started, or since it failed or went away
    // (Take Picture waits for it, and the last picture may still show).
    const bool first = !take_->isEnabled();
    picture_->set_image(frame.toImage());
    if (first && !picture_->image().isNull()) {
        take_->setEnabled(true);
        //: In the camera window once its picture shows.
        status_->setText(tr("Hold the resistor in the light, its bands facing the camera, and "
                            "take the picture."));
    }
}

void CameraWindow::take() {
    if (picture_->image().isNull())
        return;
    const QImage image = picture_->image();
    const Taken taken = taken_;
    accept(); // the window is deleted once back in the event loop
    taken(image);
}

void CameraWindow::done(int result) {
    release();
    QDialog::done(result);
}

void CameraWindow::release() {
    if (camera_ == nullptr)
        return;
    camera_->stop();
    session_.setCamera(nullptr);
    delete camera_;
    camera_ = nullptr;
}

} // namespace camera
