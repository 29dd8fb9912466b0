// The Combinations window driven as a user would: typed inputs, lists typed and
// loaded, the divider tab, and the drawings of the network chosen.
#include "bands/combinations.h"
#include "bands/entry.h"
#include "combinations/combinations_window.h"
#include "testing/gui_test.h"
#include "texts/combination_texts.h"
#include "ui/resistor_drawing.h"

#include <QAccessible>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace chromohm {
namespace {

constexpr int kBrown = 1, kGold = 10; // palette indices

bands::Magnitude m(std::string_view entry) {
    return bands::read_entry(entry).magnitude;
}

class CombinationsWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(settings_dir_.isValid());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings_dir_.path());
    }

    template <class W> static W* find(QWidget& window, const char* name) {
        W* w = window.findChild<W*>(QLatin1String(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    static void wait(CombinationsWindow& w) { EXPECT_EVENTUALLY(!w.searching()); }
    static QString status(CombinationsWindow& w) { return find<QLabel>(w, "lblStatus")->text(); }
    // The texts of the results: per group its heading, then each row's columns.
    static std::vector<QStringList> rows(CombinationsWindow& w, const char* list) {
        std::vector<QStringList> out;
        auto* tree = find<QTreeWidget>(w, list);
        for (int g = 0; g < tree->topLevelItemCount(); ++g) {
            QTreeWidgetItem* group = tree->topLevelItem(g);
            out.push_back({group->text(0)});
            for (int i = 0; i < group->childCount(); ++i) {
                QStringList row;
                for (int c = 0; c < tree->columnCount(); ++c)
                    row << group->child(i)->text(c);
                out.push_back(row);
            }
        }
        return out;
    }

    QTemporaryDir settings_dir_;
};

// A typed target: ten networks of each count of parts, the best first, as the search
// finds them over E24 from 1 Ω to 10 MΩ; typing on replaces them.
TEST_F(CombinationsWindowTest, ShowsTheBestNetworksOfEachCountAndFollowsTheTyping) {
    CombinationsWindow w;
    auto* target = find<QLineEdit>(w, "txtTarget");
    target->setText("1k");
    target->setText("1k234");
    wait(w);
    const bands::CombinationSearch search(
        bands::series_parts(bands::Series::E24, m("1"), m("10M")));
    const auto want = search.find({m("1k234"), 4, 10, {"5", 1}});
    const auto shown = rows(w, "lstResults");
    ASSERT_EQ(shown.size(), 44u);
    for (int n = 0; n < 4; ++n) {
        const QStringList& heading = shown[std::size_t(n * 11)];
        EXPECT_EQ(heading[0], n == 0 ? QString("1 part") : QString("%1 parts").arg(n + 1));
        for (int i = 0; i < 10; ++i) {
            const QStringList& row = shown[std::size_t(n * 11 + 1 + i)];
            const bands::Combination& c = want[std::size_t(n)].best[std::size_t(i)];
            EXPECT_EQ(row[0], network_text(c.network));
            EXPECT_EQ(row[1], fraction_ohms_text(c.value));
            EXPECT_EQ(row[2], error_percent_text(c.error));
            EXPECT_EQ(row[3], ohms_range_text(c.low, c.high));
        }
    }
    EXPECT_EQ(shown[1][0], "1.2 kΩ");
    EXPECT_EQ(status(w), "Networks found: 40");

    // The target itself, where a part has it: no error.
    target->setText("4.7 kΩ");
    wait(w);
    EXPECT_EQ(rows(w, "lstResults")[1][0], "4.7 kΩ");
    EXPECT_EQ(rows(w, "lstResults")[1][2], "0 %");

    // Up to two parts only, and what does not read is named.
    find<QSpinBox>(w, "spnMaxParts")->setValue(2);
    wait(w);
    EXPECT_EQ(rows(w, "lstResults").size(), 22u);
    target->setText("abc");
    wait(w);
    EXPECT_EQ(status(w), "'abc' is not a resistance above zero");
    EXPECT_TRUE(rows(w, "lstResults").empty());
}

// The chosen network's parts drawn: 4 bands for E24 (gold for 5 %), 5 for E96.
TEST_F(CombinationsWindowTest, DrawsThePartsOfTheChosenNetwork) {
    CombinationsWindow w;
    find<QLineEdit>(w, "txtTarget")->setText("1k234");
    find<QSpinBox>(w, "spnMaxParts")->setValue(2);
    wait(w);
    auto* tree = find<QTreeWidget>(w, "lstResults");
    tree->setCurrentItem(tree->topLevelItem(1)->child(0));
    auto drawings = find<QGroupBox>(w, "grpChosen")->findChildren<ResistorDrawing*>();
    ASSERT_EQ(drawings.size(), 2);
    EXPECT_EQ(drawings[0]->bands().size(), 4u);
    EXPECT_EQ(drawings[0]->bands().back()->shown(), std::optional<int>(kGold));

    find<QComboBox>(w, "cboSeries")->setCurrentText("E96");
    wait(w);
    tree->setCurrentItem(tree->topLevelItem(0)->child(0));
    drawings = find<QGroupBox>(w, "grpChosen")->findChildren<ResistorDrawing*>();
    ASSERT_EQ(drawings.size(), 1);
    EXPECT_EQ(drawings[0]->bands().size(), 5u); // 1.24 kΩ: brown red yellow brown, brown 1 %
    EXPECT_EQ(drawings[0]->bands().back()->shown(), std::optional<int>(kBrown));
}

// My parts: typed lines that do not read are named and the rest used; values left out
// never appear; a loaded CSV replaces the list, which the next window finds again.
TEST_F(CombinationsWindowTest, MyPartsNamedProblemsLeftOutValuesAndTheListKept) {
    {
        CombinationsWindow w;
        find<QRadioButton>(w, "optMyParts")->setChecked(true);
        find<QPlainTextEdit>(w, "txtMyParts")->setPlainText("1k\nabc\n2k2\n0\n4k7");
        find<QLineEdit>(w, "txtExclude")->setText("4k7");
        find<QLineEdit>(w, "txtTarget")->setText("1k5");
        wait(w);
        EXPECT_EQ(find<QLabel>(w, "lblPartsProblems")->text(),
                  "line 2: 'abc' is not a value\nline 4: '0' is not above zero");
        for (const QStringList& row : rows(w, "lstResults")) {
            if (row.size() > 1) {
                EXPECT_FALSE(row[0].contains("4.7 kΩ")) << row[0].toStdString();
            }
        }
        EXPECT_EQ(rows(w, "lstResults")[1][0], "1 kΩ"); // 1 kΩ and 2.2 kΩ alone: 1 kΩ nearest

        QTemporaryDir dir;
        const QString path = dir.filePath("drawer.csv");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        QByteArray csv = "value;count\n";
        for (int i = 2; i <= 16; ++i)
            csv += QByteArray::number(i * 100) + ";5\n";
        csv += "abc;1\n";
        file.write(csv);
        file.close();
        EXPECT_TRUE(w.load_parts(path));
        wait(w);
        EXPECT_EQ(find<QLabel>(w, "lblPartsProblems")->text(), "line 17: 'abc' is not a value");
        EXPECT_EQ(rows(w, "lstResults")[1][0], "1.5 kΩ");
        EXPECT_FALSE(w.load_parts(dir.filePath("missing.txt")));
        EXPECT_EQ(status(w), "missing.txt cannot be read as a parts list");
    }
    CombinationsWindow again;
    EXPECT_TRUE(find<QRadioButton>(again, "optMyParts")->isChecked());
    EXPECT_TRUE(find<QPlainTextEdit>(again, "txtMyParts")->toPlainText().startsWith("value;count"));
}

TEST_F(CombinationsWindowTest, DividersOfTwoPartsAndOfThreeOrFour) {
    CombinationsWindow w;
    find<QTabWidget>(w, "tabsModes")->setCurrentIndex(1);
    find<QLineEdit>(w, "txtTotalFrom")->setText("10k");
    find<QLineEdit>(w, "txtTotalTo")->setText("100k");
    wait(w);
    const auto shown = rows(w, "lstDividers");
    ASSERT_EQ(shown.size(), 22u);
    EXPECT_EQ(shown[0][0], "2 parts");
    EXPECT_EQ(shown[11][0], "3 or 4 parts");
    const bands::CombinationSearch search(
        bands::series_parts(bands::Series::E24, m("1"), m("10M")));
    const auto want = search.dividers({m("12"), m("3.3"), m("10k"), m("100k"), {}, 10, {"5", 1}});
    EXPECT_EQ(shown[1][0], network_text(want.two_parts[0].r1));
    EXPECT_EQ(shown[1][1], network_text(want.two_parts[0].r2));
    EXPECT_EQ(shown[1][3], error_percent_text(want.two_parts[0].error));
    EXPECT_TRUE(shown[1][6].startsWith("R1: ")) << shown[1][6].toStdString();

    find<QLineEdit>(w, "txtVout")->setText("13");
    wait(w);
    EXPECT_EQ(status(w), "Vout must lie between 0 and Vin.");
    find<QRadioButton>(w, "optRatio")->setChecked(true);
    find<QLineEdit>(w, "txtRatio")->setText("0.5");
    wait(w);
    EXPECT_EQ(rows(w, "lstDividers")[1][3], "0 %");
}

// Every input and result says what it is to a screen reader.
TEST_F(CombinationsWindowTest, EveryInputAndResultHasASpokenName) {
    CombinationsWindow w;
    for (QWidget* widget : w.findChildren<QWidget*>()) {
        if (!qobject_cast<QLineEdit*>(widget) && !qobject_cast<QComboBox*>(widget) &&
            !qobject_cast<QSpinBox*>(widget) && !qobject_cast<QPlainTextEdit*>(widget) &&
            !qobject_cast<QTreeWidget*>(widget) && widget->objectName() != "lblStatus")
            continue;
        if (widget->parent() && qobject_cast<QSpinBox*>(widget->parent()))
            continue; // the spin box's own line edit
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(widget);
        ASSERT_NE(a, nullptr);
        EXPECT_FALSE(a->text(QAccessible::Name).isEmpty()) << widget->objectName().toStdString();
    }
}

} // namespace
} // namespace chromohm
