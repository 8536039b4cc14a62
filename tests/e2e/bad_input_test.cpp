// Settings and files that other programs or users left in a bad state: the
// program starts as usual, says nothing, and closes normally.
#include <windows.h>

#include <gtest/gtest.h>

#include "e2e/driver.h"

namespace pnbtest {
namespace {

TEST(BadInput, OddSettingsAndLanguageFilesLeaveTheProgramRunning) {
  struct Case {
    const char* name;
    std::string language;  // rLang
    bool folder;           // the language file is a folder
    bool held;             // the language file is held open without sharing
  } cases[] = {
      {"a language name of 1 MB", std::string(1 << 20, 'L'), false, false},
      {"a language file that is a folder", "Folder", true, false},
      {"a language file held by another program", "Held", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Scenario s;
    WriteRegistryString(kSettingsKey, "rLang", c.language);
    const DWORD one = 1;
    RegSetKeyValueA(HKEY_CURRENT_USER, kSettingsKey, "rKeepRun", REG_DWORD, &one, sizeof one);
    const std::string langPath = s.Dir() + c.language + ".lng";
    if (c.folder) {
      ASSERT_TRUE(CreateDirectoryA(langPath.c_str(), nullptr));
    }
    HANDLE holder = INVALID_HANDLE_VALUE;
    if (c.held) {
      WriteFileBytes(langPath, "[PnbdLang]\r\nbtn_save=Held\r\n");
      holder = CreateFileA(langPath.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
      ASSERT_NE(holder, INVALID_HANDLE_VALUE);
    }

    HANDLE p = s.Start({});
    HWND main = Scenario::WaitWindow(p, "TForm1", 20000, true);
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(Scenario::WaitWindow(p, "#32770", 0, true), nullptr);
    // A keep-running value that is not a string counts as off: the close ends it.
    PostMessageA(main, WM_CLOSE, 0, 0);
    EXPECT_EQ(Scenario::WaitExit(p, 20000), 0);
    EXPECT_TRUE(FileExists(s.NotesPath()));
    if (holder != INVALID_HANDLE_VALUE) CloseHandle(holder);
    if (c.folder) RemoveDirectoryA(langPath.c_str());
  }
}

}  // namespace
}  // namespace pnbtest
