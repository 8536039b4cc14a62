#include "schedule/due.h"

#include "schedule/dates.h"

namespace pnb {

namespace {

// The day of the owner's last show-due run. Without any owner record
// (KnownApps is never empty once the program has started) today stands in,
// so that no due day counts as missed.
DateValue LastShownOf(const NotesModel& model, int32_t ownerId, DateValue today) {
  const int32_t index = FindOwnerIndex(model, ownerId);
  if (index < 0 || static_cast<size_t>(index) >= model.KnownApps.size()) return today;
  return model.KnownApps[index].lastShown;
}

// The due test with today's calendar facts worked out beforehand.
bool IsDueOn(const tPnbNote& note, int32_t ownerId, const NotesModel& model,
             const DueCalendar& calendar, bool& onTime) {
  onTime = true;
  if (note.ownerId != ownerId) return false;
  if (note.state == StateDone) return false;
  const DateValue today = calendar.day();
  if (today == note.dueDate || note.state == StateShowAgain || note.kind == NextStart ||
      note.kind == EachStart)
    return true;

  const DateValue lastShown = LastShownOf(model, note.ownerId, today);
  switch (note.kind) {
    case OnDate:
      if (CompareDays(lastShown, note.dueDate) == -1 && today > note.dueDate) {
        onTime = false;
        return true;
      }
      return false;

    case Weekly: {
      // More than seven days without a run: every weekly note is shown
      // late, even on its own weekday.
      if (DayDistance(lastShown, today) > 7.0) {
        onTime = false;
        return true;
      }
      const int weekday = calendar.Weekday();
      if (weekday == note.period) return true;
      const DateValue last = calendar.LastDueDate(weekday, note.period, Weekly, note.fromStart != 0);
      if (lastShown < last && today > last) {
        onTime = false;
        return true;
      }
      return false;
    }

    case EveryMonth:
    case EveryTrimester:
    case EverySemester:
    case EveryYear: {
      const bool fromStart = note.fromStart != 0;
      const uint16_t position = calendar.Position(note.kind, fromStart);
      if (position == note.period) return true;
      const DateValue last = calendar.LastDueDate(position, note.period, note.kind, fromStart);
      if (CompareDays(lastShown, last) == -1 && today > last) {
        onTime = false;
        return true;
      }
      return false;
    }

    default: return false;
  }
}

}  // namespace

bool IsNoteDue(const tPnbNote& note, int32_t ownerId, const NotesModel& model, const Clock& clock,
               bool& onTime) {
  onTime = true;
  if (note.ownerId != ownerId || note.state == StateDone) return false;
  return IsDueOn(note, ownerId, model, DueCalendar(CurrentDay(clock)), onTime);
}

std::vector<DueNote> SelectDueNotes(const NotesModel& model, int32_t ownerId,
                                    const Clock& clock) {
  const DueCalendar calendar(CurrentDay(clock));
  std::vector<DueNote> due;
  for (size_t i = 0; i < model.NoteList.size(); ++i) {
    bool onTime;
    if (IsDueOn(model.NoteList[i], ownerId, model, calendar, onTime)) due.push_back({i, onTime});
  }
  return due;
}

void MarkMailed(tPnbNote& note, const Clock& clock) {
  if (IsOneShot(note.kind)) {
    note.state = StateDone;
    note.purgeDate = CurrentDay(clock);
  } else {
    note.state = StatePending;
  }
}

void MarkDismissed(tPnbNote& note, bool showAgain, const Clock& clock) {
  if (showAgain) {
    note.state = StateShowAgain;
  } else if (IsOneShot(note.kind)) {
    note.state = StateDone;
    note.purgeDate = NextDay(clock);
  } else {
    note.state = StatePending;
  }
}

}  // namespace pnb
