/*
 * Tests the stored-notes logic with no windows: it shortens note text to its first line, sizes and
 * fills the list with a placeholder row when the model is empty, and enables menu commands from
 * the selection and the shell flags. It also maps a selected row to a note index and checks
 * start-modify, duplicate and delete against the model and the edit state. Each operation is tried
 * on a real note, on no selection, on a stale row past the end, and on the placeholder of an empty
 * list.
 */
#include "editor/stored_notes_logic.h"

#include <gtest/gtest.h>

#include "notes/shell_state.h"

namespace pnb {
namespace {

TEST(AbbreviateFirstLine, CutsAtTheFirstLineBreak) {
  const char* cases[][2] = {
      {"one line", "one line"},
      {"first\r\nsecond", "first (...)"},
      {"first\nsecond\r", "first (...)"},
      {"a\rb\nc", "a (...)"},
      {"\r\nbody", " (...)"},
      {"", ""},
  };
  // Text is cut at the first \r or \n, whichever comes first, and " (...)" is appended. A text
  // with no break is unchanged, so an empty text stays empty, while a leading break leaves just "
  // (...)".
  for (const auto& c : cases) EXPECT_EQ(AbbreviateFirstLine(c[0]), c[1]) << c[0];
}

struct ListFixture : ::testing::Test {
  LanguageTable lang;
  NotesModel model;
  EditState edit;

  // Titles run n0, n1 and so on. Only note 1 is mail-enabled, and every text has a second line so
  // the list shows it shortened.
  void AddNotes(int count) {
    for (int i = 0; i < count; ++i) {
      tPnbNote n;
      n.title = "n" + std::to_string(i);
      n.text = "text " + std::to_string(i) + "\r\nmore";
      n.mailEnabled = i == 1;
      n.kind = Weekly;
      n.period = 3;
      model.NoteList.push_back(n);
    }
  }
};

TEST_F(ListFixture, RowsShowNotesOrThePlaceholder) {
  // Row 7 and row 9 lie past the end of the list and give an empty cell and no mail mark.
  EXPECT_EQ(ListRowCount(model), 1u);
  EXPECT_EQ(ListCellText(model, lang, 0, 0), "--- Aucune note à afficher ---");
  EXPECT_EQ(ListCellText(model, lang, 0, 1), "");
  EXPECT_FALSE(ListRowHasMailMark(model, 0));

  AddNotes(3);
  EXPECT_EQ(ListRowCount(model), 3u);
  EXPECT_EQ(ListCellText(model, lang, 2, 0), "n2");
  EXPECT_EQ(ListCellText(model, lang, 2, 1), "text 2 (...)");
  EXPECT_EQ(ListCellText(model, lang, 7, 0), "") << "a row beyond the list";
  EXPECT_FALSE(ListRowHasMailMark(model, 0));
  EXPECT_TRUE(ListRowHasMailMark(model, 1));
  EXPECT_FALSE(ListRowHasMailMark(model, 9));
}

TEST_F(ListFixture, MenuCommandsNeedNotesASelectionAndNoPopups) {
  struct Case {
    int notes, row;
    uint8_t flags;
    bool onRow, all;
  } cases[] = {
      {0, 0, 0, false, false},  // the placeholder
      {0, -1, 0, false, false},
      {2, -1, 0, false, true},
      {2, 1, 0, true, true},
      {2, 1, MainWindowShown, true, true},
      {2, 1, PopupsShown, false, false},
  };
  // Duplicate, modify and delete need a real selected row and no PopupsShown flag. Delete-all
  // needs only notes and no popups, and MainWindowShown blocks nothing.
  for (const Case& c : cases) {
    model.NoteList.clear();
    AddNotes(c.notes);
    const MenuEnabling m = PopupMenuEnabling(model, c.row, c.flags);
    EXPECT_EQ(m.duplicate, c.onRow);
    EXPECT_EQ(m.modify, c.onRow);
    EXPECT_EQ(m.remove, c.onRow);
    EXPECT_EQ(m.removeAll, c.all);
  }
}

TEST_F(ListFixture, ASelectedRowIsANoteOnlyInsideTheList) {
  // Only rows 0 to size minus one map to a note; the placeholder, row == size and negative rows
  // give -1.
  EXPECT_EQ(NoteIndexOfRow(model, 0), -1) << "the placeholder";
  AddNotes(2);
  EXPECT_EQ(NoteIndexOfRow(model, 1), 1);
  EXPECT_EQ(NoteIndexOfRow(model, 2), -1);
  EXPECT_EQ(NoteIndexOfRow(model, -1), -1);
}

TEST_F(ListFixture, ModifyStartsOnlyOnANote) {
  AddNotes(3);
  EXPECT_EQ(StartModify(model, edit, 1, PopupsShown), ModifyStart::Refused);
  EXPECT_FALSE(edit.editMode);
  EXPECT_EQ(StartModify(model, edit, -1, 0), ModifyStart::NoSelection);
  EXPECT_EQ(StartModify(model, edit, 2, 0), ModifyStart::Load);
  EXPECT_TRUE(edit.editMode);
  EXPECT_EQ(edit.editIndex, 2);
  // Row 5 is past the three notes; the failure clears the edit mode started just before and sets
  // editIndex to -1.
  EXPECT_EQ(StartModify(model, edit, 5, 0), ModifyStart::Failed) << "a stale row";
  EXPECT_FALSE(edit.editMode);
  EXPECT_EQ(edit.editIndex, -1);
  model.NoteList.clear();
  EXPECT_EQ(StartModify(model, edit, 0, 0), ModifyStart::Failed) << "the placeholder";
}

TEST_F(ListFixture, DuplicateAppendsAWholeCopy) {
  AddNotes(3);
  model.NoteList[0].state = StateShowAgain;
  model.NoteList[0].mailTo = "a@b.c";
  edit = {true, 1};
  // The copy equals the original even in state and mailTo, and duplicating ends the edit in
  // progress.
  EXPECT_EQ(DuplicateSelected(model, edit, 0), DuplicateResult::Stored);
  ASSERT_EQ(model.NoteList.size(), 4u);
  EXPECT_EQ(model.NoteList[3], model.NoteList[0]);
  EXPECT_FALSE(edit.editMode);

  EXPECT_EQ(DuplicateSelected(model, edit, -1), DuplicateResult::NoSelection);
  // After the append the list holds four notes, so row 4 is past the end.
  EXPECT_EQ(DuplicateSelected(model, edit, 4), DuplicateResult::Failed);
  model.NoteList.clear();
  EXPECT_EQ(DuplicateSelected(model, edit, 0), DuplicateResult::Failed) << "the placeholder";
  EXPECT_TRUE(model.NoteList.empty());
}

TEST_F(ListFixture, DeleteRemovesOnlyARealNote) {
  AddNotes(3);
  edit = {true, 2};
  EXPECT_EQ(DeleteSelected(model, edit, 1, PopupsShown), DeleteResult::Refused);
  EXPECT_EQ(model.NoteList.size(), 3u);
  EXPECT_TRUE(edit.editMode) << "a refused delete changes nothing";

  uint64_t changes = model.NoteListChanges;
  EXPECT_EQ(DeleteSelected(model, edit, 1, 0), DeleteResult::Done);
  ASSERT_EQ(model.NoteList.size(), 2u);
  // NoteListChanges grows on each removal, so anything holding a note index can see the list
  // moved.
  EXPECT_GT(model.NoteListChanges, changes) << "popups holding indexes can tell";
  EXPECT_EQ(model.NoteList[1].title, "n2");
  EXPECT_FALSE(edit.editMode);

  // Rows past the end and -1 also report Done but leave the two notes in place.
  EXPECT_EQ(DeleteSelected(model, edit, 2, 0), DeleteResult::Done) << "a stale row";
  EXPECT_EQ(DeleteSelected(model, edit, -1, 0), DeleteResult::Done);
  EXPECT_EQ(model.NoteList.size(), 2u);

  edit = {true, 0};
  changes = model.NoteListChanges;
  // DeleteAll empties the list, bumps the change counter and resets the edit state to off and -1.
  DeleteAll(model, edit);
  EXPECT_TRUE(model.NoteList.empty());
  EXPECT_GT(model.NoteListChanges, changes);
  EXPECT_FALSE(edit.editMode);
  EXPECT_EQ(edit.editIndex, -1);
  EXPECT_EQ(DeleteSelected(model, edit, 0, 0), DeleteResult::Done) << "the placeholder";
}

}  // namespace
}  // namespace pnb
