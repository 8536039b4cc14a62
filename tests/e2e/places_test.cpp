// Where the real exe keeps its notes and settings: a folder it may not
// write (made so on the Linux side with chattr +i, which holds even for
// root), folder names outside code page 1252, settings of an earlier
// install in the machine's key.
#include <windows.h>
#include <shlobj.h>

#include <gtest/gtest.h>

#include <random>

#include "e2e/driver.h"

namespace pnbtest {
namespace {

std::wstring W(const std::string& utf8) {
  std::wstring out(utf8.size() + 1, L'\0');
  out.resize(MultiByteToWideChar(CP_UTF8, 0, utf8.c_str(), -1, &out[0], static_cast<int>(out.size())) - 1);
  return out;
}

std::string ReadWide(const std::string& path) {
  const HANDLE h = CreateFileW(W(path).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                               OPEN_EXISTING, 0, nullptr);
  if (h == INVALID_HANDLE_VALUE) return std::string();
  std::string bytes(1 << 20, '\0');
  DWORD got = 0;
  ReadFile(h, &bytes[0], static_cast<DWORD>(bytes.size()), &got, nullptr);
  CloseHandle(h);
  bytes.resize(got);
  return bytes;
}

bool ExistsWide(const std::string& path) {
  return GetFileAttributesW(W(path).c_str()) != INVALID_FILE_ATTRIBUTES;
}

// Runs a Linux command line through /bin/sh (Wine starts a Linux program
// given by its Linux path); its exit code, or -1.
int Shell(const std::string& command) {
  const std::string line = "start.exe /wait /unix /bin/sh -c \"" + command + "\"";
  HANDLE p = StartProcess(line, "C:\\", 0);
  if (!p) return -1;
  const int code = Scenario::WaitExit(p, 20000);
  CloseHandle(p);
  return code;
}

// A folder below /tmp with a name in any letters, holding a copy of the exe;
// Lock makes it a folder nobody may write.
class Folder {
public:
  explicit Folder(const std::string& name) {
    std::random_device random;
    base_ = "/tmp/pnb-places-" + std::to_string(random());
    CreateDirectoryW(W(WinBase()).c_str(), nullptr);
    dir_ = WinBase() + "\\" + name + "\\";
    CreateDirectoryW(W(dir_).c_str(), nullptr);
    CopyFileW(W(WindowsPath(PNB_EXE_PATH)).c_str(), W(Exe()).c_str(), FALSE);
  }
  ~Folder() {
    Unlock();
    Shell("rm -rf " + base_);
  }
  std::string Dir() const { return dir_; }
  std::string Exe() const { return dir_ + "Pinnacleboard.exe"; }
  bool Lock() {
    locked_ = Shell("chattr +i " + base_ + "/*/") == 0;
    return locked_;
  }
  void Unlock() {
    if (locked_) Shell("chattr -i " + base_ + "/*/");
    locked_ = false;
  }

  // Starts the exe with args, waits for its main window, closes it and
  // waits for it to end: true when it ended on its own, with no message.
  bool RunAndClose(const std::string& args) {
    std::wstring line = W("\"" + Exe() + "\" " + args);
    STARTUPINFOW si = {sizeof si};
    PROCESS_INFORMATION pi = {};
    if (!CreateProcessW(nullptr, &line[0], nullptr, nullptr, FALSE, 0, nullptr, L"C:\\", &si, &pi))
      return false;
    CloseHandle(pi.hThread);
    const HWND main = Scenario::WaitWindow(pi.hProcess, "TForm1", 10000, true);
    bool ok = main != nullptr && !Scenario::WaitWindow(pi.hProcess, "#32770", 300);
    if (main) PostMessageA(main, WM_CLOSE, 0, 0);
    ok = Scenario::WaitExit(pi.hProcess, 10000) == 0 && ok;
    if (!ok) TerminateProcess(pi.hProcess, 1);
    CloseHandle(pi.hProcess);
    return ok;
  }

private:
  std::string WinBase() const {
    std::string path = "Z:" + base_;
    for (char& c : path) c = c == '/' ? '\\' : c;
    return path;
  }
  std::string base_, dir_;
  bool locked_ = false;
};

std::string AppDataNotes() {
  wchar_t path[MAX_PATH] = {};
  SHGetFolderPathW(nullptr, CSIDL_APPDATA, nullptr, 0, path);
  char utf8[MAX_PATH * 3] = {};
  WideCharToMultiByte(CP_UTF8, 0, path, -1, utf8, sizeof utf8, nullptr, nullptr);
  return std::string(utf8) + "\\Vexa\\Pinnacleboard\\PnbNotes.dat";
}

// The application-data folder is the prefix's, shared by every test: each
// test that may fall back to it starts and ends without it.
struct Places : ::testing::Test {
  void SetUp() override {
    ForgetInstallation();
    DeleteFileW(W(AppDataNotes()).c_str());
  }
  void TearDown() override {
    DeleteFileW(W(AppDataNotes()).c_str());
    ForgetInstallation();
  }
};

const char* const kLockedName = u8"\u041c\u043e\u0438 \u0437\u0430\u043c\u0435\u0442\u043a\u0438";  // "Мои заметки"

TEST_F(Places, ALockedFolderKeepsTheNotesInTheUsersApplicationData) {
  Folder folder(kLockedName);
  if (!folder.Lock()) GTEST_SKIP() << "chattr cannot make a folder unwritable here";
  ASSERT_FALSE(ExistsWide(AppDataNotes()));

  ASSERT_TRUE(folder.RunAndClose("ADDPRIVATE FirstApp")) << "no message, a clean end";
  EXPECT_EQ(OwnerNames(ReadWide(AppDataNotes())), (std::vector<std::string>{"Pinnacleboard", "FirstApp"}));
  EXPECT_FALSE(ExistsWide(folder.Dir() + "PnbNotes.dat"));
  EXPECT_EQ(ReadRegistryString(kSettingsKey, "rLang"), "Fran\xE7" "ais") << "the user's own key";
  bool inMachine = true;
  ReadRegistryString(kSettingsKey, "rLang", &inMachine, HKEY_LOCAL_MACHINE);
  EXPECT_FALSE(inMachine);

  ASSERT_TRUE(folder.RunAndClose("ADDPRIVATE SecondApp"));
  EXPECT_EQ(OwnerNames(ReadWide(AppDataNotes())),
            (std::vector<std::string>{"Pinnacleboard", "FirstApp", "SecondApp"}));
}

TEST_F(Places, NotesBesideALockedExeAreTakenOver) {
  Folder folder(kLockedName);
  ASSERT_TRUE(folder.RunAndClose("ADDPRIVATE Earlier")) << "written beside the exe first";
  const std::string beside = ReadWide(folder.Dir() + "PnbNotes.dat");
  ASSERT_EQ(OwnerNames(beside), (std::vector<std::string>{"Pinnacleboard", "Earlier"}));
  ASSERT_FALSE(ExistsWide(AppDataNotes()));
  if (!folder.Lock()) GTEST_SKIP() << "chattr cannot make a folder unwritable here";

  ASSERT_TRUE(folder.RunAndClose("ADDPRIVATE Later"));
  EXPECT_EQ(OwnerNames(ReadWide(AppDataNotes())),
            (std::vector<std::string>{"Pinnacleboard", "Earlier", "Later"}));
  EXPECT_EQ(ReadWide(folder.Dir() + "PnbNotes.dat"), beside) << "the original stays";
}

TEST_F(Places, AWritableFolderInAnyLettersKeepsTheNotesBesideTheExe) {
  for (const char* name : {u8"\u0417\u0430\u043c\u0435\u0442\u043a\u0438", u8"\u30e1\u30e2"}) {
    SCOPED_TRACE(name);
    Folder folder(name);
    ASSERT_TRUE(folder.RunAndClose("ADDPRIVATE FirstApp"));
    EXPECT_EQ(OwnerNames(ReadWide(folder.Dir() + "PnbNotes.dat")),
              (std::vector<std::string>{"Pinnacleboard", "FirstApp"}));
    ASSERT_TRUE(folder.RunAndClose("ADDPRIVATE SecondApp")) << "and reads it back";
    EXPECT_EQ(OwnerNames(ReadWide(folder.Dir() + "PnbNotes.dat")),
              (std::vector<std::string>{"Pinnacleboard", "FirstApp", "SecondApp"}));
    EXPECT_FALSE(ExistsWide(AppDataNotes()));
    // The install record names the folder as the system spells it.
    wchar_t data[MAX_PATH] = {};
    DWORD size = sizeof data;
    ASSERT_EQ(RegGetValueW(HKEY_CURRENT_USER, L"Software\\Vexa\\PnbNotes", L"rPath", RRF_RT_REG_SZ,
                           nullptr, data, &size),
              ERROR_SUCCESS);
    EXPECT_EQ(std::wstring(data), W(folder.Dir()));
    ForgetInstallation();
  }
}

TEST_F(Places, TheMachinesValuesReadAsDefaultsWhenTheUserHasNone) {
  Scenario s;  // a machine where the program never ran
  WriteRegistryString(kSettingsKey, "rLang", "English", HKEY_LOCAL_MACHINE);
  WriteRegistryString(kSettingsKey, "rUsrDtFmt", "1", HKEY_LOCAL_MACHINE);
  CopyFileA((std::string(WindowsPath(PNB_LANG_DIR)) + "\\English.lng").c_str(),
            (s.Dir() + "English.lng").c_str(), FALSE);
  HANDLE p = s.Start({});
  const HWND main = Scenario::WaitWindow(p, "TForm1", 10000, true);
  ASSERT_TRUE(main);
  PostMessageA(main, WM_CLOSE, 0, 0);
  EXPECT_EQ(Scenario::WaitExit(p), 0);
  EXPECT_EQ(ReadRegistryString(kSettingsKey, "rLang"), "English") << "read from the machine's, kept as the user's";
  EXPECT_EQ(ReadRegistryString(kSettingsKey, "rUsrDtFmt"), "1");
  EXPECT_EQ(ReadRegistryString(kSettingsKey, "rLang", nullptr, HKEY_LOCAL_MACHINE), "English");
}

}  // namespace
}  // namespace pnbtest
