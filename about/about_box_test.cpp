/*
 * Drives the real About box and checks its texts, geometry, fonts, painted separators, window
 * flags, focus order and lifetime. The tests open the box through AboutMe and read its widgets by
 * object name; the fixture's teardown removes a box that is still there, so the one shared box
 * does not carry over into the next test. Expected positions come from the box's own table of
 * controls, while texts, sizes and pixel colours are written out here and have to change together
 * with the box.
 */
#include "about/about_box.h"
#include "about/test_support.h"

#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

using chromohm::AboutBox;
using chromohm::AboutMe;

class AboutBoxTest : public testing::Test {
protected:
    // A test may end with the box open, closed or already gone. A closed box that still waits for
    // its deferred deletion is found here too and deleted at once, so the next AboutMe builds a
    // new one instead of raising the old.
    void TearDown() override {
        if (AboutBox* box = AboutBox::instance()) {
            delete box;
        }
        QApplication::processEvents();
    }

    // Opens the box as the Help menu does and waits until it is shown.
    static AboutBox* open() {
        AboutMe();
        AboutBox* box = AboutBox::instance();
        EXPECT_NE(box, nullptr);
        // EXPECT_NE records a failure but does not return, so null has to be kept away from the
        // wait.
        if (box) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(box));
        }
        return box;
    }

    // Finds a descendant by type and object name. A miss is recorded with the name, but the test
    // goes on and the caller gets null.
    template <class T> static T* child(QWidget* box, const char* name) {
        T* widget = box->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    static int about_boxes_open() {
        int count = 0;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            // A window of another class casts to null and adds 0; a visible About box adds 1.
            // Going through all top-level windows would also find a second box, which instance()
            // could not know of.
            count += qobject_cast<AboutBox*>(window) && window->isVisible();
        }
        return count;
    }
};

TEST_F(AboutBoxTest, ShowsTitleVersionAndAddresses) {
    AboutBox* box = open();
    EXPECT_EQ(box->windowTitle(), "About Chromohm");
    EXPECT_EQ(child<QLabel>(box, "lblTitle")->text(), "Chromohm");
    EXPECT_EQ(child<QLabel>(box, "lblVersion")->text(), "Version 1.4.7");
    EXPECT_EQ(child<QLabel>(box, "Label2")->text(), "Head On Over To ");
    EXPECT_EQ(child<QLabel>(box, "Label5")->text(), "Email Me At:");
    EXPECT_EQ(child<QPushButton>(box, "cmdOK")->text(), "OK");
    EXPECT_EQ(child<QPushButton>(box, "cmdSysInfo")->text(), "&System Info...");

    // The addresses are build settings, so only their shape is checked, not their full text.
    const QString web = child<QLabel>(box, "Label1")->text();
    EXPECT_TRUE(web.startsWith("https://")) << web.toStdString();
    EXPECT_TRUE(web.endsWith("/Resistor/")) << web.toStdString();
    EXPECT_TRUE(child<QLabel>(box, "Label6")->text().contains('@'));
}

TEST_F(AboutBoxTest, EveryControlStandsAtItsPlace) {
    AboutBox* box = open();
    EXPECT_EQ(box->size(), QSize(382, 237));
    // Equal limits are what setFixedSize leaves behind: the user cannot resize the box.
    EXPECT_EQ(box->minimumSize(), box->maximumSize());
    for (const chromohm::ControlRow& control : AboutBox::controls()) {
        const std::string name(control.name);
        QWidget* widget = child<QWidget>(box, name.c_str());
        // Fatal, unlike the check inside child(), because the lines below use the pointer.
        ASSERT_NE(widget, nullptr);
        // Position and height hold for links as well, since load() changes only a link's width.
        EXPECT_EQ(widget->pos(), control.rect.topLeft()) << name;
        EXPECT_EQ(widget->height(), control.rect.height()) << name;
        // Only a link too long for its place grows, to the right.
        if (control.kind == chromohm::Kind::Link) {
            EXPECT_GE(widget->width(), control.rect.width()) << name;
        } else {
            EXPECT_EQ(widget->width(), control.rect.width()) << name;
        }
    }
}

TEST_F(AboutBoxTest, NoTextIsCutOff) {
    AboutBox* box = open();
    for (QLabel* label : box->findChildren<QLabel*>()) {
        if (label->text().isEmpty()) {
            continue;
        }
        // Lays the text out as the label does, with its alignment, width and wrapping, but in a
        // space 1000 px high, so that the result is the height the text wants. Label4, 185 by 33
        // px, fails as soon as its wrapped text needs more than 33 px.
        const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
        const QRect needed = label->fontMetrics().boundingRect(QRect(0, 0, label->width(), 1000),
                                                               flags, label->text());
        EXPECT_LE(needed.width(), label->width()) << label->objectName().toStdString();
        EXPECT_LE(needed.height(), label->height()) << label->objectName().toStdString();
    }
    for (QPushButton* button : box->findChildren<QPushButton*>()) {
        QString caption = button->text();
        // The & marks the shortcut letter and takes no room of its own. With the margin of 8 px,
        // the caption of cmdSysInfo, 83 px wide, may take 74 px at most.
        caption.remove('&');
        EXPECT_LT(button->fontMetrics().horizontalAdvance(caption) + 8, button->width())
            << button->objectName().toStdString();
    }
}

TEST_F(AboutBoxTest, FontsColoursAndPointers) {
    AboutBox* box = open();
    const QStringList sans{"Liberation Sans", "DejaVu Sans"};
    for (const char* name : {"lblVersion", "Label3", "Label1", "cmdOK"}) {
        // QFontInfo tells which font was really matched; the QFont itself would only repeat what
        // was asked for.
        const QFontInfo font(child<QWidget>(box, name)->font());
        EXPECT_TRUE(sans.contains(font.family())) << name << ": " << font.family().toStdString();
        EXPECT_EQ(font.pixelSize(), 11) << name;
    }
    const QFont title = child<QLabel>(box, "lblTitle")->font();
    EXPECT_EQ(QFontInfo(title).pixelSize(), 18);
    EXPECT_TRUE(title.bold());

    for (const char* name : {"Label1", "Label6"}) {
        QLabel* link = child<QLabel>(box, name);
        EXPECT_TRUE(link->font().bold() && link->font().underline()) << name;
        EXPECT_EQ(link->palette().color(QPalette::WindowText), QColor(0, 0, 255)) << name;
        EXPECT_EQ(link->cursor().shape(), Qt::PointingHandCursor) << name;
    }
    const QPixmap icon = child<QLabel>(box, "picIcon")->pixmap();
    // The icon is requested at 32 px, although its label's place is 36 px square.
    EXPECT_EQ(icon.size(), QSize(32, 32));
    EXPECT_FALSE(box->windowIcon().isNull());
}

TEST_F(AboutBoxTest, SeparatorsAreDrawn) {
    AboutBox* box = open();
    // Image pixels match box coordinates only at a device pixel ratio of 1. At x = 200 no control
    // covers the rows read below: lblVersion ends at row 46, Label7 at row 160, and Label4 starts
    // at row 176.
    const QImage image = box->grab().toImage();
    const QColor face = box->palette().color(QPalette::Button);
    EXPECT_EQ(image.pixelColor(200, 48), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(200, 47), face);
    // The etched line: grey over white.
    EXPECT_EQ(image.pixelColor(200, 168), QColor(128, 128, 128));
    EXPECT_EQ(image.pixelColor(200, 169), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(200, 170), face);
    // The line begins at x = 7, so pixel 7 is its first and pixel 6 still shows the face colour.
    EXPECT_EQ(image.pixelColor(7, 168), QColor(128, 128, 128));
    EXPECT_EQ(image.pixelColor(6, 168), face);
}

TEST_F(AboutBoxTest, OpensCentredWithoutOwnerFixedAndNotModal) {
    AboutBox* box = open();
    EXPECT_EQ(box->parentWidget(), nullptr);
    EXPECT_FALSE(box->isModal());
    EXPECT_EQ(box->windowModality(), Qt::NonModal);
    const Qt::WindowFlags flags = box->windowFlags();
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    const QPoint centre = box->screen()->availableGeometry().center();
    // The frame, title bar included, is what gets centred. Halving odd and even sizes rounds, so 2
    // px are allowed over both axes together.
    EXPECT_LE((box->frameGeometry().center() - centre).manhattanLength(), 2);
}

TEST_F(AboutBoxTest, OpeningTwiceKeepsOneBoxAndBringsItToTheFront) {
    AboutBox* box = open();
    QLabel* version = child<QLabel>(box, "lblVersion");
    // A marker that load() would overwrite with the version: if it survives, the second AboutMe
    // neither rebuilt nor reloaded the box.
    version->setText("not loaded again");

    QWidget other;
    other.show();
    other.activateWindow();
    // Activation arrives later through the window system. Without this wait the box could still be
    // active from its opening, and the last check would prove nothing.
    EXPECT_EVENTUALLY_EQ(QApplication::activeWindow(), &other);

    AboutMe();
    EXPECT_EQ(AboutBox::instance(), box);
    EXPECT_EQ(about_boxes_open(), 1);
    EXPECT_EQ(version->text(), "not loaded again");
    EXPECT_EVENTUALLY_EQ(QApplication::activeWindow(), box);
}

TEST_F(AboutBoxTest, OkEnterEscapeAndCloseBoxCloseIt) {
    // Tries one way of closing on a fresh box. Deletion on close is deferred to the event loop, so
    // instance() turns null only some time after `how` returns.
    const auto closes = [](auto how) {
        AboutBox* box = open();
        ASSERT_NE(box, nullptr);
        how(box);
        EXPECT_EVENTUALLY_EQ(AboutBox::instance(), nullptr);
    };
    closes([](AboutBox* box) { QTest::keyClick(box, Qt::Key_Escape); });
    // The key goes to the dialog, not to a button: QDialog answers Return and Enter by clicking
    // its default button, cmdOK, which is connected to accept.
    closes([](AboutBox* box) { QTest::keyClick(box, Qt::Key_Return); });
    closes([](AboutBox* box) { QTest::keyClick(box, Qt::Key_Enter); });
    closes([](AboutBox* box) {
        QTest::mouseClick(box->findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
    });
    closes([](AboutBox* box) { box->close(); });
}

TEST_F(AboutBoxTest, ReopeningAfterCloseLoadsAgain) {
    AboutBox* box = open();
    child<QLabel>(box, "lblVersion")->setText("changed");
    box->close();
    // Until the old box is deleted, AboutMe would find and raise it instead of building a new one.
    EXPECT_EVENTUALLY_EQ(AboutBox::instance(), nullptr);
    box = open();
    EXPECT_EQ(child<QLabel>(box, "lblVersion")->text(), "Version 1.4.7");
}

TEST_F(AboutBoxTest, OkHasTheFirstFocusAndTabReachesBothLinks) {
    AboutBox* box = open();
    // The application has a focus widget only while one of its windows is active.
    QApplication::setActiveWindow(box);
    EXPECT_EVENTUALLY_EQ(QApplication::focusWidget(), child<QWidget>(box, "cmdOK"));
    QStringList reached;
    // Four Tabs from cmdOK go once round the four focusable controls and end on cmdOK again. The
    // names are then sorted, so the test fixes which controls are reached, not their order;
    // capitals sort before small letters.
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        reached << QApplication::focusWidget()->objectName();
    }
    reached.sort();
    EXPECT_EQ(reached, QStringList({"Label1", "Label6", "cmdOK", "cmdSysInfo"}));
}

// The program's life: the event loop ends when the last window closes, and an
// open About box is one of them, whichever window opened it.
TEST_F(AboutBoxTest, AnOpenBoxOutlivesTheWindowThatOpenedItUntilItIsClosed) {
    QWidget window;
    // The window lives on the stack and must not delete itself when closed.
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    open();

    bool box_open_after_window_closed = false;
    // Fires once the event loop below runs. The inner timer looks at the box one step after the
    // window has closed; had that closing ended the loop, the flag would stay false and the test
    // would fail.
    QTimer::singleShot(0, &window, [&] {
        window.close();
        QTimer::singleShot(0, [&] {
            box_open_after_window_closed =
                AboutBox::instance() != nullptr && AboutBox::instance()->isVisible();
            if (AboutBox::instance()) {
                // Closes the last open window, which is what lets the loop end.
                QTest::keyClick(AboutBox::instance(), Qt::Key_Escape);
            }
        });
    });
    EXPECT_EQ(run_until_last_window_closes(), 0);
    EXPECT_TRUE(box_open_after_window_closed);
    EXPECT_EQ(AboutBox::instance(), nullptr);
}

} // namespace
