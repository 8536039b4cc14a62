// The show-due run with real popups in this process, and what closing,
// re-opening and quitting do to the notes.
#include "display/note_display_win.h"

#include <gtest/gtest.h>

namespace pnb {
namespace {

// Stub mailer that answers every note with a default-constructed result.
struct NoMail : NoteMailer {
  MailNoteResult MailNote(const tPnbNote&) override { return {}; }
};

// Members start in declaration order, so main exists before display is built with it, and tip
// exists before the callback that stores the tray tip text into it.
struct Display {
  HWND main = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr,
                              GetModuleHandleA(nullptr), nullptr);
  LanguageTable lang;
  FixedClock clock{EncodeDate(2024, 5, 15) + 0.5};
  EnglishLocale locale;
  NoMail mailer;
  NotesModel model;
  uint8_t flags = TrayIconAdded;
  std::string tip;
  NoteDisplay display{main, main, lang, [this](const std::string& t) { tip = t; }};

  // Notes are default apart from their titles, and the known-apps entry is for this program's own
  // name.
  explicit Display(int notes) {
    model.KnownApps = {{kOwnName, 0, EncodeDate(2024, 5, 1)}};
    for (int i = 0; i < notes; ++i) {
      tPnbNote n;
      n.title = "note " + std::to_string(i);
      model.NoteList.push_back(n);
    }
  }
  // Popups go first, then the window passed to them.
  ~Display() {
    display.DestroyAll();
    DestroyWindow(main);
  }
  int32_t Show() {
    ShowDueContext ctx{model, flags, clock, locale, lang, mailer, 0};
    // Returns how many popups the run opened.
    return display.ShowDueNotes(0, ctx);
  }
  // Popups are addressed by their place in the display's list, not by note index.
  TNotesWin& Popup(size_t i) { return *display.Popups().popups[i].window; }
  // Press and release two pixels inside Label2, the close label, as a user click.
  void ClickClose(size_t i) {
    const PopupRect& r = Popup(i).Layout().Label2;
    const LPARAM at = MAKELPARAM(r.x + 2, r.y + 2);
    SendMessageA(Popup(i).hwnd(), WM_LBUTTONDOWN, MK_LBUTTON, at);
    SendMessageA(Popup(i).hwnd(), WM_LBUTTONUP, 0, at);
  }
  // Handles the closes the popups posted; the number of messages.
  int HandleCloses(bool* noneLeft = nullptr) {
    int n = 0;
    MSG msg;
    while (PeekMessageA(&msg, main, TNotesWin::kMsgPopupClosed, TNotesWin::kMsgPopupClosed,
                        PM_REMOVE)) {
      ++n;
      const bool none = display.PopupClosed(model, clock);
      if (noneLeft) *noneLeft = none;
    }
    return n;
  }
};

TEST(NoteDisplay, DueNotesOpenVisiblePopupsInCascadeCaptionedWithTheirIndexes) {
  Display d(3);
  // Another owner's note is skipped, so three notes open two popups.
  d.model.NoteList[1].ownerId = 5;  // not this owner's
  ASSERT_EQ(d.Show(), 2);
  const int32_t indexes[] = {0, 2};
  for (size_t i = 0; i < 2; ++i) {
    RECT r;
    GetWindowRect(d.Popup(i).hwnd(), &r);
    // Cascade: the first popup sits at 25,25, the second at 50,50.
    const int at = 25 * static_cast<int>(i + 1);
    EXPECT_EQ(r.left, at);
    EXPECT_EQ(r.top, at);
    EXPECT_TRUE(IsWindowVisible(d.Popup(i).hwnd()));
    // Drawn as it shows, before the run returns to the message loop: a
    // screen read meanwhile finds the popup, not an unpainted black sheet.
    EXPECT_FALSE(GetUpdateRect(d.Popup(i).hwnd(), nullptr, FALSE)) << "waits for its paint";
    char caption[16];
    GetWindowTextA(d.Popup(i).hwnd(), caption, sizeof caption);
    // Captions carry the note index, 0 and 2, not the popup's place.
    EXPECT_EQ(caption, std::to_string(indexes[i]));
  }
  EXPECT_EQ(d.tip, "Pinnacleboard (2 notes ouvertes)");
  EXPECT_TRUE(d.flags & PopupsShown);
}

TEST(NoteDisplay, ClosesDismissTheNotesAndAStaleIndexChangesNothing) {
  Display d(3);
  // Popup 0's box is ticked, so its note becomes show-again while the other two are done.
  ASSERT_EQ(d.Show(), 3);
  SendMessageA(d.Popup(0).CheckBox1(), BM_SETCHECK, BST_CHECKED, 0);
  for (size_t i = 0; i < 3; ++i) d.ClickClose(i);
  bool noneLeft = false;
  // The three clicks must produce at least one close message.
  EXPECT_GE(d.HandleCloses(&noneLeft), 1);
  EXPECT_TRUE(noneLeft);
  EXPECT_EQ(d.model.NoteList[0].state, StateShowAgain);
  EXPECT_EQ(d.model.NoteList[1].state, StateDone);
  EXPECT_EQ(d.model.NoteList[2].state, StateDone);

  // The user deletes the first note, re-opens every popup from the tray
  // and closes them: the notes that moved into their indexes stay as they
  // are.
  for (tPnbNote& n : d.model.NoteList) n.state = StatePending;
  // Removing note 0 shifts every note up, so each popup's stored index now names a different note;
  // before is the snapshot that must survive.
  ASSERT_TRUE(RemoveNote(d.model, 0));
  const std::vector<tPnbNote> before = d.model.NoteList;
  d.display.ReopenAll();
  EXPECT_EQ(d.display.Popups().OpenPopupCount, 3);
  for (size_t i = 0; i < 3; ++i) EXPECT_TRUE(IsWindowVisible(d.Popup(i).hwnd())) << i;
  for (size_t i = 0; i < 3; ++i) d.ClickClose(i);
  d.HandleCloses(&noneLeft);
  EXPECT_TRUE(noneLeft);
  EXPECT_EQ(d.model.NoteList, before);
}

TEST(NoteDisplay, QuitTicksTheBoxOfEveryOpenPopupSoItsNoteComesBack) {
  Display d(3);
  ASSERT_EQ(d.Show(), 3);
  // Popup 1 is closed by hand, so only popups 0 and 2 are still open at quit.
  d.ClickClose(1);
  d.HandleCloses();
  // A note appended while popups are open moves nothing.
  ASSERT_TRUE(StoreNote(d.model, tPnbNote()));
  d.display.CloseAllAtQuit();
  bool noneLeft = false;
  d.HandleCloses(&noneLeft);
  EXPECT_TRUE(noneLeft);
  EXPECT_EQ(d.model.NoteList[0].state, StateShowAgain);
  EXPECT_EQ(d.model.NoteList[1].state, StateDone);
  EXPECT_EQ(d.model.NoteList[2].state, StateShowAgain);
  EXPECT_EQ(d.model.NoteList[3].state, StatePending);
  for (size_t i = 0; i < 3; ++i) EXPECT_FALSE(IsWindowVisible(d.Popup(i).hwnd()));

  POINT menu;
  // With every popup handled, ReShowPopups still answers true with a menu point 300 by 100 pixels
  // in from the screen's bottom-right corner.
  ASSERT_TRUE(d.display.ReShowPopups(d.flags, menu));
  EXPECT_EQ(menu.x, GetSystemMetrics(SM_CXSCREEN) - 300);
  EXPECT_EQ(menu.y, GetSystemMetrics(SM_CYSCREEN) - 100);
  for (size_t i = 0; i < 3; ++i) EXPECT_FALSE(IsWindowVisible(d.Popup(i).hwnd())) << "all handled";
}

TEST(NoteDisplay, FortyPopupsAllOnScreen) {
  // A plain 25-pixel cascade would put the fortieth popup at 1000,1000, past most screens, so each
  // window is checked against the screen bounds.
  Display d(40);
  ASSERT_EQ(d.Show(), 40);
  const int sw = GetSystemMetrics(SM_CXSCREEN), sh = GetSystemMetrics(SM_CYSCREEN);
  for (size_t i = 0; i < 40; ++i) {
    RECT r;
    GetWindowRect(d.Popup(i).hwnd(), &r);
    EXPECT_TRUE(IsWindowVisible(d.Popup(i).hwnd()));
    EXPECT_TRUE(r.left >= 0 && r.top >= 0 && r.right <= sw && r.bottom <= sh) << i;
  }
  EXPECT_EQ(d.tip, "Pinnacleboard (40 notes ouvertes)");
}

}  // namespace
}  // namespace pnb
