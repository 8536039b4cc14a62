#pragma once
// What a page of the main window may use of the main window. Pages never
// see the main window itself, nor each other's controls.
#include <cstdint>
#include <string>

#include "platform/dialogs.h"
#include "notes/note.h"
#include "settings/language.h"
#include "settings/settings.h"

namespace pnb {

// The note being modified in the editor, if any.
struct EditState {
  bool editMode = false;
  int32_t editIndex = -1;
};

class PageServices {
public:
  virtual ~PageServices() = default;
  // A hint centred in the main window's status bar.
  virtual void ShowStatusHint(const std::string& text) = 0;
  virtual const LanguageTable& Lang() const = 0;
  virtual NotesModel& Model() = 0;
  virtual EditState& Edit() = 0;
  virtual tRegOption& Options() = 0;
  // The settings are written back to the registry at the end of the run.
  virtual void MarkSettingsDirty() = 0;
  virtual Dialogs& UserDialogs() = 0;
  // ShellFlags of the main window (PopupsShown forbids moving notes).
  virtual uint8_t CurrentShellFlags() const = 0;

  // What one page asks of another goes through the main window. The
  // defaults do nothing, for a main window or a test that has no such page.
  // The main window's refresh (full) or the editor's reset.
  virtual void ResetMainWindow(bool /*full*/) {}
  // Rebuilds the stored-notes list from NoteList.
  virtual void FillNoteListView() {}
  // The number of notes changed (the about page counts them).
  virtual void StoredNotesChanged() {}
  // Loads NoteList[index] into the editor and turns to the editor page;
  // false when there is no such note.
  virtual bool LoadNoteInEditor(int32_t /*index*/) { return false; }
  // Appends text to the editor's remark line.
  virtual void AppendEditorRemark(const std::string& /*text*/) {}
  // Makes the editor's due-rule sub-page the active one.
  virtual void ShowRuleSubPage() {}
};

}  // namespace pnb
