#include "read_resistor/read_resistor_window.h"

#include "bands/magnitude.h"
#include "camera/loader.h"
#include "photo/loader.h"
#include "read_resistor/photo_view.h"
#include "texts/code_reading_texts.h"
#include "texts/result_texts.h"
#include "ui/band_labels.h"
#include "ui/controls.h"
#include "ui/resistor_drawing.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QShortcut>
#include <QThread>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace chromohm {

namespace {

using CodeRole = bands::BandRole;
using Reading = bands::CodeReading;

constexpr std::array<int, 5> kCounts = bands::kBandCounts;
constexpr int kDefaultCount = 4;
constexpr int kColourProperty = Qt::UserRole;

// A swatch of a colour with an outline in the text colour, so that black shows on
// a dark scheme and white on a light one.
QIcon swatch_icon(int colour, const QPalette& palette, int size, qreal ratio) {
    QPixmap pixmap(QSize(size, size) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setPen(QPen(palette.color(QPalette::WindowText), 1));
    p.setBrush(to_qcolor(bands::palette_colour(colour)));
    p.drawRect(QRectF(0.5, 0.5, size - 1, size - 1));
    return QIcon(pixmap);
}

// The window's contents, never smaller than they need (a window grows with a
// longer item or sentence): the layout's least size, and in height also the
// lines that wrapping texts (the verdict, the readings) take at the width the
// contents have, which the layout's least size leaves out. A window that short
// would squeeze the drawings below their size.
class Contents : public QWidget {
public:
    using QWidget::QWidget;

    QSize minimumSizeHint() const override {
        QSize least = QWidget::minimumSizeHint();
        if (const QLayout* own = layout(); own && own->hasHeightForWidth())
            least.setHeight(std::max(least.height(), own->totalHeightForWidth(width())));
        return least;
    }

protected:
    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        // At another width the texts wrap otherwise.
        if (event->size().width() != event->oldSize().width())
            updateGeometry();
    }
};

} // namespace

ReadResistorWindow::ReadResistorWindow(QWidget* parent) : QMainWindow(parent) {
    setObjectName("ReadResistor");
    setWindowTitle(tr("Read a Resistor"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    build();
    set_band_count(kDefaultCount);
}

ReadResistorWindow::~ReadResistorWindow() = default;

void ReadResistorWindow::build() {
    auto* contents = new Contents(this);
    setCentralWidget(contents);
    auto* top = new QVBoxLayout(contents);

    auto* count_row = new QHBoxLayout;
    //: Caption of the chooser of how many bands the resistor has; & marks the Alt key's letter.
    auto* count_caption = new QLabel(tr("Count of &bands:"), this);
    count_ = new QComboBox(this);
    count_->setObjectName("bandCount");
    count_caption->setBuddy(count_);
    //: An item of the count of bands: a single black band.
    count_->addItem(tr("1 (zero-ohm link)"), 1);
    //: An item of the count of bands: two digits and a multiplier, no tolerance band.
    count_->addItem(tr("3 (±20 %)"), 3);
    count_->addItem(QStringLiteral("4"), 4);
    count_->addItem(QStringLiteral("5"), 5);
    //: An item of the count of bands: with a temperature-coefficient band.
    count_->addItem(tr("6 (with temperature coefficient)"), 6);
    connect(count_, &QComboBox::activated, this,
            [this](int index) { set_band_count(count_->itemData(index).toInt()); });
    count_row->addWidget(count_caption);
    count_row->addWidget(count_);
    count_row->addStretch();
    top->addLayout(count_row);
    build_photo_row(top);

    auto* band_grid = new QGridLayout;
    for (int i = 0; i < kMostBands; ++i) {
        auto* caption = new QLabel(this);
        auto* picker = new QComboBox(this);
        picker->setObjectName(QStringLiteral("band%1").arg(i + 1));
        //: Shown in a band's picker until a colour is picked.
        picker->setPlaceholderText(tr("Pick"));
        picker->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        picker->installEventFilter(this);
        caption->setBuddy(picker);
        connect(picker, &QComboBox::activated, this, [this, i, picker](int index) {
            pick(i, picker->itemData(index, kColourProperty).toInt());
        });
        band_grid->addWidget(caption, 0, i);
        band_grid->addWidget(picker, 1, i);
        // How sure the photo reader is of the band, once it has read one.
        auto* note = new QLabel(this);
        note->setObjectName(QStringLiteral("photoNote%1").arg(i + 1));
        note->setWordWrap(true);
        note->hide();
        band_grid->addWidget(note, 2, i);
        photo_notes_[std::size_t(i)] = note;
        captions_[std::size_t(i)] = caption;
        pickers_[std::size_t(i)] = picker;
    }
    band_grid->setColumnStretch(kMostBands, 1);
    top->addLayout(band_grid);

    strip_caption_ = new QLabel(this);
    top->addWidget(strip_caption_);
    strip_ = new QHBoxLayout;
    strip_->setSpacing(2);
    auto* strip_widget = new QWidget(this);
    strip_widget->setObjectName("colourStrip");
    strip_widget->setLayout(strip_);
    top->addWidget(strip_widget);

    const auto result_label = [this](const char* name) {
        auto* label = new QLabel(this);
        label->setObjectName(name);
        label->setWordWrap(true);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        label->setFocusPolicy(Qt::StrongFocus); // in the keyboard order, after the bands
        return label;
    };
    verdict_ = result_label("verdict");
    verdict_->setMinimumWidth(fontMetrics().averageCharWidth() * 60);
    top->addWidget(verdict_);

    auto* form = new QFormLayout;
    value_ = result_label("value");
    range_ = result_label("range");
    coefficient_ = result_label("coefficient");
    //: Caption of the likelier reading's value.
    form->addRow(tr("Value:"), value_);
    //: Caption of the likelier reading's tolerance and its range.
    form->addRow(tr("Tolerance:"), range_);
    //: Caption of the likelier reading's temperature coefficient.
    form->addRow(tr("Temperature coefficient:"), coefficient_);
    top->addLayout(form);

    drawings_grid_ = new QGridLayout;
    for (int i = 0; i < 2; ++i) {
        QLabel* caption = result_label(i == 0 ? "readingLeft" : "readingRight");
        reading_captions_[std::size_t(i)] = caption;
        drawings_grid_->addWidget(caption, 2 * i, 0);
    }
    top->addLayout(drawings_grid_);

    //: The colour-blind aid: every drawn band of the program then shows its colour's digit
    //: (or a letter for gold, silver and pink); & marks the Alt key's letter.
    labels_ = new QCheckBox(tr("Write each colour's &digit on its band"), this);
    labels_->setObjectName("bandLabels");
    labels_->setChecked(BandLabels::instance().shown());
    connect(labels_, &QCheckBox::toggled, this,
            [](bool on) { BandLabels::instance().set_shown(on); });
    connect(&BandLabels::instance(), &BandLabels::changed, labels_, &QCheckBox::setChecked);
    top->addWidget(labels_);
    top->addStretch();

    auto* close = new QShortcut(QKeySequence::Cancel, this);
    connect(close, &QShortcut::activated, this, &QWidget::close);
    auto* paste = new QShortcut(QKeySequence::Paste, this);
    connect(paste, &QShortcut::activated, this, &ReadResistorWindow::paste_photo);
    setAcceptDrops(true);
}

void ReadResistorWindow::build_photo_row(QVBoxLayout* top) {
    auto* row = new QHBoxLayout;
    //: Opens a file dialog to read the bands from a photo; & marks the Alt key's letter.
    open_photo_ = new QPushButton(tr("Open &Photo…"), this);
    open_photo_->setObjectName("openPhoto");
    connect(open_photo_, &QPushButton::clicked, this, [this] {
        const QString path = QFileDialog::getOpenFileName(
            this, tr("Open Photo"), QString(),
            //: The file dialog's filter of photos; %1 the patterns.
            tr("Images (%1)")
                .arg(QStringLiteral("*.jpg *.jpeg *.png *.bmp *.gif *.webp *.ppm *.tif *.tiff")));
        if (!path.isEmpty())
            open_photo(path);
    });
    //: Opens the camera's live picture to take a photo of a resistor; & marks the Alt key's
    //: letter.
    camera_ = new QPushButton(tr("&Camera…"), this);
    camera_->setObjectName("camera");
    //: For a screen reader: what "Camera…" does.
    camera_->setAccessibleDescription(tr("Takes a picture with the camera and reads it."));
    camera_->hide(); // until Qt Multimedia lists a camera
    connect(camera_, &QPushButton::clicked, this, &ReadResistorWindow::open_camera);
    //: Stops reading a photo.
    cancel_photo_ = new QPushButton(tr("Cancel"), this);
    cancel_photo_->setObjectName("cancelPhoto");
    cancel_photo_->hide();
    connect(cancel_photo_, &QPushButton::clicked, this, [this] {
        cancel_photo();
        //: Shown when the user cancelled reading a photo.
        photo_status_->setText(tr("Reading the photo was cancelled."));
    });
    photo_status_ = new QLabel(this);
    photo_status_->setObjectName("photoStatus");
    photo_status_->setWordWrap(true);
    photo_status_->setTextInteractionFlags(Qt::TextSelectableByMouse |
                                           Qt::TextSelectableByKeyboard);
    photo_status_->setFocusPolicy(Qt::StrongFocus);
    //: Shown beside "Open Photo…" before any photo is read.
    photo_status_->setText(tr("Or drop a photo of a resistor here, or paste one (Ctrl+V)."));
    row->addWidget(open_photo_);
    row->addWidget(camera_);
    row->addWidget(cancel_photo_);
    row->addWidget(photo_status_, 1);
    top->addLayout(row);
    photo_view_ = new PhotoView(this);
    photo_view_->hide();
    connect(photo_view_, &PhotoView::line_drawn, this, [this](photo::Point from, photo::Point to) {
        start_reading({QString(), photo_view_->photo(), photo::Line{from, to}});
    });
    top->addWidget(photo_view_, 1);
}

void ReadResistorWindow::open_photo(const QString& path) {
    start_reading({path, QImage(), std::nullopt});
}

void ReadResistorWindow::read_photo(const QImage& image) {
    start_reading({QString(), image, std::nullopt});
}

void ReadResistorWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    look_for_cameras();
}

void ReadResistorWindow::look_for_cameras() {
    // Without a video device there is no camera to list: Qt Multimedia is not loaded.
    // With one, the camera module loads on the event loop's next turn, after the window
    // is shown, and from then on "Camera…" follows the cameras that come and go.
    if (cameras_watched_ || !camera::devices_present())
        return;
    cameras_watched_ = true;
    QTimer::singleShot(0, this, [this] {
        QString error;
        const camera::ModuleApi* api = camera::module(&error);
        if (api == nullptr) {
            qWarning("Read a Resistor: no camera: %s", qUtf8Printable(error));
            return;
        }
        api->watch_cameras(this, [this](bool present) { camera_->setVisible(present); });
    });
}

void ReadResistorWindow::open_camera() {
    QString error;
    const camera::ModuleApi* api = camera::module(&error);
    if (api == nullptr) {
        //: The camera module is missing from the installation: %1 the technical detail.
        photo_status_->setText(tr("The camera cannot be loaded: %1").arg(error));
        return;
    }
    api->open_window(this, [this](const QImage& frame) { read_photo(frame); });
}

void ReadResistorWindow::paste_photo() {
    const QMimeData* data = QApplication::clipboard()->mimeData();
    if (data == nullptr)
        return;
    if (data->hasImage()) {
        read_photo(qvariant_cast<QImage>(data->imageData()));
    } else if (data->hasUrls() && !data->urls().isEmpty() && data->urls().front().isLocalFile()) {
        open_photo(data->urls().front().toLocalFile());
    } else if (data->hasText() && QFileInfo(data->text().trimmed()).isFile()) {
        open_photo(data->text().trimmed());
    }
}

void ReadResistorWindow::dragEnterEvent(QDragEnterEvent* event) {
    const QMimeData* data = event->mimeData();
    if (data->hasImage() ||
        (data->hasUrls() && !data->urls().isEmpty() && data->urls().front().isLocalFile()))
        event->acceptProposedAction();
}

void ReadResistorWindow::dropEvent(QDropEvent* event) {
    const QMimeData* data = event->mimeData();
    if (data->hasUrls() && !data->urls().isEmpty() && data->urls().front().isLocalFile())
        open_photo(data->urls().front().toLocalFile());
    else if (data->hasImage())
        read_photo(qvariant_cast<QImage>(data->imageData()));
    event->acceptProposedAction();
}

void ReadResistorWindow::hideEvent(QHideEvent* event) {
    cancel_photo();
    QWidget::hideEvent(event);
}

void ReadResistorWindow::cancel_photo() {
    if (photo_cancel_)
        photo_cancel_->store(true);
    photo_cancel_.reset();
    ++photo_request_; // a reading still under way is not shown
    cancel_photo_->hide();
}

void ReadResistorWindow::start_reading(PhotoRequest request) {
    cancel_photo();
    auto cancel = std::make_shared<std::atomic<bool>>(false);
    photo_cancel_ = cancel;
    const int id = photo_request_;
    cancel_photo_->show();
    //: Shown while a photo is read.
    photo_status_->setText(tr("Reading the photo…"));
    struct Result {
        QImage image;
        photo::Reading reading;
        QString error;
    };
    auto result = std::make_shared<Result>();
    QThread* thread = QThread::create([request, cancel, result] {
        result->image = request.image;
        const photo::ModuleApi* reader = photo::module(&result->error);
        if (reader == nullptr)
            return;
        if (!request.path.isEmpty()) {
            const photo::Problem problem = reader->decode_file(request.path, &result->image);
            if (problem != photo::Problem::None) {
                result->reading.problem = problem;
                return;
            }
        }
        result->reading = reader->read_image(result->image, {request.line, cancel.get()});
    });
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    connect(thread, &QThread::finished, this, [this, id, result] {
        if (id != photo_request_)
            return; // cancelled, or another photo came since
        cancel_photo_->hide();
        photo_cancel_.reset();
        show_photo_reading(result->image, result->reading, result->error);
    });
    thread->start(QThread::LowPriority);
}

namespace {

QString problem_text(photo::Problem problem) {
    switch (problem) {
    case photo::Problem::None:
    case photo::Problem::Cancelled:
        break;
    //: Why a photo gave no reading.
    case photo::Problem::Empty:
        return ReadResistorWindow::tr("The file is empty.");
    case photo::Problem::NotAnImage:
        return ReadResistorWindow::tr("That is not an image that can be read.");
    case photo::Problem::Damaged:
        return ReadResistorWindow::tr("The image is damaged and cannot be decoded.");
    case photo::Problem::TooLarge:
        return ReadResistorWindow::tr("The image is too large to read.");
    case photo::Problem::NoResistor:
        return ReadResistorWindow::tr(
            "No resistor found. Drag a line along its body on the photo to read along it.");
    case photo::Problem::SeveralResistors:
        return ReadResistorWindow::tr(
            "More than one resistor. Drag a line along the body of the one to read.");
    case photo::Problem::NoBands:
        return ReadResistorWindow::tr(
            "The bands cannot be read as a code. Drag a line along the body to read along it.");
    }
    return ReadResistorWindow::tr("Reading the photo was cancelled.");
}

} // namespace

void ReadResistorWindow::show_photo_whole() {
    // The layout only grows the window to the photo's smallest size, where its bands
    // cannot be told apart: the window grows to show it at its own size, as far as the
    // screen has room. A maximised window is left as it is.
    if (isMaximized() || isFullScreen())
        return;
    layout()->activate();
    QSize want = size().expandedTo(sizeHint());
    if (const QScreen* shown_on = screen()) {
        const QSize frame = frameGeometry().size() - geometry().size();
        want = want.boundedTo(shown_on->availableGeometry().size() - frame);
    }
    resize(want.expandedTo(minimumSize()));
}

void ReadResistorWindow::show_photo_reading(const QImage& image, const photo::Reading& reading,
                                            const QString& error) {
    for (QLabel* note : photo_notes_)
        note->hide();
    if (!error.isEmpty()) {
        //: The photo reader is missing from the installation: %1 the technical detail.
        photo_status_->setText(tr("The photo reader cannot be loaded: %1").arg(error));
        emit photo_read();
        return;
    }
    if (!image.isNull()) {
        if (photo_view_->photo().cacheKey() != image.cacheKey())
            photo_view_->set_photo(image);
        if (photo_view_->isHidden()) {
            photo_view_->show();
            show_photo_whole();
        }
    }
    photo_view_->set_reading(reading);
    if (reading.problem != photo::Problem::None || reading.candidates.empty()) {
        photo_status_->setText(problem_text(reading.problem));
        emit photo_read();
        return;
    }
    const photo::Candidate& answer = reading.candidates.front();
    set_band_count(static_cast<int>(answer.bands.size()));
    bool all_sure = true;
    for (std::size_t i = 0; i < answer.bands.size(); ++i) {
        pick(static_cast<int>(i), answer.bands[i]);
        const photo::Band& band = reading.bands[std::size_t(answer.found[i])];
        float chance = 0;
        QStringList others;
        for (const photo::ColourChance& c : band.alternatives) {
            if (c.colour == answer.bands[i])
                chance = c.chance;
            else if (c.chance >= 0.05f && others.size() < 3)
                others << colour_text(c.colour);
        }
        QLabel* note = photo_notes_[i];
        if (chance >= 0.6f) {
            //: Under a band picker filled from a photo: the reader is sure of its colour.
            note->setText(tr("sure"));
        } else {
            all_sure = false;
            //: Under a band picker filled from a photo: the reader is not sure; %1 the colours
            //: it may be besides ("red, orange").
            note->setText(others.isEmpty() ? tr("not sure")
                                           : tr("not sure: or %1?").arg(others.join(", ")));
        }
        note->setAccessibleName(captions_[i]->text().section(u'\n', 0, 0).remove(u'&'));
        note->show();
    }
    QStringList also;
    for (std::size_t i = 1; i < reading.candidates.size() && i < 3; ++i)
        also << resistance_text(reading.candidates[i].value);
    const QString value = resistance_text(answer.value);
    QString text =
        reading.sure && all_sure
            //: After a photo is read: %1 the value its bands carry.
            ? tr("From the photo: %1.").arg(value)
            //: After a photo is read, when the reader is not sure: %1 the likeliest value.
            : tr("From the photo, not sure: %1. Check the bands marked “not sure”.").arg(value);
    if (!(reading.sure && all_sure) && !also.isEmpty())
        //: After a photo's reading: %1 the sentence before, %2 other values the bands may carry.
        text = tr("%1 It may also be %2.").arg(text, also.join(", "));
    photo_status_->setText(text);
    emit photo_read();
}

void ReadResistorWindow::set_band_count(int count) {
    if (std::find(kCounts.begin(), kCounts.end(), count) == kCounts.end())
        return;
    band_count_ = count;
    count_->setCurrentIndex(count_->findData(count));
    const auto roles = bands::band_roles(count);
    const std::vector<QString> places = band_place_texts(band_count_);
    for (int i = 0; i < kMostBands; ++i) {
        const bool shown = i < count;
        captions_[std::size_t(i)]->setVisible(shown);
        pickers_[std::size_t(i)]->setVisible(shown);
        if (!shown) {
            picks_[std::size_t(i)].reset();
            continue;
        }
        // A pick that is not legal in the band's new place goes.
        auto& picked = picks_[std::size_t(i)];
        if (picked && !bands::is_legal(roles[std::size_t(i)], *picked))
            picked.reset();
        //: A band picker's caption: %1 its number from the left, %2 its place ("first digit");
        //: & marks the Alt key's digit.
        captions_[std::size_t(i)]->setText(
            tr("Band &%1\n%2").arg(i + 1).arg(places[std::size_t(i)]));
        //: A band picker's spoken name: %1 its number from the left, %2 its place.
        pickers_[std::size_t(i)]->setAccessibleName(
            tr("Band %1, %2").arg(i + 1).arg(places[std::size_t(i)]));
        fill_picker(i);
    }
    make_drawings();
    // Bands in reading order, then the results.
    QWidget* previous = count_;
    for (int i = 0; i < count; ++i) {
        setTabOrder(previous, pickers_[std::size_t(i)]);
        previous = pickers_[std::size_t(i)];
    }
    for (QWidget* w :
         {static_cast<QWidget*>(verdict_), static_cast<QWidget*>(value_),
          static_cast<QWidget*>(range_), static_cast<QWidget*>(coefficient_),
          static_cast<QWidget*>(reading_captions_[0]), static_cast<QWidget*>(reading_captions_[1]),
          static_cast<QWidget*>(labels_)}) {
        setTabOrder(previous, w);
        previous = w;
    }
    set_current(std::min(current_, count - 1));
    refresh();
}

void ReadResistorWindow::fill_picker(int band) {
    QComboBox* picker = pickers_[std::size_t(band)];
    const CodeRole role = bands::band_roles(band_count_)[std::size_t(band)];
    const int size = picker->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, picker);
    picker->clear();
    for (int colour : bands::legal_colours(role)) {
        picker->addItem(swatch_icon(colour, palette(), size, devicePixelRatioF()),
                        colour_item_text(role, colour));
        picker->setItemData(picker->count() - 1, colour, kColourProperty);
    }
    const auto& picked = picks_[std::size_t(band)];
    picker->setCurrentIndex(picked ? picker->findData(*picked, kColourProperty) : -1);
    // Every item whole in the field, in any language.
    picker->setMinimumWidth(picker->sizeHint().width());
}

bool ReadResistorWindow::pick(int band, std::optional<int> colour) {
    if (band < 0 || band >= band_count_)
        return false;
    const CodeRole role = bands::band_roles(band_count_)[std::size_t(band)];
    if (colour && !bands::is_legal(role, *colour))
        return false;
    picks_[std::size_t(band)] = colour;
    QComboBox* picker = pickers_[std::size_t(band)];
    picker->setCurrentIndex(colour ? picker->findData(*colour, kColourProperty) : -1);
    refresh();
    return true;
}

std::vector<std::optional<int>> ReadResistorWindow::picks() const {
    return {picks_.begin(), picks_.begin() + band_count_};
}

void ReadResistorWindow::set_current(int band) {
    current_ = std::clamp(band, 0, band_count_ - 1);
    show_strip();
}

void ReadResistorWindow::show_strip() {
    for (QToolButton* b : swatches_)
        delete b;
    swatches_.clear();
    const auto roles = bands::band_roles(band_count_);
    const CodeRole role = roles[std::size_t(current_)];
    //: Caption of the strip of colours: %1 the band's number from the left, %2 its place.
    strip_caption_->setText(tr("Colours band %1 can have, as the %2:")
                                .arg(current_ + 1)
                                .arg(band_place_texts(band_count_)[std::size_t(current_)]));
    const int size = style()->pixelMetric(QStyle::PM_ToolBarIconSize, nullptr, this);
    int at = 0;
    for (int colour : bands::legal_colours(role)) {
        auto* b = new QToolButton(strip_->parentWidget());
        b->setObjectName(QStringLiteral("swatch%1").arg(colour));
        b->setIcon(swatch_icon(colour, palette(), size, devicePixelRatioF()));
        b->setIconSize(QSize(size, size));
        b->setAutoRaise(true);
        b->setFocusPolicy(Qt::NoFocus);
        const QString text = colour_item_text(role, colour);
        b->setToolTip(text);
        b->setAccessibleName(text);
        const int band = current_;
        connect(b, &QToolButton::clicked, this, [this, band, colour] {
            pick(band, colour);
            if (band + 1 < band_count_)
                pickers_[std::size_t(band + 1)]->setFocus(Qt::OtherFocusReason);
            set_current(band + 1);
        });
        strip_->insertWidget(at++, b);
        swatches_.push_back(b);
    }
    if (strip_->count() == at)
        strip_->addStretch();
}

bool ReadResistorWindow::eventFilter(QObject* watched, QEvent* event) {
    const auto it = std::find(pickers_.begin(), pickers_.end(), watched);
    if (it == pickers_.end())
        return QMainWindow::eventFilter(watched, event);
    const int band = int(it - pickers_.begin());
    if (event->type() == QEvent::FocusIn) {
        set_current(band);
    } else if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const auto focus_band = [this](int b) {
            if (b >= 0 && b < band_count_)
                pickers_[std::size_t(b)]->setFocus(Qt::TabFocusReason);
        };
        if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
            return false;
        if (key->key() == Qt::Key_Left || key->key() == Qt::Key_Right) {
            focus_band(band + (key->key() == Qt::Key_Left ? -1 : 1));
            return true;
        }
        const QString text = key->text();
        if (text.size() == 1 && text[0] >= u'0' && text[0] <= u'9') {
            if (pick(band, text[0].unicode() - u'0'))
                focus_band(band + 1);
            return true;
        }
    }
    return false;
}

void ReadResistorWindow::clear_results(const QString& why) {
    reading_.reset();
    verdict_->setText(why);
    for (QLabel* l : {value_, range_, coefficient_})
        l->setText(QStringLiteral("—"));
    // Empty captions are no label for a screen reader to stop at.
    for (QLabel* l : reading_captions_) {
        l->clear();
        l->hide();
    }
}

void ReadResistorWindow::refresh() {
    std::vector<int> bands;
    for (int i = 0; i < band_count_; ++i) {
        if (!picks_[std::size_t(i)]) {
            //: Until every band is picked: %1 the first band not picked yet, from the left.
            clear_results(tr("Band %1 is not picked yet.").arg(i + 1));
            show_drawings();
            return;
        }
        bands.push_back(*picks_[std::size_t(i)]);
    }
    reading_ = bands::read_both_ends(bands);
    show_reading(*reading_);
    show_drawings();
}

void ReadResistorWindow::show_reading(const bands::BothEnds& r) {
    verdict_->setText(verdict_text(r));
    const Reading& shown = r.first();
    if (!shown.code) {
        for (QLabel* l : {value_, range_, coefficient_})
            l->setText(QStringLiteral("—"));
    } else {
        const bands::CodeValue& code = *shown.code;
        value_->setText(resistance_text(code.value));
        range_->setText(tolerance_range_text(code));
        coefficient_->setText(coefficient_text(code));
    }
    const bool decided = r.likelier.has_value();
    for (int d = 0; d < 2; ++d) {
        const auto direction = d == 0 ? bands::Direction::AsGiven : bands::Direction::Reversed;
        const Reading& reading = r.reading(direction);
        QString text = d == 0
                           //: Caption of the drawing of the bands as picked: %1 what they read as.
                           ? tr("Read from the left: %1").arg(reading_text(reading))
                           //: Caption of the drawing of the bands turned round: %1 what they read
                           //: as.
                           : tr("Read from the right: %1").arg(reading_text(reading));
        if (decided && r.likelier == direction)
            //: A reading's caption when it is the likelier: %1 the caption.
            text = tr("%1 (likelier)").arg(text);
        reading_captions_[std::size_t(d)]->setText(text);
        reading_captions_[std::size_t(d)]->show();
    }
}

void ReadResistorWindow::make_drawings() {
    for (ResistorDrawing*& d : drawings_) {
        delete d;
        d = nullptr;
    }
    const auto roles = bands::band_roles(band_count_);
    const std::vector<QString> places = band_place_texts(band_count_);
    std::vector<ResistorDrawing::Band> spec;
    for (std::size_t i = 0; i < roles.size(); ++i) {
        const BandRole role = [r = roles[i]] {
            switch (r) {
            case CodeRole::Multiplier:
                return BandRole::Multiplier;
            case CodeRole::Tolerance:
                return BandRole::Tolerance;
            case CodeRole::TemperatureCoefficient:
                return BandRole::TemperatureCoefficient;
            default:
                return BandRole::Digit;
            }
        }();
        //: A drawn band's title, the start of its spoken name: %1 its number from the end it
        //: is read from, %2 its place ("Band 1, first digit: Brown, 1").
        spec.push_back({role, tr("Band %1, %2").arg(i + 1).arg(places[i])});
    }
    for (int d = 0; d < 2; ++d) {
        auto* drawing = new ResistorDrawing(spec, this);
        drawing->setObjectName(d == 0 ? "drawingLeft" : "drawingRight");
        drawings_grid_->addWidget(drawing, 2 * d + 1, 0, Qt::AlignLeft);
        drawings_[std::size_t(d)] = drawing;
    }
}

void ReadResistorWindow::show_drawings() {
    std::vector<std::optional<int>> shown = picks();
    for (ResistorDrawing* drawing : drawings_) {
        const auto parts = drawing->bands();
        for (std::size_t i = 0; i < parts.size() && i < shown.size(); ++i) {
            if (shown[i])
                drawing->show_band(parts[i], *shown[i]);
            else
                drawing->show_band(parts[i], std::nullopt, ResistorDrawing::kEndCap);
        }
        // The second drawing: the part turned round, read from its other end.
        std::reverse(shown.begin(), shown.end());
    }
}

} // namespace chromohm
