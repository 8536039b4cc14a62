// Writing, listing, modifying, duplicating and deleting notes in the real
// program, through its controls, and what the data file holds at the close.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "notes/shell_state.h"
#include "e2e/driver.h"
#include "ui/controls_win.h"
#include "editor/page_control_ids.h"
#include "notes/notes_file.h"
#include "settings/language.h"

namespace pnbtest {
namespace {

using namespace pnb;

const LanguageTable kFrench;

// The program's own window and the controls of its two note pages.
struct Window {
  HANDLE process = nullptr;
  HWND main = nullptr;

  HWND operator[](int id) const { return FindControl(main, id); }
  // The stored-notes page, which hears its menu's commands.
  HWND StoredNotesPage() const { return GetParent(GetParent((*this)[kListView1])); }

  // Asked of the control itself: another process sees only the caption of
  // a window, never an edit's text.
  std::string Text(int id) const {
    char text[1024] = {};
    SendMessageA((*this)[id], WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text));
    return text;
  }
  void Type(int id, const std::string& text) const {
    SendMessageA((*this)[id], WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
  }
  void Click(int id) const { SendMessageA((*this)[id], BM_CLICK, 0, 0); }
  // Picks a list item as the user does: the list tells its parent.
  void Pick(int id, int index) const {
    HWND combo = (*this)[id];
    SendMessageA(combo, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
    SendMessageA(GetParent(combo), WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(combo));
  }
  // The arrow key on a tab control turns its page.
  void NextTab(int id) const { SendMessageA((*this)[id], WM_KEYDOWN, VK_RIGHT, 0); }
  // Presses "Enregistrer" and answers its message; the message's text.
  std::string Save() const {
    PostMessageA((*this)[kButton1], BM_CLICK, 0, 0);
    const std::string message = Scenario::AnswerMessageBox(process);
    Sync();
    return message;
  }
  // Returns once the program has finished what it was doing.
  void Sync() const { SendMessageA(main, WM_NULL, 0, 0); }
  // Selects a row of the list with the keyboard.
  void SelectRow(int row) const {
    HWND list = (*this)[kListView1];
    SendMessageA(list, WM_KEYDOWN, VK_HOME, 0);
    for (int i = 0; i < row; ++i) SendMessageA(list, WM_KEYDOWN, VK_DOWN, 0);
  }
  int SelectedRow() const {
    return static_cast<int>(SendMessageA((*this)[kListView1], LVM_GETNEXTITEM,
                                         static_cast<WPARAM>(-1), LVNI_SELECTED));
  }
  int Rows() const {
    return static_cast<int>(SendMessageA((*this)[kListView1], LVM_GETITEMCOUNT, 0, 0));
  }
  void Menu(int command) const { SendMessageA(StoredNotesPage(), WM_COMMAND, command, 0); }
};

Window StartProgram(Scenario& s) {
  Window w;
  w.process = s.Start({});
  w.main = Scenario::WaitWindow(w.process, "TForm1", 10000, true);
  return w;
}

// Closes the program and reads back the notes it wrote.
std::vector<tPnbNote> CloseAndRead(Scenario& s, const Window& w) {
  PostMessageA(w.main, WM_CLOSE, 0, 0);
  EXPECT_EQ(Scenario::WaitExit(w.process), 0);
  FileHeader header;
  NotesModel model;
  EXPECT_GE(ParseNotesFile(ReadFileBytes(s.NotesPath()), {1, 0, 0}, header, model), 0);
  return model.NoteList;
}

void WriteNotes(Scenario& s, const std::vector<tPnbNote>& notes) {
  FileHeader header;
  std::memcpy(header.signature, "ZkPq\xB5\xE4", 6);
  header.major = 1;
  header.lastAccess = TodayValue();
  NotesModel model;
  model.KnownApps.push_back({"Pinnacleboard", 0, TodayValue()});
  model.NoteList = notes;
  WriteFileBytes(s.NotesPath(), SerializeNotesFile(header, model, TodayValue()));
}

tPnbNote Expected(const std::string& title, uint8_t kind, double due, uint16_t period = 0) {
  tPnbNote n;
  n.title = title;
  n.text = title + " text";
  n.kind = kind;
  n.dueDate = due;
  n.period = period;
  return n;
}

// Keys as the keyboard gives them: to the control that has the focus,
// through the program's own message loop.
struct Keyboard {
  const Window& w;
  DWORD thread;

  explicit Keyboard(const Window& window)
      : w(window), thread(GetWindowThreadProcessId(window.main, nullptr)) {}
  HWND Focus() const {
    GUITHREADINFO info = {};
    info.cbSize = sizeof info;
    GetGUIThreadInfo(thread, &info);
    return info.hwndFocus;
  }
  // The program may still be turning a page when it is asked: try again
  // until the focus lands or a second has passed.
  bool FocusOn(HWND control) const {
    return WaitUntil([&] {
      AttachThreadInput(GetCurrentThreadId(), thread, TRUE);
      SetFocus(control);
      AttachThreadInput(GetCurrentThreadId(), thread, FALSE);
      return Focus() == control;
    }, 1000);
  }
  void Press(WORD vk) const {
    const LPARAM scan = static_cast<LPARAM>(MapVirtualKeyA(vk, MAPVK_VK_TO_VSC)) << 16;
    PostMessageA(Focus(), WM_KEYDOWN, vk, scan | 1);
    Settle();
    PostMessageA(Focus(), WM_KEYUP, vk, scan | 1 | static_cast<LPARAM>(0xC0000000u));
    Settle();
  }
  // Each sent message waits for the program's next look at its queue, and
  // each look takes one posted message (a key, then the character the loop
  // made of it).
  void Settle() const {
    for (int i = 0; i < 4; ++i) w.Sync();
  }
};

// Controls a user can put the focus in that show now.
std::vector<HWND> FocusableShown(HWND main) {
  std::vector<HWND> controls;
  for (HWND hwnd : Descendants(main)) {
    char cls[64] = {};
    GetClassNameA(hwnd, cls, sizeof cls);
    const LONG style = GetWindowLongA(hwnd, GWL_STYLE);
    const bool group = lstrcmpiA(cls, "Button") == 0 && (style & BS_TYPEMASK) == BS_GROUPBOX;
    const bool kind = lstrcmpiA(cls, "Edit") == 0 || lstrcmpiA(cls, "Button") == 0 ||
                      lstrcmpiA(cls, "ComboBox") == 0 || lstrcmpiA(cls, WC_LISTVIEWA) == 0 ||
                      lstrcmpiA(cls, WC_TABCONTROLA) == 0 || lstrcmpiA(cls, WC_TREEVIEWA) == 0 ||
                      lstrcmpiA(cls, DATETIMEPICK_CLASSA) == 0;
    if (kind && !group && IsWindowVisible(hwnd) && IsWindowEnabled(hwnd)) controls.push_back(hwnd);
  }
  return controls;
}

// The share of a screen rectangle in one colour, as the screen shows it.
double ShareOfColour(const RECT& r, COLORREF colour) {
  HDC screen = GetDC(nullptr);
  int same = 0, all = 0;
  for (int y = r.top + 3; y < r.bottom - 3; y += 2)
    for (int x = r.left + 3; x < r.right - 20; x += 2, ++all) same += GetPixel(screen, x, y) == colour;
  ReleaseDC(nullptr, screen);
  return all ? static_cast<double>(same) / all : 0;
}

TEST(Editor, NotesOfEveryRuleAndAMailAreSavedAndWrittenAtTheClose) {
  Scenario s;
  Window w = StartProgram(s);
  ASSERT_NE(w.main, nullptr);
  const std::string saved = kFrench.Text("msg_noteSaveOk");
  const double today = TodayValue();

  struct Rule { const char* title; int radio; } rules[] = {
      {"Next", kRadioButton1}, {"Tomorrow", kRadioButton3}, {"Each start", kRadioButton2},
      {"Day", kRadioButton4},  {"Weekly", kRadioButton7},   {"Each", kRadioButton5}};
  for (const Rule& rule : rules) {
    SCOPED_TRACE(rule.title);
    w.Type(kEdit2, rule.title);
    w.Type(kMemo1, std::string(rule.title) + " text");
    w.Click(rule.radio);
    if (rule.radio == kRadioButton7) w.Pick(kComboBox5, 6);  // Sunday
    if (rule.radio == kRadioButton5) {
      w.Pick(kComboBox1, 3);  // year
      w.Type(kSpinEdit1, "300");
      w.Pick(kComboBox1, 0);  // month
      EXPECT_EQ(w.Text(kSpinEdit1), "31");
    }
    EXPECT_EQ(w.Save(), saved);
    EXPECT_EQ(w.Text(kEdit2), "") << "cleared for the next note";
  }

  // A mail note: the address list is cleaned, a comma is refused.
  w.Type(kEdit2, "Mail");
  w.Type(kMemo1, "Mail text");
  w.NextTab(kPageControl2);
  ASSERT_TRUE(IsWindowVisible(w[kEdit3]));
  w.Click(kCheckBox2);
  w.Type(kEdit3, "a@b.c, d@e.f");
  const std::string refused = w.Save();
  EXPECT_NE(refused.find("< To: >"), std::string::npos) << refused;
  EXPECT_EQ(w.Text(kEdit3), "a@b.c, d@e.f") << "the fields stay for a correction";
  w.Type(kEdit3, "a@b.c; d@e.f;");
  EXPECT_EQ(w.Save(), saved);
  EXPECT_TRUE(IsWindowVisible(w[kRadioButton1])) << "back on the due-rule sub-page";

  w.Type(kEdit2, "$xy");
  w.Type(kMemo1, "untitled text");
  const std::string macro = w.Save();
  EXPECT_NE(macro.find("$XY"), std::string::npos) << macro;
  EXPECT_NE(macro.find("$DT, $DS, $QY et $YQ"), std::string::npos) << macro;
  w.Type(kEdit2, "");
  EXPECT_EQ(w.Save(), saved);

  const std::vector<tPnbNote> notes = CloseAndRead(s, w);
  tPnbNote each = Expected("Each", EveryMonth, 0, 31);
  each.fromStart = 0;  // counted back from the end, the list's default
  tPnbNote mail = Expected("Mail", NextStart, today);
  mail.mailEnabled = 1;
  mail.mailTo = "a@b.c;d@e.f";
  tPnbNote untitled = Expected("$DT", NextStart, today);
  untitled.text = "untitled text";
  const std::vector<tPnbNote> expected = {
      Expected("Next", NextStart, today),      Expected("Tomorrow", OnDate, today + 1),
      Expected("Each start", EachStart, today), Expected("Day", OnDate, today),
      Expected("Weekly", Weekly, 0, 7),         each,
      mail,                                    untitled};
  ASSERT_EQ(notes.size(), expected.size());
  for (size_t i = 0; i < notes.size(); ++i) {
    EXPECT_TRUE(notes[i] == expected[i]) << "note " << i << " " << notes[i].title << " kind "
                                         << int(notes[i].kind) << " due " << notes[i].dueDate
                                         << " period " << notes[i].period;
  }
}

TEST(Editor, ModifyDuplicateAndDeleteKeepTheOtherNotesInPlace) {
  Scenario s;
  tPnbNote yearly = Expected("C", EveryYear, 0, 300);
  yearly.fromStart = 0;
  yearly.mailEnabled = 1;
  yearly.mailTo = "x@y.z";
  yearly.mailSender = "me";
  const tPnbNote a = Expected("A", NextStart, 45000), b = Expected("B", EachStart, 45000);
  WriteNotes(s, {a, b, yearly});
  Window w = StartProgram(s);
  ASSERT_NE(w.main, nullptr);
  ASSERT_EQ(w.Rows(), 3);

  // Modify the third note: every field comes back, the save replaces it.
  w.SelectRow(2);
  ASSERT_EQ(w.SelectedRow(), 2);
  w.Menu(kCmdModify);
  EXPECT_TRUE(IsWindowVisible(w[kEdit2])) << "the editor page is shown";
  EXPECT_EQ(w.Text(kEdit2), "C");
  EXPECT_EQ(w.Text(kSpinEdit1), "300");
  EXPECT_EQ(w.Text(kEdit3), "x@y.z");
  EXPECT_EQ(w.Text(kLabel11), kFrench.Text("nfo_NoteByMail"));
  w.Type(kEdit2, "C2");
  w.Click(kRadioButton7);
  w.Pick(kComboBox5, 6);
  EXPECT_EQ(w.Save(), kFrench.Text("msg_noteSaveOk"));
  ASSERT_EQ(w.Rows(), 3);

  // Duplicate the first: the copy comes last, open in the editor; Escape
  // leaves it an exact copy.
  w.SelectRow(0);
  w.Menu(kCmdDuplicate);
  EXPECT_EQ(w.Rows(), 4);
  EXPECT_EQ(w.Text(kEdit2), "A");
  EXPECT_EQ(w.Text(kLabel11), kFrench.Text("nfo_duplicating"));
  PostMessageA(w.main, WM_KEYUP, VK_ESCAPE, 0);
  EXPECT_TRUE(WaitUntil([&] { return w.Text(kEdit2).empty(); })) << "Escape clears the editor";

  // The Delete key removes the selected row at once.
  w.SelectRow(1);
  PostMessageA(w[kListView1], WM_KEYUP, VK_DELETE, 0);
  EXPECT_TRUE(WaitUntil([&] { return w.Rows() == 3; }));

  tPnbNote changed = yearly;
  changed.title = "C2";
  changed.text = "C text";
  changed.kind = Weekly;
  changed.period = 7;
  changed.fromStart = 1;
  const std::vector<tPnbNote> notes = CloseAndRead(s, w);
  ASSERT_EQ(notes.size(), 3u);
  EXPECT_TRUE(notes[0] == a);
  EXPECT_TRUE(notes[1] == changed) << notes[1].title << " " << notes[1].mailTo;
  EXPECT_TRUE(notes[2] == a) << "the copy, unchanged";
}

TEST(Editor, EscapeTabAndEnterWhereTheFocusIsLeaveEveryPageWhole) {
  Scenario s;
  WriteNotes(s, {Expected("A", NextStart, 45000)});
  Window w = StartProgram(s);
  ASSERT_NE(w.main, nullptr);
  const Keyboard keys(w);
  const std::vector<HWND> before = Descendants(w.main);
  HWND pages = FindWindowExA(w.main, nullptr, WC_TABCONTROLA, nullptr);
  auto showPage = [&](int index) {
    for (int i = 0; i < 2; ++i) SendMessageA(pages, WM_KEYDOWN, VK_LEFT, 0);
    for (int i = 0; i < index; ++i) SendMessageA(pages, WM_KEYDOWN, VK_RIGHT, 0);
  };
  auto showAbout = [&] {
    // A click on the about row of the parameters tree, the first node open.
    HWND tree = FindControl(w.main, 1100);
    HTREEITEM root = reinterpret_cast<HTREEITEM>(SendMessageA(tree, TVM_GETNEXTITEM, TVGN_ROOT, 0));
    SendMessageA(tree, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(root));
    const int h = static_cast<int>(SendMessageA(tree, TVM_GETITEMHEIGHT, 0, 0));
    const LPARAM at = MAKELPARAM(33, 4 * h + h / 2);
    PostMessageA(tree, WM_LBUTTONDOWN, MK_LBUTTON, at);
    PostMessageA(tree, WM_LBUTTONUP, 0, at);
    keys.Settle();
  };
  struct Pass {
    const char* name;
    std::function<void()> show;
  } passes[] = {
      {"editor, a precise day", [&] { showPage(0); SendMessageA(w[kPageControl2], WM_KEYDOWN, VK_LEFT, 0); w.Click(kRadioButton4); }},
      {"editor, each period", [&] { showPage(0); w.Click(kRadioButton5); }},
      {"editor, mail", [&] { showPage(0); w.NextTab(kPageControl2); }},
      {"stored notes", [&] { showPage(1); w.SelectRow(0); }},
      {"parameters", [&] { showPage(2); }},
      {"about", [&] { showPage(2); showAbout(); }},
  };
  for (const Pass& pass : passes) {
    pass.show();
    for (HWND control : FocusableShown(w.main)) {
      char cls[64] = {};
      GetClassNameA(control, cls, sizeof cls);
      SCOPED_TRACE(std::string(pass.name) + ", " + cls + " " + std::to_string(GetDlgCtrlID(control)));
      for (WORD vk : {VK_ESCAPE, VK_TAB, VK_RETURN}) {
        pass.show();
        w.Type(kEdit2, "typed");
        ASSERT_TRUE(keys.FocusOn(control));
        keys.Press(vk);
        if (Scenario::WaitWindow(w.process, "#32770", 0, true)) {
          ADD_FAILURE() << vk << " opened a box: " << Scenario::AnswerMessageBox(w.process);
        }
        if (vk == VK_ESCAPE) {
          EXPECT_EQ(w.Text(kEdit2), "") << "Escape clears the editor";
        }
        if (vk == VK_TAB && GetNextDlgTabItem(w.main, control, FALSE) != control) {
          EXPECT_NE(keys.Focus(), control) << "Tab moves on";
        }
      }
    }
  }
  for (HWND hwnd : before) EXPECT_TRUE(IsWindow(hwnd)) << "a window was destroyed: " << GetDlgCtrlID(hwnd);

  // The editor still works: Modify fills it, Escape in the note text
  // abandons the modification, and the page still shows its text box.
  showPage(1);
  w.SelectRow(0);
  w.Menu(kCmdModify);
  EXPECT_EQ(w.Text(kEdit2), "A");
  ASSERT_EQ(keys.Focus(), w[kMemo1]) << "Modify puts the focus in the note text";
  keys.Press(VK_ESCAPE);
  EXPECT_EQ(w.Text(kEdit2), "");
  w.SelectRow(0);
  w.Menu(kCmdModify);
  EXPECT_EQ(w.Text(kMemo1), "A text") << "a later Modify lands on a whole page";
  RECT memo;
  GetWindowRect(w[kMemo1], &memo);
  EXPECT_TRUE(WaitUntil([&] { return ShareOfColour(memo, GetSysColor(COLOR_WINDOW)) > 0.8; }))
      << "the note text box shows on screen";
  CloseAndRead(s, w);
}

TEST(Editor, ModifyThenSaveKeepsWhatTheUserDidNotTouch) {
  Scenario s;
  // Days the date picker cannot show: 31 December 9999, 1 January 100 and
  // 1 January 1601.
  const double days[] = {2958465, -657434, -109205};
  std::vector<tPnbNote> distant;
  for (double day : days) distant.push_back(Expected("Far " + std::to_string(distant.size()), OnDate, day));
  WriteNotes(s, distant);
  Window w = StartProgram(s);
  ASSERT_NE(w.main, nullptr);
  for (size_t i = 0; i < distant.size(); ++i) {
    w.SelectRow(static_cast<int>(i));
    w.Menu(kCmdModify);
    ASSERT_EQ(w.Text(kEdit2), distant[i].title);
    EXPECT_EQ(w.Save(), kFrench.Text("msg_noteSaveOk"));
  }

  // A long text pasted into the note text arrives whole (the edit
  // control's own limit is 30,000 characters).
  std::string text;
  while (text.size() < 40000) text += std::string(77, static_cast<char>('a' + text.size() % 26)) + "\xE9\r\n";
  // The clipboard takes data only from a window.
  HWND owner = CreateWindowA("STATIC", "", 0, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
  ASSERT_TRUE(OpenClipboard(owner));
  EmptyClipboard();
  HGLOBAL copy = GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
  std::memcpy(GlobalLock(copy), text.c_str(), text.size() + 1);
  GlobalUnlock(copy);
  SetClipboardData(CF_TEXT, copy);
  CloseClipboard();
  w.Type(kEdit2, "Long");
  Keyboard(w).FocusOn(w[kMemo1]);
  PostMessageA(w[kMemo1], WM_PASTE, 0, 0);
  // Asked of the control: another process's GetWindowTextLength gives 0.
  // The paste is posted: wait for it to land.
  const auto pasted = [&] { return SendMessageA(w[kMemo1], WM_GETTEXTLENGTH, 0, 0); };
  WaitUntil([&] { return pasted() == static_cast<LRESULT>(text.size()); });
  EXPECT_EQ(pasted(), static_cast<LRESULT>(text.size()));
  EXPECT_EQ(w.Save(), kFrench.Text("msg_noteSaveOk"));

  const std::vector<tPnbNote> notes = CloseAndRead(s, w);
  ASSERT_EQ(notes.size(), distant.size() + 1);
  for (size_t i = 0; i < distant.size(); ++i)
    EXPECT_EQ(notes[i].dueDate, distant[i].dueDate) << "untouched, " << distant[i].title;
  EXPECT_TRUE(notes.back().text == text) << notes.back().text.size() << " bytes";
  DestroyWindow(owner);
}

TEST(Editor, DeleteAllAsksFirst) {
  Scenario s;
  WriteNotes(s, {Expected("A", NextStart, 45000), Expected("B", EachStart, 45000)});
  Window w = StartProgram(s);
  ASSERT_NE(w.main, nullptr);

  // A right click on the list opens its menu (the list asks for it as a
  // right click does); Escape closes it.
  RECT list;
  GetWindowRect(w[kListView1], &list);
  PostMessageA(w[kListView1], WM_CONTEXTMENU, reinterpret_cast<WPARAM>(w[kListView1]),
               MAKELPARAM(list.left + 40, list.top + 40));
  HWND menu = WaitMenu(w.process, 5000);
  ASSERT_NE(menu, nullptr);
  PostMessageA(menu, WM_KEYDOWN, VK_ESCAPE, 0);
  EXPECT_TRUE(WaitUntil([&] { return !IsWindowVisible(menu); }));

  PostMessageA(w.StoredNotesPage(), WM_COMMAND, kCmdDeleteAll, 0);
  HWND question = Scenario::WaitWindow(w.process, "#32770", 10000, true);
  ASSERT_NE(question, nullptr);
  EXPECT_TRUE(IsWindowVisible(GetDlgItem(question, IDYES)));
  EXPECT_TRUE(IsWindowVisible(GetDlgItem(question, IDCANCEL)));
  EXPECT_FALSE(IsWindowVisible(GetDlgItem(question, IDNO))) << "Yes and Cancel only";
  EXPECT_EQ(Scenario::AnswerMessageBox(w.process, 10000, IDCANCEL), kFrench.Text("msg_delAllConf"));
  EXPECT_EQ(w.Rows(), 2) << "answered Cancel";
  PostMessageA(w.StoredNotesPage(), WM_COMMAND, kCmdDeleteAll, 0);
  Scenario::AnswerMessageBox(w.process, 10000, IDYES);
  EXPECT_TRUE(WaitUntil([&] { return w.Rows() == 1; })) << "the placeholder row alone";
  EXPECT_TRUE(CloseAndRead(s, w).empty());
}

TEST(Editor, NotesStayPutWhilePopupsShowThem) {
  // Popups name their notes by index: nothing may move under them.
  Scenario s;
  const tPnbNote due = Expected("Due", NextStart, 0), other = Expected("Later", OnDate, TodayValue() + 30);
  WriteNotes(s, {due, other});
  HANDLE p = s.Start({"SHOWPUBLIC"});
  ASSERT_NE(Scenario::WaitWindow(p, "TNotesWin", 10000, true), nullptr) << "a popup";
  Window w;
  w.process = p;
  w.main = Scenario::WaitWindow(p, "TForm1");
  ASSERT_NE(w.main, nullptr);
  // The stored notes are reached through the main window, as the tray
  // menu's command opens it.
  PostMessageA(w.main, WM_COMMAND, kCmdMainWindow, 0);
  ASSERT_TRUE(WaitUntil([&] { return IsWindowVisible(w.main) != FALSE; }));
  w.SelectRow(0);
  ASSERT_EQ(w.SelectedRow(), 0);
  for (int command : {kCmdModify, kCmdDelete, kCmdDeleteAll}) {
    SCOPED_TRACE(command);
    PostMessageA(w.StoredNotesPage(), WM_COMMAND, command, 0);
    EXPECT_EQ(Scenario::AnswerMessageBox(p), kFrench.Text("msg_chgNotAllowed"));
    w.Sync();
    EXPECT_EQ(w.Rows(), 2);
    EXPECT_EQ(w.Text(kEdit2), "") << "nothing loaded";
  }
  PostMessageA(w.main, WM_COMMAND, kCmdQuit, 0);
  EXPECT_EQ(Scenario::WaitExit(p), 0);
  FileHeader header;
  NotesModel model;
  ASSERT_EQ(ParseNotesFile(ReadFileBytes(s.NotesPath()), {1, 0, 0}, header, model), 2);
  EXPECT_EQ(model.NoteList[0].title, "Due");
  EXPECT_TRUE(model.NoteList[1] == other);
}

TEST(Editor, EnglishCaptions) {
  Scenario s;
  ASSERT_TRUE(CopyFileA(WindowsPath(std::string(PNB_LANG_DIR) + "/English.lng").c_str(),
                        (s.Dir() + "English.lng").c_str(), FALSE));
  WriteRegistryString(kSettingsKey, "rLang", "English");
  LanguageTable english;
  ASSERT_EQ(LoadLanguageFile(english, s.Dir() + "English.lng"), 0);
  Window w = StartProgram(s);
  ASSERT_NE(w.main, nullptr);
  struct Caption { int id; const char* key; } captions[] = {
      {kLabel1, "cpn_newTitle"},       {kLabel2, "cpn_newMess"},        {kButton1, "btn_save"},
      {kRadioButton1, "cpn_nextStart"}, {kRadioButton2, "cpn_eachStart"},
      {kRadioButton4, "cpn_preciseDay"}, {kRadioButton7, "cpn_eachWeek"},
      {kRadioButton5, "cpn_each"},     {kLabel4, "cpn_day"},            {kLabel12, "cpn_owner"},
      {kCheckBox2, "cpn_sendByMail"},  {kCheckBox3, "cpn_justPrepar"},
      {kCheckBox4, "cpn_showConf"},    {kLabel9, "cpn_link"},           {kLabel6, "cpn_sender"},
  };
  for (const Caption& c : captions) {
    EXPECT_EQ(w.Text(c.id), english.Text(c.key)) << c.key;
    EXPECT_NE(english.Text(c.key), kFrench.Text(c.key)) << c.key;
  }
  EXPECT_EQ(w.Text(kRadioButton3).rfind(english.Text("cpn_tomorrow") + " (", 0), 0u);
  EXPECT_EQ(w.Text(kGroupBox1), " " + english.Text("cpn_dest") + " ");
  CloseAndRead(s, w);
}

}  // namespace
}  // namespace pnbtest
