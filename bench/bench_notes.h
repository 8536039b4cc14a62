#pragma once
// Generated inputs for the benchmarks: large note lists and their data
// files, language files, all made here so that no run depends on a stored
// sample.
#include <cstddef>
#include <string>

#include "notes/note.h"
#include "notes/notes_file.h"
#include "platform/program_info.h"

namespace pnbbench {

enum class DueMix {
  Mixed,     // every rule and state; some notes due, some late
  NoneDue,   // nothing due for owner 0 today
  AllDue,    // every note of owner 0 due at the next start
};

// count notes over five owners, most of them owner 0 (the program's own),
// with titles, texts and occasional mail fields of everyday sizes. The
// same arguments give the same notes.
pnb::NotesModel MakeNotes(size_t count, pnb::DateValue today, DueMix mix);

// The data file image of model, as the given program version writes it.
std::string MakeNotesFile(const pnb::NotesModel& model, const pnb::ProgramVersion& version,
                          pnb::DateValue today);

// A language file that gives every key of the table a text, after a short
// section of its own, as translators write them.
std::string MakeLanguageFile();

}  // namespace pnbbench
