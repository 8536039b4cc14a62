// Killed in the middle of writing: a program that rewrites a large data
// file in a loop is ended at random moments; the file must always read back
// whole, and the program must open it without a word about damage.
#include <windows.h>

#include <gtest/gtest.h>

#include <iostream>
#include <random>

#include "e2e/driver.h"
#include "notes/notes_file.h"
#include "platform/platform_win.h"
#include "support/big_notes.h"

namespace pnbtest {
namespace {

HANDLE StartRewriteLoop(const std::string& notesPath, const std::string& readyPath) {
  // The build's path as a Windows path (Wine maps the Unix root to Z:).
  std::string exe = "Z:" PNB_REWRITE_LOOP_PATH;
  for (char& c : exe)
    if (c == '/') c = '\\';
  return StartProcess("\"" + exe + "\" \"" + notesPath + "\" \"" + readyPath + "\"", "",
                      CREATE_NO_WINDOW);
}

bool WaitForFile(const std::string& path, HANDLE process, DWORD timeoutMs) {
  const DWORD start = GetTickCount();
  while (!FileExists(path)) {
    if (GetTickCount() - start > timeoutMs || WaitForSingleObject(process, 10) == WAIT_OBJECT_0)
      return false;
  }
  return true;
}

TEST(KilledWhileWriting, TheDataFileIsAlwaysOldOrNewAndOpensCleanly) {
  Scenario s;
  const pnb::ProgramVersion version{PNB_VERSION_MAJOR, PNB_VERSION_MINOR, PNB_VERSION_PATCH};
  pnb::WinFileStore store(0);
  pnb::WinClock clock;
  pnb::FixedProgramInfo program(version, s.Dir());
  pnb::NotesFile file(store, clock, program);
  const pnb::NotesModel versions[2] = {BigNotesModel(0), BigNotesModel(1)};
  ASSERT_TRUE(file.WriteNotesFile(s.NotesPath(), versions[0]).ok);

  std::mt19937 random(std::random_device{}());
  const std::string ready = s.Dir() + "ready";
  int kills = 0, whole = 0, midWrite = 0, cleanStarts = 0;
  for (int round = 0; round < 100; ++round) {
    DeleteFileA(ready.c_str());
    HANDLE loop = StartRewriteLoop(s.NotesPath(), ready);
    ASSERT_NE(loop, nullptr) << "round " << round << ", error " << GetLastError();
    ASSERT_TRUE(WaitForFile(ready, loop, 20000)) << "round " << round;
    // Some writes in, at a moment the test does not choose.
    Sleep(std::uniform_int_distribution<DWORD>(0, 400)(random));
    ASSERT_TRUE(TerminateProcess(loop, 9));
    WaitForSingleObject(loop, 5000);
    CloseHandle(loop);
    ++kills;
    midWrite += FileExists(pnb::TempPathFor(s.NotesPath()));

    pnb::NotesModel back;
    const pnb::NotesFileResult read = file.ReadNotesFile(s.NotesPath(), back);
    const bool isWhole = read.ok && back.KnownApps == versions[0].KnownApps &&
                         (back.NoteList == versions[0].NoteList ||
                          back.NoteList == versions[1].NoteList);
    EXPECT_TRUE(isWhole) << "round " << round << ", read code " << read.code;
    whole += isWhole;

    // The program opens it straight to its main window: no box came first.
    HANDLE p = s.Start({});
    HWND main = Scenario::WaitWindow(p, "TForm1", 20000, true);
    const bool clean = main && !Scenario::WaitWindow(p, "#32770", 0, true);
    EXPECT_TRUE(clean) << "round " << round << ": " << Scenario::AnswerMessageBox(p, 0);
    cleanStarts += clean;
    // Its close would write the file again: not what is tested here.
    TerminateProcess(p, 9);
    Scenario::WaitExit(p, 20000);
  }
  std::cout << "kills: " << kills << " (" << midWrite << " inside a write), whole files: " << whole
            << ", clean starts: " << cleanStarts << "\n";
}

}  // namespace
}  // namespace pnbtest
