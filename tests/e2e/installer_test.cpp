// The setup program as a user meets it: a silent install for the current
// user, the installed program keeping notes, a reinstall over a running
// copy and an uninstall that keeps the notes.
#include <windows.h>
#include <commctrl.h>
#include <shlobj.h>

#include <gtest/gtest.h>

#include "notes/shell_state.h"
#include "e2e/driver.h"
#include "notes/notes_file.h"
#include "support/shell_link_reader.h"

namespace pnbtest {
namespace {

const char* const kUninstallKey = "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Pinnacleboard";
const char* const kRunKey = "Software\\Microsoft\\Windows\\CurrentVersion\\Run";

std::string UserString(const char* key, const char* value, bool* exists = nullptr) {
  char data[1024] = {};
  DWORD size = sizeof data - 1;
  const LONG status = RegGetValueA(HKEY_CURRENT_USER, key, value, RRF_RT_REG_SZ, nullptr, data, &size);
  if (exists) *exists = status == ERROR_SUCCESS;
  return status == ERROR_SUCCESS ? std::string(data) : std::string();
}

DWORD UserDword(const char* key, const char* value) {
  DWORD data = 0xFFFFFFFF, size = sizeof data;
  RegGetValueA(HKEY_CURRENT_USER, key, value, RRF_RT_REG_DWORD, nullptr, &data, &size);
  return data;
}

bool UserKeyExists(const char* key) {
  HKEY h;
  if (RegOpenKeyExA(HKEY_CURRENT_USER, key, 0, KEY_READ, &h) != ERROR_SUCCESS) return false;
  RegCloseKey(h);
  return true;
}

std::string SpecialFolder(int csidl) {
  char path[MAX_PATH] = {};
  SHGetFolderPathA(nullptr, csidl, nullptr, SHGFP_TYPE_CURRENT, path);
  return path;
}

std::string StartMenuLink() { return SpecialFolder(CSIDL_PROGRAMS) + "\\Pinnacleboard.lnk"; }

// Runs a setup or uninstall command line to its end; its exit code.
int RunToEnd(const std::string& commandLine) {
  HANDLE p = StartProcess(commandLine, "", 0);
  if (!p) return -2;
  const int code = Scenario::WaitExit(p, 60000);
  CloseHandle(p);
  return code;
}

int RunSetup(const std::string& args) {
  return RunToEnd("\"" + WindowsPath(PNB_SETUP_EXE) + "\" /S" + args);
}

// The owners the data file names, in its order.
std::vector<std::string> Owners(const std::string& notesPath) {
  return OwnerNames(ReadFileBytes(notesPath));
}

// The visible wizard window whose caption begins with title, or null.
HWND FindWizard(const char* title) {
  struct Find {
    const char* title;
    HWND found;
    static BOOL CALLBACK Proc(HWND hwnd, LPARAM param) {
      Find* f = reinterpret_cast<Find*>(param);
      char cls[64], text[256];
      GetClassNameA(hwnd, cls, sizeof cls);
      GetWindowTextA(hwnd, text, sizeof text);
      if (lstrcmpA(cls, "#32770") != 0 || !IsWindowVisible(hwnd) ||
          std::string(text).rfind(f->title, 0) != 0)
        return TRUE;
      f->found = hwnd;
      return FALSE;
    }
  } find{title, nullptr};
  EnumWindows(Find::Proc, reinterpret_cast<LPARAM>(&find));
  return find.found;
}

// Every test starts and ends on a prefix where the program was never
// installed, whatever a failed run left behind.
class Installer : public ::testing::Test {
protected:
  void SetUp() override {
    CoInitialize(nullptr);
    Clean();
  }
  void TearDown() override {
    Clean();
    CoUninitialize();
  }

  // Uninstalls silently from dir. The uninstaller copies itself aside and
  // returns at once: its work is over when its entry and itself are gone.
  static void Uninstall(const std::string& dir) {
    const std::string uninstaller = dir + "\\Uninstall.exe";
    if (FileExists(uninstaller)) {
      RunToEnd("\"" + uninstaller + "\" /S");
      WaitUntil([&] { return !UserKeyExists(kUninstallKey) && !FileExists(uninstaller); }, 30000);
    }
  }

  static void Clean() {
    // A wizard a failed run left open.
    while (HWND wizard = FindWizard("Pinnacleboard")) {
      PostMessageA(wizard, WM_COMMAND, IDCANCEL, 0);
      WaitUntil([&] { return !IsWindow(wizard); }, 5000);
      if (IsWindow(wizard)) break;
    }
    for (const std::string& dir : {DefaultDir(), GivenDir()}) {
      Uninstall(dir);
      DeleteFileA((dir + "\\PnbNotes.dat").c_str());
      RemoveDirectoryA(dir.c_str());
    }
    RemoveDirectoryA(GivenDir().substr(0, GivenDir().rfind('\\')).c_str());
    const std::string appData = SpecialFolder(CSIDL_APPDATA) + "\\Vexa";
    DeleteFileA((appData + "\\Pinnacleboard\\PnbNotes.dat").c_str());
    RemoveDirectoryA((appData + "\\Pinnacleboard").c_str());
    RemoveDirectoryA(appData.c_str());
    RegDeleteTreeA(HKEY_CURRENT_USER, kUninstallKey);
    RegDeleteKeyValueA(HKEY_CURRENT_USER, kRunKey, "PnbNotes");
    RegDeleteTreeA(HKEY_CURRENT_USER, kSettingsKey);
    DeleteFileA(StartMenuLink().c_str());
    ForgetInstallation();
  }

  static std::string DefaultDir() { return SpecialFolder(CSIDL_LOCAL_APPDATA) + "\\Programs\\Pinnacleboard"; }
  static std::string GivenDir() {
    char temp[MAX_PATH];
    GetTempPathA(MAX_PATH, temp);
    return std::string(temp) + "pnb setup test\\Reminder notes";
  }
};

TEST_F(Installer, InstallsKeepsNotesAcrossAReinstallAndLeavesThemAtUninstall) {
  const std::string dir = DefaultDir();
  const std::string exe = dir + "\\Pinnacleboard.exe";
  const std::string notes = dir + "\\PnbNotes.dat";
  ASSERT_EQ(RunSetup(""), 0);

  for (const char* file : {"Pinnacleboard.exe", "English.lng", "Français.lng", "LICENSE", "Uninstall.exe"})
    EXPECT_TRUE(FileExists(dir + "\\" + file)) << file;
  const std::string uninstaller = "\"" + dir + "\\Uninstall.exe\"";
  const struct { const char* name; std::string data; } entry[] = {
      {"DisplayName", "Pinnacleboard"},
      {"DisplayVersion", PNB_VERSION_TEXT},
      {"Publisher", "Vexa"},
      {"DisplayIcon", exe + ",0"},
      {"UninstallString", uninstaller},
      {"QuietUninstallString", uninstaller + " /S"},
  };
  for (const auto& value : entry) EXPECT_EQ(UserString(kUninstallKey, value.name), value.data) << value.name;
  EXPECT_EQ(UserDword(kUninstallKey, "NoModify"), 1u);
  EXPECT_EQ(UserDword(kUninstallKey, "NoRepair"), 1u);
  const DWORD sizeKb = UserDword(kUninstallKey, "EstimatedSize");
  EXPECT_GE(sizeKb, ReadFileBytes(exe).size() / 1024);
  EXPECT_LT(sizeKb, 100000u);
  // Start at logon is ticked by default: the Run value the program writes.
  EXPECT_EQ(UserString(kRunKey, "PnbNotes"), "\"" + exe + "\" SHOWPUBLIC");
  const Link link = ReadLink(StartMenuLink());
  EXPECT_TRUE(link.loaded);
  EXPECT_EQ(lstrcmpiA(link.path.c_str(), exe.c_str()), 0) << link.path;

  // The installed program keeps a note beside itself: the folder is the user's.
  HANDLE first = StartProcess("\"" + exe + "\" ADDPRIVATE SomeApp", dir, 0);
  HWND main = Scenario::WaitWindow(first, "TForm1", 20000, true);
  ASSERT_NE(main, nullptr);
  PostMessageA(main, WM_CLOSE, 0, 0);
  EXPECT_EQ(Scenario::WaitExit(first, 20000), 0);
  CloseHandle(first);
  EXPECT_EQ(Owners(notes), (std::vector<std::string>{"Pinnacleboard", "SomeApp"}));

  // A reinstall over a running copy ends it first, and what the copy was
  // handed since its start is written, not lost.
  HANDLE running = StartProcess("\"" + exe + "\"", dir, 0);
  ASSERT_NE(Scenario::WaitWindow(running, "TForm1", 20000, true), nullptr);
  HANDLE second = StartProcess("\"" + exe + "\" ADDPRIVATE OtherApp", dir, 0);
  EXPECT_EQ(Scenario::WaitExit(second, 10000), 0);
  CloseHandle(second);
  ASSERT_EQ(WaitForSingleObject(running, 0), static_cast<DWORD>(WAIT_TIMEOUT));
  EXPECT_EQ(RunSetup(""), 0);
  EXPECT_EQ(Scenario::WaitExit(running, 1000), 0) << "ended by the setup program";
  CloseHandle(running);
  EXPECT_EQ(Owners(notes), (std::vector<std::string>{"Pinnacleboard", "SomeApp", "OtherApp"}));
  EXPECT_TRUE(FileExists(exe));
  EXPECT_TRUE(UserKeyExists(kUninstallKey));

  // The uninstall removes what the install made and keeps the notes.
  Uninstall(dir);
  for (const char* file : {"Pinnacleboard.exe", "English.lng", "Français.lng", "LICENSE", "Uninstall.exe"})
    EXPECT_FALSE(FileExists(dir + "\\" + file)) << file;
  EXPECT_FALSE(FileExists(StartMenuLink()));
  EXPECT_FALSE(UserKeyExists(kUninstallKey));
  bool runValue = true;
  UserString(kRunKey, "PnbNotes", &runValue);
  EXPECT_FALSE(runValue);
  EXPECT_EQ(Owners(notes), (std::vector<std::string>{"Pinnacleboard", "SomeApp", "OtherApp"}));
}

TEST_F(Installer, AGivenFolderWithBlanksAndAnotherCopyLeftRunning) {
  // A portable copy elsewhere is not the installed program: the install
  // leaves it running.
  Scenario portable;
  HANDLE other = portable.Start({});
  ASSERT_NE(Scenario::WaitWindow(other, "TForm1", 20000, true), nullptr);

  const std::string dir = GivenDir();
  ASSERT_EQ(RunSetup(" /D=" + dir), 0);
  const std::string exe = dir + "\\Pinnacleboard.exe";
  EXPECT_TRUE(FileExists(exe));
  EXPECT_FALSE(FileExists(DefaultDir() + "\\Pinnacleboard.exe"));
  EXPECT_EQ(UserString(kUninstallKey, "InstallLocation"), dir);
  EXPECT_EQ(UserString(kRunKey, "PnbNotes"), "\"" + exe + "\" SHOWPUBLIC");
  EXPECT_EQ(lstrcmpiA(ReadLink(StartMenuLink()).path.c_str(), exe.c_str()), 0);
  EXPECT_EQ(WaitForSingleObject(other, 0), static_cast<DWORD>(WAIT_TIMEOUT)) << "still running";

  // A later setup without /D= goes back to the installed folder.
  ASSERT_EQ(RunSetup(""), 0);
  EXPECT_FALSE(FileExists(DefaultDir() + "\\Pinnacleboard.exe"));
  EXPECT_EQ(UserString(kUninstallKey, "InstallLocation"), dir);
}

// The visible child of this class, or null.
HWND VisibleChild(HWND root, const char* cls) {
  struct Find {
    const char* cls;
    HWND found;
    static BOOL CALLBACK Proc(HWND hwnd, LPARAM param) {
      Find* f = reinterpret_cast<Find*>(param);
      char name[64];
      GetClassNameA(hwnd, name, sizeof name);
      if (lstrcmpA(name, f->cls) != 0 || !IsWindowVisible(hwnd)) return TRUE;
      f->found = hwnd;
      return FALSE;
    }
  } find{cls, nullptr};
  EnumChildWindows(root, Find::Proc, reinterpret_cast<LPARAM>(&find));
  return find.found;
}

// The wizard's Next / Uninstall / Close button.
void PressNext(HWND wizard) {
  PostMessageA(wizard, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
               reinterpret_cast<LPARAM>(GetDlgItem(wizard, IDOK)));
}

TEST_F(Installer, TheUninstallersBoxRemovesNotesAndSettingsWhenTicked) {
  const std::string dir = DefaultDir();
  ASSERT_EQ(RunSetup(""), 0);
  WriteFileBytes(dir + "\\PnbNotes.dat", "notes");
  WriteFileBytes(dir + "\\PnbNotes.dat.unsaved", "rescued notes");
  const std::string appData = SpecialFolder(CSIDL_APPDATA) + "\\Vexa\\Pinnacleboard";
  SHCreateDirectoryExA(nullptr, appData.c_str(), nullptr);
  WriteFileBytes(appData + "\\PnbNotes.dat", "notes");
  RegSetKeyValueA(HKEY_CURRENT_USER, kSettingsKey, "rKeepRun", REG_SZ, "1", 2);

  HANDLE starter = StartProcess("\"" + dir + "\\Uninstall.exe\"", "", 0);
  ASSERT_NE(starter, nullptr);
  CloseHandle(starter);
  HWND wizard = nullptr;
  ASSERT_TRUE(WaitUntil([&] { return (wizard = FindWizard("Pinnacleboard Uninstall")) != nullptr; }, 20000));
  // Next, once the first page is up, to the page of the components.
  HWND tree = nullptr;
  ASSERT_TRUE(WaitUntil([&] {
    PressNext(wizard);
    Sleep(300);
    return (tree = VisibleChild(wizard, WC_TREEVIEWA)) != nullptr;
  }, 10000));
  // The box is the second row, unticked: the user ticks it with the space bar.
  const LPARAM first = SendMessageA(tree, TVM_GETNEXTITEM, TVGN_ROOT, 0);
  const LPARAM box = SendMessageA(tree, TVM_GETNEXTITEM, TVGN_NEXT, first);
  SendMessageA(tree, TVM_SELECTITEM, TVGN_CARET, box);
  PostMessageA(tree, WM_KEYDOWN, VK_SPACE, 0);
  PostMessageA(tree, WM_KEYUP, VK_SPACE, 0);
  Sleep(500);
  PressNext(wizard);
  EXPECT_TRUE(WaitUntil([] { return !UserKeyExists(kUninstallKey); }, 20000));
  // Close, once the last steps are over and it can be pressed.
  EXPECT_TRUE(WaitUntil([&] {
    PressNext(wizard);
    Sleep(300);
    return !IsWindow(wizard);
  }, 20000));

  EXPECT_FALSE(FileExists(dir + "\\PnbNotes.dat"));
  EXPECT_FALSE(FileExists(dir + "\\PnbNotes.dat.unsaved"));
  EXPECT_FALSE(FileExists(appData + "\\PnbNotes.dat"));
  EXPECT_FALSE(UserKeyExists(kSettingsKey));
  EXPECT_FALSE(FileExists(dir)) << "the folder goes once empty";
}

}  // namespace
}  // namespace pnbtest
