#include "read_resistor/read_resistor_window.h"

#include "bands/magnitude.h"
#include "main_window/bands_texts.h"
#include "ui/band_labels.h"
#include "ui/controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QShortcut>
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

QString colour_name(int colour) {
    const bands::PaletteEntry* entry = bands::colour_entry(colour);
    return entry ? bands_text(entry->colour) : QString();
}

// A power of ten as the program writes numbers: "1", "1,000", "0.001".
QString power_text(int exponent) {
    if (exponent < 0)
        return QStringLiteral("0.") + QString(-exponent - 1, u'0') + u'1';
    QString digits = u'1' + QString(exponent, u'0');
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
        digits.insert(at, u',');
    return digits;
}

QString percent_text(const bands::Tolerance& t) {
    //: A tolerance: %1 the percentage as the program writes numbers ("0.5").
    return ReadResistorWindow::tr("±%1 %").arg(qstr(t.percent));
}

// What a colour means in a place: "1", "× 100", "±1 %", "100 ppm/K".
QString meaning(CodeRole role, int colour) {
    switch (role) {
    case CodeRole::ZeroOhm:
        return qstr(bands::ohms_text({}));
    case CodeRole::Digit:
        return QString::number(bands::digit_of(colour).value_or(0));
    case CodeRole::Multiplier:
        //: A multiplier band's meaning: %1 its factor as the program writes numbers ("1,000").
        return ReadResistorWindow::tr("× %1").arg(
            power_text(bands::multiplier_exponent_of(colour).value_or(0)));
    case CodeRole::Tolerance:
        return percent_text(*bands::tolerance_of(colour));
    case CodeRole::TemperatureCoefficient:
        break;
    }
    //: A temperature coefficient: %1 in parts per million per kelvin ("100").
    return ReadResistorWindow::tr("%1 ppm/K")
        .arg(bands::temperature_coefficient_of(colour).value_or(0));
}

// The name of a band's place: "first digit", "multiplier".
QString place_name(CodeRole role, int digit) {
    switch (role) {
    case CodeRole::ZeroOhm:
        //: The place of a lone band: it makes the part a zero-ohm link.
        return ReadResistorWindow::tr("zero-ohm link");
    case CodeRole::Digit: {
        //: A band's place in a colour code.
        static const char* const kDigits[] = {
            QT_TRANSLATE_NOOP("chromohm::ReadResistorWindow", "first digit"),
            QT_TRANSLATE_NOOP("chromohm::ReadResistorWindow", "second digit"),
            QT_TRANSLATE_NOOP("chromohm::ReadResistorWindow", "third digit")};
        return ReadResistorWindow::tr(kDigits[std::clamp(digit, 0, 2)]);
    }
    case CodeRole::Multiplier:
        //: A band's place in a colour code.
        return ReadResistorWindow::tr("multiplier");
    case CodeRole::Tolerance:
        //: A band's place in a colour code.
        return ReadResistorWindow::tr("tolerance");
    case CodeRole::TemperatureCoefficient:
        break;
    }
    //: A band's place in a colour code.
    return ReadResistorWindow::tr("temperature coefficient");
}

// The places of a code's bands, by their roles: the digits counted.
std::vector<QString> place_names(std::span<const CodeRole> roles) {
    std::vector<QString> names;
    int digit = 0;
    for (CodeRole role : roles)
        names.push_back(place_name(role, role == CodeRole::Digit ? digit++ : 0));
    return names;
}

// A code read: "10 kΩ ±1 %", "0 Ω" for a zero-ohm link.
QString code_text(const bands::CodeValue& code) {
    const QString value = qstr(bands::ohms_text(code.value));
    if (!code.tolerance)
        return value;
    //: A value with its tolerance: %1 the value ("10 kΩ"), %2 the tolerance ("±1 %").
    return ReadResistorWindow::tr("%1 %2").arg(value, percent_text(*code.tolerance));
}

QString series_text(const bands::CodeValue& code) {
    return code.series ? qstr(bands::series_name(*code.series)) : QString();
}

// Why a reading is no code: "band 4, white, cannot be the tolerance".
QString problem_text(const Reading& r) {
    if (!r.misplaced)
        return {};
    const auto roles = bands::band_roles(int(r.bands.size()));
    const bands::MisplacedBand& m = *r.misplaced;
    if (m.role == CodeRole::ZeroOhm)
        //: Why a single band that is not black is no code.
        return ReadResistorWindow::tr("a single band can only be black, a zero-ohm link");
    //: Why a reading is no code: %1 the band's place from that end (1 is the first band read),
    //: %2 its colour, %3 the place it would have ("tolerance").
    return ReadResistorWindow::tr("band %1, %2, cannot be the %3")
        .arg(m.place + 1)
        .arg(colour_name(m.colour), place_names(roles)[std::size_t(m.place)]);
}

// A reading in a caption: "10 kΩ ±1 %, a value of E96", "no code: ...".
QString reading_text(const Reading& r) {
    if (!r.code)
        //: A reading that is no code: %1 says why ("band 4, white, cannot be the tolerance").
        return ReadResistorWindow::tr("no code: %1").arg(problem_text(r));
    if (!r.code->series)
        return code_text(*r.code);
    return r.code->in_series
               //: %1 a value and tolerance ("10 kΩ ±1 %"), %2 the series of the tolerance ("E96").
               ? ReadResistorWindow::tr("%1, a value of %2")
                     .arg(code_text(*r.code), series_text(*r.code))
               //: %1 a value and tolerance ("120 Ω ±1 %"), %2 the series of the tolerance ("E96").
               : ReadResistorWindow::tr("%1, not a value of %2")
                     .arg(code_text(*r.code), series_text(*r.code));
}

QString look_for(const bands::BothEnds& r) {
    if (r.as_given.bands.size() < 4)
        //: What to look at on a 3-band part whose two readings are both standard values.
        return ReadResistorWindow::tr(
            "To tell them apart, look at the ends of the body: the first band sits nearer "
            "its end than the last band does.");
    const auto tolerance = [](const Reading& reading) {
        return colour_name(*reading.code->tolerance_band);
    };
    //: What to look at when both readings are possible: %1 the colour of the tolerance band
    //: read from the left (it is then at the right end), %2 read from the right.
    return ReadResistorWindow::tr(
               "To tell them apart, look for the wider gap between two bands: it stands before "
               "the tolerance band, the last one (%1 read from the left, %2 read from the right).")
        .arg(tolerance(r.as_given), tolerance(r.reversed));
}

// The sentence of a complete pick: which readings are codes, which is likelier.
QString verdict_text(const bands::BothEnds& r) {
    using enum bands::Ranking;
    const bool left = r.likelier != bands::Direction::Reversed;
    const Reading& likely = r.first();
    const Reading& other = left ? r.reversed : r.as_given;
    switch (r.ranking) {
    case NoCode:
        if (r.as_given.bands.size() == 1)
            return ReadResistorWindow::tr("A single band can only be black: a zero-ohm link.");
        //: Neither reading is a code: %1 and %2 say why ("band 1, gold, cannot be the first
        //: digit").
        return ReadResistorWindow::
            tr("These bands are no code from either end: from the left, %1; from the right, %2.")
                .arg(problem_text(r.as_given), problem_text(r.reversed));
    case Same:
        if (r.as_given.bands.size() == 1)
            return ReadResistorWindow::tr("A single black band is a zero-ohm link: 0 Ω.");
        //: %1 the value and tolerance both readings give ("2.2 kΩ ±2 %").
        return ReadResistorWindow::tr("The bands read the same from both ends: %1.")
            .arg(code_text(*likely.code));
    case EndBand:
        return (left
                    //: %1 the colour at the right end ("Gold"), %2 the code read from the left.
                    ? ReadResistorWindow::tr(
                          "%1 at the right end marks that end as the last: read from the left, the "
                          "bands are %2. Read from the right, they are no code.")
                    //: %1 the colour at the left end ("Gold"), %2 the code read from the right.
                    : ReadResistorWindow::tr(
                          "%1 at the left end marks that end as the last: read from the right, the "
                          "bands are %2. Read from the left, they are no code."))
            .arg(colour_name(other.bands.front()), code_text(*likely.code));
    case OnlyOne:
        return (left
                    //: %1 the code read from the left, %2 why the other end reads as none.
                    ? ReadResistorWindow::tr(
                          "Only the reading from the left is a code: %1. From the right, %2.")
                    //: %1 the code read from the right, %2 why the other end reads as none.
                    : ReadResistorWindow::tr(
                          "Only the reading from the right is a code: %1. From the left, %2."))
            .arg(code_text(*likely.code), problem_text(other));
    case InSeries:
        return (left
                    //: %1 and %3 values with tolerances, %2 the series of the first one's
                    //: tolerance ("E96"), %4 the other one's.
                    ? ReadResistorWindow::tr("Read from the left, %1 is a value of %2; read from "
                                             "the right, %3 is not a "
                                             "value of %4. The reading from the left is likelier.")
                    //: %1 and %3 values with tolerances, %2 the series of the first one's
                    //: tolerance ("E96"), %4 the other one's.
                    : ReadResistorWindow::tr(
                          "Read from the right, %1 is a value of %2; read from the left, %3 is not "
                          "a "
                          "value of %4. The reading from the right is likelier."))
            .arg(code_text(*likely.code), series_text(*likely.code), code_text(*other.code),
                 series_text(*other.code));
    case BothInSeries:
        //: %1 and %3 values with tolerances read from the left and right, %2 and %4 their series;
        //: %5 what to look at.
        return ReadResistorWindow::tr(
                   "Both ends give standard values: %1 from the left (%2), %3 from the right (%4). "
                   "%5")
            .arg(code_text(*r.as_given.code), series_text(*r.as_given.code),
                 code_text(*r.reversed.code), series_text(*r.reversed.code), look_for(r));
    case NeitherInSeries:
        break;
    }
    //: %1 and %3 values with tolerances read from the left and right, %2 and %4 the series they
    //: are not in; %5 what to look at.
    return ReadResistorWindow::
        tr("Neither end gives a standard value: %1 from the left is not in %2, %3 from the right "
           "not in %4. %5")
            .arg(code_text(*r.as_given.code), series_text(*r.as_given.code),
                 code_text(*r.reversed.code), series_text(*r.reversed.code), look_for(r));
}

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

// The item of a colour in a place: "Brown (1)", "Gold (± 5 %)".
QString item_text(CodeRole role, int colour) {
    //: A picker item and swatch tooltip: %1 the colour, %2 its meaning in the band's place.
    return ReadResistorWindow::tr("%1 (%2)").arg(colour_name(colour), meaning(role, colour));
}

} // namespace

ReadResistorWindow::ReadResistorWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName("ReadResistor");
    setWindowTitle(tr("Read a Resistor"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    build();
    set_band_count(kDefaultCount);
}

ReadResistorWindow::~ReadResistorWindow() = default;

void ReadResistorWindow::build() {
    auto* top = new QVBoxLayout(this);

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
}

void ReadResistorWindow::set_band_count(int count) {
    if (std::find(kCounts.begin(), kCounts.end(), count) == kCounts.end())
        return;
    band_count_ = count;
    count_->setCurrentIndex(count_->findData(count));
    const auto roles = bands::band_roles(count);
    const std::vector<QString> places = place_names(roles);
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
                        item_text(role, colour));
        picker->setItemData(picker->count() - 1, colour, kColourProperty);
    }
    const auto& picked = picks_[std::size_t(band)];
    picker->setCurrentIndex(picked ? picker->findData(*picked, kColourProperty) : -1);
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
                                .arg(place_names(roles)[std::size_t(current_)]));
    const int size = style()->pixelMetric(QStyle::PM_ToolBarIconSize, nullptr, this);
    int at = 0;
    for (int colour : bands::legal_colours(role)) {
        auto* b = new QToolButton(strip_->parentWidget());
        b->setObjectName(QStringLiteral("swatch%1").arg(colour));
        b->setIcon(swatch_icon(colour, palette(), size, devicePixelRatioF()));
        b->setIconSize(QSize(size, size));
        b->setAutoRaise(true);
        b->setFocusPolicy(Qt::NoFocus);
        const QString text = item_text(role, colour);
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
        return QWidget::eventFilter(watched, event);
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
    for (QLabel* l : reading_captions_)
        l->clear();
}

void ReadResistorWindow::refresh() {
    std::vector<int> bands;
    for (int i = 0; i < band_count_; ++i) {
        if (!picks_[std::size_t(i)]) {
            //: Until every band is picked: %1 the first band not picked yet, from the left.
            clear_results(tr("Band %1 is not picked yet.").arg(i + 1));
            for (int d = 0; d < 2; ++d)
                show_drawing(d, bands::read_code({}));
            return;
        }
        bands.push_back(*picks_[std::size_t(i)]);
    }
    reading_ = bands::read_both_ends(bands);
    show_reading(*reading_);
}

void ReadResistorWindow::show_reading(const bands::BothEnds& r) {
    verdict_->setText(verdict_text(r));
    const Reading& shown = r.first();
    if (!shown.code) {
        for (QLabel* l : {value_, range_, coefficient_})
            l->setText(QStringLiteral("—"));
    } else {
        const bands::CodeValue& code = *shown.code;
        value_->setText(qstr(bands::ohms_text(code.value)));
        range_->setText(code.tolerance
                            //: A tolerance and its range: %1 the tolerance ("±1 %"), %2 and %3
                            //: the least and the greatest value it allows.
                            ? tr("%1: %2 to %3")
                                  .arg(percent_text(*code.tolerance),
                                       qstr(bands::ohms_text(code.lowest)),
                                       qstr(bands::ohms_text(code.highest)))
                            //: The tolerance of a zero-ohm link.
                            : tr("none (a zero-ohm link)"));
        coefficient_->setText(code.ppm_per_kelvin
                                  ? tr("%1 ppm/K").arg(*code.ppm_per_kelvin)
                                  //: A code without a temperature-coefficient band.
                                  : tr("not given (no temperature-coefficient band)"));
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
        show_drawing(d, reading);
    }
}

void ReadResistorWindow::show_drawing(int which, const Reading& reading) {
    (void)which;
    (void)reading;
}

} // namespace chromohm
