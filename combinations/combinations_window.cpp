#include "combinations/combinations_window.h"

#include "bands/band_code.h"
#include "bands/entry.h"
#include "bands/palette.h"
#include "bands/value_to_colours.h"
#include "texts/combination_texts.h"
#include "texts/result_texts.h"
#include "texts/utf8.h"
#include "ui/resistor_drawing.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QFutureWatcher>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>
#include <functional>
#include <optional>

namespace chromohm {

namespace {

// The pause after a change before the search starts again.
constexpr int kRestartDelay = 150; // ms
// Problems of a parts list named at once; the rest are counted.
constexpr int kProblemsShown = 5;
// A parts file larger than this is not a list of parts.
constexpr qint64 kLargestPartsFile = 4 * 1024 * 1024;

// The tolerances offered besides the series' usual one, in per cent.
const char* const kTolerances[] = {"0.1", "0.25", "0.5", "1", "2", "5", "10", "20"};

// A typed value, read whole: a value and nothing after it but its unit (Ω, or the
// unit given: "12 V", "1 mA"); empty text is zero where allowed, and none otherwise.
std::optional<bands::Magnitude> read_value(const QString& text, bool allow_empty = false,
                                           QChar unit = QChar()) {
    QString t = text.trimmed();
    if (t.isEmpty())
        return allow_empty ? std::optional<bands::Magnitude>(bands::Magnitude{}) : std::nullopt;
    if (!unit.isNull() && t.endsWith(unit, Qt::CaseInsensitive))
        t.chop(1);
    const bands::EntryValue v = bands::read_entry(t.toStdString());
    if (!v.has_number || v.negative || !v.rest.empty())
        return std::nullopt;
    return v.magnitude;
}

QString settings_key(const char* name) {
    return QStringLiteral("combinations/") + name;
}

// The program's settings file.
QSettings settings() {
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Chromohm"),
                     QStringLiteral("Chromohm"));
}

int series_index(bands::Series s) {
    return int(std::find(bands::kAllSeries.begin(), bands::kAllSeries.end(), s) -
               bands::kAllSeries.begin());
}

// The tolerance band for a per cent value; none where no colour stands for it.
std::optional<int> tolerance_band(const bands::Magnitude& percent) {
    for (int i = 0; i <= bands::kNoBand; ++i) {
        const auto t = bands::tolerance_of(i);
        if (t && bands::read_entry(t->percent).magnitude == percent)
            return i;
    }
    return std::nullopt;
}

struct Outcome {
    unsigned generation = 0;
    std::optional<std::vector<bands::CountResults>> combinations;
    std::optional<bands::DividerResults> dividers;
};

} // namespace

CombinationsWindow::CombinationsWindow(QWidget* parent) : QMainWindow(parent) {
    setObjectName("CombinationsWindow");
    setAttribute(Qt::WA_DeleteOnClose);
    //: Title of the window that finds networks of standard parts and voltage dividers.
    setWindowTitle(tr("Combinations"));
    build();
    load_settings();
    connect_inputs();
    start_search();
}

CombinationsWindow::~CombinationsWindow() {
    stop_.request_stop();
}

bool CombinationsWindow::searching() const {
    return pending_ || restart_->isActive();
}

void CombinationsWindow::build() {
    auto* contents = new QWidget(this);
    contents->setObjectName("contents");
    setCentralWidget(contents);
    auto* layout = new QVBoxLayout(contents);
    //: Group of the inputs that choose the parts the search may use.
    auto* parts = new QGroupBox(tr("Parts"), this);
    parts->setObjectName("grpParts");
    build_parts(parts);
    layout->addWidget(parts);

    modes_ = new QTabWidget(this);
    modes_->setObjectName("tabsModes");
    //: Tab of the search for a resistance made of several parts.
    modes_->addTab(build_resistance(), tr("&Resistance"));
    //: Tab of the search for voltage dividers.
    modes_->addTab(build_divider(), tr("&Voltage Divider"));
    layout->addWidget(modes_, 1);

    status_ = new QLabel(this);
    status_->setObjectName("lblStatus");
    status_->setWordWrap(true);
    status_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Its text is its spoken name, read as it changes.
    //: Spoken description of the line that says what the search is doing or what is wrong.
    status_->setAccessibleDescription(tr("Search status"));
    layout->addWidget(status_);

    restart_ = new QTimer(this);
    restart_->setObjectName("tmrSearch");
    restart_->setSingleShot(true);
    restart_->setInterval(kRestartDelay);
    connect(restart_, &QTimer::timeout, this, &CombinationsWindow::start_search);
    resize(sizeHint().expandedTo(QSize(720, 640)));
}

void CombinationsWindow::build_parts(QGroupBox* box) {
    auto* grid = new QGridLayout(box);
    //: Choice of parts: the members of an E series within a range.
    use_series_ = new QRadioButton(tr("&E series"), box);
    use_series_->setObjectName("optSeries");
    series_ = new QComboBox(box);
    series_->setObjectName("cboSeries");
    for (bands::Series s : bands::kAllSeries)
        series_->addItem(qstr(bands::series_name(s)));
    series_->setCurrentIndex(series_index(bands::Series::E24));
    //: Spoken name of the E series picker.
    series_->setAccessibleName(tr("E series"));
    from_ = new QLineEdit(QStringLiteral("1"), box);
    from_->setObjectName("txtFrom");
    //: Spoken name of the entry of the least part value.
    from_->setAccessibleName(tr("Smallest part value"));
    to_ = new QLineEdit(QStringLiteral("10M"), box);
    to_->setObjectName("txtTo");
    //: Spoken name of the entry of the greatest part value.
    to_->setAccessibleName(tr("Largest part value"));
    //: Between the two ends of the range of part values ("from 1 to 10M").
    auto* from_label = new QLabel(tr("from"), box);
    from_label->setBuddy(from_);
    //: Between the two ends of the range of part values ("from 1 to 10M").
    auto* to_label = new QLabel(tr("to"), box);
    to_label->setBuddy(to_);
    auto* range = new QHBoxLayout;
    range->addWidget(series_);
    range->addWidget(from_label);
    range->addWidget(from_, 1);
    range->addWidget(to_label);
    range->addWidget(to_, 1);
    range->addStretch(2);
    grid->addWidget(use_series_, 0, 0);
    grid->addLayout(range, 0, 1);

    //: Choice of parts: the user's own list of values.
    use_list_ = new QRadioButton(tr("&My parts"), box);
    use_list_->setObjectName("optMyParts");
    //: Button that reads a list of parts from a text or CSV file.
    load_ = new QPushButton(tr("&Load from File..."), box);
    load_->setObjectName("cmdLoadParts");
    list_ = new QPlainTextEdit(box);
    list_->setObjectName("txtMyParts");
    //: Placeholder of the user's parts list: one value a line.
    list_->setPlaceholderText(tr("One value a line: 4k7, 10 kΩ, 220R …"));
    //: Spoken name of the user's list of parts.
    list_->setAccessibleName(tr("My parts, one value a line"));
    list_->setTabChangesFocus(true);
    list_->setMaximumHeight(list_->fontMetrics().lineSpacing() * 5 + 12);
    auto* list_row = new QHBoxLayout;
    list_row->addWidget(list_, 1);
    list_row->addWidget(load_, 0, Qt::AlignTop);
    grid->addWidget(use_list_, 1, 0, Qt::AlignTop);
    grid->addLayout(list_row, 1, 1);
    list_problems_ = new QLabel(box);
    list_problems_->setObjectName("lblPartsProblems");
    list_problems_->setWordWrap(true);
    //: Spoken description of the line naming the lines of the parts list that do not read.
    list_problems_->setAccessibleDescription(tr("Problems of the parts list"));
    list_problems_->hide(); // shown while there are any
    grid->addWidget(list_problems_, 2, 1);
    auto* source = new QButtonGroup(box);
    source->addButton(use_series_);
    source->addButton(use_list_);
    use_series_->setChecked(true);

    exclude_ = new QLineEdit(box);
    exclude_->setObjectName("txtExclude");
    //: Placeholder of the values to leave out, separated by semicolons.
    exclude_->setPlaceholderText(tr("e.g. 4k7; 10k"));
    //: Spoken name of the entry of values the search must not use.
    exclude_->setAccessibleName(tr("Values to leave out"));
    //: Label of the values the search must not use; & marks the Alt key's letter.
    auto* exclude_label = new QLabel(tr("Leave &out:"), box);
    exclude_label->setBuddy(exclude_);
    tolerance_ = new QComboBox(box);
    tolerance_->setObjectName("cboTolerance");
    //: The parts' tolerance as the series usually has it (E24 5 %, E96 1 % …).
    tolerance_->addItem(tr("Usual for the series"), QString());
    for (const char* t : kTolerances)
        tolerance_->addItem(QStringLiteral("±%1 %").arg(QLatin1String(t)), QLatin1String(t));
    //: Spoken name of the parts' tolerance picker.
    tolerance_->setAccessibleName(tr("Tolerance of the parts"));
    //: Label of the parts' tolerance picker; & marks the Alt key's letter.
    auto* tolerance_label = new QLabel(tr("&Tolerance:"), box);
    tolerance_label->setBuddy(tolerance_);
    auto* last = new QHBoxLayout;
    last->addWidget(exclude_, 1);
    last->addSpacing(12);
    last->addWidget(tolerance_label);
    last->addWidget(tolerance_);
    grid->addWidget(exclude_label, 3, 0);
    grid->addLayout(last, 3, 1);
    grid->setColumnStretch(1, 1);
}

QWidget* CombinationsWindow::build_resistance() {
    auto* page = new QWidget(this);
    page->setObjectName("pgResistance");
    auto* layout = new QVBoxLayout(page);
    auto* form = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    target_ = new QLineEdit(page);
    target_->setMinimumWidth(target_->fontMetrics().horizontalAdvance(QLatin1Char('0')) * 24);
    target_->setObjectName("txtTarget");
    //: Placeholder of the wanted resistance.
    target_->setPlaceholderText(tr("e.g. 1k234 or 1.234 kΩ"));
    //: Spoken name of the entry of the wanted resistance.
    target_->setAccessibleName(tr("Wanted resistance"));
    max_parts_ = new QSpinBox(page);
    max_parts_->setObjectName("spnMaxParts");
    max_parts_->setRange(1, 4);
    max_parts_->setValue(4);
    //: Spoken name of the most parts a network may have.
    max_parts_->setAccessibleName(tr("Most parts in a network"));
    //: Label of the wanted resistance; & marks the Alt key's letter.
    form->addRow(tr("&Wanted:"), target_);
    //: Label of the most parts a network may have (1 to 4); & marks the Alt key's letter.
    form->addRow(tr("Up to how many &parts:"), max_parts_);
    layout->addLayout(form);

    results_ = new QTreeWidget(page);
    results_->setObjectName("lstResults");
    results_->setColumnCount(4);
    results_->setHeaderLabels({
        //: Column of the results: the network of parts.
        tr("Network"),
        //: Column of the results: the network's exact value.
        tr("Value"),
        //: Column of the results: the error against the wanted value.
        tr("Error"),
        //: Column of the results: the range from the parts' tolerance.
        tr("Worst case"),
    });
    results_->setRootIsDecorated(true);
    results_->setUniformRowHeights(true);
    results_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    //: Spoken name of the list of networks found.
    results_->setAccessibleName(tr("Networks found"));
    layout->addWidget(results_, 1);

    //: Group of the drawings of the parts of the network chosen in the list.
    chosen_ = new QGroupBox(tr("Parts of the chosen network"), page);
    chosen_->setObjectName("grpChosen");
    drawings_ = new QHBoxLayout(chosen_);
    drawings_->addStretch();
    layout->addWidget(chosen_);
    connect(results_, &QTreeWidget::currentItemChanged, this,
            &CombinationsWindow::show_chosen_parts);
    return page;
}

QWidget* CombinationsWindow::build_divider() {
    auto* page = new QWidget(this);
    page->setObjectName("pgDivider");
    auto* layout = new QVBoxLayout(page);
    auto* grid = new QGridLayout;
    //: Choice of the divider's input: the two voltages.
    by_voltages_ = new QRadioButton(tr("Volta&ges"), page);
    by_voltages_->setObjectName("optVoltages");
    //: Choice of the divider's input: the ratio of output to input.
    by_ratio_ = new QRadioButton(tr("R&atio"), page);
    by_ratio_->setObjectName("optRatio");
    auto* how = new QButtonGroup(page);
    how->addButton(by_voltages_);
    how->addButton(by_ratio_);
    by_voltages_->setChecked(true);
    const auto entry = [&](const char* name, const QString& text, const QString& spoken) {
        auto* e = new QLineEdit(text, page);
        e->setObjectName(QLatin1String(name));
        e->setAccessibleName(spoken);
        return e;
    };
    //: Spoken name of the divider's input voltage.
    vin_ = entry("txtVin", QStringLiteral("12"), tr("Input voltage in volts"));
    //: Spoken name of the divider's wanted output voltage.
    vout_ = entry("txtVout", QStringLiteral("3.3"), tr("Wanted output voltage in volts"));
    //: Spoken name of the divider's wanted ratio of output to input.
    ratio_ = entry("txtRatio", QString(), tr("Wanted ratio of output to input"));
    //: Spoken name of the most current the divider may draw.
    max_current_ = entry("txtMaxCurrent", QString(), tr("Most current in amperes"));
    //: Placeholder of the most current: a value in amperes.
    max_current_->setPlaceholderText(tr("e.g. 1m for 1 mA"));
    //: Spoken name of the least total resistance of the divider.
    total_low_ = entry("txtTotalFrom", QStringLiteral("1k"), tr("Least R1 + R2"));
    //: Spoken name of the greatest total resistance of the divider.
    total_high_ = entry("txtTotalTo", QStringLiteral("1M"), tr("Greatest R1 + R2"));
    ratio_->setEnabled(false);
    const auto label = [&](const QString& text, QWidget* buddy) {
        auto* l = new QLabel(text, page);
        l->setBuddy(buddy);
        return l;
    };
    grid->addWidget(by_voltages_, 0, 0);
    //: Label of the divider's input voltage, in volts; & marks the Alt key's letter.
    grid->addWidget(label(tr("V&in:"), vin_), 0, 1);
    grid->addWidget(vin_, 0, 2);
    //: Label of the divider's wanted output voltage; & marks the Alt key's letter.
    grid->addWidget(label(tr("Vo&ut:"), vout_), 0, 3);
    grid->addWidget(vout_, 0, 4);
    grid->addWidget(by_ratio_, 1, 0);
    //: Label of the wanted ratio Vout / Vin (0 to 1).
    grid->addWidget(label(tr("Vout / Vin:"), ratio_), 1, 1);
    grid->addWidget(ratio_, 1, 2);
    //: Label of the most current the divider may draw from the source; & marks the Alt key's
    //: letter.
    grid->addWidget(label(tr("&Current at most:"), max_current_), 2, 0, 1, 2);
    grid->addWidget(max_current_, 2, 2);
    //: Label of the bounds of the divider's total resistance; & marks the Alt key's letter.
    grid->addWidget(label(tr("R1 + R2 &from:"), total_low_), 3, 0, 1, 2);
    grid->addWidget(total_low_, 3, 2);
    //: Between the two bounds of the divider's total resistance.
    grid->addWidget(label(tr("to"), total_high_), 3, 3);
    grid->addWidget(total_high_, 3, 4);
    grid->setColumnStretch(2, 1);
    grid->setColumnStretch(4, 1);
    layout->addLayout(grid);

    dividers_ = new QTreeWidget(page);
    dividers_->setObjectName("lstDividers");
    dividers_->setHeaderLabels({
        //: Column of the dividers: the part or pair from the input to the output.
        tr("R1"),
        //: Column of the dividers: the part or pair from the output to ground.
        tr("R2"),
        //: Column of the dividers: the output voltage.
        tr("Vout"),
        //: Column of the dividers: the error of the output voltage.
        tr("Error"),
        //: Column of the dividers: the range of the output from the parts' tolerance.
        tr("Worst case"),
        //: Column of the dividers: the current through the divider.
        tr("Current"),
        //: Column of the dividers: the power in each part.
        tr("Power"),
    });
    dividers_->setUniformRowHeights(true);
    dividers_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    //: Spoken name of the list of dividers found.
    dividers_->setAccessibleName(tr("Dividers found"));
    layout->addWidget(dividers_, 1);
    return page;
}

void CombinationsWindow::connect_inputs() {
    const auto changed = [this] { input_changed(); };
    for (QLineEdit* e : {from_, to_, exclude_, target_, vin_, vout_, ratio_, max_current_,
                         total_low_, total_high_})
        connect(e, &QLineEdit::textChanged, this, changed);
    connect(list_, &QPlainTextEdit::textChanged, this, changed);
    connect(series_, &QComboBox::currentIndexChanged, this, changed);
    connect(tolerance_, &QComboBox::currentIndexChanged, this, changed);
    connect(max_parts_, &QSpinBox::valueChanged, this, changed);
    connect(modes_, &QTabWidget::currentChanged, this, changed);
    connect(use_series_, &QRadioButton::toggled, this, changed);
    connect(by_voltages_, &QRadioButton::toggled, this, [this](bool on) {
        vin_->setEnabled(on);
        vout_->setEnabled(on);
        ratio_->setEnabled(!on);
        input_changed();
    });
    connect(load_, &QPushButton::clicked, this, [this] {
        //: Title of the dialog that picks a parts list to load.
        const QString path = QFileDialog::getOpenFileName(this, tr("Load Parts"), QString(),
                                                          //: File type filter of parts lists.
                                                          tr("Parts lists (*.txt *.csv);;"
                                                             "All files (*)"));
        if (!path.isEmpty())
            load_parts(path);
    });
}

void CombinationsWindow::load_settings() {
    const QSettings s = settings();
    list_->setPlainText(s.value(settings_key("parts")).toString());
    list_format_ =
        s.value(settings_key("csv")).toBool() ? bands::ListFormat::Csv : bands::ListFormat::Lines;
    if (s.value(settings_key("use_list")).toBool())
        use_list_->setChecked(true);
    const int series = s.value(settings_key("series"), series_->currentIndex()).toInt();
    if (series >= 0 && series < series_->count())
        series_->setCurrentIndex(series);
    if (s.contains(settings_key("from")))
        from_->setText(s.value(settings_key("from")).toString());
    if (s.contains(settings_key("to")))
        to_->setText(s.value(settings_key("to")).toString());
}

void CombinationsWindow::save_settings() const {
    QSettings s = settings();
    s.setValue(settings_key("parts"), list_->toPlainText());
    s.setValue(settings_key("csv"), list_format_ == bands::ListFormat::Csv);
    s.setValue(settings_key("use_list"), use_list_->isChecked());
    s.setValue(settings_key("series"), series_->currentIndex());
    s.setValue(settings_key("from"), from_->text());
    s.setValue(settings_key("to"), to_->text());
}

bool CombinationsWindow::load_parts(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kLargestPartsFile) {
        //: The parts file %1 could not be read (missing, unreadable or too large).
        set_status(tr("%1 cannot be read as a parts list").arg(QFileInfo(path).fileName()));
        return false;
    }
    const QByteArray data = file.read(kLargestPartsFile);
    list_format_ = path.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive)
                       ? bands::ListFormat::Csv
                       : bands::ListFormat::Lines;
    list_->setPlainText(QString::fromUtf8(data));
    use_list_->setChecked(true);
    input_changed();
    return true;
}

void CombinationsWindow::input_changed() {
    ++generation_;
    stop_.request_stop();
    restart_->start();
}

void CombinationsWindow::set_status(const QString& text) {
    status_->setText(text);
}

void CombinationsWindow::set_problems(const QString& text) {
    list_problems_->setText(text);
    list_problems_->setVisible(!text.isEmpty());
}

bool CombinationsWindow::read_parts(std::vector<bands::Magnitude>& parts, QString& problem) {
    set_problems(QString());
    if (use_series_->isChecked()) {
        const auto low = read_value(from_->text());
        const auto high = read_value(to_->text());
        if (!low || !high) {
            //: The range of part values does not read: %1 the text of its end.
            problem = tr("'%1' is not a part value").arg(!low ? from_->text() : to_->text());
            return false;
        }
        const bands::Series s = bands::kAllSeries[std::size_t(series_->currentIndex())];
        parts = bands::series_parts(s, *low, *high);
        digit_bands_ = bands::series_digits(s);
    } else {
        const bands::PartsList list =
            bands::read_parts_list(list_->toPlainText().toStdString(), list_format_);
        parts = list.values;
        digit_bands_ = 0; // as each value needs
        QStringList lines;
        for (std::size_t i = 0; i < list.problems.size() && int(i) < kProblemsShown; ++i)
            lines << parts_problem_text(list.problems[i]);
        if (list.problems.size() > std::size_t(kProblemsShown))
            //: After the first problems of the parts list: %1 how many lines do not read in
            //: all (more than five).
            lines << tr("Lines that do not read: %1 in all").arg(list.problems.size());
        set_problems(lines.join('\n'));
    }
    for (const QString& piece : exclude_->text().split(';', Qt::SkipEmptyParts)) {
        if (piece.trimmed().isEmpty())
            continue;
        const auto value = read_value(piece);
        if (!value) {
            //: A value to leave out does not read: %1 its text.
            problem = tr("'%1' is not a value to leave out").arg(piece.trimmed());
            return false;
        }
        std::erase_if(parts,
                      [&](const bands::Magnitude& p) { return bands::compare(p, *value) == 0; });
    }
    return true;
}

void CombinationsWindow::start_search() {
    restart_->stop();
    stop_.request_stop();
    stop_ = std::stop_source();
    save_settings();
    std::vector<bands::Magnitude> parts;
    QString problem;
    if (!read_parts(parts, problem)) {
        set_status(problem);
        pending_ = false;
        emit results_shown();
        return;
    }
    // A new set of parts gets a search of its own; the same set keeps its tables.
    auto fresh = std::make_shared<const bands::CombinationSearch>(std::move(parts));
    if (!search_ || search_->parts() != fresh->parts())
        search_ = std::move(fresh);
    bands::Magnitude tolerance;
    const QString picked = tolerance_->currentData().toString();
    if (!picked.isEmpty())
        tolerance = bands::read_entry(picked.toStdString()).magnitude;
    else if (use_series_->isChecked())
        tolerance =
            bands::usual_tolerance_percent(bands::kAllSeries[std::size_t(series_->currentIndex())]);
    else
        tolerance = {"5", 1};

    const unsigned generation = generation_;
    const std::stop_token stop = stop_.get_token();
    const auto search = search_;
    std::function<Outcome()> job;
    if (modes_->currentIndex() == 0) {
        if (target_->text().trimmed().isEmpty()) {
            //: Nothing to search for yet.
            set_status(tr("Type the resistance wanted."));
            results_->clear();
            pending_ = false;
            emit results_shown();
            return;
        }
        const auto target = read_value(target_->text());
        if (!target || !bands::within_searchable_range(*target)) {
            //: The wanted resistance does not read as a value above zero: %1 its text.
            set_status(tr("'%1' is not a resistance above zero").arg(target_->text().trimmed()));
            results_->clear();
            pending_ = false;
            emit results_shown();
            return;
        }
        const bands::CombinationQuery query{*target, max_parts_->value(), 10, tolerance};
        job = [=] { return Outcome{generation, search->find(query, stop), std::nullopt}; };
    } else {
        bands::DividerQuery query;
        query.tolerance_percent = tolerance;
        std::optional<bands::Magnitude> vin, vout;
        if (by_voltages_->isChecked()) {
            vin = read_value(vin_->text(), false, 'V');
            vout = read_value(vout_->text(), false, 'V');
        } else {
            vin = bands::Magnitude{"1", 1};
            vout = read_value(ratio_->text());
        }
        const auto current = read_value(max_current_->text(), true, 'A');
        const auto low = read_value(total_low_->text(), true);
        const auto high = read_value(total_high_->text(), true);
        if (!vin || !vout || !bands::within_searchable_range(*vin) ||
            !bands::within_searchable_range(*vout) || bands::compare(*vout, *vin) >= 0) {
            set_status(by_voltages_->isChecked()
                           //: The divider's voltages do not read, or Vout is not below Vin.
                           ? tr("Vout must lie between 0 and Vin.")
                           //: The divider's ratio does not read or is not between 0 and 1.
                           : tr("The ratio must lie between 0 and 1."));
            dividers_->clear();
            pending_ = false;
            emit results_shown();
            return;
        }
        if (!current || !low || !high) {
            //: The current or the bounds of R1 + R2 do not read.
            set_status(tr("The current and the bounds of R1 + R2 must be values above zero."));
            dividers_->clear();
            pending_ = false;
            emit results_shown();
            return;
        }
        query.vin = *vin;
        query.vout = *vout;
        if (!current->digits.empty())
            query.max_current = *current;
        if (!low->digits.empty())
            query.total_low = *low;
        if (!high->digits.empty())
            query.total_high = *high;
        job = [=] { return Outcome{generation, std::nullopt, search->dividers(query, stop)}; };
    }

    pending_ = true;
    //: The search runs: %1 how many parts it chooses from.
    set_status(tr("Searching… (parts to choose from: %1)").arg(search_->parts().size()));
    auto* watcher = new QFutureWatcher<Outcome>(this);
    connect(watcher, &QFutureWatcher<Outcome>::finished, this, [this, watcher] {
        watcher->deleteLater();
        const Outcome outcome = watcher->result();
        if (outcome.generation != generation_)
            return; // an older search, cancelled or overtaken
        pending_ = false;
        if (outcome.combinations)
            show_combinations(*outcome.combinations);
        if (outcome.dividers)
            show_dividers(*outcome.dividers);
        emit results_shown();
    });
    watcher->setFuture(QtConcurrent::run(job));
}

void CombinationsWindow::show_combinations(const std::vector<bands::CountResults>& results) {
    combinations_ = results;
    results_->clear();
    int found = 0;
    bool too_many = false;
    for (const bands::CountResults& count : results) {
        if (count.outcome == bands::SearchOutcome::TooManyParts)
            too_many = true;
        if (count.best.empty())
            continue;
        auto* group = new QTreeWidgetItem(results_);
        group->setText(0, count.parts == 1
                              //: Heading of the networks of one part.
                              ? tr("1 part")
                              //: Heading of the networks of %1 parts (2 to 4).
                              : tr("%1 parts").arg(count.parts));
        group->setFirstColumnSpanned(true);
        group->setFlags(Qt::ItemIsEnabled);
        for (const bands::Combination& c : count.best) {
            auto* item = new QTreeWidgetItem(group);
            item->setText(0, network_text(c.network));
            item->setText(1, fraction_ohms_text(c.value));
            item->setText(2, error_percent_text(c.error));
            item->setText(3, ohms_range_text(c.low, c.high));
            item->setData(0, Qt::UserRole,
                          QPoint(count.parts, int(item->parent()->indexOfChild(item))));
            ++found;
        }
        group->setExpanded(true);
    }
    QString status;
    if (search_->parts().empty())
        //: The chosen parts are none at all (an empty list, or all left out).
        status = tr("No parts to choose from.");
    else
        //: The search is done: %1 how many networks are shown.
        status = tr("Networks found: %1").arg(found);
    if (too_many)
        //: Appended to the status: three and four parts were not searched.
        status += ' ' + tr("Too many parts for networks of three or four: choose %1 or fewer.")
                            .arg(bands::kMostTableParts);
    set_status(status);
    if (found > 0 && results_->topLevelItemCount() > 0)
        results_->setCurrentItem(results_->topLevelItem(0)->child(0));
    else
        show_chosen_parts();
}

void CombinationsWindow::show_chosen_parts() {
    while (QLayoutItem* item = drawings_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    QTreeWidgetItem* item = results_->currentItem();
    const QVariant where = item ? item->data(0, Qt::UserRole) : QVariant();
    if (!where.isValid()) {
        drawings_->addStretch();
        return;
    }
    const QPoint p = where.toPoint();
    const auto& count = combinations_[std::size_t(p.x() - 1)];
    const bands::Combination& c = count.best[std::size_t(p.y())];
    const auto tolerance_percent = [&] {
        const QString picked = tolerance_->currentData().toString();
        if (!picked.isEmpty())
            return bands::read_entry(picked.toStdString()).magnitude;
        if (use_series_->isChecked())
            return bands::usual_tolerance_percent(
                bands::kAllSeries[std::size_t(series_->currentIndex())]);
        return bands::Magnitude{"5", 1};
    }();
    const std::optional<int> tolerance = tolerance_band(tolerance_percent);
    for (const bands::Magnitude& part : bands::parts_of(c.network)) {
        auto* cell = new QWidget(chosen_);
        auto* column = new QVBoxLayout(cell);
        column->setContentsMargins(0, 0, 0, 0);
        const int digits = digit_bands_ ? digit_bands_ : part.digits.size() > 2 ? 3 : 2;
        std::optional<bands::ColourCode> code = bands::code_for_value(part, digits);
        if (code) {
            if (tolerance)
                code->tolerance = *tolerance;
            std::vector<ResistorDrawing::Band> bands;
            int n = 0;
            for (BandRole role : ResistorDrawing::roles_of(*code))
                //: Title of a band in the drawings of the parts: %1 its place from the left.
                bands.push_back({role, tr("Band %1").arg(++n)});
            auto* drawing = new ResistorDrawing(bands, cell);
            drawing->show_code(*code);
            //: Spoken name of the drawing of one part: %1 its value.
            drawing->setAccessibleName(tr("Part of %1").arg(resistance_text(part)));
            column->addWidget(drawing, 0, Qt::AlignHCenter);
        }
        auto* value = new QLabel(resistance_text(part), cell);
        value->setAlignment(Qt::AlignHCenter);
        column->addWidget(value);
        drawings_->addWidget(cell);
    }
    drawings_->addStretch();
}

void CombinationsWindow::show_dividers(const bands::DividerResults& results) {
    dividers_->clear();
    int found = 0;
    const auto add_group = [&](const QString& heading, const std::vector<bands::Divider>& list) {
        if (list.empty())
            return;
        auto* group = new QTreeWidgetItem(dividers_);
        group->setText(0, heading);
        group->setFirstColumnSpanned(true);
        group->setFlags(Qt::ItemIsEnabled);
        for (const bands::Divider& d : list) {
            auto* item = new QTreeWidgetItem(group);
            item->setText(0, network_text(d.r1));
            item->setText(1, network_text(d.r2));
            item->setText(2, si_text(d.vout, QStringLiteral("V"), kShownSignificant));
            item->setText(3, error_percent_text(d.error));
            //: A worst-case range of output voltages: from %1 to %2 ("3.2 V", "3.4 V").
            item->setText(4, tr("%1 to %2")
                                 .arg(si_text(d.vout_low, QStringLiteral("V")),
                                      si_text(d.vout_high, QStringLiteral("V"))));
            item->setText(5, si_text(d.current, QStringLiteral("A")));
            QStringList powers;
            for (const auto& p : d.r1_power)
                powers << si_text(p, QStringLiteral("W"), 3);
            QStringList r2_powers;
            for (const auto& p : d.r2_power)
                r2_powers << si_text(p, QStringLiteral("W"), 3);
            //: The power in each part: %1 those of R1, %2 those of R2 (each list joined by ", ").
            item->setText(6, tr("R1: %1; R2: %2").arg(powers.join(", "), r2_powers.join(", ")));
            ++found;
        }
        group->setExpanded(true);
    };
    //: Heading of the dividers of one part a side.
    add_group(tr("2 parts"), results.two_parts);
    //: Heading of the dividers with a pair on one side or both.
    add_group(tr("3 or 4 parts"), results.three_or_four);
    QString status = search_->parts().empty() ? tr("No parts to choose from.")
                                              //: The divider search is done: %1 how many
                                              //: dividers are shown.
                                              : tr("Dividers found: %1").arg(found);
    if (results.three_or_four_outcome == bands::SearchOutcome::TooManyParts)
        status += ' ' + tr("Too many parts for networks of three or four: choose %1 or fewer.")
                            .arg(bands::kMostTableParts);
    set_status(status);
}

} // namespace chromohm
