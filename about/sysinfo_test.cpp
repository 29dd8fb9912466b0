/*
 * Drives StartSysInfo with an in-memory registry and a recording Programs, so nothing is really
 * started. Each test sets up key 1, key 2 or neither, says which files exist and which can start,
 * then checks the outcome along with the exact paths that were tested and started.
 */
#include "about/memory_registry.h"
#include "about/recording_programs.h"
#include "about/sysinfo.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace platform {
namespace {

using Strings = std::vector<std::string>;

// A fresh fixture per test starts with an empty registry and with no file existing or startable.
class StartSysInfoTest : public testing::Test {
protected:
    void set_path(const std::string& path) {
        registry.set_string(kSysInfoRoot, kSysInfoPathKey, kSysInfoPathValue, path);
    }
    void set_folder(const std::string& folder) {
        registry.set_string(kSysInfoRoot, kSysInfoFolderKey, kSysInfoFolderValue, folder);
    }
    // Runs the code under test and checks each time that no key stays open, whatever the outcome.
    SysInfoOutcome run() {
        const SysInfoOutcome outcome = StartSysInfo(registry, programs);
        EXPECT_EQ(registry.keys_left_open(), 0);
        return outcome;
    }

    MemoryRegistry registry;
    RecordingPrograms programs;
};

// The path is not in `files`, yet it is started: key 1 is used without a file test, and the folder
// of key 2 is ignored.
TEST_F(StartSysInfoTest, PathOfKey1IsStartedUnchecked) {
    set_path("C:\\Tools\\viewer.exe");
    set_folder("C:\\Other");
    programs.startable = {"C:\\Tools\\viewer.exe"};
    EXPECT_EQ(run(), SysInfoOutcome::Started);
    EXPECT_EQ(programs.starts, Strings{"C:\\Tools\\viewer.exe"});
    EXPECT_TRUE(programs.file_tests.empty());
}

// Key 2 would succeed here, which shows that a failed start of key 1 ends the search.
TEST_F(StartSysInfoTest, MissingProgramOfKey1IsUnavailableWithoutTryingKey2) {
    set_path("C:\\Gone\\viewer.exe");
    set_folder("C:\\Viewer");
    programs.files = {"C:\\Viewer\\MSINFO32.EXE"};
    programs.startable = {"C:\\Viewer\\MSINFO32.EXE"};
    EXPECT_EQ(run(), SysInfoOutcome::Unavailable);
    EXPECT_EQ(programs.starts, Strings{"C:\\Gone\\viewer.exe"});
}

TEST_F(StartSysInfoTest, ViewerInTheFolderOfKey2IsStarted) {
    set_folder("C:\\Viewer");
    programs.files = {"C:\\Viewer\\MSINFO32.EXE"};
    programs.startable = programs.files;
    EXPECT_EQ(run(), SysInfoOutcome::Started);
    EXPECT_EQ(programs.file_tests, Strings{"C:\\Viewer\\MSINFO32.EXE"});
    EXPECT_EQ(programs.starts, Strings{"C:\\Viewer\\MSINFO32.EXE"});
}

// The file test fails, so no start is attempted.
TEST_F(StartSysInfoTest, FolderOfKey2WithoutTheViewerIsUnavailable) {
    set_folder("C:\\Viewer");
    EXPECT_EQ(run(), SysInfoOutcome::Unavailable);
    EXPECT_EQ(programs.file_tests, Strings{"C:\\Viewer\\MSINFO32.EXE"});
    EXPECT_TRUE(programs.starts.empty());
}

// The file exists but is not in `startable`, so the file test passes and the start itself fails.
TEST_F(StartSysInfoTest, ViewerOfKey2ThatFailsToStartIsUnavailable) {
    set_folder("C:\\Viewer");
    programs.files = {"C:\\Viewer\\MSINFO32.EXE"};
    EXPECT_EQ(run(), SysInfoOutcome::Unavailable);
    EXPECT_EQ(programs.starts, Strings{"C:\\Viewer\\MSINFO32.EXE"});
}

TEST_F(StartSysInfoTest, NoKeysIsUnavailable) {
    EXPECT_EQ(run(), SysInfoOutcome::Unavailable);
    EXPECT_TRUE(programs.starts.empty());
    EXPECT_TRUE(programs.file_tests.empty());
}

// Each unreadable value is tried first with no key 2, where nothing may start, and then with a
// folder that holds the viewer.
TEST_F(StartSysInfoTest, UnreadablePathOfKey1FallsBackToKey2) {
    // Empty (size 0) and too large (1025 bytes) both fail the read of key 1.
    for (const std::vector<unsigned char>& data :
         {std::vector<unsigned char>{}, std::vector<unsigned char>(1025, 'x')}) {
        registry.set_value(kSysInfoRoot, kSysInfoPathKey, kSysInfoPathValue, reg_type::String,
                           data);
        // Drops the start recorded in the previous round, which would otherwise fail the check
        // that nothing was started.
        programs.starts.clear();
        EXPECT_EQ(run(), SysInfoOutcome::Unavailable);
        EXPECT_TRUE(programs.starts.empty());

        set_folder("C:\\Viewer");
        programs.files = {"C:\\Viewer\\MSINFO32.EXE"};
        programs.startable = programs.files;
        EXPECT_EQ(run(), SysInfoOutcome::Started);
        EXPECT_EQ(programs.starts, Strings{"C:\\Viewer\\MSINFO32.EXE"});
        // Removes the folder of key 2 before the next round. Left in place, it would let the first
        // run of that round succeed, since `files` and `startable` keep their entries.
        registry = MemoryRegistry();
    }
}

TEST_F(StartSysInfoTest, PathOfAnotherTypeStartsNothingUseful) {
    // A read that succeeds but is not a string leaves the path empty, and
    // starting an empty path fails.
    registry.set_string(kSysInfoRoot, kSysInfoPathKey, kSysInfoPathValue, "%ProgramFiles%\\v.exe",
                        reg_type::ExpandString);
    EXPECT_EQ(run(), SysInfoOutcome::Unavailable);
    EXPECT_EQ(programs.starts, Strings{""});
}

} // namespace
} // namespace platform
