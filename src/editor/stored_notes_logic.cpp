/*
 * Turns NotesModel and EditState into the stored-notes list's cell texts, menu enabling and the
 * outcomes of Modify, Duplicate, Delete and Delete all, leaving every window call to the page. The
 * edit functions leave modify mode (editMode false, editIndex -1) on every outcome except a
 * refusal, no selection, or StartModify's Load, which points editIndex at the chosen note.
 */
#include "editor/stored_notes_logic.h"

#include <new>

#include "notes/shell_state.h"

namespace pnb {

// Cuts at the first CR or LF: "a\r\nb" lists as "a (...)", and a text starting with a break lists
// as " (...)".
std::string AbbreviateFirstLine(const std::string& text) {
  const size_t p = text.find_first_of("\r\n");
  if (p == std::string::npos) return text;
  return text.substr(0, p) + " (...)";
}

size_t ListRowCount(const NotesModel& model) {
  return model.NoteList.empty() ? 1 : model.NoteList.size();
}

std::string ListCellText(const NotesModel& model, const LanguageTable& lang, size_t row,
                         int column) {
  // With no notes, whatever row is asked for, column 0 shows the placeholder caption and column 1
  // stays empty.
  if (model.NoteList.empty()) return column == 0 ? lang.Text("nfo_nothingToShow") : std::string();
  if (row >= model.NoteList.size()) return std::string();
  const tPnbNote& note = model.NoteList[row];
  return column == 0 ? note.title : AbbreviateFirstLine(note.text);
}

bool ListRowHasMailMark(const NotesModel& model, size_t row) {
  return row < model.NoteList.size() && model.NoteList[row].mailEnabled;
}

int32_t NoteIndexOfRow(const NotesModel& model, int selectedRow) {
  // The negative test comes before the cast, so -1 never wraps to a huge size_t; with 3 notes, row
  // 3 gives -1.
  if (selectedRow < 0 || static_cast<size_t>(selectedRow) >= model.NoteList.size()) return -1;
  return selectedRow;
}

bool ChangesRefused(uint8_t shellFlags) { return (shellFlags & PopupsShown) != 0; }

MenuEnabling PopupMenuEnabling(const NotesModel& model, int selectedRow, uint8_t shellFlags) {
  MenuEnabling m;
  // An empty list or shown popups grey all four commands; the three per-note ones also need a
  // selected row.
  const bool open = !model.NoteList.empty() && !ChangesRefused(shellFlags);
  const bool onRow = open && selectedRow >= 0;
  m.duplicate = m.modify = m.remove = onRow;
  m.removeAll = open;
  return m;
}

ModifyStart StartModify(const NotesModel& model, EditState& edit, int selectedRow,
                        uint8_t shellFlags) {
  // Refusal is tested before the selection, so the refusal message appears even with nothing
  // selected.
  if (ChangesRefused(shellFlags)) return ModifyStart::Refused;
  if (selectedRow < 0) return ModifyStart::NoSelection;
  const int32_t index = NoteIndexOfRow(model, selectedRow);
  if (index < 0) {
    edit.editMode = false;
    edit.editIndex = -1;
    return ModifyStart::Failed;
  }
  edit.editMode = true;
  edit.editIndex = index;
  return ModifyStart::Load;
}

DuplicateResult DuplicateSelected(NotesModel& model, EditState& edit, int selectedRow) {
  if (selectedRow < 0) return DuplicateResult::NoSelection;
  edit.editMode = false;
  edit.editIndex = -1;
  const int32_t index = NoteIndexOfRow(model, selectedRow);
  // Modify mode was already left above, so even a Failed result drops a pending modify.
  if (index < 0) return DuplicateResult::Failed;
  try {
    tPnbNote copy = model.NoteList[index];
    if (!StoreNote(model, std::move(copy))) return DuplicateResult::Failed;
  } catch (const std::bad_alloc&) {
    return DuplicateResult::Failed;
  }
  return DuplicateResult::Stored;
}

DeleteResult DeleteSelected(NotesModel& model, EditState& edit, int selectedRow,
                            uint8_t shellFlags) {
  if (ChangesRefused(shellFlags)) return DeleteResult::Refused;
  const int32_t index = NoteIndexOfRow(model, selectedRow);
  // A stale or placeholder row removes nothing but still returns Done, so the page refills and
  // resets either way.
  if (index >= 0) RemoveNote(model, index);
  edit.editMode = false;
  edit.editIndex = -1;
  return DeleteResult::Done;
}

void DeleteAll(NotesModel& model, EditState& edit) {
  // Counted as a change, so an index held elsewhere is known to be stale.
  ClearNotes(model);
  edit.editMode = false;
  edit.editIndex = -1;
}

}  // namespace pnb
