// The main window's popups in this process: a popup whose note moved in the
// list while it was closed is re-opened from the tray and closed again, and
// the data file shows no other note changed.
#include <gtest/gtest.h>

#include <cstring>

#include "app/form1_win.h"
#include "support/fake_settings_store.h"
#include "support/recording_dialogs.h"
#include "support/temp_dir.h"

namespace pnb {
namespace {

void Pump() {
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
}

tPnbNote NextStartNote(const std::string& title) {
  tPnbNote n;
  n.kind = NextStart;
  n.title = title;
  return n;
}

TEST(Form1Popups, AMovedNoteIsLeftAloneByItsPopupAndAnAppendChangesNothing) {
  pnbtest::TempDir dir;
  FixedProgramInfo program{{1, 0, 0}, dir.Dir()};
  RecordingDialogs dialogs;
  FakeSettingsStore registry;
  registry.Set("rKeepRun", "1");
  const DateValue today = WinClock().Today();
  {
    FileHeader header;
    std::memcpy(header.signature, "ZkPq\xB5\xE4", 6);
    header.major = 1;
    header.knownCount = 1;
    NotesModel m;
    m.KnownApps = {{kOwnName, 0, today - 1}};
    m.NoteList = {NextStartNote("A"), NextStartNote("B"), NextStartNote("C")};
    pnbtest::WriteBytes(dir.File(kNotesFileName), SerializeNotesFile(header, m, today));
  }

  TForm1 form(dialogs, registry, program, {"SHOWPUBLIC"});
  ASSERT_TRUE(form.Create(GetModuleHandleA(nullptr)));
  OpenPopups<PopupWindow>& popups = form.display()->Popups();
  ASSERT_EQ(popups.popups.size(), 3u);
  NotesModel& model = form.model();

  // A note added while the popups are open moves none of theirs.
  ASSERT_TRUE(StoreNote(model, NextStartNote("D")));
  popups.popups[0].window->Close();
  Pump();
  EXPECT_EQ(model.NoteList[0].state, StateDone);
  for (size_t i : {1, 2}) {
    popups.popups[i].window->TickShowAgain();
    popups.popups[i].window->Close();
  }
  Pump();
  ASSERT_EQ(popups.OpenPopupCount, 0);

  // With every popup closed the stored notes may be edited: A goes, so B,
  // C and D move up one place each.
  ASSERT_TRUE(RemoveNote(model, 0));
  SendMessageA(form.hwnd(), WM_COMMAND, kCmdAllNotes, 0);
  EXPECT_EQ(popups.OpenPopupCount, 3);
  for (auto& p : popups.popups) {
    EXPECT_TRUE(IsWindowVisible(p.window->hwnd()));
    p.window->Close();
  }
  Pump();
  EXPECT_EQ(popups.OpenPopupCount, 0) << "they close as handled";

  PostMessageA(form.hwnd(), WM_COMMAND, kCmdQuit, 0);
  EXPECT_EQ(form.Run(), 0);
  FileHeader header;
  NotesModel written;
  ASSERT_EQ(ParseNotesFile(pnbtest::ReadBytes(dir.File(kNotesFileName)), {1, 0, 0}, header,
                           written),
            3);
  const char* titles[] = {"B", "C", "D"};
  const uint8_t states[] = {StateShowAgain, StateShowAgain, StatePending};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(written.NoteList[i].title, titles[i]);
    EXPECT_EQ(written.NoteList[i].state, states[i]) << titles[i];
  }
  EXPECT_TRUE(dialogs.messages.empty());
}

}  // namespace
}  // namespace pnb
