// The Win32 backends against a real registry, a real process start and a
// recorder in place of the shell. The registry tests write under
// HKEY_LOCAL_MACHINE, so they run only under Wine, in a throwaway prefix.
#include "about/addresses.h"
#include "about/registry.h"
#include "about/sysinfo.h"
#include "about/system_platform.h"
#include "about/win32_platform.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <ostream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace platform {
namespace {

namespace fs = std::filesystem;

// Wine's ntdll exports wine_get_version and Windows' own does not, so finding the export tells the
// two apart.
bool under_wine() {
    const HMODULE ntdll = GetModuleHandleA("ntdll.dll");
    return ntdll && GetProcAddress(ntdll, "wine_get_version");
}

fs::path own_folder() {
    char path[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    return fs::path(path).parent_path();
}

// A fresh folder for one test, beside the test program.
fs::path case_folder() {
    // The running test's name becomes the folder name, so this works only while a test is running,
    // and two tests with the same name would share a folder.
    const auto* info = testing::UnitTest::GetInstance()->current_test_info();
    const fs::path folder = own_folder() / "cases" / info->name();
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

class WineOnly : public testing::Test {
protected:
    // A skip in SetUp keeps the test body from running, but GoogleTest still calls TearDown.
    void SetUp() override {
        if (!under_wine()) {
            GTEST_SKIP() << "writes HKEY_LOCAL_MACHINE: only in a Wine prefix";
        }
    }
};

// ---------------------------------------------------------------- registry

const char* const kTestKey = "SOFTWARE\\Chromohm Platform Test";

// One row of the table below: what is put in the registry, and what GetKeyValue must return and
// leave in its output.
struct StoredValue {
    const char* what;
    DWORD type;
    std::string data; // stored byte for byte
    bool read;
    std::string text; // KeyVal afterwards; it starts as "kept"
};

class Win32RegistryTest : public WineOnly, public testing::WithParamInterface<StoredValue> {
protected:
    // GTEST_SKIP returns only from the base SetUp, so the skip has to be asked for again here;
    // without that, the key would be created outside Wine too.
    void SetUp() override {
        WineOnly::SetUp();
        if (IsSkipped()) {
            return;
        }
        ASSERT_EQ(RegCreateKeyExA(HKEY_LOCAL_MACHINE, kTestKey, 0, nullptr, 0, KEY_ALL_ACCESS,
                                  nullptr, &key_, nullptr),
                  ERROR_SUCCESS);
    }
    void TearDown() override {
        // The key is still null when SetUp skipped or failed, and then there is nothing to remove.
        if (key_) {
            RegCloseKey(key_);
            RegDeleteTreeA(HKEY_LOCAL_MACHINE, kTestKey);
        }
    }
    // Stores exactly data.size() bytes and adds no terminating zero, so the table can hold strings
    // with and without one.
    void store(const StoredValue& value) {
        ASSERT_EQ(RegSetValueExA(key_, "Value", 0, value.type,
                                 reinterpret_cast<const BYTE*>(value.data.data()),
                                 static_cast<DWORD>(value.data.size())),
                  ERROR_SUCCESS);
    }

    HKEY key_ = nullptr;
};

// Reads the value twice: once directly, only to print the raw answer, and once through
// GetKeyValue, whose results are checked.
TEST_P(Win32RegistryTest, GetKeyValueReadsWhatWasStored) {
    const StoredValue& value = GetParam();
    store(value);
    Win32Registry registry;

    // What Wine answers to the query GetKeyValue makes, for the record.
    RegKey key = 0;
    ASSERT_EQ(registry.open_key(RegRoot::LocalMachine, kTestKey, key), ERROR_SUCCESS);
    std::vector<unsigned char> buffer(1024, 0);
    std::uint32_t type = 0;
    std::uint32_t size = 1024;
    const long status = registry.query_value(key, "Value", type, buffer.data(), size);
    registry.close_key(key);

    // The starting text separates an output that was left alone ("kept") from one that was cleared
    // ("").
    std::string text = "kept";
    const bool read = GetKeyValue(registry, RegRoot::LocalMachine, kTestKey, "Value", text);
    std::printf("[ answer   ] %s: stored type %lu, %zu bytes -> status %ld, type %u, size %u; "
                "GetKeyValue %s, %zu characters\n",
                value.what, value.type, value.data.size(), status, type, size,
                read ? "true" : "false", text.size());
    EXPECT_EQ(read, value.read);
    EXPECT_EQ(text, value.text);
}

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const StoredValue& c, std::ostream* out) {
    *out << c.what;
}

// With a terminating zero, the first string takes exactly 1024 bytes and the second 1025, one
// either side of the buffer's limit.
const std::string k1023(1023, 'a');
const std::string k1024(1024, 'b');

// Explicit lengths keep the zero bytes that a plain literal would lose: "C:\x.exe" is 8
// characters, so 9 includes its zero, and the expandable string has 18 and is stored as 19. The
// DWORD's bytes 39 30 00 00 are little-endian 0x3039, which is 12345. The expandable string counts
// as read yet leaves the text at "kept". The closing lambda names each case by its what field,
// which must therefore be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Values, Win32RegistryTest,
    testing::Values(StoredValue{"StringWithZero", REG_SZ, std::string("C:\\x.exe", 9), true,
                                "C:\\x.exe"},
                    StoredValue{"StringWithoutZero", REG_SZ, "C:\\x.exe", true, "C:\\x.exe"},
                    StoredValue{"Exactly1024WithZero", REG_SZ, k1023 + '\0', true, k1023},
                    // The ANSI query adds the terminating zero byte a string was stored
                    // without, and counts it: 1024 characters then need 1025 bytes.
                    StoredValue{"Exactly1024WithoutZero", REG_SZ, k1024, false, ""},
                    StoredValue{"TooLarge1025", REG_SZ, k1024 + '\0', false, ""},
                    StoredValue{"SizeZero", REG_SZ, "", false, ""},
                    StoredValue{"Dword", REG_DWORD, std::string("\x39\x30\0\0", 4), true, "12345"},
                    StoredValue{"ExpandString", REG_EXPAND_SZ,
                                std::string("%SystemRoot%\\x.exe", 19), true, "kept"}),
    [](const testing::TestParamInfo<StoredValue>& info) { return std::string(info.param.what); });

// The parent key is created first, so that the first read fails only for the missing subkey and
// the second only for the missing value.
TEST_F(WineOnly, GetKeyValueOfAMissingKeyOrValueFails) {
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyExA(HKEY_LOCAL_MACHINE, kTestKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                              &key, nullptr),
              ERROR_SUCCESS);
    RegCloseKey(key);
    Win32Registry registry;
    std::string text = "kept";
    RegKey opened = 0;
    const long missing_key =
        registry.open_key(RegRoot::LocalMachine, std::string(kTestKey) + "\\Missing", opened);
    EXPECT_FALSE(GetKeyValue(registry, RegRoot::LocalMachine, std::string(kTestKey) + "\\Missing",
                             "Value", text));
    EXPECT_EQ(text, "");
    // Set again because the first read cleared it; otherwise the next check for an empty text
    // would prove nothing.
    text = "kept";
    EXPECT_FALSE(GetKeyValue(registry, RegRoot::LocalMachine, kTestKey, "Missing", text));
    EXPECT_EQ(text, "");
    std::printf("[ answer   ] missing key: RegOpenKeyExA status %ld\n", missing_key);
    // This test uses the plain WineOnly fixture, which cleans nothing up, so it removes the key
    // itself.
    RegDeleteTreeA(HKEY_LOCAL_MACHINE, kTestKey);
}

// ---------------------------------------------------------- system info

// Writes the two registry values that name the viewer, and removes them again.
class SysInfoTest : public WineOnly {
protected:
    // Runs after each test, so a value set by one cannot reach the next; FreshPrefixNamesNoViewer
    // depends on both being absent. Deleting a value that was never set just returns an error,
    // which is ignored, so tests may set either one.
    void TearDown() override {
        for (const auto& [key, value] : {std::pair{kSysInfoPathKey, kSysInfoPathValue},
                                         std::pair{kSysInfoFolderKey, kSysInfoFolderValue}}) {
            RegDeleteKeyValueA(HKEY_LOCAL_MACHINE, key, value);
        }
    }
    static void set(const char* key_name, const char* value, const std::string& text) {
        HKEY key = nullptr;
        ASSERT_EQ(RegCreateKeyExA(HKEY_LOCAL_MACHINE, key_name, 0, nullptr, 0, KEY_ALL_ACCESS,
                                  nullptr, &key, nullptr),
                  ERROR_SUCCESS);
        // The extra byte stores the terminating zero that c_str() supplies. EXPECT rather than
        // ASSERT lets a failure go on to the close below.
        EXPECT_EQ(RegSetValueExA(key, value, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                                 static_cast<DWORD>(text.size() + 1)),
                  ERROR_SUCCESS);
        RegCloseKey(key);
    }
    static void set_path(const std::string& path) { set(kSysInfoPathKey, kSysInfoPathValue, path); }
    static void set_folder(const std::string& folder) {
        set(kSysInfoFolderKey, kSysInfoFolderValue, folder);
    }
    // A copy of the probe program at `path`.
    static fs::path install_probe(const fs::path& path) {
        // Makes the parent folders first, so a test can ask for a nested path in one call.
        fs::create_directories(path.parent_path());
        fs::copy_file(own_folder() / "chromohm_sysinfo_probe.exe", path,
                      fs::copy_options::overwrite_existing);
        return path;
    }
    // The probe's report once it has run: command line, start flags, show mode.
    static std::vector<std::string> wait_for_run(const fs::path& probe) {
        // The probe leaves its report beside itself, under its own path with ".ran" added. A start
        // returns without waiting for the new process, so the file is polled for every 20 ms, for
        // up to 30 seconds. If it never appears, the stream does not open and the result is empty,
        // which the callers' check for three lines turns into a failure.
        const fs::path mark = probe.string() + ".ran";
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!fs::exists(mark) && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        std::vector<std::string> lines;
        std::ifstream in(mark);
        for (std::string line; std::getline(in, line);) {
            lines.push_back(line);
        }
        return lines;
    }
    // Goes through the shared backends, so these tests cover the real registry and real process
    // creation together.
    static SysInfoOutcome start() { return StartSysInfo(system_registry(), system_programs()); }
};

TEST_F(SysInfoTest, FreshPrefixNamesNoViewer) {
    EXPECT_EQ(start(), SysInfoOutcome::Unavailable);
}

// Both the folder and the program name contain spaces, so a command line without quotation marks
// would be split in the wrong place.
TEST_F(SysInfoTest, Key1StartsTheProgramByItsPathAlone) {
    const fs::path probe = install_probe(case_folder() / "Sys Info" / "viewer probe.exe");
    set_path(probe.string());
    ASSERT_EQ(start(), SysInfoOutcome::Started);
    const std::vector<std::string> report = wait_for_run(probe);
    ASSERT_EQ(report.size(), 3u) << "the probe did not run";
    std::printf("[ answer   ] probe saw command line <%s>, flags %s, show %s\n", report[0].c_str(),
                report[1].c_str(), report[2].c_str());
    EXPECT_EQ(report[0], '"' + probe.string() + '"');
    // Tests the one bit, so other start flags may be set as well.
    EXPECT_TRUE(std::stoul(report[1]) & STARTF_USESHOWWINDOW);
    EXPECT_EQ(std::stoul(report[2]), unsigned{SW_SHOWNORMAL});
}

// A working viewer waits in the folder named by the second key, yet the result is Unavailable: a
// path value naming a missing program does not fall back to the folder.
TEST_F(SysInfoTest, Key1WithAMissingProgramIsUnavailable) {
    const fs::path folder = case_folder();
    install_probe(folder / "MSINFO32.EXE");
    set_path((folder / "missing.exe").string());
    set_folder(folder.string());
    EXPECT_EQ(start(), SysInfoOutcome::Unavailable);
}

// The first text has no quotation mark, so it reaches CreateProcessA, which looks for a file
// literally named "probe.exe /report x" and finds none. The other two contain quotation marks and
// are refused before any process call.
TEST_F(SysInfoTest, TextAfterThePathOfKey1NeverBecomesArguments) {
    const fs::path probe = install_probe(case_folder() / "probe.exe");
    for (const std::string& path :
         {probe.string() + " /report x", '"' + probe.string() + "\" /report x",
          probe.string() + "\" \"x"}) {
        // Cleared so that the error printed below is not left over from an earlier call.
        SetLastError(ERROR_SUCCESS);
        const bool started = Win32Programs().start(path);
        std::printf("[ answer   ] start of <%s>: %s, last error %lu\n", path.c_str(),
                    started ? "started" : "failed", GetLastError());
        EXPECT_FALSE(started);
        set_path(path);
        EXPECT_EQ(start(), SysInfoOutcome::Unavailable) << path;
    }
    EXPECT_FALSE(fs::exists(probe.string() + ".ran"));
}

// Only the folder value is set here, so the viewer's file name has to be added by the code under
// test.
TEST_F(SysInfoTest, Key2FolderWithTheViewerStartsIt) {
    const fs::path folder = case_folder() / "Shared Tools" / "MSInfo";
    const fs::path viewer = install_probe(folder / "MSINFO32.EXE");
    set_folder(folder.string());
    ASSERT_EQ(start(), SysInfoOutcome::Started);
    const std::vector<std::string> report = wait_for_run(viewer);
    ASSERT_EQ(report.size(), 3u) << "the viewer did not run";
    EXPECT_EQ(report[0], '"' + folder.string() + "\\MSINFO32.EXE\"");
}

// The folder holds only a directory whose name begins with the viewer's, which must not pass for
// the viewer. The second half names a folder that does not exist at all.
TEST_F(SysInfoTest, Key2FolderWithoutTheViewerIsUnavailable) {
    const fs::path folder = case_folder();
    fs::create_directory(folder / "MSINFO32.EXE.d");
    set_folder(folder.string());
    EXPECT_EQ(start(), SysInfoOutcome::Unavailable);
    set_folder((folder / "missing").string());
    EXPECT_EQ(start(), SysInfoOutcome::Unavailable);
}

// Touches no registry, so it uses no fixture and runs on Windows as well as under Wine.
TEST(Win32Programs, FileTestSeesFilesOnly) {
    const fs::path folder = case_folder();
    // The temporary stream is destroyed at the end of the statement, which closes the file before
    // it is queried.
    std::ofstream(folder / "file.txt") << "x";
    Win32Programs programs;
    EXPECT_TRUE(programs.file_exists((folder / "file.txt").string()));
    EXPECT_FALSE(programs.file_exists((folder / "missing.txt").string()));
    EXPECT_FALSE(programs.file_exists(folder.string()));
    EXPECT_FALSE(programs.file_exists(""));
}

// The empty path is refused by start itself; the missing file and the folder are turned down by
// CreateProcessA.
TEST(Win32Programs, StartFailsForWhatIsNoProgram) {
    const fs::path folder = case_folder();
    Win32Programs programs;
    EXPECT_FALSE(programs.start(""));
    EXPECT_FALSE(programs.start((folder / "missing.exe").string()));
    EXPECT_FALSE(programs.start(folder.string()));
}

// ---------------------------------------------------------------- shell

struct ShellCall {
    HWND owner;
    std::string verb, file, parameters, folder;
    // The recorder stores a null pointer as an empty string, so these flags keep the difference
    // between null and "".
    bool has_verb, has_parameters, has_folder;
    INT show;
};
// Global because a plain function pointer cannot carry state to the recorder; a test must clear it
// before use.
std::vector<ShellCall> shell_calls;

// The signature and calling convention have to match ShellExecuteFunction. The strings are copied
// because the caller's pointers need not outlive the call.
HINSTANCE WINAPI record_shell_execute(HWND owner, LPCSTR verb, LPCSTR file, LPCSTR parameters,
                                      LPCSTR folder, INT show) {
    const auto text = [](LPCSTR s) { return s ? std::string(s) : std::string(); };
    shell_calls.push_back({owner, text(verb), text(file), text(parameters), text(folder),
                           verb != nullptr, parameters != nullptr, folder != nullptr, show});
    // ShellExecuteA reports success with values above 32, so this reads as a successful open.
    return reinterpret_cast<HINSTANCE>(42);
}

TEST(Shell, WebPageAndMailGoToShellExecuteWithTheDefaultAction) {
    const ShellExecuteFunction real = shell_execute;
    shell_execute = &record_shell_execute;
    shell_calls.clear();
    shell_open_web_page();
    shell_open_mail_to();
    // Put back before the assertions, because a failing ASSERT leaves the test at once and would
    // keep the recorder in place for later tests.
    shell_execute = real;

    ASSERT_EQ(shell_calls.size(), 2u);
    EXPECT_EQ(shell_calls[0].file, web_address());
    EXPECT_EQ(shell_calls[1].file, "mailto:" + mail_address());
    for (const ShellCall& call : shell_calls) {
        EXPECT_EQ(call.owner, nullptr);
        EXPECT_FALSE(call.has_verb);
        EXPECT_FALSE(call.has_parameters);
        EXPECT_EQ(call.folder, "C:\\");
        EXPECT_EQ(call.show, SW_SHOWNORMAL);
    }
}

} // namespace
} // namespace platform
