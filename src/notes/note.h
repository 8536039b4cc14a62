#pragma once
// The note record, the notes owner record and the lists the program keeps
// in memory for the whole run.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/clock.h"

namespace pnb {

// The due rule of a note. Kinds 3 to 7 also name the period they count in.
enum ScheduleKind : uint8_t {
  NextStart = 0,
  OnDate = 1,
  EachStart = 2,
  Weekly = 3,
  EveryMonth = 4,
  EveryTrimester = 5,
  EverySemester = 6,
  EveryYear = 7,
};

enum NoteState : uint8_t { StatePending = 0, StateShowAgain = 1, StateDone = 2 };

constexpr size_t kMaxTitleLength = 30;
// The data file counts a text's bytes in an int32.
constexpr size_t kMaxTextLength = 0x7FFFFFFF;

struct tPnbNote {
  int32_t ownerId = 0;
  uint8_t state = StatePending;
  DateValue purgeDate = 0;
  DateValue dueDate = 0;
  uint8_t kind = NextStart;
  uint16_t period = 0;
  uint8_t fromStart = 1;
  std::string title;  // at most kMaxTitleLength bytes
  std::string text;
  uint8_t mailEnabled = 0;
  uint8_t mailPrepareOnly = 0;
  uint8_t mailConfirm = 0;
  std::string mailSender;
  std::string mailTo;
  std::string mailCc;
  std::string mailBcc;
  std::string mailAttach;

  bool operator==(const tPnbNote& o) const;
};

// A kind outside 2..7 (including values read from a damaged file) is shown
// once and then done.
inline bool IsOneShot(uint8_t kind) { return kind < EachStart || kind > EveryYear; }

struct tNotesOwner {
  std::string name;  // compared exactly, case-sensitive
  int32_t id = 0;    // 0 = the program itself
  DateValue lastShown = 0;

  bool operator==(const tNotesOwner& o) const {
    return name == o.name && id == o.id && lastShown == o.lastShown;
  }
};

// The program's own owner name; it always gets id 0.
extern const char* const kOwnName;

// NoteList and KnownApps with the owners already shown in this run. Notes
// have no identity of their own: they are addressed by their index.
struct NotesModel {
  std::vector<tPnbNote> NoteList;
  std::vector<tNotesOwner> KnownApps;  // its size is the file's owner count
  std::vector<int32_t> ShownOwners;
  // Bumped whenever notes move or are replaced (a replacing store, a
  // remove, delete-all), so whoever holds an index can tell it went stale.
  // An append moves nothing and leaves it alone.
  uint64_t NoteListChanges = 0;
};

struct OwnerLookup {
  bool found = false;
  int32_t id = 0;
};

OwnerLookup FindOwnerByName(const NotesModel& model, const std::string& name);
// Index of the first owner with this id; 0 (the program's own entry) when
// none has it.
int32_t FindOwnerIndex(const NotesModel& model, int32_t id);
// Adds name to KnownApps unless present. Returns false when the id range is
// exhausted (id untouched) or memory runs out (id set to 0). For a present
// name id receives its id; for a new entry id is left as it was.
bool RegisterOwner(NotesModel& model, const std::string& name, DateValue today,
                   int32_t& id);

// Appends the note, or replaces the note at editIndex when that is a valid
// index. The title is cut to its first 30 characters. False when memory
// runs out.
bool StoreNote(NotesModel& model, tPnbNote note, int32_t editIndex = -1);
// Removes the note at index; later notes move down by one. False for an
// index outside the list.
bool RemoveNote(NotesModel& model, int32_t index);
// Empties NoteList (delete-all).
void ClearNotes(NotesModel& model);
// "Stored notes : " and the number of notes, for the about page.
std::string StoredNotesCaption(const NotesModel& model);

void AddShownOwner(NotesModel& model, int32_t id);
bool IsOwnerShown(const NotesModel& model, int32_t id);

}  // namespace pnb
