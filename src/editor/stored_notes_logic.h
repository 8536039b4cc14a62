#pragma once
// The stored-notes list's decisions: what each row shows, which menu
// commands are open, and what Modify, Duplicate, Delete and Delete all do
// to NoteList and to the editor's modify state. A selected row is only
// ever used as a NoteList index after a bounds check: the placeholder row
// of an empty list and a stale selection stand for no note.
#include <cstdint>
#include <string>

#include "ui/page_services.h"
#include "notes/note.h"
#include "settings/language.h"

namespace pnb {

// "text" up to its first line break, then " (...)"; a text without line
// break is listed whole.
std::string AbbreviateFirstLine(const std::string& text);

// Rows of the list: one per note, or the single placeholder row.
size_t ListRowCount(const NotesModel& model);
// The text of a cell: column 0 the title as stored (or the placeholder's
// caption), column 1 the text's first line.
std::string ListCellText(const NotesModel& model, const LanguageTable& lang, size_t row,
                         int column);
// Whether a row carries the mail mark.
bool ListRowHasMailMark(const NotesModel& model, size_t row);

// The NoteList index a selected row stands for, or -1 (no selection, the
// placeholder, a row beyond the list).
int32_t NoteIndexOfRow(const NotesModel& model, int selectedRow);

struct MenuEnabling {
  bool duplicate = false;  // Dupliquer1
  bool modify = false;     // Modifier1
  bool remove = false;     // Supprimer1
  bool removeAll = false;  // Supprimertout1
};
// PopupMenu1's commands as the menu opens.
MenuEnabling PopupMenuEnabling(const NotesModel& model, int selectedRow, uint8_t shellFlags);

// Whether popups refer to notes by index, so the list must not move.
bool ChangesRefused(uint8_t shellFlags);

enum class ModifyStart {
  Refused,      // popups are shown: msg_chgNotAllowed
  NoSelection,  // nothing happens
  Failed,       // no note behind the row: modify mode off, hint msg_UpdateFailed
  Load,         // load NoteList[editIndex]; hint nfo_EscapeBtn
};
// Modifier1Click up to loading: sets the modify state.
ModifyStart StartModify(const NotesModel& model, EditState& edit, int selectedRow,
                        uint8_t shellFlags);

enum class DuplicateResult {
  NoSelection,  // nothing happens
  Stored,       // the copy is the last note
  Failed,       // msg_dupFailed: no copy was added
};
// Dupliquer1Click's copy: leaves modify mode and appends a whole copy of
// the selected note.
DuplicateResult DuplicateSelected(NotesModel& model, EditState& edit, int selectedRow);

enum class DeleteResult {
  Refused,  // popups are shown: msg_chgNotAllowed
  Done,     // refill the list, reset the editor
};
// Supprimer1Click: removes the selected note if the row stands for one,
// and leaves modify mode.
DeleteResult DeleteSelected(NotesModel& model, EditState& edit, int selectedRow,
                            uint8_t shellFlags);
// Supprimertout1Click after a Yes: empties NoteList, leaves modify mode.
void DeleteAll(NotesModel& model, EditState& edit);

}  // namespace pnb
