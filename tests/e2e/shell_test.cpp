// The program as a user and other programs meet it: first and second
// starts, command words, the close, the registry and the data file.
#include <windows.h>
#include <shellapi.h>

#include <gtest/gtest.h>

#include <algorithm>

#include "notes/shell_state.h"
#include "resource_ids.h"
#include "e2e/driver.h"
#include "support/file_image.h"

namespace pnbtest {
namespace {

constexpr size_t kHeader = 31;

// A data file of the running version with one weekly note of the program's
// own, last accessed long ago. Its owner's notes were last shown on
// lastShown: long ago, the note is due as a catch-up.
std::string OneNoteFile(int32_t major, int32_t minor, double lastShown = 40000) {
  FileImage img;
  img.Header(major, minor, 0, 40000, 1).Owner("Pinnacleboard", 0, lastShown);
  img.I32(0).U8(0).F64(0).F64(0).I32(3).U16(1).U8(1).Title("Weekly");
  img.Str("text").U8(0).U8(0).U8(0).Str("").Str("").Str("").Str("").Str("");
  return img.bytes;
}

TEST(Shell, StartWithoutArgumentsShowsTheMainWindowAndSavesOnClose) {
  Scenario s;
  HANDLE p = s.Start({});
  HWND main = Scenario::WaitWindow(p, "TForm1", 10000, true);
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(Scenario::WindowText(main), " Pinnacleboard.");
  RECT client;
  GetClientRect(main, &client);
  EXPECT_EQ(client.right, 494);
  EXPECT_EQ(client.bottom, 469);
  EXPECT_EQ(GetWindowLongA(main, GWL_STYLE) & WS_MINIMIZEBOX, 0);

  PostMessageA(main, WM_CLOSE, 0, 0);
  EXPECT_EQ(Scenario::WaitExit(p), 0);
  const std::string bytes = ReadFileBytes(s.NotesPath());
  EXPECT_EQ(OwnerNames(bytes), std::vector<std::string>{"Pinnacleboard"});
  EXPECT_EQ(bytes.size(), kHeader + 4 + 13 + 4 + 8) << "one owner, no note";
  EXPECT_EQ(bytes.substr(0, 6), "ZkPq\xB5\xE4");
  int32_t version[3];
  memcpy(version, bytes.data() + 7, 12);
  EXPECT_EQ(version[0], 1);
  EXPECT_EQ(version[1], 0);
  double lastAccess;
  memcpy(&lastAccess, bytes.data() + 19, 8);
  EXPECT_EQ(lastAccess, TodayValue());
  // The first preparation of the pages marks the settings for writing.
  EXPECT_EQ(ReadRegistryString(kSettingsKey, "rLang"), "Français");
}

TEST(Shell, AddPublicOpensTheMainWindowAndRegistersAutostart) {
  Scenario s;
  HANDLE p = s.Start({"AddPublic"});
  HWND main = Scenario::WaitWindow(p, "TForm1", 10000, true);
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(GetWindowLongA(main, GWL_EXSTYLE) & WS_EX_TOOLWINDOW, 0) << "a normal caption";
  EXPECT_EQ(ReadRegistryString(kSettingsKey, "rPath"), s.Dir());
  EXPECT_EQ(ReadRegistryString("Software\\Microsoft\\Windows\\CurrentVersion\\Run", "PnbNotes"),
            "\"" + s.ExePath() + "\" SHOWPUBLIC");
  PostMessageA(main, WM_CLOSE, 0, 0);
  EXPECT_EQ(Scenario::WaitExit(p), 0);
  EXPECT_EQ(ReadRegistryString(kSettingsKey, "rAutoRunREG"), "1");
}

TEST(Shell, KeepRunningHidesOnCloseAndQuitsFromTheTray) {
  Scenario s;
  WriteRegistryString(kSettingsKey, "rKeepRun", "1");
  HANDLE p = s.Start({});
  HWND main = Scenario::WaitWindow(p, "TForm1", 10000, true);
  ASSERT_NE(main, nullptr);
  DWORD_PTR answer;
  SendMessageTimeoutA(main, WM_CLOSE, 0, 0, SMTO_ABORTIFHUNG, 5000, &answer);
  EXPECT_EQ(Scenario::WaitExit(p, 0), -1) << "stays in the tray";
  EXPECT_FALSE(IsWindowVisible(main));
  EXPECT_FALSE(FileExists(s.NotesPath()));

  PostMessageA(main, WM_COMMAND, pnb::kCmdQuit, 0);
  EXPECT_EQ(Scenario::WaitExit(p), 0);
  EXPECT_TRUE(FileExists(s.NotesPath()));
}

TEST(Shell, ShowPublicWithNothingToShowEndsQuietly) {
  Scenario s;
  HANDLE p = s.Start({"SHOWPUBLIC"});
  EXPECT_EQ(Scenario::WaitExit(p), 0);
  EXPECT_FALSE(FileExists(s.NotesPath())) << "nothing to stamp, nothing written";

  // With a file whose note is not due, only the last-access date changes.
  const std::string before = OneNoteFile(1, 0, TodayValue());
  WriteFileBytes(s.NotesPath(), before);
  p = s.Start({"showpublic"});
  EXPECT_EQ(Scenario::WaitWindow(p, "TForm1", 2000, true), nullptr);
  EXPECT_EQ(Scenario::WaitExit(p), 0);
  std::string expected = before;
  FileImage date;
  date.F64(TodayValue());
  expected.replace(19, 8, date.bytes);
  EXPECT_EQ(ReadFileBytes(s.NotesPath()), expected);
}

TEST(Shell, SecondStartsHandTheirCommandToTheResidentInstance) {
  Scenario s;
  HANDLE first = s.Start({});
  HWND main = Scenario::WaitWindow(first, "TForm1", 10000, true);
  ASSERT_NE(main, nullptr);

  HANDLE second = s.Start({"addprivate", "SomeApp", "ignored third"});
  EXPECT_EQ(Scenario::WaitExit(second, 5000), 0);
  HANDLE third = s.Start({std::string(300, 'X'), std::string(400, 'Y')});
  EXPECT_EQ(Scenario::WaitExit(third, 5000), 0);
  HANDLE fourth = s.Start({"ADDPRIVATE", "OtherApp"});
  EXPECT_EQ(Scenario::WaitExit(fourth, 5000), 0);
  const std::string longest(255, 'N');  // the longest name an atom holds
  HANDLE fifth = s.Start({"ADDPRIVATE", longest});
  EXPECT_EQ(Scenario::WaitExit(fifth, 5000), 0);

  // The resident instance took each hand-over before its messenger ended;
  // a close carries out those still waiting before it writes.
  ASSERT_EQ(WaitForSingleObject(first, 0), static_cast<DWORD>(WAIT_TIMEOUT)) << "still running";
  PostMessageA(main, WM_CLOSE, 0, 0);
  EXPECT_EQ(Scenario::WaitExit(first), 0);
  EXPECT_EQ(OwnerNames(ReadFileBytes(s.NotesPath())),
            (std::vector<std::string>{"Pinnacleboard", "SomeApp", "OtherApp", longest}));
}

// Top-level windows of a process that Windows gives a taskbar button:
// visible, and either unowned without the tool-window style or asking for
// one with the app-window style.
std::vector<HWND> TaskbarWindows(HANDLE process) {
  struct Find {
    DWORD pid;
    std::vector<HWND> found;
    static BOOL CALLBACK Proc(HWND hwnd, LPARAM param) {
      Find* f = reinterpret_cast<Find*>(param);
      DWORD pid = 0;
      GetWindowThreadProcessId(hwnd, &pid);
      const LONG ex = GetWindowLongA(hwnd, GWL_EXSTYLE);
      const bool owned = GetWindow(hwnd, GW_OWNER) != nullptr;
      if (pid == f->pid && IsWindowVisible(hwnd) &&
          ((ex & WS_EX_APPWINDOW) || (!owned && !(ex & WS_EX_TOOLWINDOW))))
        f->found.push_back(hwnd);
      return TRUE;
    }
  } find{GetProcessId(process), {}};
  EnumWindows(Find::Proc, reinterpret_cast<LPARAM>(&find));
  return find.found;
}

TEST(Shell, ATaskbarButtonOnlyForAPlainStart) {
  struct Row { std::vector<std::string> args; bool button; } rows[] = {
      {{}, true}, {{"ADDPUBLIC"}, false}, {{"ADDTEMP"}, false}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.args.empty() ? "no arguments" : row.args[0]);
    Scenario s;
    HANDLE p = s.Start(row.args);
    HWND main = Scenario::WaitWindow(p, "TForm1", 10000, true);
    ASSERT_NE(main, nullptr);
    const std::vector<HWND> buttons = TaskbarWindows(p);
    if (row.button) {
      EXPECT_EQ(buttons, std::vector<HWND>{main});
    } else {
      EXPECT_TRUE(buttons.empty());
    }
    PostMessageA(main, WM_CLOSE, 0, 0);
    EXPECT_EQ(Scenario::WaitExit(p), 0);
  }
}

TEST(Shell, SelfRegisterWritesTheInstallRecordOnce) {
  Scenario s;
  HANDLE p = s.Start({"SELFREGISTER"});
  EXPECT_EQ(Scenario::WaitExit(p), 0);
  EXPECT_EQ(ReadRegistryString(kSettingsKey, "rPath"), s.Dir());
  EXPECT_EQ(ReadRegistryString(kSettingsKey, "rNVer"), "1.0.0");
  EXPECT_FALSE(FileExists(s.NotesPath()));

  // Same version: the record stays as it is.
  WriteRegistryString(kSettingsKey, "rPath", "C:\\elsewhere\\");
  p = s.Start({"selfregister"});
  EXPECT_EQ(Scenario::WaitExit(p), 0);
  EXPECT_EQ(ReadRegistryString(kSettingsKey, "rPath"), "C:\\elsewhere\\");

  // An older registration is renewed.
  WriteRegistryString(kSettingsKey, "rNVer", "0.9.0");
  p = s.Start({"SELFREGISTER"});
  EXPECT_EQ(Scenario::WaitExit(p), 0);
  EXPECT_EQ(ReadRegistryString(kSettingsKey, "rPath"), s.Dir());
}

TEST(Shell, AFileOfAnOlderVersionIsRefusedAndKept) {
  Scenario s;
  const std::string old = OneNoteFile(0, 9);
  WriteFileBytes(s.NotesPath(), old);
  HANDLE p = s.Start({});
  const std::string text = Scenario::AnswerMessageBox(p);
  EXPECT_NE(text.find("ne peut pas lire le fichier des notes"), std::string::npos) << text;
  EXPECT_NE(text.find("\"PnbNotes.dat\""), std::string::npos) << text;
  EXPECT_EQ(Scenario::WaitExit(p), 0);
  EXPECT_EQ(ReadFileBytes(s.NotesPath()), old);
}

TEST(Shell, ALogonRunLeavesADamagedFileAsItIs) {
  // Damaged or foreign: told once, never stamped in place.
  for (const std::string& bytes : {OneNoteFile(1, 0).substr(0, 90), std::string(10, 'x')}) {
    Scenario s;
    WriteFileBytes(s.NotesPath(), bytes);
    HANDLE p = s.Start({"SHOWPUBLIC"});
    Scenario::AnswerMessageBox(p);
    EXPECT_EQ(Scenario::WaitExit(p), 0);
    EXPECT_EQ(ReadFileBytes(s.NotesPath()), bytes);
  }
}

TEST(Shell, ADamagedFileIsReportedAndKeptAside) {
  Scenario s;
  const std::string damaged = OneNoteFile(1, 0).substr(0, 90);
  WriteFileBytes(s.NotesPath(), damaged);
  HANDLE p = s.Start({});
  const std::string text = Scenario::AnswerMessageBox(p);
  EXPECT_NE(text.find("endommagé"), std::string::npos) << text;
  HWND main = Scenario::WaitWindow(p, "TForm1", 10000, true);
  ASSERT_NE(main, nullptr);
  PostMessageA(main, WM_CLOSE, 0, 0);
  EXPECT_EQ(Scenario::WaitExit(p), 0);
  EXPECT_EQ(ReadFileBytes(s.NotesPath() + ".unreadable"), damaged);
  EXPECT_EQ(OwnerNames(ReadFileBytes(s.NotesPath())), std::vector<std::string>{"Pinnacleboard"});
}

// The owner caption of the editor page.
HWND OwnerCaption(HWND main) {
  struct Find {
    static BOOL CALLBACK Proc(HWND hwnd, LPARAM param) {
      if (Scenario::WindowText(hwnd).rfind("Cette note sera affich", 0) == 0) {
        *reinterpret_cast<HWND*>(param) = hwnd;
        return FALSE;
      }
      return TRUE;
    }
  };
  HWND found = nullptr;
  EnumChildWindows(main, Find::Proc, reinterpret_cast<LPARAM>(&found));
  return found;
}

double CpuSeconds(HANDLE process) {
  FILETIME created, exited, kernel, user;
  GetProcessTimes(process, &created, &exited, &kernel, &user);
  const auto seconds = [](FILETIME t) {
    return (static_cast<double>(t.dwHighDateTime) * 4294967296.0 + t.dwLowDateTime) / 1e7;
  };
  return seconds(kernel) + seconds(user);
}

TEST(Shell, OwnerCaptionBlinksWithoutSpinningOrNesting) {
  // Two owners: each repaint draws attention to the owner choice. Paints
  // arriving during a blink neither nest nor keep the window from answering.
  struct Row { int owners; bool blinks; } rows[] = {{1, false}, {2, true}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.owners);
    Scenario s;
    FileImage img;
    img.Header(1, 0, 0, 40000, row.owners).Owner("Pinnacleboard", 0, 40000);
    if (row.owners > 1) img.Owner("Agenda", 1, 40000);
    WriteFileBytes(s.NotesPath(), img.bytes);
    HANDLE p = s.Start({});
    HWND main = Scenario::WaitWindow(p, "TForm1", 10000, true);
    ASSERT_NE(main, nullptr);
    HWND caption = OwnerCaption(main);
    ASSERT_NE(caption, nullptr);

    const double cpuBefore = CpuSeconds(p);
    bool sawEnabled = false;
    DWORD slowest = 0;
    const DWORD start = GetTickCount();
    while (GetTickCount() - start < 1500) {
      InvalidateRect(main, nullptr, FALSE);
      const DWORD t = GetTickCount();
      DWORD_PTR answer;
      SendMessageTimeoutA(main, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 2000, &answer);
      slowest = std::max(slowest, GetTickCount() - t);
      sawEnabled = sawEnabled || IsWindowEnabled(caption);
      Sleep(30);
    }
    EXPECT_EQ(sawEnabled, row.blinks);
    EXPECT_LT(slowest, 300u) << "the window keeps answering";
    EXPECT_LT(CpuSeconds(p) - cpuBefore, 0.6) << "waiting, not spinning";

    PostMessageA(main, WM_CLOSE, 0, 0);
    EXPECT_EQ(Scenario::WaitExit(p), 0);
  }
}

TEST(Shell, TrayIconComesBackWhenExplorerRestarts) {
  Scenario s;
  HANDLE p = s.Start({});
  HWND main = Scenario::WaitWindow(p, "TForm1", 10000, true);
  ASSERT_NE(main, nullptr);
  NOTIFYICONDATAA icon = {};
  icon.cbSize = NOTIFYICONDATAA_V1_SIZE;
  icon.hWnd = main;
  const auto shellHasIcon = [&] { return Shell_NotifyIconA(NIM_MODIFY, &icon) != FALSE; };
  ASSERT_TRUE(shellHasIcon());

  // A restarting Explorer loses every icon, then tells every window.
  ASSERT_TRUE(Shell_NotifyIconA(NIM_DELETE, &icon));
  ASSERT_FALSE(shellHasIcon());
  SendMessageA(main, RegisterWindowMessageA("TaskbarCreated"), 0, 0);
  EXPECT_TRUE(shellHasIcon());

  PostMessageA(main, WM_CLOSE, 0, 0);
  EXPECT_EQ(Scenario::WaitExit(p), 0);
  EXPECT_FALSE(shellHasIcon()) << "removed at the end";
}

// Width and bit depth of one RT_ICON image: a DIB or, for large sizes, a PNG.
std::pair<int, int> IconImageSize(HMODULE exe, int id) {
  HRSRC res = FindResourceA(exe, MAKEINTRESOURCEA(id), RT_ICON);
  const auto* data = res ? static_cast<const BYTE*>(LockResource(LoadResource(exe, res))) : nullptr;
  if (!data || SizeofResource(exe, res) < 40) return {0, 0};
  if (memcmp(data, "\x89PNG", 4) == 0)  // IHDR: big-endian width; colour type 6 is RGBA
    return {data[16] << 24 | data[17] << 16 | data[18] << 8 | data[19], data[25] == 6 ? 32 : data[24]};
  const auto* dib = reinterpret_cast<const BITMAPINFOHEADER*>(data);
  return {dib->biWidth, dib->biBitCount};
}

TEST(Shell, TheIconHoldsAnImageDrawnForEachSizeWindowsAsks) {
  // Tray, title bar and taskbar at 100 to 200 %, Explorer's big views: each
  // gets an image of its own size with alpha, none stretched from another.
  HMODULE exe = LoadLibraryExA(PNB_EXE_PATH, nullptr,
                               LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
  ASSERT_NE(exe, nullptr);
  HRSRC group = FindResourceA(exe, MAKEINTRESOURCEA(IDI_APP), RT_GROUP_ICON);
  ASSERT_NE(group, nullptr);
  auto* dir = static_cast<BYTE*>(LockResource(LoadResource(exe, group)));
  for (int size : {16, 20, 24, 32, 40, 48, 64, 256}) {
    const int id = LookupIconIdFromDirectoryEx(dir, TRUE, size, size, LR_DEFAULTCOLOR);
    EXPECT_EQ(IconImageSize(exe, id), std::make_pair(size, 32)) << size << " px";
  }
  FreeLibrary(exe);
}

}  // namespace
}  // namespace pnbtest
