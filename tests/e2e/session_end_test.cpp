// The end of the Windows session while the program runs in the tray, and a
// second start that meets the program on its way out: nothing the user did
// during the day is lost, and no command is carried out half.
#include <windows.h>

#include <gtest/gtest.h>

#include "e2e/driver.h"
#include "editor/page_control_ids.h"
#include "notes/notes_file.h"

namespace pnbtest {
namespace {

constexpr UINT kMsgShowMain = WM_USER + 51;

pnb::NotesModel ReadNotes(const std::string& path) {
  pnb::FileHeader header;
  pnb::NotesModel model;
  EXPECT_GE(pnb::ParseNotesFile(ReadFileBytes(path), {0, 0, 0}, header, model), 0) << path;
  return model;
}

bool HasOwner(const pnb::NotesModel& model, const std::string& name) {
  for (const pnb::tNotesOwner& o : model.KnownApps)
    if (o.name == name) return true;
  return false;
}

// Types a note into the editor and presses "Enregistrer", answering its box.
void SaveNoteInEditor(HANDLE process, HWND main, const std::string& title) {
  const std::string text = title + " text";
  SendMessageA(FindControl(main, pnb::kEdit2), WM_SETTEXT, 0,
               reinterpret_cast<LPARAM>(title.c_str()));
  SendMessageA(FindControl(main, pnb::kMemo1), WM_SETTEXT, 0,
               reinterpret_cast<LPARAM>(text.c_str()));
  PostMessageA(FindControl(main, pnb::kButton1), BM_CLICK, 0, 0);
  Scenario::AnswerMessageBox(process);
}

TEST(SessionEnd, TheDaysNotesAndOwnersAreWrittenWhenWindowsEnds) {
  Scenario s;
  // As most users run it: from the autostart entry, staying in the tray.
  WriteRegistryString(kSettingsKey, "rKeepRun", "1");
  HANDLE resident = s.Start({"SHOWPUBLIC"});
  HWND main = Scenario::WaitWindow(resident, "TForm1", 20000);
  ASSERT_NE(main, nullptr);
  HANDLE second = s.Start({"ADDPRIVATE", "RegisteredToday"});
  EXPECT_EQ(Scenario::WaitExit(second), 0);
  PostMessageA(main, kMsgShowMain, 0, 0);
  ASSERT_TRUE(WaitUntil([&] { return IsWindowVisible(main) != FALSE; }));
  SaveNoteInEditor(resident, main, "Saved today");

  // Every window hears WM_QUERYENDSESSION and WM_ENDSESSION, as at a logoff.
  HANDLE end = StartProcess("wineboot.exe -e", s.Dir(), 0);
  ASSERT_NE(end, nullptr);
  EXPECT_EQ(Scenario::WaitExit(end, 30000), 0);
  CloseHandle(end);
  EXPECT_EQ(Scenario::WaitExit(resident, 20000), 0) << "the program ends with the session";

  const pnb::NotesModel model = ReadNotes(s.NotesPath());
  EXPECT_TRUE(HasOwner(model, "RegisteredToday"));
  ASSERT_EQ(model.NoteList.size(), 1u);
  EXPECT_EQ(model.NoteList[0].title, "Saved today");
}

TEST(SessionEnd, ASecondStartDuringTheClosesQuestionWaitsAndStartsAfresh) {
  Scenario s;
  WriteRegistryString(kSettingsKey, "rKeepRun", "0");
  // A folder in the data file's place: the close asks Retry or Cancel.
  ASSERT_TRUE(CreateDirectoryA(s.NotesPath().c_str(), nullptr));
  HANDLE first = s.Start({});
  HWND main = Scenario::WaitWindow(first, "TForm1", 20000, true);
  ASSERT_NE(main, nullptr);
  PostMessageA(main, WM_CLOSE, 0, 0);
  HWND box = Scenario::WaitWindow(first, "#32770", 20000, true);
  ASSERT_NE(box, nullptr);

  // The program is on its way out: the command is not run there, where its
  // main window would vanish with the close.
  HANDLE late = s.Start({"ADDPRIVATE", "LateApp"});
  Sleep(500);
  EXPECT_EQ(WaitForSingleObject(late, 0), static_cast<DWORD>(WAIT_TIMEOUT)) << "the start waits";
  RemoveDirectoryA(s.NotesPath().c_str());
  PostMessageA(box, WM_COMMAND, IDRETRY, 0);
  EXPECT_EQ(Scenario::WaitExit(first, 20000), 0);

  // Then it starts afresh as the resident and carries its command out.
  HWND lateMain = Scenario::WaitWindow(late, "TForm1", 20000, true);
  ASSERT_NE(lateMain, nullptr) << "the late start became the resident";
  PostMessageA(lateMain, WM_CLOSE, 0, 0);
  EXPECT_EQ(Scenario::WaitExit(late, 20000), 0);
  EXPECT_TRUE(HasOwner(ReadNotes(s.NotesPath()), "LateApp"));
}

}  // namespace
}  // namespace pnbtest
