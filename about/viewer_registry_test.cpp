/*
 * Tests ViewerRegistry on real files in a temporary folder tree, mostly through GetKeyValue as
 * StartSysInfo reads it. Two folders, "local" before "usr", and two program names, "first" before
 * "second", are enough to show the search order.
 */
#include "about/sysinfo.h"
#include "about/viewer_registry.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace platform {
namespace {

namespace fs = std::filesystem;

class ViewerRegistryTest : public testing::Test {
protected:
    // The folder is named after the running test, so tests do not share files. It is removed first
    // in case an earlier run left it behind.
    void SetUp() override {
        const auto* info = testing::UnitTest::GetInstance()->current_test_info();
        top = fs::path(testing::TempDir()) / (std::string("viewer_registry_") + info->name());
        fs::remove_all(top);
        fs::create_directories(top / "local");
        fs::create_directories(top / "usr");
    }
    void TearDown() override { fs::remove_all(top); }

    // The temporary stream closes at the end of its statement, so the file is written before its
    // permissions are narrowed.
    fs::path make_file(const fs::path& path, bool executable) {
        std::ofstream(path) << "#!/bin/sh\n";
        fs::permissions(path, executable ? fs::perms::owner_all : fs::perms::owner_read);
        return path;
    }
    ViewerRegistry registry() {
        return ViewerRegistry({(top / "local").string(), (top / "usr").string()},
                              {"first", "second"});
    }
    // Gives "none" when the read fails, after checking that the preset text was cleared.
    static std::string read_path(ViewerRegistry& registry) {
        std::string path = "kept";
        if (!GetKeyValue(registry, kSysInfoRoot, kSysInfoPathKey, kSysInfoPathValue, path)) {
            EXPECT_EQ(path, "");
            return "none";
        }
        return path;
    }

    fs::path top;
};

TEST_F(ViewerRegistryTest, NoViewerInstalledAnswersNothing) {
    auto reg = registry();
    EXPECT_EQ(read_path(reg), "none");
}

TEST_F(ViewerRegistryTest, AnswersTheFullPathOfAnInstalledViewer) {
    const fs::path second = make_file(top / "usr" / "second", true);
    auto reg = registry();
    EXPECT_EQ(read_path(reg), second.string());
}

// "first" in the later folder beats "second"; then "first" in the earlier folder beats both. The
// same registry object answers both times, so the new file is found without building another.
TEST_F(ViewerRegistryTest, PrefersViewersInTheirOrderThenFoldersInTheirs) {
    make_file(top / "usr" / "second", true);
    const fs::path first_usr = make_file(top / "usr" / "first", true);
    auto reg = registry();
    EXPECT_EQ(read_path(reg), first_usr.string());

    const fs::path first_local = make_file(top / "local" / "first", true);
    EXPECT_EQ(read_path(reg), first_local.string());
}

// Both places for "first" are unusable: one is a file without execute permission, the other a
// folder. A folder usually has execute bits, so the regular-file check is what rules it out.
TEST_F(ViewerRegistryTest, SkipsFilesThatAreNotPrograms) {
    make_file(top / "local" / "first", false);
    fs::create_directory(top / "usr" / "first");
    const fs::path second = make_file(top / "local" / "second", true);
    auto reg = registry();
    EXPECT_EQ(read_path(reg), second.string());
}

// A viewer is installed, so these reads fail because of the names alone. The wrong key and the
// wrong root are refused on opening, the wrong value name on the query.
TEST_F(ViewerRegistryTest, AnswersNoOtherKeyOrValue) {
    make_file(top / "usr" / "first", true);
    auto reg = registry();
    std::string text;
    EXPECT_FALSE(GetKeyValue(reg, kSysInfoRoot, kSysInfoFolderKey, kSysInfoFolderValue, text));
    EXPECT_FALSE(GetKeyValue(reg, kSysInfoRoot, kSysInfoPathKey, "Other", text));
    EXPECT_FALSE(GetKeyValue(reg, RegRoot::CurrentUser, kSysInfoPathKey, kSysInfoPathValue, text));
}

} // namespace
} // namespace platform
