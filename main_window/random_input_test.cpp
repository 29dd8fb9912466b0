// A long run of seeded random user input on the real main window: typing and pasting
// random Unicode (up to 10,000 characters) into the value entry, picks in every
// picker by keys, mouse and typed text, 5-band toggles, tab switches, the About box
// opened and closed, the too-long warning accepted, values and markings typed on the
// Standard Values page. Afterwards every page must show what the band arithmetic
// computes from the final state, and the heap must not grow with the number of events.
//
// The seed is printed; CHROMOHM_RANDOM_SEED=N replays a run, CHROMOHM_RANDOM_EVENTS=N
// changes its length (the build sets the default: longest in the sanitizer build).
#include "about/about_box.h"
#include "bands/colours_to_value.h"
#include "bands/number_text.h"
#include "bands/palette.h"
#include "bands/standard_values.h"
#include "bands/value_to_colours.h"
#include "main_window/main_window.h"
#include "testing/gui_test.h"
#include "texts/result_texts.h"
#include "ui/testing/drawn.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPixmapCache>
#include <QPushButton>
#include <QTabBar>
#include <QTimer>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <random>
#include <string>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define CHROMOHM_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define CHROMOHM_ASAN 1
#endif
#endif
#ifdef CHROMOHM_ASAN
// From the sanitizer runtime (its header comes with clang, not with GCC).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

#ifndef CHROMOHM_RANDOM_EVENTS
#define CHROMOHM_RANDOM_EVENTS 20000
#endif

namespace chromohm {
namespace {

using test::ExpectModal;

// Bytes the program holds on the heap: the allocator's live bytes, not the
// process size, which AddressSanitizer's quarantine of freed blocks inflates.
std::size_t heap_in_use() {
#ifdef CHROMOHM_ASAN
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

std::size_t resident_bytes() {
    std::ifstream statm("/proc/self/statm");
    std::size_t pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * 4096;
}

std::uint64_t env_number(const char* name, std::uint64_t fallback) {
    const QByteArray value = qgetenv(name);
    bool ok = false;
    const std::uint64_t n = value.toULongLong(&ok);
    return ok ? n : fallback;
}

QRgb rgb(bands::Rgb c) {
    return qRgb(c.r, c.g, c.b) & 0xFFFFFF;
}

// Random text as a user might type or paste it: mostly the characters of numbers and
// letter codes, and anything else Unicode has, including characters beyond the
// basic plane, combining marks, controls and other scripts' digits.
class TextMaker {
public:
    explicit TextMaker(std::mt19937_64& random) : random_(random) {}

    char32_t character() {
        static const char32_t kNumberish[] = U".,-+eEkKRrMmGg \t";
        switch (pick(10)) {
        case 0:
        case 1:
        case 2:
            return U'0' + char32_t(pick(10));
        case 3:
        case 4:
            return kNumberish[pick(std::size(kNumberish) - 1)];
        case 5: // printable ASCII
            return char32_t(0x20 + pick(0x5F));
        case 6: { // other scripts' digits, full-width forms, combining marks, controls
            static const char32_t kBases[] = {0x0660, 0x06F0, 0x0966, 0xFF10, 0x0300, 0x200B,
                                              0x202E, 0x0000, 0x0080, 0xFFF9, 0x03A9, 0x2126};
            return kBases[pick(std::size(kBases))] + char32_t(pick(10));
        }
        case 7: // beyond the basic plane
            return char32_t(0x10000 + pick(0x100000));
        default: { // anywhere in the basic plane but the surrogates
            const char32_t c = char32_t(pick(0x10000));
            return c >= 0xD800 && c <= 0xDFFF ? U'?' : c;
        }
        }
    }

    QString text(std::size_t length) {
        std::u32string s;
        for (std::size_t i = 0; i < length; ++i)
            s += character();
        return QString::fromUcs4(s.data(), qsizetype(s.size()));
    }

    // Mostly short; now and then up to 10,000 characters.
    std::size_t length() {
        const std::uint64_t r = pick(100);
        if (r < 70)
            return 1 + pick(8);
        if (r < 90)
            return 1 + pick(30);
        return 1 + pick(10000);
    }

    std::uint64_t pick(std::uint64_t n) {
        return std::uniform_int_distribution<std::uint64_t>(0, n - 1)(random_);
    }

private:
    std::mt19937_64& random_;
};

class RandomInput : public ::testing::Test {
protected:
    void SetUp() override {
        seed_ = env_number("CHROMOHM_RANDOM_SEED", std::random_device{}());
        events_ = env_number("CHROMOHM_RANDOM_EVENTS", CHROMOHM_RANDOM_EVENTS);
        std::printf(
            "random input: seed %llu, %llu events (replay with CHROMOHM_RANDOM_SEED=%llu)\n",
            static_cast<unsigned long long>(seed_), static_cast<unsigned long long>(events_),
            static_cast<unsigned long long>(seed_));
        std::fflush(stdout);
        RecordProperty("seed", std::to_string(seed_));
        random_.seed(seed_);

        window_ = std::make_unique<MainWindow>();
        ASSERT_TRUE(test::show_and_activate(window_.get()));
        // A page not shown is built after the first frame; have it built now.
        window_->value_to_colors_page();
        window_->standard_values_page();
        tabs_ = window_->findChild<QWidget*>("SSTab1")->findChild<QTabBar*>();
        colours_page_ = find<QWidget>("ColorsToValue");
        entry_ = find<QLineEdit>("VtoC_entval");
        value_page_ = entry_->parentWidget();
        standard_page_ = find<QWidget>("StandardValues");
        standard_entry_ = find<QLineEdit>("stdv_value");
        marking_ = find<QLineEdit>("stdv_marking");
        ASSERT_TRUE(tabs_ && colours_page_ && value_page_ && standard_page_);

        // The window's own refresh timers, ticking at every pass of the event loop
        // rather than five times a second, so that every event meets a refresh.
        tmrVal_ = find<QTimer>("tmrVal");
        Vtoc_tmr_ = find<QTimer>("Vtoc_tmr");
        stdv_tmr_ = find<QTimer>("stdv_tmr");
        tmrVal_->setInterval(0);
        Vtoc_tmr_->setInterval(0);
        stdv_tmr_->setInterval(0);

        // What the user chose, seen from outside: each picker's text when an item
        // was chosen from its list.
        for (const char* name : {"band1", "band2", "cboif5", "band3", "cbotol", "vtoc_toldbox",
                                 "stdv_series", "stdv_tolerance", "stdv_tc"}) {
            QComboBox* picker = find<QComboBox>(name);
            pickers_.push_back(picker);
            QObject::connect(picker, &QComboBox::activated, picker, [this, picker] {
                chosen(picker->objectName(), picker->currentText());
            });
        }
        // The multiplier bands of the Value to Colors page depend on every entry a
        // refresh read: follow the same ticks, after the page's own refresh.
        QObject::connect(Vtoc_tmr_, &QTimer::timeout, Vtoc_tmr_, [this] {
            value_code_ = bands::value_to_colours(entry_->text().toUtf8().toStdString(),
                                                  value_code_.multipliers);
            ++value_ticks_;
        });

        // The too-long warning is modal: accept it whenever it shows.
        closer_.setInterval(0);
        QObject::connect(&closer_, &QTimer::timeout, [this] { accept_warning(); });
        closer_.start();
    }

    void TearDown() override {
        closer_.stop();
        if (AboutBox* box = AboutBox::instance())
            box->close();
        window_.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    template <typename T> T* find(const char* name) {
        T* w = window_->findChild<T*>(name);
        EXPECT_NE(w, nullptr) << "no " << name;
        return w;
    }

    void accept_warning() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (!box || box->windowTitle() != "I can't count that High! 8-}") {
            ADD_FAILURE() << "unexpected modal window \"" << modal->windowTitle().toStdString()
                          << "\"";
            modal->close();
            return;
        }
        EXPECT_EQ(box->text(), "Hold your Horses!\rThats one huge resistor!\r"
                               "Program will crash if you go bigger!!");
        ++warnings_;
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    }

    void chosen(const QString& picker, const QString& text) {
        const std::string t = text.toStdString();
        // A text that names no item changes nothing.
        auto update = [](auto& choice, auto found) {
            if (found)
                choice = found;
        };
        if (picker == "band1")
            update(digit1_, item_of(bands::digit_items(), t, [](auto s) { return s; }));
        else if (picker == "band2")
            update(digit2_, item_of(bands::digit_items(), t, [](auto s) { return s; }));
        else if (picker == "cboif5")
            update(digit3_, item_of(bands::digit_items(), t, [](auto s) { return s; }));
        else if (picker == "band3")
            update(multiplier_, item_of(bands::multiplier_items(), t, [](auto s) { return s; }));
        else if (picker == "cbotol")
            update(colours_tolerance_,
                   tolerance_item(bands::colour_named_tolerance_items(),
                                  item_of(bands::colour_named_tolerance_items(), t,
                                          [](const auto& i) { return i.text; })));
        else if (picker == "vtoc_toldbox")
            update(value_tolerance_,
                   tolerance_item(bands::percent_named_tolerance_items(),
                                  item_of(bands::percent_named_tolerance_items(), t,
                                          [](const auto& i) { return i.text; })));
        else if (picker == "stdv_series")
            update(series_item_, item_of(bands::series_items(), t, [](auto s) { return s; }));
        else if (picker == "stdv_tolerance")
            update(standard_tolerance_item_, item_of(bands::lettered_tolerance_items(), t,
                                                     [](const auto& i) { return i.text; }));
        else
            update(tc_item_, item_of(bands::temperature_coefficient_items(), t,
                                     [](const auto& i) { return i.text; }));
    }

    static std::optional<bands::ToleranceItem>
    tolerance_item(std::span<const bands::ToleranceItem> items, std::optional<int> index) {
        if (!index)
            return std::nullopt;
        return items[std::size_t(*index)];
    }

    template <class Items, class TextOf>
    static std::optional<int> item_of(const Items& items, const std::string& text, TextOf text_of) {
        for (std::size_t i = 0; i < items.size(); ++i)
            if (text_of(items[i]) == text)
                return int(i);
        return std::nullopt;
    }

    // One random user event on whatever the window shows.
    void random_event() {
        const std::uint64_t r = maker_.pick(100);
        if (r < 4)
            return switch_tab();
        if (r < 6)
            return about_box();
        if (tabs_->currentIndex() == 0)
            return colours_page_event();
        if (tabs_->currentIndex() == 1)
            return value_page_event();
        return standard_page_event();
    }

    void switch_tab() {
        const int here = tabs_->currentIndex();
        const int other =
            (here + 1 + int(maker_.pick(std::uint64_t(tabs_->count() - 1)))) % tabs_->count();
        if (maker_.pick(2) == 0)
            QTest::mouseClick(tabs_, Qt::LeftButton, {}, tabs_->tabRect(other).center());
        else if (other == here + 1 || other == here - 1)
            QTest::keyClick(tabs_, other > here ? Qt::Key_Right : Qt::Key_Left);
        else // round the ends
            QTest::keyClick(tabs_, Qt::Key_Tab, Qt::ControlModifier);
    }

    void about_box() {
        if (AboutBox* box = AboutBox::instance(); box && maker_.pick(3) != 0) {
            QTest::mouseClick(box->findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
            ++about_closed_;
        } else if (maker_.pick(2) == 0) {
            QTest::mouseClick(find<QWidget>("walk2"), Qt::LeftButton);
        } else {
            find<QAction>("mnuAbout")->trigger();
        }
    }

    // Chooses from a picker's list by keys or mouse, or types into its field.
    void picker_event(QComboBox* picker) {
        const std::uint64_t r = maker_.pick(100);
        if (r < 3) {
            // The mouse works the list of the active window: bring the window forward
            // first, as a user clicking into it does. The list takes a click only
            // after the mouse moved onto it, and a move to where the cursor already
            // is (the same item as the last pick) is no move: start from elsewhere.
            ASSERT_TRUE(test::show_and_activate(window_.get()));
            QTest::mouseMove(window_.get(), QPoint(1, 1));
            test::pick_item(picker, int(maker_.pick(std::uint64_t(picker->count()))));
        } else if (r < 75) {
            static const Qt::Key kKeys[] = {Qt::Key_Down,     Qt::Key_Down,  Qt::Key_Up,
                                            Qt::Key_Up,       Qt::Key_Home,  Qt::Key_End,
                                            Qt::Key_PageDown, Qt::Key_PageUp};
            QTest::keyClick(picker, kKeys[maker_.pick(std::size(kKeys))]);
        } else if (r < 95) {
            picker->lineEdit()->selectAll();
            test::type_text(picker->lineEdit(), maker_.text(1 + maker_.pick(12)));
        } else {
            QTest::keyClick(picker->lineEdit(), Qt::Key_Return);
        }
    }

    void colours_page_event() {
        const std::uint64_t r = maker_.pick(100);
        if (r < 12) {
            QTest::mouseClick(find<QCheckBox>("chk5band"), Qt::LeftButton);
            return;
        }
        if (r < 20) {
            QLineEdit* box = find<QLineEdit>(r < 16 ? "txtVal" : "txttemp");
            test::type_text(box, maker_.text(1 + maker_.pick(10)));
            return;
        }
        std::vector<QComboBox*> shown;
        for (QComboBox* p : pickers_)
            if (p->isVisibleTo(colours_page_) && colours_page_->isAncestorOf(p))
                shown.push_back(p);
        picker_event(shown[maker_.pick(shown.size())]);
    }

    void value_page_event() {
        const std::uint64_t r = maker_.pick(100);
        if (r < 10)
            return picker_event(find<QComboBox>("vtoc_toldbox"));
        if (r < 12) {
            QTest::mouseClick(find<QWidget>("Label45"), Qt::LeftButton);
            return;
        }
        if (r < 50) {
            test::type_text(entry_, maker_.text(1 + maker_.pick(maker_.pick(4) == 0 ? 14 : 4)));
            return;
        }
        if (r < 62) { // paste
            QApplication::clipboard()->setText(maker_.text(maker_.length()));
            if (maker_.pick(3) == 0)
                entry_->selectAll();
            QTest::keyClick(entry_, Qt::Key_V, Qt::ControlModifier);
            return;
        }
        struct Key {
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
        };
        static const Key kKeys[] = {
            {Qt::Key_Backspace, {}},
            {Qt::Key_Backspace, {}},
            {Qt::Key_Backspace, {}},
            {Qt::Key_Delete, {}},
            {Qt::Key_Left, {}},
            {Qt::Key_Right, {}},
            {Qt::Key_Home, {}},
            {Qt::Key_End, {}},
            {Qt::Key_Left, Qt::ShiftModifier},
            {Qt::Key_A, Qt::ControlModifier},
            {Qt::Key_Z, Qt::ControlModifier},
            {Qt::Key_Y, Qt::ControlModifier},
            {Qt::Key_X, Qt::ControlModifier},
            {Qt::Key_C, Qt::ControlModifier},
            {Qt::Key_Return, {}},
        };
        const Key& k = kKeys[maker_.pick(std::size(kKeys))];
        QTest::keyClick(entry_, k.key, k.modifiers);
    }

    // Edits of a text field of the Standard Values page: typing, pasting and keys.
    void field_event(QLineEdit* field) {
        const std::uint64_t r = maker_.pick(100);
        if (r < 50) {
            test::type_text(field, maker_.text(1 + maker_.pick(maker_.pick(4) == 0 ? 14 : 4)));
            return;
        }
        if (r < 60) {
            QApplication::clipboard()->setText(maker_.text(maker_.length()));
            if (maker_.pick(3) == 0)
                field->selectAll();
            QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
            return;
        }
        static const Qt::Key kKeys[] = {Qt::Key_Backspace, Qt::Key_Backspace, Qt::Key_Delete,
                                        Qt::Key_Left,      Qt::Key_Home,      Qt::Key_End,
                                        Qt::Key_Return};
        if (r < 65) {
            QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
            return;
        }
        QTest::keyClick(field, kKeys[maker_.pick(std::size(kKeys))]);
    }

    void standard_page_event() {
        const std::uint64_t r = maker_.pick(100);
        if (r < 30) {
            static const char* const kPickers[] = {"stdv_series", "stdv_tolerance", "stdv_tc"};
            return picker_event(find<QComboBox>(kPickers[maker_.pick(std::size(kPickers))]));
        }
        if (r < 80)
            return field_event(standard_entry_);
        return field_event(marking_);
    }

    void run_events(std::uint64_t count) {
        for (std::uint64_t i = 0; i < count && !HasFatalFailure(); ++i) {
            random_event();
            QCoreApplication::processEvents();
        }
    }

    // Lets both refreshes run on what the events left, with no warning open:
    // the refresh timers stop once nothing is pending.
    void settle() {
        for (int i = 0; i < 3; ++i) {
            ASSERT_TRUE(QTest::qWaitFor([&] {
                return !tmrVal_->isActive() && !Vtoc_tmr_->isActive() && !stdv_tmr_->isActive() &&
                       !QApplication::activeModalWidget();
            }));
            QCoreApplication::processEvents();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }

    // Brings the window to one fixed state by user actions, so that a stretch of
    // events played from it twice takes the same course both times: the About box
    // closed, the entry reading "0" and taken to Standard Values, no marking typed
    // there, 4-band mode, the first page shown. Also drops
    // what merely happens to be held: the clipboard's text and Qt's pixmap cache,
    // which keeps up to 10 MB of the icons of About boxes long closed.
    void normalise() {
        if (AboutBox* box = AboutBox::instance())
            QTest::mouseClick(box->findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
        QApplication::clipboard()->clear();
        QPixmapCache::clear();
        show_page(1);
        entry_->selectAll();
        test::type_text(entry_, "0");
        show_page(2);
        // Cleared as a program clears it, which also drops the field's undo
        // history: typed a character at a time, it grows with every event.
        marking_->setText(QString());
        // The Standard Values lists back at their first items, by the keys.
        for (const char* name : {"stdv_series", "stdv_tolerance", "stdv_tc"}) {
            auto* picker = find<QComboBox>(name);
            test::pick_item_with_keys(picker, picker->itemText(0));
        }
        show_page(0);
        if (auto* five = find<QCheckBox>("chk5band"); five->isChecked())
            QTest::mouseClick(five, Qt::LeftButton);
        settle();
    }

    void show_page(int index) {
        QTest::mouseClick(tabs_, Qt::LeftButton, {}, tabs_->tabRect(index).center());
        ASSERT_EQ(tabs_->currentIndex(), index);
        settle();
    }

    // The fill of a drawn band, from a grab of its page.
    // A band's geometry lies in its page's pixels.
    static QRgb band_pixel(const QImage& page, const test::Drawn& band) {
        return page.pixel(band->geometry().center()) & 0xFFFFFF;
    }

    void check_colours_page() {
        show_page(0);
        bands::ColourPicks picks;
        const bool five_band = find<QCheckBox>("chk5band")->isChecked();
        picks.digit_count = five_band ? 3 : 2;
        picks.digits = {digit1_.value_or(0), digit2_.value_or(0), digit3_.value_or(0)};
        if (multiplier_)
            picks.multiplier = bands::multiplier_of(*multiplier_);
        const bands::ColourValue value = bands::colours_to_value(picks);
        EXPECT_EQ(find<QLineEdit>("txtVal")->text().toStdString(), value.full_text);
        EXPECT_EQ(find<QLineEdit>("txttemp")->text(), prefixed_value_text(value.abbreviated));

        const QImage page = test::grab_image(colours_page_);
        const QRgb unpicked = rgb(bands::kEndCapColour);
        auto band = [&](const char* name) {
            return band_pixel(page, test::drawn(colours_page_, name));
        };
        auto colour = [&](std::optional<int> index, QRgb otherwise) {
            return index ? rgb(bands::palette_colour(*index)) : otherwise;
        };
        EXPECT_EQ(band("bnd1fill"), colour(digit1_, unpicked));
        EXPECT_EQ(band("bnd2fill"), colour(digit2_, unpicked));
        EXPECT_EQ(band("bnd3fill"), colour(multiplier_, unpicked));
        EXPECT_EQ(test::drawn(colours_page_, "s5")->isVisible(), five_band);
        if (five_band) {
            EXPECT_EQ(band("s5"), colour(digit3_, 0));
        }
        EXPECT_EQ(band("bndtolfill"),
                  colours_tolerance_ ? rgb(colours_tolerance_->band) : rgb(bands::kBodyColour));
        if (colours_tolerance_) {
            EXPECT_EQ(find<QLabel>("lbltol")->text().toStdString(), colours_tolerance_->shown);
        }
    }

    void check_value_page() {
        show_page(1);
        const std::string text = entry_->text().toUtf8().toStdString();
        const bands::BandCode code = bands::value_to_colours(text, value_code_.multipliers);
        ASSERT_FALSE(code.too_long) << "the warning left a too-long entry behind";
        EXPECT_EQ(find<QLabel>("vtoc_abbrev")->text(),
                  value_in_ohms_text(bands::abbreviated_single(code.value)));

        const QImage page = test::grab_image(value_page_);
        const QRgb unpainted = rgb(bands::kEndCapColour);
        auto band = [&](const char* name) {
            return band_pixel(page, test::drawn(value_page_, name));
        };
        auto colour = [&](std::optional<int> index) {
            return index ? rgb(bands::palette_colour(*index)) : unpainted;
        };
        SCOPED_TRACE("entry \"" + text.substr(0, 60) + "\"");
        EXPECT_EQ(band("vtoc_4b1"), colour(code.digits[0][0]));
        EXPECT_EQ(band("vtoc_4b2"), colour(code.digits[0][1]));
        EXPECT_EQ(band("vtoc_4b3"), colour(code.multipliers[0]));
        EXPECT_EQ(band("vtoc_5b1"), colour(code.digits[1][0]));
        EXPECT_EQ(band("vtoc_5b2"), colour(code.digits[1][1]));
        EXPECT_EQ(band("vtoc_5b3"), colour(code.digits[1][2]));
        EXPECT_EQ(band("vtoc_5b4"), colour(code.multipliers[1]));
        const QRgb tolerance =
            value_tolerance_ ? rgb(value_tolerance_->band) : rgb(bands::kBodyColour);
        EXPECT_EQ(band("vtoc_4b4"), tolerance);
        EXPECT_EQ(band("vtoc_5b5"), tolerance);
        for (int i = 0; i < 3; ++i) {
            QLabel* digit = find<QLabel>(("ssss" + std::to_string(i + 1)).c_str());
            if (digit->isVisible()) {
                EXPECT_EQ(
                    digit->text().toStdString(),
                    bands::general_text(code.digits[1][std::size_t(i)], bands::Precision::Single));
            }
        }
    }

    // Standard Values, reached from Colors to Value: the entry holds the picked
    // bands' value, and the page shows what bands::answer says of them with the
    // items chosen in its lists and the marking typed.
    void check_standard_page() {
        show_page(0);
        show_page(2);
        std::optional<bands::ColourCode> picked;
        std::string entry = "0";
        if (multiplier_) {
            picked.emplace();
            const bool five_band = find<QCheckBox>("chk5band")->isChecked();
            picked->digits = {digit1_.value_or(0), digit2_.value_or(0)};
            if (five_band)
                picked->digits.push_back(digit3_.value_or(0));
            picked->multiplier = *multiplier_;
            if (colours_tolerance_)
                picked->tolerance = colours_tolerance_->colour;
            entry = bands::code_value_text(*picked);
        }
        EXPECT_EQ(standard_entry_->text().toStdString(), entry);
        bands::StandardValuesQuery q;
        q.value_text = entry;
        q.series = series_item_.value_or(bands::kDefaultSeriesItem);
        q.tolerance_item = standard_tolerance_item_.value_or(bands::kDefaultToleranceItem);
        q.tc_item = tc_item_.value_or(bands::kDefaultTcItem);
        const std::string marking = marking_->text().toUtf8().toStdString();
        q.smd_marking = marking;
        q.picked = picked;
        const bands::StandardValuesAnswer a = bands::answer(q);
        SCOPED_TRACE("marking \"" + marking.substr(0, 60) + "\"");
        const auto shown = [&](const char* name) {
            return find<QLabel>(name)->text().toUtf8().toStdString();
        };
        const ShownAnswer words = shown_answer(a);
        EXPECT_EQ(shown("stdv_membership"), words.membership.toStdString());
        EXPECT_EQ(shown("stdv_range"), words.range.toStdString());
        EXPECT_EQ(shown("stdv_markings"), words.markings.toStdString());
        EXPECT_EQ(shown("stdv_smdvalue"), words.smd_value.toStdString());
        EXPECT_EQ(shown("stdv_backwards"), words.backwards.toStdString());
        const QString above =
            a.nearest_above ? qstr(bands::nearest_text(*a.nearest_above)) : QStringLiteral("none");
        EXPECT_NE(shown("stdv_nearest").find(above.toStdString()), std::string::npos);

        const QImage page = test::grab_image(standard_page_);
        auto band = [&](const char* name) {
            return band_pixel(page, test::drawn(standard_page_, name));
        };
        ASSERT_TRUE(a.six_band);
        const char* const digits[] = {"stdv_6b1", "stdv_6b2", "stdv_6b3"};
        for (std::size_t i = 0; i < 3; ++i)
            EXPECT_EQ(band(digits[i]), rgb(bands::palette_colour(a.six_band->digits[i])));
        EXPECT_EQ(band("stdv_6b4"), rgb(bands::palette_colour(a.six_band->multiplier)));
        const int tolerance = *a.six_band->tolerance;
        EXPECT_EQ(band("stdv_6b5"), tolerance == bands::kNoBand
                                        ? rgb(bands::kBodyColour)
                                        : rgb(bands::palette_colour(tolerance)));
        EXPECT_EQ(band("stdv_6b6"),
                  rgb(bands::palette_colour(*a.six_band->temperature_coefficient)));
    }

    std::uint64_t seed_ = 0;
    std::uint64_t events_ = 0;
    std::mt19937_64 random_;
    TextMaker maker_{random_};
    ExpectModal modal_is_ours_;
    QTimer closer_;

    std::unique_ptr<MainWindow> window_;
    QTabBar* tabs_ = nullptr;
    QWidget* colours_page_ = nullptr;
    QWidget* value_page_ = nullptr;
    QLineEdit* entry_ = nullptr;
    QWidget* standard_page_ = nullptr;
    QLineEdit* standard_entry_ = nullptr;
    QLineEdit* marking_ = nullptr;
    QTimer* tmrVal_ = nullptr;
    QTimer* Vtoc_tmr_ = nullptr;
    QTimer* stdv_tmr_ = nullptr;
    std::vector<QComboBox*> pickers_;

    // The user's choices, and what the derivation made of the entries read.
    std::optional<int> digit1_, digit2_, digit3_, multiplier_;
    std::optional<bands::ToleranceItem> colours_tolerance_, value_tolerance_;
    std::optional<int> series_item_, standard_tolerance_item_, tc_item_;
    bands::BandCode value_code_;
    std::uint64_t value_ticks_ = 0;
    int warnings_ = 0;
    int about_closed_ = 0;
};

TEST_F(RandomInput, WindowShowsWhatTheCoreComputesAndHoldsNoMoreMemory) {
    // Half the events are a random stretch that also fills the caches a first sight
    // of each character and text fills (fonts, glyphs, layouts). The rest are one
    // random stretch played three times. Its first two playings may still fill
    // caches once (for some stretches the second adds a few hundred kilobytes that
    // later playings give back, as Qt's caches settle); the third meets the same
    // texts as the second, so anything it adds to the heap grows with the number of
    // events.
    const std::uint64_t first = events_ / 2;
    const std::uint64_t stretch = (events_ - first) / 2;
    const std::uint64_t stretch_seed = std::mt19937_64(seed_ ^ 0x5DEECE66DULL)();
    run_events(first);
    normalise();
    for (int playing = 0; playing < 2; ++playing) {
        random_.seed(stretch_seed);
        run_events(stretch);
        normalise();
    }
    const std::size_t heap1 = heap_in_use();
    random_.seed(stretch_seed);
    run_events(stretch);
    normalise();
    const std::size_t heap2 = heap_in_use();
    std::printf("heap in use after %llu and %llu events: %zu and %zu bytes; resident %zu bytes; "
                "%d warnings accepted, %llu refreshes\n",
                static_cast<unsigned long long>(first + 2 * stretch),
                static_cast<unsigned long long>(first + 3 * stretch), heap1, heap2,
                resident_bytes(), warnings_, static_cast<unsigned long long>(value_ticks_));

    // A leak of a hundred bytes an event would add about half a megabyte.
    constexpr std::size_t kTolerance = 128 * 1024;
    EXPECT_LE(heap2, heap1 + kTolerance) << "the heap grew with the number of events";
    EXPECT_GT(warnings_, 0) << "no entry ever reached the warning";

    check_value_page();
    check_colours_page();
    check_standard_page();
}

} // namespace
} // namespace chromohm
