// Helpers for GUI tests that drive real widgets, headless.
//
// Link gui_test_support: it brings main(), which makes the offscreen platform
// the default, creates the QApplication only after InitGoogleTest (and not at
// all when only listing tests), and installs a watchdog that fails a test, and
// closes the box, when a modal window appears that the test did not expect.
#pragma once

#include "testing/expect_eventually.h"

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QString>
#include <QTest>
#include <functional>
#include <iosfwd>
#include <span>

class QComboBox;
class QWidget;

// Readable failures: colours as RGB, texts as UTF-8 (the first 80 characters).
void PrintTo(const QColor& colour, std::ostream* out);
void PrintTo(const QString& text, std::ostream* out);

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
// event loop), for instance to read and close it. Fails the test when none has
// appeared after timeout_ms or by the end of the test. Use together with
// ExpectModal.
void when_modal_appears(std::function<void(QWidget*)> handler, int timeout_ms = 5000);

// Runs the event loop until every event posted so far (deferred calls such as
// QTimer::singleShot(0, ...) included) has been handled: for checking that
// something did not happen.
void wait_for_posted_events();

// Shows a top-level window and waits until it is exposed and active.
bool show_and_activate(QWidget* window);

// The widget as drawn, children included, at one image pixel per widget pixel.
QImage grab_image(QWidget* widget);
// The colour at p (widget pixels) of a fresh grab of widget.
QColor grabbed_pixel(QWidget* widget, QPoint p);

// The colour a user should see at a point of a grabbed image, and what lies there.
struct PixelCase {
    QPoint at;
    QColor colour;
    const char* what;
};
// Checks every case against the image.
void expect_pixels(const QImage& image, std::span<const PixelCase> cases);

// Chooses an item of a drop-down list as a user does: click the arrow, wait for
// the list, move the mouse onto the item, click it. Fails the test if the list
// does not open or close.
void pick_item(QComboBox* picker, int index);
void pick_item(QComboBox* picker, const QString& text);
// The same from the keyboard: focus the picker, Alt+Down opens the list, the
// arrow keys move from the row it opens on to the item, Enter chooses it.
void pick_item_with_keys(QComboBox* picker, const QString& text);

// Types text one character at a time, each a key press and release carrying it, as
// a keyboard or input method delivers it (QTest::keyClicks takes ASCII only).
void type_text(QWidget* widget, const QString& text);

} // namespace chromohm::test
