// Helpers for GUI tests that drive real widgets, headless.
//
// Link gui_test_support: it brings main(), which makes the offscreen platform
// the default, creates the QApplication only after InitGoogleTest (and not at
// all when only listing tests), and installs a watchdog that fails a test, and
// closes the box, when a modal window appears that the test did not expect.
#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QString>
#include <QTest>
#include <functional>

class QComboBox;
class QWidget;

// QTRY_COMPARE and QTRY_VERIFY report to QtTest, not to GoogleTest: use these.
// They spin the event loop until the condition holds (up to 5 s), then check it.
#define EXPECT_EVENTUALLY(condition)                                                               \
    do {                                                                                           \
        static_cast<void>(QTest::qWaitFor([&] { return bool(condition); }, 5000));                 \
        EXPECT_TRUE(condition);                                                                    \
    } while (false)
#define EXPECT_EVENTUALLY_EQ(actual, expected)                                                     \
    do {                                                                                           \
        static_cast<void>(QTest::qWaitFor([&] { return (actual) == (expected); }, 5000));          \
        EXPECT_EQ(actual, expected);                                                               \
    } while (false)

namespace chromohm::test {

// While one lives, modal windows are the test's own business: the watchdog
// leaves them alone.
class ExpectModal {
public:
    ExpectModal();
    ~ExpectModal();
    ExpectModal(const ExpectModal&) = delete;
    ExpectModal& operator=(const ExpectModal&) = delete;
};

// Calls handler once with the first modal window that appears (polling from the
// event loop), for instance to read and close it; gives up after timeout_ms.
// Use together with ExpectModal.
void when_modal_appears(std::function<void(QWidget*)> handler, int timeout_ms = 5000);

// Shows a top-level window and waits until it is exposed and active.
bool show_and_activate(QWidget* window);

// The widget as drawn, children included, at one image pixel per widget pixel.
QImage grab_image(QWidget* widget);
// The colour at p (widget pixels) of a fresh grab of widget.
QColor grabbed_pixel(QWidget* widget, QPoint p);

// Chooses an item of a drop-down list as a user does: click the arrow, wait for
// the list, move the mouse onto the item, click it. Fails the test if the list
// does not open or close.
void pick_item(QComboBox* picker, int index);
void pick_item(QComboBox* picker, const QString& text);

} // namespace chromohm::test
