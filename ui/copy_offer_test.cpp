// Copying a result: its context menu and Ctrl+C, read back from the clipboard.
#include "testing/gui_test.h"
#include "ui/copy_offer.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace chromohm {
namespace {

// The clipboard is shared by the process, so this reads whatever copy() in ui/copy_offer.cpp or a
// line edit's own copying put there last.
QString clipboard() {
    return QGuiApplication::clipboard()->text();
}

// Opens widget's context menu as a right click at point does; the menu it opened.
QMenu* right_click(QWidget* widget, QPoint point) {
    QContextMenuEvent event(QContextMenuEvent::Mouse, point, widget->mapToGlobal(point));
    // sendEvent() runs the event filters before it returns, so a menu that opened is already
    // visible when open_copy_menu() looks for it.
    QApplication::sendEvent(widget, &event);
    return open_copy_menu(widget);
}

// Flattens the menu into strings that can be compared in order: a separator becomes "-", and a
// disabled action gets " (off)" after its text.
QStringList texts_of(const QMenu* menu) {
    QStringList texts;
    for (const QAction* action : menu->actions())
        texts << (action->isSeparator() ? QStringLiteral("-")
                                        : action->text() + (action->isEnabled() ? "" : " (off)"));
    return texts;
}

// Closing the menu hides it, so open_copy_menu() no longer finds it, and Qt::WA_DeleteOnClose has
// it deleted: a caller must not use the pointer afterwards.
void choose(QMenu* menu, const QString& text) {
    for (QAction* action : menu->actions()) {
        if (action->text() == text) {
            action->trigger();
            menu->close();
            return;
        }
    }
    ADD_FAILURE() << "no " << text.toStdString() << " in the menu";
}

class CopyOffer : public ::testing::Test {
protected:
    void SetUp() override {
        window_.resize(300, 200);
        auto* layout = new QVBoxLayout(&window_);
        for (QWidget* w : {static_cast<QWidget*>(label_), static_cast<QWidget*>(edit_)})
            layout->addWidget(w);
        // The bands are left empty, which gives the label's menu its disabled entry.
        offer_copy(label_, [] {
            return CopyTexts{QStringLiteral("4.7 kΩ is in E24, also E3, E6, E12, E192"),
                             QStringLiteral("4.7 kΩ"),
                             {}};
        });
        // With no line, Ctrl+C falls back to the value. "47 kΩ" differs from the box's "47,000.0",
        // so a test can tell which of them was copied.
        offer_copy(edit_, [] {
            return CopyTexts{{}, QStringLiteral("47 kΩ"), QStringLiteral("yellow, violet, orange")};
        });
        ASSERT_TRUE(test::show_and_activate(&window_));
        // Text left by an earlier test could otherwise meet an expectation.
        QGuiApplication::clipboard()->clear();
    }

    // The layout set on the window makes it the parent of both widgets in SetUp(), so it deletes
    // them.
    QWidget window_;
    QLabel* label_ = new QLabel(QStringLiteral("4.7 kΩ is in E24, also E3, E6, E12, E192"));
    QLineEdit* edit_ = new QLineEdit(QStringLiteral("47,000.0"));
};

TEST_F(CopyOffer, ResultsLineOrValueOnCtrlC) {
    // A label takes the focus on a click, never from Tab.
    EXPECT_EQ(label_->focusPolicy(), Qt::ClickFocus);
    QTest::mouseClick(label_, Qt::LeftButton);
    ASSERT_TRUE(label_->hasFocus());
    QTest::keyClick(label_, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard(), u"4.7 kΩ is in E24, also E3, E6, E12, E192");

    // A box without a line of its own: its value, with the unit.
    edit_->setFocus();
    QTest::keyClick(edit_, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard(), u"47 kΩ");
    // Text selected: the selection, as in any box.
    edit_->setSelection(0, 2);
    // The filter returns false for a selection, so the line edit's own copy runs and takes "47"
    // out of "47,000.0".
    QTest::keyClick(edit_, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard(), u"47");
}

TEST_F(CopyOffer, ContextMenusCopyLineValueAndBands) {
    QMenu* menu = right_click(label_, {5, 5});
    ASSERT_NE(menu, nullptr);
    // A label has no standard menu to put the entries before, so no separator follows them.
    EXPECT_EQ(texts_of(menu), QStringList({"Copy", "Copy value", "Copy bands (off)"}));
    choose(menu, QStringLiteral("Copy value"));
    EXPECT_EQ(clipboard(), u"4.7 kΩ");

    // A box's own menu follows.
    menu = right_click(edit_, {5, 5});
    ASSERT_NE(menu, nullptr);
    const QStringList texts = texts_of(menu);
    // Two copy entries, the separator and at least one entry of the box's own.
    ASSERT_GE(texts.size(), 4) << texts.join(u'|').toStdString();
    EXPECT_EQ(texts.mid(0, 3), QStringList({"Copy value", "Copy bands", "-"}));
    EXPECT_TRUE(texts.mid(3).join(u'|').contains(u"Select All")) << texts.join(u'|').toStdString();
    choose(menu, QStringLiteral("Copy bands"));
    EXPECT_EQ(clipboard(), u"yellow, violet, orange");
}

TEST_F(CopyOffer, PictureMenuOpensOverThePictureAlone) {
    auto* picture = new QWidget(&window_);
    picture->setAttribute(Qt::WA_TransparentForMouseEvents);
    picture->setGeometry(10, 10, 50, 20);
    picture->show();
    offer_copy_on_picture(picture, [] {
        return CopyTexts{{}, QStringLiteral("4.7 kΩ"), QStringLiteral("yellow, violet")};
    });
    // The picture covers x 10 to 59 and y 10 to 29 of the window: (100, 5) misses it, (20, 15)
    // lies inside.
    EXPECT_EQ(right_click(&window_, {100, 5}), nullptr);
    QMenu* menu = right_click(&window_, {20, 15});
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(texts_of(menu), QStringList({"Copy value", "Copy bands"}));
    choose(menu, QStringLiteral("Copy bands"));
    EXPECT_EQ(clipboard(), u"yellow, violet");
    // Unlike offer_copy(), the picture's variant leaves the focus policy of the widget it watches
    // alone.
    EXPECT_EQ(window_.focusPolicy(), Qt::NoFocus);
    picture->hide();
    // The same point opened the menu before; now the filter's isVisible() check turns it down.
    EXPECT_EQ(right_click(&window_, {20, 15}), nullptr);
}

} // namespace
} // namespace chromohm
