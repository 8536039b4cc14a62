// The main window in this process, with the registry replaced by a fake,
// the program placed in a temporary folder and the message boxes answered
// by the test.
#include "app/form1_win.h"

#include <gtest/gtest.h>

#include <functional>

#include "ui/dialogs_win.h"
#include "app/instance_win.h"
#include "editor/page_control_ids.h"
#include "support/fake_settings_store.h"
#include "support/file_image.h"
#include "support/recording_dialogs.h"
#include "support/temp_dir.h"

namespace pnb {
namespace {

// Dialogs that let the test act while a message box is up, as the box's
// own message loop would let a second start or a close through.
struct BoxDialogs : RecordingDialogs {
  std::function<void(const std::string&)> whileShown;
  std::function<void(const std::string&)> onRetryCancel;
  bool RetryCancel(const std::string& text) override {
    if (onRetryCancel) onRetryCancel(text);
    return RecordingDialogs::RetryCancel(text);
  }
  void ShowMessage(const std::string& text) override {
    RecordingDialogs::ShowMessage(text);
    if (whileShown) whileShown(text);
  }
};

// A second start of the program handing over its arguments.
void SecondStart(HWND resident, const char* first, const char* second = nullptr) {
  SendMessageA(resident, RegisterWindowMessageA(kInstanceMessage),
               first ? GlobalAddAtomA(first) : 0, second ? GlobalAddAtomA(second) : 0);
}

bool QuitLeftInQueue() {
  MSG m;
  return PeekMessageA(&m, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE) != FALSE;
}

class Form1Test : public ::testing::Test {
protected:
  std::string NotesPath() const { return dir.File(kNotesFileName); }
  // The data file holds exactly one note, with this title.
  void ExpectOnlyNoteWritten(const std::string& title) {
    NotesModel back;
    WinFileStore files;
    FixedClock clock(45000);
    NotesFile file(files, clock, program);
    ASSERT_TRUE(file.ReadNotesFile(NotesPath(), back).ok);
    ASSERT_EQ(back.NoteList.size(), 1u);
    EXPECT_EQ(back.NoteList[0].title, title);
  }

  pnbtest::TempDir dir;
  FixedProgramInfo program{{1, 0, 0}, dir.Dir()};
  BoxDialogs dialogs;
  FakeSettingsStore registry;
  FakeSettingsStore runKey;  // the autostart entry
};

TEST_F(Form1Test, AFailedRegistryWriteIsShownOnceAndTheCommandStillEnds) {
  for (const char* failing : {"rPath", "rNVer"}) {
    SCOPED_TRACE(failing);
    dialogs.messages.clear();
    FakeSettingsStore failingRegistry;
    failingRegistry.failWrites[failing] = ERROR_ACCESS_DENIED;
    TForm1 form(dialogs, failingRegistry, runKey, program, {"SELFREGISTER"});
    ASSERT_TRUE(form.Create(GetModuleHandleA(nullptr)));
    EXPECT_EQ(form.Run(), 0) << "the program ends as after a good registration";
    EXPECT_EQ(form.hwnd(), nullptr) << "the window is gone";
    EXPECT_FALSE(QuitLeftInQueue()) << "the run leaves nothing for a later one";
    ASSERT_EQ(dialogs.messages.size(), 1u);
    const std::string& text = dialogs.messages[0];
    EXPECT_NE(text.find(std::string("'") + failing + "'"), std::string::npos) << text;
    EXPECT_NE(text.find(SystemErrorText(ERROR_ACCESS_DENIED)), std::string::npos) << text;
  }
}

TEST_F(Form1Test, ReadsTheSettingsAndWritesThemBackAtTheEnd) {
  registry.Set("rUsrDtFmt", "7");
  registry.Set("rKeepRun", "oui");
  {
    TForm1 form(dialogs, registry, runKey, program, {"SELFREGISTER"});
    ASSERT_TRUE(form.Create(GetModuleHandleA(nullptr)));
    form.Run();
  }
  std::string value;
  ASSERT_TRUE(registry.Get("rKeepRun", value));
  EXPECT_EQ(value, "0") << "a text that is no number reads as off";
  ASSERT_TRUE(registry.Get("rLang", value));
  EXPECT_EQ(value, "Français");
  ASSERT_TRUE(registry.Get("rUsrDtFmt", value));
  EXPECT_EQ(value, "2") << "an unknown date format is stored back as ISO";
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(Form1Test, AutostartFromACommandWordGoesToTheRunKeyItWasGiven) {
  {
    TForm1 form(dialogs, registry, runKey, program, {"SELFREG_AUTO"});
    ASSERT_TRUE(form.Create(GetModuleHandleA(nullptr)));
    form.Run();
  }
  std::string value;
  ASSERT_TRUE(runKey.Get("PnbNotes", value));
  EXPECT_EQ(value, "\"" + program.ExePath() + "\" SHOWPUBLIC");
  ASSERT_TRUE(registry.Get("rAutoRunREG", value));
  EXPECT_EQ(value, "1");
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(Form1Test, ASecondRunInTheSameProcessRunsWholly) {
  {
    TForm1 first(dialogs, registry, runKey, program, {"SELFREGISTER"});
    ASSERT_TRUE(first.Create(GetModuleHandleA(nullptr)));
    first.Run();
  }
  // A plain start: only the close that the test posts ends it, and that
  // close writes the data file.
  TForm1 second(dialogs, registry, runKey, program, {});
  ASSERT_TRUE(second.Create(GetModuleHandleA(nullptr)));
  PostMessageA(second.hwnd(), WM_CLOSE, 0, 0);
  EXPECT_EQ(second.Run(), 0);
  EXPECT_TRUE(pnbtest::ReadBytes(NotesPath()).size() > kHeaderSize) << "the close ran";
}

TEST_F(Form1Test, ASecondStartThatEndsTheProgramKeepsTheNotesOfTheRun) {
  TForm1 form(dialogs, registry, runKey, program, {});
  ASSERT_TRUE(form.Create(GetModuleHandleA(nullptr)));
  tPnbNote note;
  note.title = "written today";
  ASSERT_TRUE(StoreNote(form.model(), note));
  SecondStart(form.hwnd(), "SELFREGISTER");
  EXPECT_EQ(form.Run(), 0);
  ExpectOnlyNoteWritten("written today");
}

TEST_F(Form1Test, TheWindowCarriesItsIconsAtTheSystemsSizes) {
  TForm1 form(dialogs, registry, runKey, program, {"ADDTEMP"});
  ASSERT_TRUE(form.Create(GetModuleHandleA(nullptr)));
  const struct { WPARAM which; int width; } icons[] = {{ICON_SMALL, GetSystemMetrics(SM_CXSMICON)},
                                                       {ICON_BIG, GetSystemMetrics(SM_CXICON)}};
  for (const auto& icon : icons) {
    HICON handle = reinterpret_cast<HICON>(SendMessageA(form.hwnd(), WM_GETICON, icon.which, 0));
    ICONINFO info = {};
    ASSERT_TRUE(handle && GetIconInfo(handle, &info)) << "icon " << icon.which;
    BITMAP bm = {};
    GetObjectA(info.hbmColor ? info.hbmColor : info.hbmMask, sizeof bm, &bm);
    // This test has no icon resource: Windows' own icon, made at the size.
    if (info.hbmColor) EXPECT_EQ(bm.bmWidth, icon.width) << "icon " << icon.which;
    if (info.hbmColor) DeleteObject(info.hbmColor);
    if (info.hbmMask) DeleteObject(info.hbmMask);
  }
  PostMessageA(form.hwnd(), WM_CLOSE, 0, 0);
  form.Run();
}

TEST_F(Form1Test, ALoopEndedWithoutTheCloseStillWritesTheNotes) {
  // A quit nobody asked the close for (another component's, a failing
  // loop): the notes of the run are written all the same.
  TForm1 form(dialogs, registry, runKey, program, {"ADDTEMP"});
  ASSERT_TRUE(form.Create(GetModuleHandleA(nullptr)));
  tPnbNote note;
  note.title = "written today";
  ASSERT_TRUE(StoreNote(form.model(), note));
  PostQuitMessage(3);
  EXPECT_EQ(form.Run(), 3);
  EXPECT_EQ(form.hwnd(), nullptr);
  ExpectOnlyNoteWritten("written today");
}

TEST_F(Form1Test, ASecondStartIsRefusedOnceTheCloseIsUnderWay) {
  // The close's write fails and asks; a second start meanwhile is not taken
  // (its sender starts afresh once this run is over) and runs nothing here.
  ASSERT_TRUE(CreateDirectoryA(NotesPath().c_str(), nullptr));
  TForm1* resident = nullptr;
  LRESULT answer = -1;
  dialogs.onRetryCancel = [&](const std::string&) {
    answer = SendMessageA(resident->hwnd(), RegisterWindowMessageA(kInstanceMessage),
                          GlobalAddAtomA("ADDPRIVATE"), GlobalAddAtomA("Late"));
  };
  TForm1 form(dialogs, registry, runKey, program, {});
  resident = &form;
  ASSERT_TRUE(form.Create(GetModuleHandleA(nullptr)));
  PostMessageA(form.hwnd(), WM_CLOSE, 0, 0);
  EXPECT_EQ(form.Run(), 0);
  EXPECT_EQ(answer, 0);
  EXPECT_FALSE(FindOwnerByName(form.model(), "Late").found);
  EXPECT_NE(GlobalFindAtomA("Late"), 0) << "the sender's atoms are left to it";
  while (ATOM a = GlobalFindAtomA("Late")) GlobalDeleteAtom(a);
  while (ATOM a = GlobalFindAtomA("ADDPRIVATE")) GlobalDeleteAtom(a);
  RemoveDirectoryA(NotesPath().c_str());
}

TEST_F(Form1Test, ASecondStartDuringAMessageWaitsForTheRunningCommand) {
  // ADDPRIVATE First stops at a registry failure box; a second start
  // arrives through the box. The first command must finish with its own
  // name, then the second runs (and ends the program).
  registry.failWrites["rNVer"] = ERROR_ACCESS_DENIED;
  TForm1* resident = nullptr;
  dialogs.whileShown = [&](const std::string&) {
    if (dialogs.messages.size() == 1) SecondStart(resident->hwnd(), "SELFREGISTER");
  };
  TForm1 form(dialogs, registry, runKey, program, {"ADDPRIVATE", "First"});
  resident = &form;
  ASSERT_TRUE(form.Create(GetModuleHandleA(nullptr)));
  EXPECT_EQ(form.Run(), 0);
  EXPECT_TRUE(FindOwnerByName(form.model(), "First").found);
  EXPECT_FALSE(FindOwnerByName(form.model(), "").found);
  EXPECT_EQ(dialogs.messages.size(), 2u) << "both commands ran their registry work";
}

TEST_F(Form1Test, ASecondStartDuringStartUpIsKept) {
  // The damage message is up: an application registers itself meanwhile.
  pnbtest::WriteBytes(NotesPath(), "ZkPq\xB5\xE4 damaged");
  dialogs.whileShown = [&](const std::string&) {
    HWND resident = FindWindowA("TForm1", nullptr);
    SecondStart(resident, "ADDPRIVATE", "Late");
    SecondStart(resident, "SELFREGISTER");
  };
  TForm1 form(dialogs, registry, runKey, program, {"ADDTEMP"});
  ASSERT_TRUE(form.Create(GetModuleHandleA(nullptr)));
  EXPECT_EQ(form.Run(), 0);
  ASSERT_EQ(form.model().KnownApps.size(), 2u);
  EXPECT_EQ(form.model().KnownApps[0].name, "Pinnacleboard");
  EXPECT_EQ(form.model().KnownApps[1].name, "Late");
}

TEST_F(Form1Test, AFileOfANewerProgramSurvivesACloseDuringTheRefusal) {
  // The refusal is on screen; the user quits from the tray meanwhile.
  pnbtest::FileImage older;
  older.Header(0, 9, 0, 40000, 1).Owner("Pinnacleboard", 0, 40000);
  pnbtest::WriteBytes(NotesPath(), older.bytes);
  dialogs.whileShown = [&](const std::string&) {
    SendMessageA(FindWindowA("TForm1", nullptr), WM_CLOSE, 0, 0);
  };
  TForm1 form(dialogs, registry, runKey, program, {});
  ASSERT_TRUE(form.Create(GetModuleHandleA(nullptr)));
  EXPECT_EQ(form.Run(), 0);
  EXPECT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(pnbtest::ReadBytes(NotesPath()), older.bytes);
}

TEST_F(Form1Test, TabMovesThroughThePageControls) {
  TForm1 form(dialogs, registry, runKey, program, {});
  ASSERT_TRUE(form.Create(GetModuleHandleA(nullptr)));
  ShowWindow(form.hwnd(), SW_SHOW);
  HWND tabs = FindWindowExA(form.hwnd(), nullptr, "SysTabControl32", nullptr);
  HWND page = FindWindowExA(tabs, nullptr, "TTabSheet", nullptr);  // the editor
  ASSERT_NE(page, nullptr);
  HWND title = FindWindowExA(page, nullptr, "Edit", nullptr);
  HWND save = FindWindowExA(page, nullptr, "Button", nullptr);
  HWND text = FindWindowExA(page, title, "Edit", nullptr);
  HWND subPages = FindWindowExA(page, nullptr, "SysTabControl32", nullptr);
  ASSERT_TRUE(title && save && text && subPages);
  HWND rulePage = GetWindow(subPages, GW_CHILD);  // TabSheet3, shown
  HWND mailPage = GetWindow(rulePage, GW_HWNDNEXT);  // TabSheet4, hidden
  ASSERT_TRUE(IsWindowVisible(rulePage));
  ASSERT_FALSE(IsWindowVisible(mailPage));
  const auto press = [&](bool shift) {
    BYTE keys[256];
    GetKeyboardState(keys);
    keys[VK_SHIFT] = shift ? 0x80 : 0;
    SetKeyboardState(keys);
    MSG msg = {};
    msg.hwnd = GetFocus();
    msg.message = WM_KEYDOWN;
    msg.wParam = VK_TAB;
    EXPECT_TRUE(form.PreTranslate(msg));
    keys[VK_SHIFT] = 0;
    SetKeyboardState(keys);
    return GetFocus();
  };
  SetFocus(save);
  EXPECT_EQ(press(false), text);
  EXPECT_EQ(press(true), save) << "Shift+Tab goes back";
  SetFocus(text);
  // Down into the shown sub-page, never into the hidden one, and round to
  // the title again.
  bool intoRules = false, intoMail = false, round = false;
  for (int i = 0; i < 40 && !round; ++i) {
    HWND focus = press(false);
    intoRules = intoRules || IsChild(rulePage, focus);
    intoMail = intoMail || IsChild(mailPage, focus);
    round = focus == title;
  }
  EXPECT_TRUE(intoRules);
  EXPECT_FALSE(intoMail);
  EXPECT_TRUE(round);
  PostMessageA(form.hwnd(), WM_CLOSE, 0, 0);
  form.Run();
}

// The child windows of the main window, at every depth.
std::vector<HWND> ChildWindows(HWND parent) {
  std::vector<HWND> found;
  EnumChildWindows(
      parent,
      [](HWND child, LPARAM all) {
        reinterpret_cast<std::vector<HWND>*>(all)->push_back(child);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&found));
  return found;
}

TEST_F(Form1Test, ARunThatShowsNothingBuildsNoPagesAndStillWritesItsSettings) {
  TForm1 form(dialogs, registry, runKey, program, {"SHOWPUBLIC"});
  ASSERT_TRUE(form.Create(GetModuleHandleA(nullptr)));
  EXPECT_TRUE(ChildWindows(form.hwnd()).empty());
  EXPECT_EQ(form.Run(), 0);
  std::string format;
  EXPECT_TRUE(registry.Get("rUsrDtFmt", format)) << "the full preparation marks the settings";
}

TEST_F(Form1Test, PagesBuiltAtTheFirstShowingShowWhatTheStartUpGaveThem) {
  // ADDPRIVATE registers a second owner after the preparation: the owner
  // list holds it, selected, and stays locked as the preparation left it.
  TForm1 form(dialogs, registry, runKey, program, {"ADDPRIVATE", "Second"});
  ASSERT_TRUE(form.Create(GetModuleHandleA(nullptr)));
  EXPECT_TRUE(ChildWindows(form.hwnd()).empty());
  ShowWindow(form.hwnd(), SW_SHOW);
  HWND owners = nullptr;
  for (HWND w : ChildWindows(form.hwnd()))
    if (GetDlgCtrlID(w) == kComboBox3) owners = w;
  ASSERT_NE(owners, nullptr);
  ASSERT_EQ(SendMessageA(owners, CB_GETCOUNT, 0, 0), 2);
  char text[64] = {};
  SendMessageA(owners, CB_GETLBTEXT, 0, reinterpret_cast<LPARAM>(text));
  EXPECT_STREQ(text, kOwnName);
  EXPECT_EQ(SendMessageA(owners, CB_GETCURSEL, 0, 0), 1) << "Second";
  EXPECT_FALSE(IsWindowEnabled(owners));
  PostMessageA(form.hwnd(), WM_CLOSE, 0, 0);
  form.Run();
}

TEST(Atoms, ANameOfTheLongestLengthComesOverWhole) {
  const std::string name(255, 'N');
  const ATOM atom = GlobalAddAtomA(name.c_str());
  ASSERT_NE(atom, 0);
  EXPECT_EQ(TakeAtomName(atom), name);
  EXPECT_EQ(GlobalFindAtomA(name.c_str()), 0) << "taken means deleted";
}

}  // namespace
}  // namespace pnb
