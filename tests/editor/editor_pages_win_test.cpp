// The editor and stored-notes pages in this process, on a frame of their
// own, with a host that routes between them as the main window does.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <memory>

#include "ui/controls_win.h"
#include "notes/shell_state.h"
#include "editor/editor_page_win.h"
#include "ui/panel_win.h"
#include "editor/stored_notes_page_win.h"
#include "schedule/test_dates.h"
#include "support/recording_dialogs.h"

namespace pnb {
namespace {

// Stands in for the main window: it owns the model, edit state, options and recording dialogs that
// both pages reach through PageServices, and turns each page-to-page request into a call on the
// other page object. Status hints pile up in hints so a test can read the latest with
// hints.back().
struct Host : PageServices {
  LanguageTable lang;
  NotesModel model;
  EditState edit;
  tRegOption options;
  RecordingDialogs dialogs;
  uint8_t flags = 0;
  std::vector<std::string> hints;
  int storedChanges = 0;
  FixedClock clock{WorkedToday()};
  EnglishLocale locale;
  HWND frame = nullptr;
  std::unique_ptr<EditorPage> editor;
  std::unique_ptr<StoredNotesPage> stored;

  // Two owners are registered up front. The owner combo then has a choice, and the save test
  // expects picking "Agenda" to store owner id 1.
  Host() {
    int32_t id = 0;
    RegisterOwner(model, kOwnName, WorkedToday(), id);
    RegisterOwner(model, "Agenda", WorkedToday(), id);
  }
  // The pages are released before the frame window is destroyed, so each page goes while its
  // parent window still exists.
  ~Host() override {
    editor.reset();
    stored.reset();
    if (frame) DestroyWindow(frame);
  }
  // Both pages get the same rectangle inside one frame, and ResetMainWindow runs last because it
  // calls into both pages. An ASSERT failing here leaves only Create, not the calling test.
  void Create() {
    frame = CreateWindowExA(0, "STATIC", "pages", WS_OVERLAPPED | WS_VISIBLE, 0, 0, 520, 480,
                            nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(frame, nullptr);
    const RECT area = {0, 24, 494, 446};
    editor = std::make_unique<EditorPage>(*this, clock, locale);
    stored = std::make_unique<StoredNotesPage>(*this);
    ASSERT_TRUE(editor->Create(frame, area, true));
    ASSERT_TRUE(stored->Create(frame, area, false));
    editor->SetOwners({kOwnName, "Agenda"});
    ResetMainWindow(true);
  }

  // Hints are recorded rather than shown, so tests check what the status bar would have said.
  void ShowStatusHint(const std::string& text) override { hints.push_back(text); }
  const LanguageTable& Lang() const override { return lang; }
  NotesModel& Model() override { return model; }
  EditState& Edit() override { return edit; }
  tRegOption& Options() override { return options; }
  void MarkSettingsDirty() override {}
  Dialogs& UserDialogs() override { return dialogs; }
  uint8_t CurrentShellFlags() const override { return flags; }
  // The steps run in this order: clear the editor, apply the language to both pages, refill the
  // stored list, then replace the edit state with a default one. Any edit or duplicate in progress
  // ends here.
  void ResetMainWindow(bool full) override {
    editor->Reset(full);
    editor->ApplyLanguage();
    stored->ApplyLanguage();
    stored->FillNoteListView();
    edit = EditState();
  }
  void FillNoteListView() override { stored->FillNoteListView(); }
  void StoredNotesChanged() override { ++storedChanges; }
  bool LoadNoteInEditor(int32_t index) override { return editor->LoadNote(index); }
  void AppendEditorRemark(const std::string& text) override { editor->AppendRemark(text); }
  void ShowRuleSubPage() override { editor->ShowRuleSubPage(); }
};

// BM_CLICK makes the button behave as if clicked, so the page's own click handler runs as it would
// for a user.
void Click(HWND button) { SendMessageA(button, BM_CLICK, 0, 0); }

// WM_SETTEXT replaces the control's whole text in one step.
void Type(HWND edit, const std::string& text) {
  SendMessageA(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

// Picks an item as the user would: the list tells its parent.
void Pick(HWND combo, int index) {
  // CB_SETCURSEL changes the selection without telling the parent, so the selection-change
  // notification is sent by hand on the next line.
  SendMessageA(combo, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
  SendMessageA(GetParent(combo), WM_COMMAND,
               MAKEWPARAM(GetDlgCtrlID(combo), CBN_SELCHANGE), reinterpret_cast<LPARAM>(combo));
}


// GetWindowRect gives screen coordinates; mapping the RECT's two corners into the parent's client
// area yields the position the layout numbers are written in.
RECT InParent(HWND control) {
  RECT r;
  GetWindowRect(control, &r);
  MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&r), 2);
  return r;
}

// Reads one cell: the row goes in wParam and the column in iSubItem. Text longer than the 256-byte
// buffer comes back cut short.
std::string RowText(HWND list, int row, int column) {
  char text[256] = {};
  LVITEMA item = {};
  item.iSubItem = column;
  item.pszText = text;
  item.cchTextMax = sizeof text;
  SendMessageA(list, LVM_GETITEMTEXTA, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
  return text;
}

// The text has two lines, so the list's message column shows only the first line followed by "
// (...)", as in "n1 text (...)".
tPnbNote Note(const std::string& title, uint8_t kind = NextStart) {
  tPnbNote n;
  n.title = title;
  n.text = title + " text\r\nsecond line";
  n.kind = kind;
  n.dueDate = WorkedToday();
  return n;
}

// Checks each control's parent, its top edge and the x of its layout box, then the pieces that are
// not plain boxes: the owner caption, the spin box and the stored-notes panel.
TEST(EditorPage, ControlsStandWhereTheLayoutPutsThem) {
  Host host;
  host.Create();
  EditorPage& e = *host.editor;
  struct Case {
    const char* name;
    HWND control, parent;
    int x, y, w, h;  // w, h 0: sized to the text
  } cases[] = {
      {"Label1", e.Label1, e.hwnd(), 8, 8, 0, 0},
      {"Edit2", e.Edit2, e.hwnd(), 8, 28, 185, 21},
      {"Label11", e.Label11, e.hwnd(), 200, 24, 97, 41},
      {"Button1", e.Button1, e.hwnd(), 399, 42, 81, 25},
      {"Label2", e.Label2, e.hwnd(), 8, 56, 0, 0},
      {"Memo1", e.Memo1, e.hwnd(), 8, 72, 473, 97},
      {"PageControl2", e.PageControl2, e.hwnd(), 8, 176, 473, 241},
      {"RadioButton1", e.RadioButton1, e.TabSheet3, 8, 24, 0, 0},
      {"RadioButton3", e.RadioButton3, e.TabSheet3, 152, 24, 0, 0},
      {"RadioButton2", e.RadioButton2, e.TabSheet3, 8, 56, 0, 0},
      {"RadioButton4", e.RadioButton4, e.TabSheet3, 152, 56, 0, 0},
      {"DateTimePicker1", e.DateTimePicker1, e.TabSheet3, 264, 53, 186, 21},
      {"RadioButton7", e.RadioButton7, e.TabSheet3, 8, 92, 0, 0},
      {"ComboBox5", e.ComboBox5, e.TabSheet3, 152, 88, 89, 21},
      {"RadioButton5", e.RadioButton5, e.TabSheet3, 8, 140, 0, 0},
      {"ComboBox1", e.ComboBox1, e.TabSheet3, 80, 136, 105, 21},
      {"Label4", e.Label4, e.TabSheet3, 280, 141, 0, 0},
      {"ComboBox2", e.ComboBox2, e.TabSheet3, 320, 136, 129, 21},
      {"ComboBox3", e.ComboBox3, e.TabSheet3, 264, 184, 185, 21},
      {"CheckBox2", e.CheckBox2, e.TabSheet4, 17, 8, 0, 0},
      {"CheckBox3", e.CheckBox3, e.TabSheet4, 17, 29, 0, 0},
      {"GroupBox1", e.GroupBox1, e.TabSheet4, 18, 54, 425, 97},
      {"Label10", e.Label10, e.GroupBox1, 25, 23, 0, 0},
      {"Edit3", e.Edit3, e.GroupBox1, 56, 19, 351, 21},
      {"Label7", e.Label7, e.GroupBox1, 22, 47, 0, 0},
      {"Edit4", e.Edit4, e.GroupBox1, 56, 43, 351, 21},
      {"Label8", e.Label8, e.GroupBox1, 15, 69, 0, 0},
      {"Edit5", e.Edit5, e.GroupBox1, 56, 67, 351, 21},
      {"Label9", e.Label9, e.TabSheet4, 30, 168, 0, 0},
      {"Edit6", e.Edit6, e.TabSheet4, 80, 164, 153, 21},
      {"Label6", e.Label6, e.TabSheet4, 302, 168, 0, 0},
      {"Edit1", e.Edit1, e.TabSheet4, 352, 164, 89, 21},
      {"CheckBox4", e.CheckBox4, e.TabSheet4, 16, 192, 0, 0},
  };
  // Each case first checks that the control sits on the expected parent. A wrong parent stops the
  // test, since every later coordinate would be measured in the wrong window.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(GetParent(c.control), c.parent);
    const RECT r = InParent(c.control);
    EXPECT_EQ(r.top, c.y);
    // TableBoxOf gives the box the layout assigned. The control's actual rectangle may differ from
    // it only by the caption widening tested below.
    Box table;
    ASSERT_TRUE(TableBoxOf(c.control, table));
    EXPECT_EQ(table.x, c.x);
    // A control off its x, or with a fixed width it does not have, passes only if its width is
    // exactly what its caption needs and one of its box edges stayed put.
    if (r.left != c.x || (c.w && r.right - r.left != c.w)) {
      // Widened only to hold its caption in the system's font, keeping one
      // of its edges.
      EXPECT_EQ(r.right - r.left, CaptionNeed(c.control).cx);
      EXPECT_TRUE(r.left == table.x || r.right == table.Right());
    }
    // A closed drop-down list is as high as its font makes it.
    if (c.h) {
      // Allows 3 pixels either way, since the height comes from the font in use.
      EXPECT_NEAR(r.bottom - r.top, c.h, 3);
    }
  }
  // The owner caption stays right-aligned at 257 but is as wide as its whole
  // text, "de :" included.
  const RECT owner = InParent(e.Label12);
  // Right edge 8 + 249 = 257, the same as the spin box's right edge below.
  EXPECT_EQ(owner.right, 8 + 249);
  EXPECT_EQ(owner.top, 187);
  // At least as wide as the caption needs, so no text is cut off.
  EXPECT_GE(owner.right - owner.left, CaptionNeed(e.Label12).cx);
  // The caption must not hang below the owner combo it labels.
  EXPECT_LE(owner.bottom, InParent(e.ComboBox3).bottom);
  // The spin box: its edit and arrows together fill 208,135,49,22.
  RECT edit = InParent(e.SpinEdit1), arrows = InParent(e.SpinEdit1Arrows);
  EXPECT_EQ(edit.left, 208);
  EXPECT_EQ(edit.top, 135);
  // The edit starts at 208 and the arrows end at 208 + 49 = 257, so the pair spans the 49-pixel
  // box.
  EXPECT_EQ(arrows.right, 208 + 49);
  // UDM_GETBUDDY confirms the arrows are bound to the edit, so they step the number shown in it.
  EXPECT_EQ(reinterpret_cast<HWND>(SendMessageA(e.SpinEdit1Arrows, UDM_GETBUDDY, 0, 0)),
            e.SpinEdit1);
  // The sub-pages fill the tab control below its tabs.
  RECT sheet = InParent(e.TabSheet3);
  // Below 10 means below the tab headers; the right edge stays inside the tab control's 473-pixel
  // width.
  EXPECT_GT(sheet.top, 10);
  EXPECT_LT(sheet.right, 473);
  // Only the first sub-page is visible at start.
  EXPECT_TRUE(IsWindowVisible(e.TabSheet3));
  EXPECT_FALSE(IsWindowVisible(e.TabSheet4));

  StoredNotesPage& s = *host.stored;
  const RECT panel = InParent(s.Panel1);
  // The panel is 465 by 393 at 8,16.
  EXPECT_EQ(panel.left, 8);
  EXPECT_EQ(panel.top, 16);
  EXPECT_EQ(panel.right - panel.left, 465);
  EXPECT_EQ(panel.bottom - panel.top, 393);
  const RECT list = InParent(s.ListView1), split = InParent(s.Splitter1), memo = InParent(s.Memo2);
  // List, splitter and memo stack with no gap: the list is 184 high, the splitter takes 184 to
  // 188, and the memo runs from 188 to the panel's full 393.
  EXPECT_EQ(list.right - list.left, 465);
  EXPECT_EQ(list.bottom - list.top, 184);
  EXPECT_EQ(split.top, 184);
  EXPECT_EQ(split.bottom - split.top, 4);
  EXPECT_EQ(memo.top, 188);
  EXPECT_EQ(memo.bottom, 393);
}

// Each schedule radio enables only the controls it uses. The unit combo sets the upper bound of
// the count.
TEST(EditorPage, RulesEnableTheirControlsAndTheUnitBoundsTheCount) {
  Host host;
  host.Create();
  EditorPage& e = *host.editor;
  // At start the first radio is checked and every control that belongs to another rule is
  // disabled. The owner combo is the exception, because two owners are registered.
  EXPECT_EQ(SendMessageA(e.RadioButton1, BM_GETCHECK, 0, 0), BST_CHECKED);
  EXPECT_FALSE(IsWindowEnabled(e.DateTimePicker1));
  EXPECT_FALSE(IsWindowEnabled(e.ComboBox5));
  EXPECT_FALSE(IsWindowEnabled(e.ComboBox1));
  EXPECT_TRUE(IsWindowEnabled(e.ComboBox3)) << "two owners to choose from";
  EXPECT_FALSE(IsWindowEnabled(e.Label12)) << "the owner caption is greyed";
  EXPECT_FALSE(IsWindowEnabled(e.Edit1));
  EXPECT_FALSE(IsWindowEnabled(e.Edit6));

  // Checking another radio clears the first, so they act as one group.
  Click(e.RadioButton4);
  EXPECT_EQ(SendMessageA(e.RadioButton1, BM_GETCHECK, 0, 0), BST_UNCHECKED);
  EXPECT_TRUE(IsWindowEnabled(e.DateTimePicker1));
  // Switching to the "each" rule turns the date picker off again and enables the unit, count and
  // day controls.
  Click(e.RadioButton5);
  EXPECT_FALSE(IsWindowEnabled(e.DateTimePicker1));
  EXPECT_TRUE(IsWindowEnabled(e.ComboBox1));
  EXPECT_TRUE(IsWindowEnabled(e.SpinEdit1));
  EXPECT_TRUE(IsWindowEnabled(e.ComboBox2));

  // Index 3 is the year unit, whose bound allows a count of 300.
  Pick(e.ComboBox1, 3);
  Type(e.SpinEdit1, "300");
  EXPECT_EQ(e.ReadValues().count, 300);
  // Changing the unit to index 0 clamps the current 300 down to the new maximum of 31. A typed 999
  // is clamped the same way when read.
  Pick(e.ComboBox1, 0);
  EXPECT_EQ(e.ReadValues().count, 31);
  EXPECT_EQ(e.ReadValues().countMax, 31);
  Type(e.SpinEdit1, "999");
  EXPECT_EQ(e.ReadValues().count, 31) << "a typed count stays inside the bound";
}

// Each save is checked through the model, the dialog message and the status hint, and the editor
// must be cleared afterwards.
TEST(EditorPage, SavingTurnsTheControlsIntoTheNote) {
  Host host;
  host.Create();
  EditorPage& e = *host.editor;

  Type(e.Edit2, "Weekly");
  Type(e.Memo1, "every Sunday");
  // Weekly rule with combo index 6; the stored period is expected to be 7.
  Click(e.RadioButton7);
  Pick(e.ComboBox5, 6);
  Pick(e.ComboBox3, 1);
  Click(e.Button1);
  ASSERT_EQ(host.model.NoteList.size(), 1u);
  const tPnbNote& weekly = host.model.NoteList[0];
  EXPECT_EQ(weekly.kind, Weekly);
  EXPECT_EQ(weekly.period, 7);
  EXPECT_EQ(weekly.ownerId, 1);
  EXPECT_EQ(weekly.text, "every Sunday");
  EXPECT_EQ(host.dialogs.messages.back(), host.lang.Text("msg_noteSaveOk"));
  // The hint carries the count of notes now stored, here 1.
  EXPECT_EQ(host.hints.back(), "( 1 note enregistrée. )");
  EXPECT_EQ(e.ReadValues().title, "") << "the editor is cleared after a save";
  // After a save the rule goes back to the first radio.
  EXPECT_EQ(SendMessageA(e.RadioButton1, BM_GETCHECK, 0, 0), BST_CHECKED);

  // A date from the picker.
  Type(e.Edit2, "Dated");
  Click(e.RadioButton4);
  SYSTEMTIME st = {};
  st.wYear = 2025;
  st.wMonth = 2;
  st.wDay = 3;
  // GDT_VALID sets a real date in the picker, and the save reads it from there.
  SendMessageA(e.DateTimePicker1, DTM_SETSYSTEMTIME, GDT_VALID, reinterpret_cast<LPARAM>(&st));
  Click(e.Button1);
  ASSERT_EQ(host.model.NoteList.size(), 2u);
  EXPECT_EQ(host.model.NoteList[1].kind, OnDate);
  EXPECT_EQ(Day(host.model.NoteList[1].dueDate), "2025-02-03");

  // A mail note: the to list is cleaned, the refusals name their field.
  Type(e.Edit2, "Mail");
  // TCM_SETCURSEL switches tabs without sending a selection-change notification; the mail controls
  // still respond while the page is never told of the tab switch.
  SendMessageA(e.PageControl2, TCM_SETCURSEL, 1, 0);
  Click(e.CheckBox2);
  Type(e.Edit3, "a@b.c, d@e.f");
  // A comma-separated list is refused. The message names the To field, nothing is stored, and the
  // typed fields stay in place.
  Click(e.Button1);
  EXPECT_NE(host.dialogs.messages.back().find("< To: >"), std::string::npos);
  EXPECT_EQ(host.model.NoteList.size(), 2u);
  EXPECT_EQ(e.ReadValues().mailTo, "a@b.c, d@e.f") << "a refused new note keeps its fields";
  Type(e.Edit3, "a@b.c; d@e.f;");
  Click(e.Button1);
  ASSERT_EQ(host.model.NoteList.size(), 3u);
  EXPECT_EQ(host.model.NoteList[2].mailTo, "a@b.c;d@e.f");
  // mailEnabled comes from the send-by-mail check box clicked above.
  EXPECT_EQ(host.model.NoteList[2].mailEnabled, 1);

  Type(e.Edit2, "$XY");
  // An unknown $ code in the title is refused with a message listing the accepted codes, and the
  // list stays at three notes.
  Click(e.Button1);
  EXPECT_EQ(host.dialogs.messages.back(),
            "La valeur $XY n'est pas une valeur de formattage valide pour le titre.\r\n"
            "(Valeurs possibles : $DT, $DS, $QY et $YQ ).Action annulée.");
  EXPECT_EQ(host.model.NoteList.size(), 3u);
}

// An empty model shows one placeholder row. Selecting the placeholder shows no text and greys
// every menu command.
TEST(StoredNotesPage, ListsNotesOnDemandWithThePlaceholderWhenEmpty) {
  Host host;
  host.Create();
  StoredNotesPage& s = *host.stored;
  EXPECT_EQ(SendMessageA(s.ListView1, LVM_GETITEMCOUNT, 0, 0), 1);
  EXPECT_EQ(RowText(s.ListView1, 0, 0), "--- Aucune note à afficher ---");
  s.SelectRow(0);
  s.ListView1Click();
  EXPECT_EQ(WindowTextOf(s.Memo2), "") << "the placeholder has no text";
  s.PopupMenu1Popup();
  for (int id : {kCmdDuplicate, kCmdModify, kCmdDelete, kCmdDeleteAll})
    EXPECT_TRUE(GetMenuState(s.PopupMenu(), id, MF_BYCOMMAND) & MF_GRAYED) << id;

  // Refilling after the model changes picks up the new notes; the page does not see the change by
  // itself.
  host.model.NoteList = {Note("n0"), Note("n1"), Note("n2")};
  host.model.NoteList[1].mailEnabled = 1;
  s.FillNoteListView();
  EXPECT_EQ(SendMessageA(s.ListView1, LVM_GETITEMCOUNT, 0, 0), 3);
  EXPECT_EQ(RowText(s.ListView1, 1, 0), "n1");
  EXPECT_EQ(RowText(s.ListView1, 1, 1), "n1 text (...)");
  s.SelectRow(2);
  s.ListView1Click();
  EXPECT_EQ(WindowTextOf(s.Memo2), "n2 text\r\nsecond line");
  s.PopupMenu1Popup();
  EXPECT_FALSE(GetMenuState(s.PopupMenu(), kCmdModify, MF_BYCOMMAND) & MF_GRAYED);

  // The row count is all the list holds: 100,000 notes fill as fast as 3.
  host.model.NoteList.resize(100000, Note("many"));
  // The time is only printed; the test asserts the row count and the last row's text, not a speed.
  const auto start = std::chrono::steady_clock::now();
  s.FillNoteListView();
  const auto took = std::chrono::steady_clock::now() - start;
  std::printf("FillNoteListView, 100000 notes: %lld us\n",
              static_cast<long long>(
                  std::chrono::duration_cast<std::chrono::microseconds>(took).count()));
  EXPECT_EQ(SendMessageA(s.ListView1, LVM_GETITEMCOUNT, 0, 0), 100000);
  EXPECT_EQ(RowText(s.ListView1, 99999, 0), "many");
}

// The note is loaded through the menu command, edited and saved back at the same index.
TEST(StoredNotesPage, ModifyLoadsTheNoteAndSavingReplacesIt) {
  Host host;
  host.Create();
  // A yearly note with a count of 300, owner 1 and mail set, so loading it must set every
  // sub-page.
  tPnbNote yearly = Note("yearly", EveryYear);
  yearly.dueDate = 0;
  yearly.period = 300;
  yearly.fromStart = 0;
  yearly.ownerId = 1;
  yearly.mailEnabled = 1;
  yearly.mailTo = "x@y.z";
  yearly.mailSender = "me";
  host.model.NoteList = {Note("n0"), Note("n1"), yearly};
  StoredNotesPage& s = *host.stored;
  EditorPage& e = *host.editor;
  s.FillNoteListView();
  Pick(e.ComboBox1, 0);  // month before: the year's count still shows whole

  s.SelectRow(2);
  // The command goes straight to the page as WM_COMMAND, just as the popup menu would send it.
  SendMessageA(s.hwnd(), WM_COMMAND, kCmdModify, 0);
  EXPECT_TRUE(host.edit.editMode);
  EXPECT_EQ(host.edit.editIndex, 2);
  EXPECT_EQ(host.hints.back(), host.lang.Text("nfo_EscapeBtn"));
  const EditorValues v = e.ReadValues();
  EXPECT_EQ(v.title, "yearly");
  EXPECT_EQ(v.rule, RuleChoice::Each);
  EXPECT_EQ(v.unitIndex, 3);
  // The earlier pick of unit 0 would clamp to 31. Getting 300 here shows the note's unit is
  // applied before its count.
  EXPECT_EQ(v.count, 300);
  EXPECT_EQ(v.countingIndex, 1);
  EXPECT_EQ(v.ownerName, "Agenda");
  EXPECT_EQ(v.mailTo, "x@y.z");
  EXPECT_EQ(v.mailSender, "me");
  // The remark is expected to be the "by mail" notice for this mail-enabled note.
  EXPECT_EQ(v.remark, host.lang.Text("nfo_NoteByMail"));
  EXPECT_EQ(GetFocus(), e.Memo1);

  Type(e.Edit2, "changed");
  // Saving in edit mode replaces the note at editIndex instead of appending, keeps the period, and
  // ends edit mode.
  Click(e.Button1);
  ASSERT_EQ(host.model.NoteList.size(), 3u);
  EXPECT_EQ(host.model.NoteList[2].title, "changed");
  EXPECT_EQ(host.model.NoteList[2].period, 300);
  EXPECT_EQ(host.model.NoteList[0].title, "n0");
  EXPECT_FALSE(host.edit.editMode);
}

TEST(StoredNotesPage, DuplicateDeleteAndDeleteAll) {
  Host host;
  host.Create();
  host.model.NoteList = {Note("n0"), Note("n1"), Note("n2")};
  StoredNotesPage& s = *host.stored;
  s.FillNoteListView();

  // Duplicating appends an equal copy and opens that copy for editing. The selection moves to the
  // new last row.
  s.SelectRow(0);
  SendMessageA(s.hwnd(), WM_COMMAND, kCmdDuplicate, 0);
  ASSERT_EQ(host.model.NoteList.size(), 4u);
  EXPECT_EQ(host.model.NoteList[3], host.model.NoteList[0]);
  EXPECT_TRUE(host.edit.editMode);
  EXPECT_EQ(host.edit.editIndex, 3);
  EXPECT_EQ(WindowTextOf(host.editor->Label11), host.lang.Text("nfo_duplicating"));
  EXPECT_EQ(s.SelectedRow(), 3);

  // The Delete key's release removes the selected row.
  s.SelectRow(1);
  // The list's key-up message for Delete is what removes the row.
  SendMessageA(s.ListView1, WM_KEYUP, VK_DELETE, 0);
  ASSERT_EQ(host.model.NoteList.size(), 3u);
  // The later note shifts down, and deleting ends any edit in progress.
  EXPECT_EQ(host.model.NoteList[1].title, "n2");
  EXPECT_FALSE(host.edit.editMode);

  // While popups show notes by index, nothing moves.
  host.flags = PopupsShown;
  s.SelectRow(0);
  for (int id : {kCmdModify, kCmdDelete, kCmdDeleteAll}) {
    host.dialogs.messages.clear();
    SendMessageA(s.hwnd(), WM_COMMAND, id, 0);
    ASSERT_EQ(host.dialogs.messages.size(), 1u) << id;
    EXPECT_EQ(host.dialogs.messages[0], host.lang.Text("msg_chgNotAllowed"));
  }
  EXPECT_EQ(host.model.NoteList.size(), 3u);
  EXPECT_FALSE(host.edit.editMode);
  host.flags = 0;

  // The first confirmation is declined and the second accepted. So the first delete-all keeps all
  // three notes and the second empties the list; both ask the question.
  host.dialogs.confirmAnswers = {false, true};
  SendMessageA(s.hwnd(), WM_COMMAND, kCmdDeleteAll, 0);
  EXPECT_EQ(host.model.NoteList.size(), 3u);
  SendMessageA(s.hwnd(), WM_COMMAND, kCmdDeleteAll, 0);
  EXPECT_TRUE(host.model.NoteList.empty());
  ASSERT_EQ(host.dialogs.questions.size(), 2u);
  EXPECT_EQ(host.dialogs.questions[0], host.lang.Text("msg_delAllConf"));
  EXPECT_EQ(RowText(s.ListView1, 0, 0), host.lang.Text("nfo_nothingToShow"));

  // On the placeholder nothing is touched.
  s.SelectRow(0);
  SendMessageA(s.hwnd(), WM_COMMAND, kCmdModify, 0);
  EXPECT_EQ(host.hints.back(), host.lang.Text("msg_UpdateFailed"));
  SendMessageA(s.ListView1, WM_KEYUP, VK_DELETE, 0);
  SendMessageA(s.hwnd(), WM_COMMAND, kCmdDuplicate, 0);
  EXPECT_TRUE(host.model.NoteList.empty());
  EXPECT_FALSE(host.edit.editMode);
}

TEST(NotePages, EveryCaptionFollowsTheLanguage) {
  Host host;
  // A return of 0 is taken as a successful load.
  ASSERT_EQ(LoadLanguageFile(host.lang, PNB_LANG_DIR "/English.lng"), 0);
  host.Create();
  EditorPage& e = *host.editor;
  // The default table, whose texts the other tests see in French. Each caption must differ from
  // it, proving the text came from the loaded file.
  const LanguageTable french;
  struct Case {
    HWND control;
    const char* key;
  } cases[] = {
      {e.Label1, "cpn_newTitle"},     {e.Label2, "cpn_newMess"},    {e.Button1, "btn_save"},
      {e.Label4, "cpn_day"},          {e.RadioButton1, "cpn_nextStart"},
      {e.RadioButton2, "cpn_eachStart"}, {e.RadioButton7, "cpn_eachWeek"},
      {e.RadioButton4, "cpn_preciseDay"}, {e.RadioButton5, "cpn_each"},
      {e.Label12, "cpn_owner"},       {e.Label6, "cpn_sender"},     {e.Label9, "cpn_link"},
      {e.CheckBox2, "cpn_sendByMail"}, {e.CheckBox3, "cpn_justPrepar"},
      {e.CheckBox4, "cpn_showConf"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WindowTextOf(c.control), host.lang.Text(c.key)) << c.key;
    EXPECT_NE(host.lang.Text(c.key), french.Text(c.key)) << c.key;
  }
  // The group box caption is padded with one space on each side.
  EXPECT_EQ(WindowTextOf(e.GroupBox1), " " + host.lang.Text("cpn_dest") + " ");
  // The tomorrow radio also shows the fixed clock's next day, written by the English locale.
  EXPECT_EQ(WindowTextOf(e.RadioButton3), host.lang.Text("cpn_tomorrow") +
                                               " (Thursday 16 May 2024)");
  char tab[64] = {};
  TCITEMA item = {};
  item.mask = TCIF_TEXT;
  item.pszText = tab;
  item.cchTextMax = sizeof tab;
  // TCM_GETITEMA copies the caption of tab 1, the mail sub-page, into tab.
  SendMessageA(e.PageControl2, TCM_GETITEMA, 1, reinterpret_cast<LPARAM>(&item));
  EXPECT_EQ(std::string(tab), host.lang.Text("cpn_mailSending"));
  char unit[64] = {};
  // Combo item 3 is the year unit.
  SendMessageA(e.ComboBox1, CB_GETLBTEXT, 3, reinterpret_cast<LPARAM>(unit));
  EXPECT_EQ(std::string(unit), host.lang.Text("itm_year"));

  StoredNotesPage& s = *host.stored;
  char column[64] = {};
  LVCOLUMNA col = {};
  col.mask = LVCF_TEXT;
  col.pszText = column;
  col.cchTextMax = sizeof column;
  // Column 1 is the message column.
  SendMessageA(s.ListView1, LVM_GETCOLUMNA, 1, reinterpret_cast<LPARAM>(&col));
  EXPECT_EQ(std::string(column), host.lang.Text("cpn_mess"));
  char menu[64] = {};
  GetMenuStringA(s.PopupMenu(), kCmdDeleteAll, menu, sizeof menu, MF_BYCOMMAND);
  EXPECT_EQ(std::string(menu), host.lang.Text("mnu_delAll"));
  // The placeholder row follows the language too.
  EXPECT_EQ(RowText(s.ListView1, 0, 0), host.lang.Text("nfo_nothingToShow"));
}

}  // namespace
}  // namespace pnb
