/*
 * Drives widgets with synthetic mouse and key events, reads back what they draw, and polices modal
 * windows during GoogleTest runs. Two file-wide variables tie the modal part together: a count of
 * live ExpectModal scopes, which silences the watchdog, and a per-test parent object, which owns
 * the polls of when_modal_appears. The watchdog creates and deletes that parent around each test,
 * so it has to be installed before the tests run. Both work from timers, and so act only while an
 * event loop is running.
 */
#include "testing/gui_test.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDialog>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <gtest/gtest.h>
#include <ostream>

// Stays in the global namespace beside QColor, because GoogleTest finds PrintTo through
// argument-dependent lookup.
void PrintTo(const QColor& colour, std::ostream* out) {
    *out << "rgb(" << colour.red() << ", " << colour.green() << ", " << colour.blue() << ")";
}

void PrintTo(const QString& text, std::ostream* out) {
    constexpr qsizetype kShown = 80; // a pasted text may run to thousands
    *out << '"' << text.left(kShown).toStdString() << (text.size() > kShown ? "...\"" : "\"");
}

namespace chromohm::test {

namespace {

// A count, not a flag, so that scopes can nest: with two alive it is 2, and the watchdog stays
// quiet until both are gone.
int expected_modal_scopes = 0;

// Parent of the polls of when_modal_appears: they end with the test that made
// them, so a handler that holds the test's locals never runs after it.
QObject* test_scope = nullptr;

// reject() ends a dialog's exec() with the Rejected result, so the code blocked in it can go on.
void close_window(QWidget* w) {
    if (auto* dialog = qobject_cast<QDialog*>(w))
        dialog->reject();
    else
        w->close();
}

// Fails the running test when a modal window shows up unannounced, and closes
// it so the test can go on.
class ModalWatchdog : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo&) override {
        test_scope = new QObject;
        timer_ = new QTimer;
        timer_->setInterval(50);
        // A modal's exec() runs its own event loop, so this tick still arrives while the test's
        // code is blocked in it.
        QObject::connect(timer_, &QTimer::timeout, [] {
            if (expected_modal_scopes > 0)
                return;
            if (QWidget* modal = QApplication::activeModalWidget()) {
                ADD_FAILURE() << "unexpected modal window \"" << modal->windowTitle().toStdString()
                              << "\": " << modal->metaObject()->className();
                close_window(modal);
            }
        });
        timer_->start();
    }
    void OnTestEnd(const ::testing::TestInfo&) override {
        // A finished poll may still be a child here, waiting for deleteLater(), so only an active
        // one counts as a wait left open.
        for (QTimer* poll : test_scope->findChildren<QTimer*>())
            if (poll->isActive())
                ADD_FAILURE() << "the modal window a test waited for never appeared";
        delete test_scope;
        test_scope = nullptr;
        delete timer_;
        timer_ = nullptr;
        // Windows a test left open (an About box, say) must not leak into the next.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible())
                close_window(w);
        QCoreApplication::processEvents();
    }

private:
    QTimer* timer_ = nullptr;
};

} // namespace

// The listener list takes ownership of the watchdog, so nothing here deletes it.
void install_modal_watchdog() {
    ::testing::UnitTest::GetInstance()->listeners().Append(new ModalWatchdog);
}

ExpectModal::ExpectModal() {
    ++expected_modal_scopes;
}
ExpectModal::~ExpectModal() {
    --expected_modal_scopes;
}

void when_modal_appears(std::function<void(QWidget*)> handler, int timeout_ms) {
    auto* poll = new QTimer(test_scope);
    poll->setInterval(20);
    // The time runs from this call, not from the first tick or from when the event loop starts.
    const QDeadlineTimer deadline(timeout_ms);
    QObject::connect(
        poll, &QTimer::timeout, [poll, handler = std::move(handler), deadline, timeout_ms] {
            // The window is looked for before the deadline is checked, so one found on a late tick
            // still goes to the handler.
            if (QWidget* modal = QApplication::activeModalWidget()) {
                // Stopped before the handler runs: a handler that spins the event loop would
                // otherwise be called again by the next tick. The timer is emitting its signal at
                // this point, hence deleteLater() and not delete.
                poll->stop();
                poll->deleteLater();
                handler(modal);
            } else if (deadline.hasExpired()) {
                poll->stop();
                poll->deleteLater();
                ADD_FAILURE() << "no modal window appeared within " << timeout_ms << " ms";
            }
        });
    poll->start();
}

void wait_for_posted_events() {
    // Posted events are handled in the order they were posted.
    bool reached = false;
    QTimer::singleShot(0, [&reached] { reached = true; });
    EXPECT_EVENTUALLY(reached);
}

// Returns false when either wait times out, so callers should check the result before sending
// input that depends on focus.
bool show_and_activate(QWidget* window) {
    window->show();
    if (!QTest::qWaitForWindowExposed(window))
        return false;
    window->activateWindow();
    QApplication::setActiveWindow(window);
    return QTest::qWaitForWindowActive(window);
}

QImage grab_image(QWidget* widget) {
    QImage image = widget->grab().toImage();
    // A grab has device pixels: at a ratio of 2, a 100 x 40 widget gives a 200 x 80 image, scaled
    // here to 100 x 40 so that widget coordinates index it directly.
    if (image.devicePixelRatio() != 1.0)
        image = image.scaled(widget->size());
    return image;
}

QColor grabbed_pixel(QWidget* widget, QPoint p) {
    return grab_image(widget).pixelColor(p);
}

// EXPECT and not ASSERT, so one wrong pixel does not hide the cases after it.
void expect_pixels(const QImage& image, std::span<const PixelCase> cases) {
    for (const PixelCase& c : cases)
        EXPECT_EQ(image.pixelColor(c.at), c.colour)
            << c.what << " at (" << c.at.x() << ", " << c.at.y() << ")";
}

// The ASSERT macros leave only this function; the calling test carries on after a failure here.
void pick_item(QComboBox* picker, int index) {
    ASSERT_TRUE(index >= 0 && index < picker->count()) << "no item " << index;
    QStyleOptionComboBox opt;
    // On an editable picker a click in the text field does not open the list, so the style is
    // asked where the arrow lies.
    opt.initFrom(picker);
    opt.editable = picker->isEditable();
    opt.subControls = QStyle::SC_All;
    const QRect arrow = picker->style()->subControlRect(QStyle::CC_ComboBox, &opt,
                                                        QStyle::SC_ComboBoxArrow, picker);
    QTest::mouseClick(picker, Qt::LeftButton, {}, arrow.center());
    QAbstractItemView* view = picker->view();
    ASSERT_TRUE(QTest::qWaitFor([&] { return view->isVisible(); }))
        << "the list of " << picker->objectName().toStdString() << " did not open";

    const QModelIndex item = picker->model()->index(index, picker->modelColumn());
    // Scrolling comes first because visualRect() gives viewport coordinates, and the click must
    // land inside the viewport.
    view->scrollTo(item);
    const QPoint centre = view->visualRect(item).center();
    // A release that comes right after the list opened is ignored unless the
    // mouse has moved: move onto the item first, from a point off it, since a
    // move to where the pointer already is sends nothing.
    const QRect area = view->viewport()->rect();
    // In a viewport 60 pixels high, an item centred at y = 50 is approached from the top left, one
    // at y = 10 from the bottom left.
    QTest::mouseMove(view->viewport(),
                     centre.y() > area.center().y() ? area.topLeft() : area.bottomLeft());
    QTest::mouseMove(view->viewport(), centre);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, centre);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !view->isVisible(); }))
        << "the list of " << picker->objectName().toStdString() << " did not close";
}

void pick_item(QComboBox* picker, const QString& text) {
    // Gives -1 when nothing matches, and the first of several items with equal text.
    const int index = picker->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    ASSERT_GE(index, 0) << picker->objectName().toStdString() << " has no item \""
                        << text.toStdString() << "\"";
    pick_item(picker, index);
}

void pick_item_with_keys(QComboBox* picker, const QString& text) {
    const int index = picker->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    ASSERT_GE(index, 0) << picker->objectName().toStdString() << " has no item \""
                        << text.toStdString() << "\"";
    picker->setFocus();
    QTest::keyClick(picker, Qt::Key_Down, Qt::AltModifier);
    QAbstractItemView* view = picker->view();
    ASSERT_TRUE(QTest::qWaitFor([&] { return view->isVisible(); }))
        << "the list of " << picker->objectName().toStdString() << " did not open";
    // The list opens on the picked item, or on the first when none is picked.
    const int from = std::max(view->currentIndex().row(), 0);
    // At most one of the two loops runs: from row 2 to item 0, this one is skipped and the next
    // sends Up twice.
    for (int row = from; row < index; ++row)
        QTest::keyClick(view, Qt::Key_Down);
    for (int row = from; row > index; --row)
        QTest::keyClick(view, Qt::Key_Up);
    // Arrow keys pass over disabled rows, so the row is checked before Return could choose a wrong
    // item.
    ASSERT_EQ(view->currentIndex().row(), index);
    QTest::keyClick(view, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !view->isVisible(); }))
        << "the list of " << picker->objectName().toStdString() << " did not close";
}

void type_text(QWidget* widget, const QString& text) {
    // Goes by code point, so a character that takes two UTF-16 units is sent as one key event, not
    // as two halves.
    for (const char32_t c : text.toUcs4()) {
        const QString character = QString::fromUcs4(&c, 1);
        // Qt's key codes for letters are the upper-case ones: "a" goes out as key 0x41 with the
        // text "a". Beyond 0xFFFF the text alone identifies the character.
        int key = c < 0x10000 ? int(QChar(c).toUpper().unicode()) : int(Qt::Key_unknown);
        if (c == '\t')
            key = Qt::Key_Tab;
        else if (c < 0x20 || (c >= 0x7F && c < 0xA0))
            key = Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key(key), character, Qt::NoModifier);
    }
}

} // namespace chromohm::test
