// The GUI test helpers themselves.
#include "testing/gui_test.h"

#include <QApplication>
#include <QComboBox>
#include <QMessageBox>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <string>

namespace chromohm::test {
namespace {

// Blocks in the box's own event loop until the box is closed, so a timer has to close it.
void open_modal_box() {
    QMessageBox::information(nullptr, "Surprise", "Nobody asked for this.");
}

TEST(TestSupport, WatchdogFailsTheTestAndClosesAnUnexpectedModal) {
    // The statement returns only because the watchdog closes the box. The macro takes the expected
    // failure, so it does not count against this test.
    EXPECT_NONFATAL_FAILURE(open_modal_box(), "unexpected modal window \"Surprise\"");
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST(TestSupport, ExpectedModalIsTheTestsToHandle) {
    ExpectModal expected;
    QString title;
    // Registered before the box opens, as open_modal_box() does not return until the handler has
    // closed it.
    when_modal_appears([&](QWidget* box) {
        title = box->windowTitle();
        box->close();
    });
    open_modal_box();
    EXPECT_EQ(title, "Surprise");
}

TEST(TestSupport, WaitingInVainForAModalFailsTheTest) {
    ExpectModal expected;
    bool handled = false;
    ::testing::TestPartResultArray failures;
    {
        // Failures go to the array only while this reporter lives. The wait is inside the braces
        // so the poll's failure is caught, and the checks come after them so that their own
        // failures count.
        const ::testing::ScopedFakeTestPartResultReporter catch_failures(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
        when_modal_appears([&](QWidget*) { handled = true; }, 50);
        static_cast<void>(QTest::qWaitFor([&] { return failures.size() > 0; }, 5000));
    }
    ASSERT_EQ(failures.size(), 1);
    EXPECT_TRUE(failures.GetTestPartResult(0).nonfatally_failed());
    // Compared by its end, since GoogleTest puts text of its own before the message.
    EXPECT_TRUE(std::string(failures.GetTestPartResult(0).message())
                    .ends_with("no modal window appeared within 50 ms"))
        << failures.GetTestPartResult(0).message();
    EXPECT_FALSE(handled);
}

TEST(TestSupport, PickItemChoosesFromTheList) {
    QComboBox picker;
    // Editable, so the click has to hit the arrow to open the list.
    picker.setEditable(true);
    picker.addItems({"one", "two", "three"});
    picker.setCurrentIndex(-1);
    picker.resize(120, 24);
    ASSERT_TRUE(show_and_activate(&picker));
    int chosen = -1;
    // activated is emitted even when the user chooses the item already current, which the last
    // pick relies on; currentIndexChanged would stay silent there.
    QObject::connect(&picker, &QComboBox::activated, [&](int index) { chosen = index; });
    pick_item(&picker, "three");
    EXPECT_EQ(chosen, 2);
    pick_item(&picker, 0);
    EXPECT_EQ(chosen, 0);
    // The pointer now rests where the same item shows when the list opens again.
    chosen = -1;
    pick_item(&picker, 0);
    EXPECT_EQ(chosen, 0);
}

} // namespace
} // namespace chromohm::test
