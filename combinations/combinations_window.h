// "Combinations": a window of its own that finds the networks of standard parts
// nearest a wanted resistance, and the voltage dividers nearest a wanted output.
//
// The parts are an E series within a range of values, or the user's own list
// (typed, or loaded from a text or CSV file; kept between runs), less the values
// left out. Each input change restarts the search, after a short pause, on a
// worker thread (QtConcurrent); a search still running is cancelled. The window
// shows the best networks of each count of parts with their exact values, errors
// and worst-case ranges, and draws the parts of the one chosen. The window is made
// when opened, never before; several may be open at once.
#pragma once

#include "bands/combinations.h"

#include <QMainWindow>
#include <memory>
#include <stop_token>
#include <vector>

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QTimer;
class QTreeWidget;

namespace chromohm {

// A QMainWindow, so that a screen reader meets it as a window (a frame) of its own.
class CombinationsWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit CombinationsWindow(QWidget* parent = nullptr);
    ~CombinationsWindow() override;

    // Whether a search runs or waits to start.
    bool searching() const;
    // Loads a parts list from a file (CSV when its name ends in .csv) into the list and
    // switches to it; false, with the reason shown, when the file cannot be read.
    bool load_parts(const QString& path);

signals:
    // A search finished and its results are shown.
    void results_shown();

private:
    struct Inputs;
    void build();
    void build_parts(QGroupBox* box);
    QWidget* build_resistance();
    QWidget* build_divider();
    void connect_inputs();
    void load_settings();
    void save_settings() const;
    void input_changed();
    void start_search();
    // The parts chosen now (series in range or list, less those left out); false
    // with the problem shown when an input does not read.
    bool read_parts(std::vector<bands::Magnitude>& parts, QString& problem);
    void show_combinations(const std::vector<bands::CountResults>& results);
    void show_dividers(const bands::DividerResults& results);
    void show_chosen_parts();
    void set_status(const QString& text);
    void set_problems(const QString& text);

    std::shared_ptr<const bands::CombinationSearch> search_;
    std::stop_source stop_;
    unsigned generation_ = 0;
    bool pending_ = false;
    int digit_bands_ = 2; // for the drawings: 2 for E3 to E24, 3 beyond
    std::vector<bands::CountResults> combinations_;

    QTimer* restart_ = nullptr;
    QRadioButton* use_series_ = nullptr;
    QRadioButton* use_list_ = nullptr;
    QComboBox* series_ = nullptr;
    QLineEdit* from_ = nullptr;
    QLineEdit* to_ = nullptr;
    QPlainTextEdit* list_ = nullptr;
    QPushButton* load_ = nullptr;
    QLabel* list_problems_ = nullptr;
    QLineEdit* exclude_ = nullptr;
    QComboBox* tolerance_ = nullptr;
    bands::ListFormat list_format_ = bands::ListFormat::Lines;

    QTabWidget* modes_ = nullptr;
    QLineEdit* target_ = nullptr;
    QSpinBox* max_parts_ = nullptr;
    QTreeWidget* results_ = nullptr;
    QGroupBox* chosen_ = nullptr;
    QHBoxLayout* drawings_ = nullptr;

    QRadioButton* by_voltages_ = nullptr;
    QRadioButton* by_ratio_ = nullptr;
    QLineEdit* vin_ = nullptr;
    QLineEdit* vout_ = nullptr;
    QLineEdit* ratio_ = nullptr;
    QLineEdit* max_current_ = nullptr;
    QLineEdit* total_low_ = nullptr;
    QLineEdit* total_high_ = nullptr;
    QTreeWidget* dividers_ = nullptr;

    QLabel* status_ = nullptr;
};

} // namespace chromohm
