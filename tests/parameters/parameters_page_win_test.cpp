// The parameters page in this process, on a window of the test's own, with
// the registry keys, the shell and the main window replaced by the test.
#include "parameters/parameters_page_win.h"

#include <gtest/gtest.h>

#include "settings/format_text.h"

#include <cstring>

#include "schedule/date_macros.h"
#include "settings/autostart.h"
#include "support/fake_settings_store.h"
#include "support/recording_dialogs.h"
#include "ui/controls_win.h"

namespace pnb {
namespace {

// Reads at most 4095 characters through the ANSI call; a longer text comes back cut.
std::string Text(HWND hwnd) {
  char text[4096] = {};
  GetWindowTextA(hwnd, text, sizeof text);
  return text;
}

// Only BST_CHECKED counts, so an indeterminate box reads as unchecked.
bool Checked(HWND button) { return SendMessageA(button, BM_GETCHECK, 0, 0) == BST_CHECKED; }

// The source tree's language files, as Wine sees the Unix file system.
std::string LangDir() {
  // The macro is a string literal, so "Z:" is joined to it at compile time; the slashes are then
  // turned into backslashes for Windows path calls.
  std::string dir = "Z:" PNB_LANG_DIR;
  for (char& c : dir)
    if (c == '/') c = '\\';
  return dir;
}

// Stands in for both interfaces the page uses and records every call in public fields that the
// tests read back.
struct FakeMainWindow : PageServices, ParametersHost {
  // PageServices
  void ShowStatusHint(const std::string& text) override { status = text; }
  const LanguageTable& Lang() const override { return lang; }
  NotesModel& Model() override { return model; }
  EditState& Edit() override { return edit; }
  tRegOption& Options() override { return options; }
  void MarkSettingsDirty() override { dirty = true; }
  Dialogs& UserDialogs() override { return dialogs; }
  uint8_t CurrentShellFlags() const override { return 0; }
  // ParametersHost
  SettingsStore& SettingsKey() override { return settings; }
  SettingsStore& RunKey() override { return run; }
  const ProgramInfo& Program() const override { return program; }
  const Clock& Time() const override { return clock; }
  const Locale& UserLocale() const override { return locale; }
  DateValue LastAccess() const override { return EncodeDate(2026, 1, 31); }
  void OpenUrl(const std::string& url) override { opened.push_back(url); }
  // Runs the real language switch, then relabels the page the way the main window would; page is
  // only set once Open has run.
  void SwitchLanguage(const std::string& name) override {
    pnb::SwitchLanguage(lang, options, program.ExeDir(), name, dirty);
    if (page) page->ApplyLanguage();
  }
  void SendModeChanged() override { ++sendModeChanges; }
  void MapiTest(const std::string& address) override { mapiTests.push_back(address); }
  void ReportRegistryFailure(const RegistryWriteResult& r) override { failures.push_back(r.valueName); }
  void ReportShortcutFailure(long) override { failures.push_back("shortcut"); }

  LanguageTable lang;
  NotesModel model;
  EditState edit;
  tRegOption options;
  RecordingDialogs dialogs;
  FakeSettingsStore settings, run;
  // This version is what the page must show as "Version  1.0.7".
  FixedProgramInfo program{{1, 0, 7}, LangDir()};
  // The clock stands half a day past the encoded day; the date texts the page shows depend only on
  // the day.
  FixedClock clock{EncodeDate(2026, 3, 9) + 0.5};
  EnglishLocale locale;
  // Set by Open before the page is created, so a language switch during a test reaches the page.
  TParametersPage* page = nullptr;
  std::string status;
  bool dirty = false;
  int sendModeChanges = 0;
  std::vector<std::string> opened, mapiTests, failures;
};

struct ParametersPageTest : ::testing::Test {
  // Tests that change options do so before calling this, because the first-time preparation and
  // the reset read them.
  void Open() {
    // The frame is visible because IsWindowVisible on a child is only true while all its ancestors
    // are visible.
    frame = CreateWindowExA(0, "STATIC", "", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 520, 520,
                            nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    main.page = &page;
    // The page fills most of the 520 by 520 frame; the test stops here when creation fails.
    ASSERT_TRUE(page.Create(frame, {0, 0, 490, 424}, true));
    page.PrepareFirstTime();
    page.Reset();
  }
  void TearDown() override {
    // Destroying the frame also destroys the page's child windows, before the fixture members are
    // destroyed.
    if (frame) DestroyWindow(frame);
  }
  // Sends the button messages straight to the control at client point (2, 2), bypassing the input
  // queue, so labels that act as links react at once.
  static void Click(HWND control) {
    SendMessageA(control, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
    SendMessageA(control, WM_LBUTTONUP, 0, MAKELPARAM(2, 2));
  }
  // main is declared before page on purpose: members are built in declaration order, and page is
  // built from references to main.
  FakeMainWindow main;
  TParametersPage page{main, main};
  HWND frame = nullptr;
};

TEST_F(ParametersPageTest, StartsFromTheSettingsAndStoresAnUnknownDateFormatAsIso) {
  // 7 is outside the three known formats; opening the page must store 2 and mark the settings
  // dirty.
  main.options.rUsrDtFmt = 7;
  main.options.rSendMails = true;
  main.options.rKeepRun = true;
  Open();
  EXPECT_TRUE(Checked(page.RadioButton11));
  EXPECT_FALSE(Checked(page.RadioButton9));
  EXPECT_EQ(main.options.rUsrDtFmt, 2);
  EXPECT_TRUE(main.dirty);
  EXPECT_EQ(Text(page.Label21), "2026 - 03 - 09");
  EXPECT_TRUE(Checked(page.RadioButton8));
  EXPECT_FALSE(Checked(page.RadioButton6));
  // The send mode is announced once while opening, so the attachment field matches rSendMails
  // before any click.
  EXPECT_EQ(main.sendModeChanges, 1) << "the attachment field follows rSendMails from the start";
  EXPECT_TRUE(Checked(page.CheckBox5));
  EXPECT_EQ(Text(page.Label15), "Version  1.0.7");
  EXPECT_EQ(Text(page.Label28), "Dernier accès :  2026 - 01 - 31");
  EXPECT_EQ(Text(page.Label17), "(Le mode \"démarrage automatique\" n'est pas activé)");
  EXPECT_EQ(Text(page.Label23), "AutoStart : False");
  EXPECT_EQ(Text(page.Memo3).rfind("MIT License\r\n", 0), 0u);
  EXPECT_FALSE(IsWindowVisible(page.Panel3));
  EXPECT_TRUE(IsWindowVisible(page.TabSheet11));
  EXPECT_EQ(page.CaptionBar().Caption(), "") << "blank until a node is selected";
  EXPECT_EQ(Text(page.Label3), "Hint");
}

TEST_F(ParametersPageTest, PreferencesFollowTheirControls) {
  Open();
  const std::pair<HWND, std::string> formats[] = {
      {page.RadioButton9, "Monday 9 March 2026"},
      {page.RadioButton10, "March, Monday 9 2026"},
      {page.RadioButton11, "2026 - 03 - 09"}};
  // The radio buttons are in format order, so i is also the value expected in rUsrDtFmt.
  for (int i = 0; i < 3; ++i) {
    SendMessageA(formats[i].first, BM_CLICK, 0, 0);
    EXPECT_EQ(main.options.rUsrDtFmt, i);
    EXPECT_EQ(Text(page.Label21), formats[i].second);
  }
  // A click on the label toggles the check box beside it, so the label works as its caption.
  Click(page.Label29);
  EXPECT_TRUE(Checked(page.CheckBox5));
  EXPECT_TRUE(main.options.rKeepRun);
  SendMessageA(page.CheckBox5, BM_CLICK, 0, 0);
  EXPECT_FALSE(main.options.rKeepRun);
  SendMessageA(page.RadioButton8, BM_CLICK, 0, 0);
  EXPECT_TRUE(main.options.rSendMails);
  SendMessageA(page.RadioButton6, BM_CLICK, 0, 0);
  EXPECT_FALSE(main.options.rSendMails);
  SendMessageA(page.CheckBox1, BM_CLICK, 0, 0);
  EXPECT_TRUE(main.options.rUsesSmtp);
  // The MAPI test takes the edit's text at the moment of the click.
  SetWindowTextA(page.Edit7, "ann@example.com");
  SendMessageA(page.Button2, BM_CLICK, 0, 0);
  EXPECT_EQ(main.mapiTests, std::vector<std::string>{"ann@example.com"});
}

TEST_F(ParametersPageTest, TreeSelectionShowsCreditsAndCaptionButOnlyAClickSwitchesPages) {
  Open();
  // TVM_SELECTITEM selects without a click; the credits and caption follow, but the inner page
  // does not change.
  SendMessageA(page.TreeView1, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(page.Node(4)));
  EXPECT_TRUE(IsWindowVisible(page.Panel3));
  EXPECT_EQ(page.CaptionBar().Caption(), "A propos...");
  EXPECT_EQ(page.ActiveInnerPage(), 0) << "keyboard selection keeps the inner page";
  page.Reset();
  EXPECT_FALSE(IsWindowVisible(page.Panel3)) << "a reset hides the credits";
  SendMessageA(page.TreeView1, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(page.Node(3)));
  EXPECT_FALSE(IsWindowVisible(page.Panel3));
  EXPECT_EQ(page.CaptionBar().Caption(), "Envoi par mail");

  // A click on a node's text.
  RECT r;
  const HTREEITEM node = page.Node(3);  // the message takes the node in the rectangle
  // TVM_GETITEMRECT reads the node handle from the start of the rectangle, so the handle is copied
  // there before the call.
  memcpy(&r, &node, sizeof node);
  ASSERT_TRUE(SendMessageA(page.TreeView1, TVM_GETITEMRECT, TRUE, reinterpret_cast<LPARAM>(&r)));
  POINT pt = {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  ClientToScreen(page.TreeView1, &pt);
  // NM_CLICK carries no point, so the cursor is put over the node's text first.
  SetCursorPos(pt.x, pt.y);
  // NMHDR fields are hwndFrom, idFrom and code; NM_CLICK is negative, hence the cast to UINT.
  NMHDR nm = {page.TreeView1, 1100, static_cast<UINT>(NM_CLICK)};
  // Sent straight to the page window, as the tree would send it to its parent.
  SendMessageA(page.hwnd(), WM_NOTIFY, 1100, reinterpret_cast<LPARAM>(&nm));
  EXPECT_EQ(page.ActiveInnerPage(), 3);
  EXPECT_TRUE(IsWindowVisible(page.TabSheet7));
  EXPECT_FALSE(IsWindowVisible(page.TabSheet11));
}

TEST_F(ParametersPageTest, HintsFollowThePointer) {
  Open();
  // A mouse move sent to a control, at a point inside it, is enough to change the hint line.
  SendMessageA(page.Button9, WM_MOUSEMOVE, 0, MAKELPARAM(2, 2));
  EXPECT_EQ(Text(page.Label3), main.lang.Text("hnt_AutoStartWhy"));
  SendMessageA(page.Button8, WM_MOUSEMOVE, 0, MAKELPARAM(2, 2));
  EXPECT_EQ(Text(page.Label3), HintText(main.lang, HintControl::Button8));
  SetWindowTextA(page.Label16, "(Ok)");
  // Moving over an empty part of the sheet clears both the hint and the Label16 text set just
  // above, and puts today's date in the status bar.
  SendMessageA(page.TabSheet8, WM_MOUSEMOVE, 0, MAKELPARAM(300, 290));
  EXPECT_EQ(Text(page.Label3), "");
  EXPECT_EQ(Text(page.Label16), "");
  EXPECT_EQ(main.status, "Monday 9 March 2026") << "today in the user's format";
  SendMessageA(page.Label22, WM_MOUSEMOVE, 0, MAKELPARAM(2, 2));
  EXPECT_EQ(main.status, kHomePageUrl);
}

TEST_F(ParametersPageTest, AutostartButtonsWriteTheRunKeyAndTheStateLines) {
  Open();
  // Cleared so that the check below proves the click itself marks the settings dirty.
  main.dirty = false;
  SendMessageA(page.Button9, BM_CLICK, 0, 0);
  std::string value;
  ASSERT_TRUE(main.run.Get("PnbNotes", value));
  // The run value is the quoted exe path followed by SHOWPUBLIC.
  EXPECT_EQ(value, "\"" + main.program.ExePath() + "\" SHOWPUBLIC");
  EXPECT_TRUE(main.options.rAutoRunREG);
  EXPECT_TRUE(main.dirty);
  EXPECT_EQ(Text(page.Label17), "(Le mode \"démarrage automatique\" est activé)");
  EXPECT_EQ(Text(page.Label32), Text(page.Label17));
  EXPECT_EQ(Text(page.Label23), "AutoStart : True");
  SendMessageA(page.BitBtn1, BM_CLICK, 0, 0);
  // BitBtn1 removes the run value instead of writing it.
  EXPECT_FALSE(main.run.Get("PnbNotes", value));
  EXPECT_EQ(Text(page.Label32), "(Le mode \"démarrage automatique\" n'est pas activé)");
  EXPECT_EQ(Text(page.Label23), "AutoStart : False");

  // The fake run key now fails writes of this value; the page reports the value name and the state
  // lines stay False.
  main.run.failWrites["PnbNotes"] = ERROR_ACCESS_DENIED;
  SendMessageA(page.Button9, BM_CLICK, 0, 0);
  EXPECT_EQ(main.failures, std::vector<std::string>{"PnbNotes"});
  EXPECT_EQ(Text(page.Label23), "AutoStart : False");
}

TEST_F(ParametersPageTest, SwitchingLanguageChangesEveryPageAndBack) {
  Open();
  const int count = static_cast<int>(SendMessageA(page.ComboBox4, CB_GETCOUNT, 0, 0));
  // At least two languages must be listed, or a switch back could not be told apart.
  ASSERT_GE(count, 2);
  auto choose = [&](const char* name) {
    // CB_SELECTSTRING changes the selection without notifying anyone, so the CBN_SELCHANGE that a
    // user's choice would raise is sent by hand to TabSheet11.
    SendMessageA(page.ComboBox4, CB_SELECTSTRING, static_cast<WPARAM>(-1),
                 reinterpret_cast<LPARAM>(name));
    SendMessageA(page.TabSheet11, WM_COMMAND,
                 MAKEWPARAM(GetDlgCtrlID(page.ComboBox4), CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(page.ComboBox4));
  };
  // The About node is selected first so the caption bar's change of language can be checked.
  SendMessageA(page.TreeView1, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(page.Node(4)));
  choose("English");
  EXPECT_EQ(main.options.rLang, "English");
  EXPECT_EQ(page.CaptionBar().Caption(), "About...") << "the caption bar follows at once";
  EXPECT_EQ(Text(page.Button9), main.lang.Text("cpn_enableAutoS"));
  EXPECT_EQ(Text(page.Button9), "Start automatically");
  EXPECT_EQ(Text(page.RadioButton6), main.lang.Text("cpn_parmsJustPrep"));
  // The group box caption is padded with one space on each side.
  EXPECT_EQ(Text(page.GroupBox3), " " + main.lang.Text("cpn_dateFmt") + " ");
  char node[128] = {};
  TVITEMA item = {};
  item.mask = TVIF_TEXT;
  item.hItem = page.Node(0);
  item.pszText = node;
  item.cchTextMax = sizeof node;
  // The tree node's text is read back to check that tree nodes are relabelled too.
  SendMessageA(page.TreeView1, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item));
  EXPECT_STREQ(node, "Preferences");
  EXPECT_EQ(Text(page.Label38), FormatText(main.lang.Text("nfo_transBy"), {"English"}));

  choose("Français");
  EXPECT_EQ(main.options.rLang, "Français");
  EXPECT_EQ(Text(page.Button9), "Démarrer automatiquement");
}

TEST_F(ParametersPageTest, LinksOpenThroughTheShell) {
  Open();
  Click(page.Label22);
  Click(page.Label39);
  Click(page.Label26);
  Click(page.Label37);
  const std::vector<std::string> expected = {
      kHomePageUrl, "mailto:pinnacleboard@vexa.example?subject=Pinnacleboard_translation",
      "mailto:pinnacleboard@vexa.example?subject=Pinnacleboard_(commentaire)", kCreditLinks[1].url};
  EXPECT_EQ(main.opened, expected);
}

// Lines whose text changes after the page was laid out (counts, the last
// access) still show whole, on more lines where there is room, or end in an
// ellipsis with the whole text as a tooltip; never cut mid-letter.
TEST_F(ParametersPageTest, LinesSetLaterShowWholeOrEndInAnEllipsis) {
  Open();
  ShowWindow(page.TabSheet10, SW_SHOW);
  // The widest counts an int can hold give the longest text these lines can get.
  page.SetCounts(1234567890, 2147483647);
  for (HWND line : {page.Label24, page.Label25}) {
    RECT box;
    GetClientRect(line, &box);
    // The size the text would need on a single line, compared with the label's client box.
    const SIZE need = CaptionNeed(line);
    const bool oneLine = need.cx <= box.right;
    const bool wrapped = box.bottom >= 2 * need.cy;
    // Any one of the three passes: fits on one line, has room for two lines, or ends in an
    // ellipsis.
    const bool ellipsis = (GetWindowLongA(line, GWL_STYLE) & SS_ENDELLIPSIS) != 0;
    EXPECT_TRUE(oneLine || wrapped || ellipsis)
        << Text(line) << " needs " << need.cx << " in " << box.right << "x" << box.bottom;
  }
}

}  // namespace
}  // namespace pnb
