/*
 * Checks what the links and the system information button of the About box set off, with recorders
 * in place of the desktop. AboutBoxLinksTest opens a real box, clicks or types in it and compares
 * the recorded addresses, program starts and messages with what was expected; a test calls use()
 * before its click to replace the registry and the starter. QtProgramsTest runs the real starter
 * on small scripts that it writes into a temporary folder.
 */
#include "about/about_box.h"
#include "about/addresses.h"
#include "about/launchers.h"
#include "about/memory_registry.h"
#include "about/qt_programs.h"
#include "about/recording_programs.h"
#include "about/sysinfo.h"
#include "about/test_support.h"
#include "about/viewer_registry.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using chromohm::AboutBox;
using chromohm::AboutMe;

using platform::kSysInfoFolderKey;
using platform::kSysInfoFolderValue;
using platform::kSysInfoPathKey;
using platform::kSysInfoPathValue;
using platform::kSysInfoRoot;

TEST(Launchers, OpenTheWebPageAndAMailToTheMaker) {
    UrlRecorder recorder;
    OpenWebPage();
    OpenMailTo();
    // Fatal, because the lines below index into the list.
    ASSERT_EQ(recorder.urls.size(), 2u);
    EXPECT_EQ(recorder.urls[0], QUrl(QString::fromStdString(platform::web_address())));
    EXPECT_EQ(recorder.urls[0].scheme(), "https");
    EXPECT_EQ(recorder.urls[0].path(), "/Resistor/");
    EXPECT_EQ(recorder.urls[1].toString(),
              "mailto:" + QString::fromStdString(platform::mail_address()));
}

// An open box together with everything that records its effects. The recorders are members, so
// they exist before SetUp opens the box and last until TearDown is over.
class AboutBoxLinksTest : public testing::Test {
protected:
    void SetUp() override {
        AboutMe();
        box = AboutBox::instance();
        ASSERT_NE(box, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(box));
    }
    void TearDown() override {
        // The installed backends may be members of this fixture, so they are taken out before it
        // is destroyed. A test that never called use() puts back the default pair of nulls, which
        // means the system's own.
        set_sysinfo_backends(previous);
        // Deleting null does nothing, so it does not matter if the box is already gone.
        delete AboutBox::instance();
        QApplication::processEvents();
    }

    QWidget* control(const char* name) { return box->findChild<QWidget*>(name); }
    // Keeps the replaced pair for TearDown. Call it once per test: a second call would save the
    // first replacement as the pair to restore.
    void use(platform::Registry* registry, platform::Programs* programs) {
        previous = set_sysinfo_backends({registry, programs});
    }
    // The click runs StartSysInfo directly, and a failure stays in the message's exec() until the
    // message is dismissed, so the outcome can be checked as soon as this returns.
    void click_sys_info() {
        QTest::mouseClick(control("cmdSysInfo"), Qt::LeftButton);
        QApplication::processEvents();
    }
    void expect_one_unavailable_message() {
        ASSERT_EQ(messages.seen.size(), 1u);
        const MessageCatcher::Seen& seen = messages.seen.front();
        EXPECT_EQ(seen.title, "Chromohm");
        EXPECT_EQ(seen.text, "System Information Is Unavailable At This Time");
        EXPECT_EQ(seen.icon, QMessageBox::NoIcon);
        EXPECT_EQ(seen.buttons, QStringList{"OK"});
        EXPECT_EQ(seen.parent, box);
        // A failed start must leave the box open and visible.
        EXPECT_EQ(AboutBox::instance(), box);
        EXPECT_TRUE(box->isVisible());
    }

    AboutBox* box = nullptr;
    SysInfoBackends previous;
    UrlRecorder urls;
    MessageCatcher messages;
    platform::MemoryRegistry registry;
    platform::RecordingPrograms programs;
};

TEST_F(AboutBoxLinksTest, ClickingTheLinksOpensWebPageAndMail) {
    QTest::mouseClick(control("Label1"), Qt::LeftButton);
    QTest::mouseClick(control("Label6"), Qt::LeftButton, {}, QPoint(3, 3));
    ASSERT_EQ(urls.urls.size(), 2u);
    // The address opened has to be the one shown in the label; for mail, the same text behind
    // "mailto:".
    EXPECT_EQ(urls.urls[0].toString(), static_cast<QLabel*>(control("Label1"))->text());
    EXPECT_EQ(urls.urls[1].toString(), "mailto:" + static_cast<QLabel*>(control("Label6"))->text());
    EXPECT_EQ(AboutBox::instance(), box);
}

TEST_F(AboutBoxLinksTest, ADragOffTheLinkOpensNothing) {
    QWidget* link = control("Label1");
    QTest::mousePress(link, Qt::LeftButton, {}, QPoint(3, 3));
    // The release goes to the same label, but at a point 20 px past its height, so the press and
    // release do not make a click.
    QTest::mouseRelease(link, Qt::LeftButton, {}, QPoint(3, link->height() + 20));
    EXPECT_TRUE(urls.urls.empty());
}

TEST_F(AboutBoxLinksTest, KeyboardReachesBothLinks) {
    for (const char* name : {"Label1", "Label6"}) {
        control(name)->setFocus();
        QTest::keyClick(control(name), Qt::Key_Return);
        QTest::keyClick(control(name), Qt::Key_Space);
    }
    // Two keys on each of two links give four requests in order: the first two from Label1, the
    // last two from Label6.
    ASSERT_EQ(urls.urls.size(), 4u);
    EXPECT_EQ(urls.urls[0].scheme(), "https");
    EXPECT_EQ(urls.urls[1].scheme(), "https");
    EXPECT_EQ(urls.urls[2].scheme(), "mailto");
    EXPECT_EQ(urls.urls[3].scheme(), "mailto");
    EXPECT_EQ(AboutBox::instance(), box); // Enter on a link does not close the box
}

TEST_F(AboutBoxLinksTest, SysInfoStartsTheViewerOfKey1) {
    registry.set_string(kSysInfoRoot, kSysInfoPathKey, kSysInfoPathValue, "/opt/viewer");
    // The file list stays empty: a path from this key has to start without being listed as an
    // existing file.
    programs.startable = {"/opt/viewer"};
    use(&registry, &programs);
    click_sys_info();
    EXPECT_EQ(programs.starts, std::vector<std::string>{"/opt/viewer"});
    EXPECT_TRUE(messages.seen.empty());
}

TEST_F(AboutBoxLinksTest, SysInfoWithAMissingProgramOfKey1SaysSoOnce) {
    registry.set_string(kSysInfoRoot, kSysInfoPathKey, kSysInfoPathValue, "/opt/gone");
    // Nothing is listed as startable, so starting "/opt/gone" fails and the message must follow.
    use(&registry, &programs);
    click_sys_info();
    expect_one_unavailable_message();
}

TEST_F(AboutBoxLinksTest, SysInfoStartsTheViewerInTheFolderOfKey2) {
    registry.set_string(kSysInfoRoot, kSysInfoFolderKey, kSysInfoFolderValue, "C:\\Viewer");
    // This key holds only a folder. The viewer's file name is joined to it with a backslash, and
    // the result is listed both as an existing file and as startable.
    programs.files = programs.startable = {"C:\\Viewer\\MSINFO32.EXE"};
    use(&registry, &programs);
    click_sys_info();
    EXPECT_EQ(programs.starts, std::vector<std::string>{"C:\\Viewer\\MSINFO32.EXE"});
    EXPECT_TRUE(messages.seen.empty());
}

TEST_F(AboutBoxLinksTest, SysInfoWithoutTheViewerInTheFolderOfKey2SaysSo) {
    registry.set_string(kSysInfoRoot, kSysInfoFolderKey, kSysInfoFolderValue, "C:\\Viewer");
    use(&registry, &programs);
    click_sys_info();
    expect_one_unavailable_message();
    // With no such file in the folder, a start must not even be tried.
    EXPECT_TRUE(programs.starts.empty());
}

TEST_F(AboutBoxLinksTest, SysInfoSaysSoOncePerClick) {
    // The registry is empty, so both clicks fail, and each has to report it: an earlier failure
    // does not silence the next.
    use(&registry, &programs);
    click_sys_info();
    click_sys_info();
    EXPECT_EQ(messages.seen.size(), 2u);
}

TEST_F(AboutBoxLinksTest, SysInfoOnThisDesktop) {
    // The system's own stand-in registry and starter: without an installed
    // viewer the message comes; with one, the test would start it, so it stops.
    if (!platform::ViewerRegistry().find_viewer().empty()) {
        GTEST_SKIP() << "a system information viewer is installed";
    }
    // Without use(), both backends are null and StartSysInfo takes the system's own.
    click_sys_info();
    expect_one_unavailable_message();
}

// A real start through QProcess, of a program that leaves a mark.
class QtProgramsTest : public testing::Test {
protected:
    // Writes an executable shell script that stores its argument count in a file beside it, named
    // like the script with ".ran" added. Closing the file writes the text out before anything can
    // run it.
    QString make_program(const QString& name) {
        const QString path = folder.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\necho \"$#\" > \"$0.ran\"\n");
        file.close();
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return path;
    }

    QTemporaryDir folder;
    QtPrograms programs;
};

TEST_F(QtProgramsTest, StartsTheProgramWithoutArguments) {
    // A name with a blank and a semicolon stays one program name.
    const QString path = make_program("system viewer;x");
    ASSERT_TRUE(programs.start(QFile::encodeName(path).toStdString()));
    QFile mark(path + ".ran");
    // start() returns once the detached process is launched, so the mark has to be waited for. The
    // shell creates the file before echo fills it, hence the check of the size.
    EXPECT_EVENTUALLY(mark.exists() && mark.size() > 0);
    ASSERT_TRUE(mark.open(QIODevice::ReadOnly));
    // A count of 0 shows that no part of the name was passed on as an argument.
    EXPECT_EQ(mark.readAll().trimmed(), "0");
}

TEST_F(QtProgramsTest, FailsToStartWhatIsNoProgram) {
    EXPECT_FALSE(programs.start(folder.filePath("missing").toStdString()));
    // A folder exists but cannot be run, and an empty path names no program; both must fail like
    // the missing file.
    EXPECT_FALSE(programs.start(folder.path().toStdString()));
    EXPECT_FALSE(programs.start(""));
}

TEST_F(QtProgramsTest, FileTestSeesFilesOnly) {
    const QString path = make_program("MSINFO32.EXE");
    EXPECT_TRUE(programs.file_exists(path.toStdString()));
    EXPECT_FALSE(programs.file_exists(folder.filePath("missing").toStdString()));
    EXPECT_FALSE(programs.file_exists(folder.path().toStdString()));
}

TEST_F(AboutBoxLinksTest, SysInfoWithTheRealStarterAndAMissingProgramSaysSo) {
    QTemporaryDir empty;
    // The folder is newly made and empty, so the path is sure to lead nowhere and the real start
    // fails.
    registry.set_string(kSysInfoRoot, kSysInfoPathKey, kSysInfoPathValue,
                        empty.filePath("viewer").toStdString());
    QtPrograms real;
    use(&registry, &real);
    click_sys_info();
    expect_one_unavailable_message();
}

} // namespace
