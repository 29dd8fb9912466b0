// "Read a Resistor": a window of its own where the user picks the bands of any
// resistor (1, 3, 4, 5 or 6 bands) and reads what they mean from both ends.
//
// The bands are picked in pickers (each item a swatch and the colour's name with
// its meaning in that place), by a click in the strip of the colours the band
// being picked may take, or by keyboard: a digit key picks the colour of that
// digit and moves on to the next band, Left and Right move between bands. Only
// colours legal in a band's place are offered (bands/code_reading.h).
//
// Once every band is picked the window says which readings are codes and which is
// the likelier, shows the value, the tolerance range and the temperature
// coefficient of the likelier (where the bands cannot tell: of the reading from
// the left), and draws both readings, each left to right. The window is made
// when first opened, never before.
#pragma once

#include "bands/code_reading.h"
#include "photo/reader.h"

#include <QImage>
#include <QMainWindow>
#include <array>
#include <atomic>
#include <memory>
#include <optional>
#include <vector>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QToolButton;
class QVBoxLayout;

namespace chromohm {

class PhotoView;
class ResistorDrawing;

// A main window of its own (no menus), so that the desktop and a screen reader
// know it as a window.
class ReadResistorWindow : public QMainWindow {
    Q_OBJECT
public:
    static constexpr int kMostBands = 6;

    explicit ReadResistorWindow(QWidget* parent = nullptr);
    ~ReadResistorWindow() override;

    int band_count() const { return band_count_; }
    void set_band_count(int count);
    // Picks a colour (palette index or bands::kPink; none: unpicks) for band i
    // (0-based, from the left); a colour not legal there is refused: false.
    bool pick(int band, std::optional<int> colour);
    // The colour picked for each band shown, from the left.
    std::vector<std::optional<int>> picks() const;
    // Both readings, once every band is picked.
    const std::optional<bands::BothEnds>& reading() const { return reading_; }

    QComboBox* band_picker(int band) const { return pickers_[std::size_t(band)]; }
    // The band whose colours the strip offers.
    int current_band() const { return current_; }

    // Reads the bands from a photo, as "Open Photo…", a dropped file or a pasted image
    // do: off the user-interface thread, the photo reader loaded when first needed; a
    // new photo (or a line drawn along the body, or closing the window) cancels the
    // reading before. The bands it reads are put into the pickers in reading order.
    void open_photo(const QString& path);
    void read_photo(const QImage& image);
    bool reading_photo() const { return photo_cancel_ != nullptr; }
    // Opens the camera's window (camera/), whose "Take Picture" reads the frame it
    // shows as read_photo does. "Camera" offers it only while Qt Multimedia lists a
    // camera.
    void open_camera();
    PhotoView* photo_view() const { return photo_view_; }

signals:
    // A photo's reading (or why there is none) is shown.
    void photo_read();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void build();
    void fill_picker(int band);
    void show_strip();
    void set_current(int band);
    void refresh();
    void show_reading(const bands::BothEnds& r);
    void clear_results(const QString& why);
    void make_drawings();
    // Both drawings: the bands as picked, and turned round.
    void show_drawings();

    struct PhotoRequest {
        QString path; // a file to decode, or
        QImage image; // the image itself
        std::optional<photo::Line> line;
    };
    void build_photo_row(QVBoxLayout* top);
    void start_reading(PhotoRequest request);
    void show_photo_reading(const QImage& image, const photo::Reading& reading,
                            const QString& error);
    void cancel_photo();
    void show_photo_whole();
    void paste_photo();
    void look_for_cameras();

    int band_count_ = 4;
    int current_ = 0;
    std::array<std::optional<int>, kMostBands> picks_{};
    std::optional<bands::BothEnds> reading_;

    QComboBox* count_ = nullptr;
    std::array<QLabel*, kMostBands> captions_{};
    std::array<QComboBox*, kMostBands> pickers_{};
    QLabel* strip_caption_ = nullptr;
    QHBoxLayout* strip_ = nullptr;
    std::vector<QToolButton*> swatches_;
    QLabel* verdict_ = nullptr;
    QLabel* value_ = nullptr;
    QLabel* range_ = nullptr;
    QLabel* coefficient_ = nullptr;
    std::array<QLabel*, 2> reading_captions_{};
    std::array<ResistorDrawing*, 2> drawings_{};
    QGridLayout* drawings_grid_ = nullptr;
    QCheckBox* labels_ = nullptr;

    QPushButton* open_photo_ = nullptr;
    QPushButton* camera_ = nullptr;
    bool cameras_watched_ = false;
    QPushButton* cancel_photo_ = nullptr;
    QLabel* photo_status_ = nullptr;
    PhotoView* photo_view_ = nullptr;
    std::array<QLabel*, kMostBands> photo_notes_{};
    std::shared_ptr<std::atomic<bool>> photo_cancel_; // set while a photo is read
    int photo_request_ = 0;
};

} // namespace chromohm
