#pragma once
// Whether a stored note is due now for an owner, on its due day or as a
// catch-up of a due day missed while no show-due run took place for that
// owner, and what displaying or mailing a note does to it afterwards.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "notes/note.h"
#include "platform/clock.h"

namespace pnb {

// True when note is to be shown now for ownerId. onTime receives true for
// a note shown on its due day and false for a late catch-up; it is only
// meaningful when the result is true. Missed due days are measured against
// the lastShown day of the note's owner in model.KnownApps (the first owner
// when none has the note's id; nothing is ever late when KnownApps is
// empty). Done notes (state 2) are passed over: a note that was displayed
// or mailed once is not shown again before the writer drops it. Changes
// nothing.
bool IsNoteDue(const tPnbNote& note, int32_t ownerId, const NotesModel& model, const Clock& clock,
               bool& onTime);

struct DueNote {
  size_t index;  // in model.NoteList
  bool onTime;
};

// The notes of model.NoteList due now for ownerId, in list order, as
// IsNoteDue judges them. The clock is read once: every note is judged
// against the same moment, even in a run that crosses midnight, and a long
// list does not pay for a clock reading per note.
std::vector<DueNote> SelectDueNotes(const NotesModel& model, int32_t ownerId, const Clock& clock);

// After the note was handed to the mailer, whatever the outcome: a one-shot
// note is done and dropped at the next save, a recurring one goes on.
void MarkMailed(tPnbNote& note, const Clock& clock);

// After the popup of a note without a mail request closed. showAgain (the
// popup's box) keeps the note due at every run until it is closed without
// the box; otherwise a one-shot note is done and kept until tomorrow, and a
// recurring one follows its schedule again.
void MarkDismissed(tPnbNote& note, bool showAgain, const Clock& clock);

}  // namespace pnb
