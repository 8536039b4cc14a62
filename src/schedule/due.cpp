#include "schedule/due.h"

#include <cmath>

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

// The due test of the rule itself, for a note of the owner, not done, not
// shown again, not due on its date and not shown at every start.
bool DueByRule(uint8_t kind, uint16_t period, bool fromStart, DateValue dueDate,
               DateValue lastShown, const DueCalendar& calendar, bool& onTime) {
  const DateValue today = calendar.day();
  switch (kind) {
    case OnDate:
      if (CompareDays(lastShown, dueDate) == -1 && today > dueDate) {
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
      if (weekday == period) return true;
      const DateValue last = calendar.LastDueDate(weekday, period, Weekly, fromStart);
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
      const uint16_t position = calendar.Position(kind, fromStart);
      if (position == period) return true;
      const DateValue last = calendar.LastDueDate(position, period, kind, fromStart);
      if (CompareDays(lastShown, last) == -1 && today > last) {
        onTime = false;
        return true;
      }
      return false;
    }

    default: return false;
  }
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

  return DueByRule(note.kind, note.period, note.fromStart != 0, note.dueDate,
                   LastShownOf(model, note.ownerId, today), calendar, onTime);
}

constexpr size_t kAhead = 16;

inline void Prefetch(const void* p) {
#if defined(__GNUC__)
  __builtin_prefetch(p);
#else
  (void)p;
#endif
}

// The verdict of one note's rule once the common cases are settled; for
// the calendar rules it depends only on the rule, lastShown and today.
enum Verdict : uint8_t { kUnknown, kNotDue, kOnTime, kLate };

Verdict ToVerdict(bool due, bool onTime) { return !due ? kNotDue : onTime ? kOnTime : kLate; }

// The calendar rules' verdicts for one owner and one day, worked out once
// per rule: a long list repeats a few rules many times over.
class RuleVerdicts {
public:
  RuleVerdicts(const DueCalendar& calendar, DateValue lastShown)
      : calendar_(calendar), lastShown_(lastShown) {}

  Verdict Of(uint8_t kind, uint16_t period, bool fromStart) {
    if (kind < Weekly || kind > EveryYear) return kNotDue;
    if (period >= kPeriods) return Work(kind, period, fromStart);
    Verdict& known = known_[kind - Weekly][fromStart ? 1 : 0][period];
    if (known == kUnknown) known = Work(kind, period, fromStart);
    return known;
  }

private:
  static constexpr uint16_t kPeriods = 64;

  Verdict Work(uint8_t kind, uint16_t period, bool fromStart) const {
    bool onTime = true;
    const bool due = DueByRule(kind, period, fromStart, 0, lastShown_, calendar_, onTime);
    return ToVerdict(due, onTime);
  }

  const DueCalendar& calendar_;
  const DateValue lastShown_;
  Verdict known_[EveryYear - Weekly + 1][2][kPeriods] = {};
};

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
  const DateValue today = calendar.day();
  // Every note judged here belongs to ownerId, so one owner's last run
  // counts for all of them.
  const DateValue lastShown = LastShownOf(model, ownerId, today);
  const double lastShownDay = std::floor(lastShown);
  RuleVerdicts verdicts(calendar, lastShown);
  const tPnbNote* const notes = model.NoteList.data();
  const size_t count = model.NoteList.size();
  // Room for every note at once: pages never written cost nothing, and a
  // long list of due notes is not copied over and over as it grows.
  std::vector<DueNote> due;
  due.reserve(count);
  for (size_t i = 0; i < count; ++i) {
    // The verdict's branches go either way from note to note; asking for
    // the records a few notes ahead keeps memory busy across them.
    if (i + kAhead < count) Prefetch(&notes[i + kAhead]);
    const tPnbNote& note = notes[i];
    if (note.ownerId != ownerId || note.state == StateDone) continue;
    Verdict verdict;
    if (today == note.dueDate || note.state == StateShowAgain || note.kind == NextStart ||
        note.kind == EachStart) {
      verdict = kOnTime;
    } else if (note.kind == OnDate) {
      // CompareDays(lastShown, dueDate) == -1, without a call per note.
      verdict = !(lastShownDay >= std::floor(note.dueDate)) && today > note.dueDate ? kLate
                                                                                    : kNotDue;
    } else {
      verdict = verdicts.Of(note.kind, note.period, note.fromStart != 0);
    }
    if (verdict != kNotDue) due.push_back({i, verdict == kOnTime});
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
