/*
 * Writes the notes model to its data file at the end of a run. SaveNotesAtClose loops through
 * Retry/Cancel dialogs and, after Cancel, tries a rescue file once. SaveNotesSilently goes
 * straight to the rescue file after one failed write. Both name the rescue file through RescuePath
 * and return the outcome, plus the rescue path in the rescue cases; a frozen NotesFile is left
 * unwritten.
 */
#include "app/close_save.h"

#include "platform/text_codec.h"

namespace pnb {

namespace {

// The key's text, the file on a line of its own (shown in code page 1252,
// "?" for letters outside it), then the system's reason when it gave one.
std::string Explain(const LanguageTable& lang, const char* key, const std::string& path,
                    uint32_t error, const SystemErrorTexts& errorText) {
  // The path is converted from UTF-8 so that the ANSI message text can carry it.
  std::string text = lang.Text(key) + "\r\n" + Utf8ToCp1252(path);
  if (error != 0) text += "\r\n" + errorText(error);
  return text;
}

}  // namespace

std::string RescuePath(FileStore& files, const std::string& path) {
  const std::string base = path + ".unsaved";
  std::string candidate = base;
  // A name is skipped when either it or its temporary file exists; with "notes.dat.unsaved"
  // present, the loop tries "notes.dat.unsaved2" next.
  for (int i = 2; files.Exists(candidate) || files.Exists(TempPathFor(candidate)); ++i)
    candidate = base + std::to_string(i);
  return candidate;
}

CloseSaveResult SaveNotesAtClose(NotesFile& file, FileStore& files, const std::string& path,
                                 const NotesModel& model, Dialogs& dialogs,
                                 const LanguageTable& lang, const SystemErrorTexts& errorText) {
  if (file.NotesFileFrozen) return {CloseSave::NotWritten, {}};
  while (!file.WriteNotesFile(path, model).ok) {
    // The error is read right after the failed write, before the dialog can change the system's
    // last error.
    const uint32_t error = files.LastSystemError();
    if (dialogs.RetryCancel(Explain(lang, "err_NFileWrite", path, error, errorText))) continue;

    // Cancel leads to a single rescue attempt, with no Retry offered for it.
    const std::string rescue = RescuePath(files, path);
    if (file.WriteNotesFile(rescue, model).ok) {
      dialogs.ShowMessage(lang.Text("msg_NFileRescued") + "\r\n" + Utf8ToCp1252(rescue));
      return {CloseSave::Rescued, rescue};
    }
    dialogs.ShowMessage(
        Explain(lang, "err_NFileRescue", rescue, files.LastSystemError(), errorText));
    return {CloseSave::RescueFailed, rescue};
  }
  return {CloseSave::Written, {}};
}

CloseSaveResult SaveNotesSilently(NotesFile& file, FileStore& files, const std::string& path,
                                  const NotesModel& model) {
  if (file.NotesFileFrozen) return {CloseSave::NotWritten, {}};
  if (file.WriteNotesFile(path, model).ok) return {CloseSave::Written, {}};
  const std::string rescue = RescuePath(files, path);
  if (file.WriteNotesFile(rescue, model).ok) return {CloseSave::Rescued, rescue};
  return {CloseSave::RescueFailed, rescue};
}

}  // namespace pnb
