#pragma once
// Writing the notes at the close without ever losing them: a write that
// fails asks Retry or Cancel, naming the file and the system's reason; after
// Cancel the notes go to a rescue file beside it, and the user is told
// where (or that even that failed).
#include <cstdint>
#include <functional>
#include <string>

#include "platform/dialogs.h"
#include "notes/notes_file.h"
#include "settings/language.h"

namespace pnb {

enum class CloseSave {
  Written,       // the data file holds the notes
  NotWritten,    // a refused file version: the file is left alone on purpose
  Rescued,       // the notes are in the rescue file
  RescueFailed,  // not even the rescue file could be written
};

struct CloseSaveResult {
  CloseSave outcome = CloseSave::Written;
  std::string rescuePath;  // for Rescued and RescueFailed
};

// The first of path + ".unsaved", ".unsaved2", ".unsaved3", ... that names
// nothing yet: an earlier rescue is never overwritten.
std::string RescuePath(FileStore& files, const std::string& path);

// The system's own text for an error code.
using SystemErrorTexts = std::function<std::string(uint32_t error)>;

CloseSaveResult SaveNotesAtClose(NotesFile& file, FileStore& files, const std::string& path,
                                 const NotesModel& model, Dialogs& dialogs,
                                 const LanguageTable& lang, const SystemErrorTexts& errorText);

// The same write at the end of the Windows session, where no box may hold
// up the shutdown: a write that fails goes straight to the rescue file.
CloseSaveResult SaveNotesSilently(NotesFile& file, FileStore& files, const std::string& path,
                                  const NotesModel& model);

}  // namespace pnb
