/*
 * Checks IsNoteDue's due rules, the state changes made by MarkDismissed and MarkMailed, and
 * SelectDueNotes, using worked calendar examples around Wednesday 15 May 2024. Most cases go
 * through Check. Check builds a NotesModel whose only known owner is id 0, with a given last
 * show-due run, and sets a FixedClock partway into today. It then turns IsNoteDue's return value
 * and its onTime output into a verdict phrase. The table rows pair a note and a last run with the
 * expected phrase, and each row's text names it when it fails. The last test compares
 * SelectDueNotes with IsNoteDue note by note and counts how often the clock is read.
 */
#include "schedule/due.h"

#include <gtest/gtest.h>

#include "schedule/test_dates.h"

namespace pnb {
namespace {

// Sets only the schedule fields. fromStart is stored as 1 or 0. Tests set state, ownerId and
// purgeDate themselves when a case needs them.
tPnbNote Note(uint8_t kind, uint16_t period = 0, bool fromStart = true, DateValue dueDate = 0) {
  tPnbNote n;
  n.kind = kind;
  n.period = period;
  n.fromStart = fromStart ? 1 : 0;
  n.dueDate = dueDate;
  return n;
}

// "due on time", "due late" or "not due", so that a table row reads as the
// rule it checks.
std::string Verdict(bool due, bool onTime) {
  // onTime is read only when due is true, so whatever IsNoteDue leaves in it for a note that is
  // not due never reaches the verdict.
  if (!due) return "not due";
  return onTime ? "due on time" : "due late";
}

// The verdict for owner 0, whose last show-due run was lastShown.
std::string Check(const tPnbNote& note, DateValue lastShown, DateValue today = WorkedToday()) {
  NotesModel model;
  // The model knows only owner 0, with lastShown as its last run. The note is checked for owner 0,
  // and lastShown decides whether a scheduled day was missed.
  model.KnownApps = {{kOwnName, 0, lastShown}};
  // The clock stands 0.6 of a day into today, not at the day's start.
  FixedClock clock(today + 0.6);
  bool onTime = false;
  const bool due = IsNoteDue(note, 0, model, clock, onTime);
  return Verdict(due, onTime);
}

// Weekly periods are weekdays counted from Monday as 1, so Wednesday is 3. Take a Monday note
// whose last run was Friday 10th: Monday 13th passed unseen, so it is late. A Thursday note has no
// Thursday between the 10th and today, so it is not due.
TEST(IsNoteDue, WorkedExamples) {
  // Monthly periods count from the month's start, or from its end when fromStart is false. Period
  // 17 from the end of May's 31 days is 31 - 17 + 1 = 15, which is today. That note is on time
  // even when the last run was long ago.
  struct Row {
    const char* what;
    tPnbNote note;
    // A scheduled day after lastShown and before today makes the note late.
    DateValue lastShown;
    const char* expected;
  } rows[] = {
      {"weekly Monday", Note(Weekly, 1), D(2024, 5, 10), "due late"},
      {"weekly Thursday", Note(Weekly, 4), D(2024, 5, 10), "not due"},
      {"weekly Wednesday", Note(Weekly, 3), D(2024, 5, 10), "due on time"},
      {"weekly Wednesday, 9 days", Note(Weekly, 3), D(2024, 5, 6), "due late"},
      {"month 10th, run on 8th", Note(EveryMonth, 10), D(2024, 5, 8), "due late"},
      {"month 10th, run on 10th", Note(EveryMonth, 10), D(2024, 5, 10), "not due"},
      {"month 17 from end", Note(EveryMonth, 17, false), D(2024, 5, 14), "due on time"},
      {"month 17 from end, long ago", Note(EveryMonth, 17, false), D(2023, 1, 1), "due on time"},
      {"trimester last day", Note(EveryTrimester, 1, false), D(2024, 3, 30), "due late"},
      {"year first day", Note(EveryYear, 1), D(2024, 1, 2), "not due"},
      {"semester day 200", Note(EverySemester, 200), D(2024, 5, 1), "not due"},
      {"on 13 May, run on 12th", Note(OnDate, 0, true, D(2024, 5, 13)), D(2024, 5, 12), "due late"},
      {"on 13 May, run on 13th", Note(OnDate, 0, true, D(2024, 5, 13)), D(2024, 5, 13), "not due"},
      {"next start", Note(NextStart, 0, true, D(2024, 5, 1)), D(2024, 5, 15), "due on time"},
      {"each start", Note(EachStart, 0, true, D(2024, 5, 1)), D(2024, 5, 15), "due on time"},
  };
  // The row's text goes into the failure message, so a failing example is named.
  for (const Row& r : rows) EXPECT_EQ(Check(r.note, r.lastShown), r.expected) << r.what;
}

// A note owned by 5 is due only when owner 5 is asked for. The loop covers kinds 0 to 9, both
// pending and show-again. Its due date is today and every last run is in 2020, so each note is due
// for its own owner.
TEST(IsNoteDue, AnotherOwnersNoteIsNeverDue) {
  NotesModel model;
  model.KnownApps = {{kOwnName, 0, D(2020, 1, 1)}, {"App", 5, D(2020, 1, 1)}};
  FixedClock clock(WorkedToday());
  for (int kind = 0; kind <= 9; ++kind) {
    for (uint8_t state : {StatePending, StateShowAgain}) {
      tPnbNote note = Note(static_cast<uint8_t>(kind), 3, true, WorkedToday());
      note.state = state;
      note.ownerId = 5;
      bool onTime = false;
      EXPECT_FALSE(IsNoteDue(note, 0, model, clock, onTime)) << "kind " << kind;
      EXPECT_TRUE(IsNoteDue(note, 5, model, clock, onTime)) << "kind " << kind;
    }
  }
}

// StateShowAgain makes a note due on time whatever its schedule: a date in June, a Thursday, month
// day 200, the first day from the year's end, or unknown kind 9.
TEST(IsNoteDue, ShowAgainIsDueOnTimeWhateverTheSchedule) {
  for (tPnbNote note : {Note(OnDate, 0, true, D(2024, 6, 20)), Note(Weekly, 4),
                        Note(EveryMonth, 200), Note(EveryYear, 1, false), Note(9)}) {
    note.state = StateShowAgain;
    EXPECT_EQ(Check(note, WorkedToday()), "due on time") << "kind " << int(note.kind);
  }
}

// An OnDate note is on time on its own day, whatever the last run. It is late once if its day fell
// after the last run. It is not due if a run already covered its day or if its day is still to
// come.
TEST(IsNoteDue, OnDateOnItsDayLateOnceThenNotAgain) {
  const DateValue yesterday = D(2024, 5, 14);
  EXPECT_EQ(Check(Note(OnDate, 0, true, WorkedToday()), D(2024, 5, 1)), "due on time");
  EXPECT_EQ(Check(Note(OnDate, 0, true, WorkedToday()), WorkedToday()), "due on time");
  EXPECT_EQ(Check(Note(OnDate, 0, true, yesterday), D(2024, 5, 13)), "due late");
  EXPECT_EQ(Check(Note(OnDate, 0, true, yesterday), yesterday), "not due");
  // The run that showed it late stamped lastShown with today.
  EXPECT_EQ(Check(Note(OnDate, 0, true, yesterday), WorkedToday()), "not due");
  // The 20th is still to come.
  EXPECT_EQ(Check(Note(OnDate, 0, true, D(2024, 5, 20)), D(2024, 5, 1)), "not due");
}

// Once displayed and dismissed, or mailed, a one-shot note is done and is
// not shown again by later runs of the same day, though it stays in the
// list until the writer drops it.
TEST(IsNoteDue, DoneNotesArePassedOver) {
  // A clock 0.3 of a day into today.
  FixedClock clock(WorkedToday() + 0.3);
  NotesModel model;
  model.KnownApps = {{kOwnName, 0, D(2024, 5, 1)}};
  // The one-shot notes: one for the next start, one dated today, and one dated 10 May that was
  // missed since the run on 1 May.
  for (tPnbNote note :
       {Note(NextStart, 0, true, WorkedToday()), Note(OnDate, 0, true, WorkedToday()),
        Note(OnDate, 0, true, D(2024, 5, 10))}) {
    bool onTime;
    // Each note starts out due, so a false verdict below comes only from the mark.
    ASSERT_TRUE(IsNoteDue(note, 0, model, clock, onTime));
    tPnbNote dismissed = note;
    MarkDismissed(dismissed, false, clock);
    EXPECT_FALSE(IsNoteDue(dismissed, 0, model, clock, onTime)) << "kind " << int(note.kind);
    tPnbNote mailed = note;
    MarkMailed(mailed, clock);
    EXPECT_FALSE(IsNoteDue(mailed, 0, model, clock, onTime)) << "kind " << int(note.kind);
    tPnbNote kept = note;
    // Dismissing with show-again keeps the note due.
    MarkDismissed(kept, true, clock);
    EXPECT_TRUE(IsNoteDue(kept, 0, model, clock, onTime)) << "kind " << int(note.kind);
  }
  // A recurring note shown today is shown again at every run of its day.
  tPnbNote weekly = Note(Weekly, 3);
  MarkDismissed(weekly, false, clock);
  EXPECT_EQ(Check(weekly, WorkedToday()), "due on time");
}

// A last run exactly seven days back (Wednesday 8 May) leaves the verdict to the weekday rule. Any
// longer gap makes a weekly note late on every weekday.
TEST(IsNoteDue, WeeklySevenDayRuleStartsAfterSevenDays) {
  // Exactly 7.0 days: the weekday and the last due day decide.
  EXPECT_EQ(Check(Note(Weekly, 3), D(2024, 5, 8)), "due on time");
  EXPECT_EQ(Check(Note(Weekly, 2), D(2024, 5, 8)), "due late");  // Tuesday 14th missed
  EXPECT_EQ(Check(Note(Weekly, 4), D(2024, 5, 9)), "not due");   // Thursday 9th had a run
  // More than seven days: late even on its own weekday, and for every day.
  EXPECT_EQ(Check(Note(Weekly, 3), D(2024, 5, 8) - 0.5), "due late");
  EXPECT_EQ(Check(Note(Weekly, 3), D(2024, 5, 7)), "due late");
  EXPECT_EQ(Check(Note(Weekly, 4), D(2024, 5, 7)), "due late");
}

// Each row sets its own today. After February 2023 (28 days), the 31st falls 30 days after 1
// February, on 3 March. So it is not due on the 2nd, late on the 4th after a run on the 2nd, and
// already seen after a run on the 3rd. In 2024 (29 days) it falls on 2 March.
TEST(IsNoteDue, PeriodicCountsAtPeriodEdges) {
  struct Row {
    const char* what;
    tPnbNote note;
    // The leap first quarter of 2024 has 31 + 29 + 31 = 91 days, so day 91 is 31 March. In 2023
    // the quarter has 90 days, so day 91 passes on 1 April, and a run on 2 April after one on 1
    // March is late.
    DateValue today, lastShown;
    const char* expected;
  } rows[] = {
      // The 31st: on time in long months only; after a short month it falls
      // 30 days after the previous month's start.
      {"31st in January", Note(EveryMonth, 31), D(2024, 1, 31), D(2024, 1, 31), "due on time"},
      {"31st in April", Note(EveryMonth, 31), D(2024, 4, 30), D(2024, 4, 1), "not due"},
      {"31st after Feb 2023, 2 Mar", Note(EveryMonth, 31), D(2023, 3, 2), D(2023, 1, 15),
       "not due"},
      {"31st after Feb 2023, 4 Mar", Note(EveryMonth, 31), D(2023, 3, 4), D(2023, 3, 2),
       "due late"},
      {"31st after Feb 2023, run 3 Mar", Note(EveryMonth, 31), D(2023, 3, 4), D(2023, 3, 3),
       "not due"},
      {"31st after Feb 2024, 3 Mar", Note(EveryMonth, 31), D(2024, 3, 3), D(2024, 3, 1),
       "due late"},
      {"31st in March", Note(EveryMonth, 31), D(2023, 3, 31), D(2023, 3, 30), "due on time"},
      {"year last day", Note(EveryYear, 1, false), D(2024, 12, 31), D(2024, 12, 30), "due on time"},
      {"year first day", Note(EveryYear, 1), D(2025, 1, 1), D(2024, 12, 31), "due on time"},
      {"year last day, late", Note(EveryYear, 1, false), D(2025, 1, 2), D(2024, 12, 30),
       "due late"},
      {"day 366 in a leap year", Note(EveryYear, 366), D(2024, 12, 31), D(2024, 12, 30),
       "due on time"},
      {"semester 1 Jan", Note(EverySemester, 1), D(2024, 1, 1), D(2023, 12, 31), "due on time"},
      {"semester 1 Jul", Note(EverySemester, 1), D(2024, 7, 1), D(2024, 6, 30), "due on time"},
      {"semester 1 Jul, late", Note(EverySemester, 1), D(2024, 7, 3), D(2024, 6, 30), "due late"},
      {"trimester last day Q1", Note(EveryTrimester, 1, false), D(2024, 3, 31), D(2024, 3, 30),
       "due on time"},
      {"trimester day 91 in a leap Q1", Note(EveryTrimester, 91), D(2024, 3, 31), D(2024, 3, 1),
       "due on time"},
      {"trimester day 91, common Q1", Note(EveryTrimester, 91), D(2023, 4, 2), D(2023, 3, 1),
       "due late"},
  };
  // Check gets the row's today in place of WorkedToday.
  for (const Row& r : rows) EXPECT_EQ(Check(r.note, r.lastShown, r.today), r.expected) << r.what;
}

// The last run comes from the KnownApps entry whose id matches the owner. Unknown id 9 falls back
// to the first entry, owner 0's run on the 10th, so the note dated the 12th is late. With no
// entries nothing is late: the note dated the 12th is not due, while Wednesday's weekly note is on
// time.
TEST(IsNoteDue, OwnerLookupFallsBackToTheFirstOwner) {
  NotesModel model;
  model.KnownApps = {{kOwnName, 0, D(2024, 5, 10)}, {"App", 5, D(2024, 5, 14)}};
  FixedClock clock(WorkedToday());
  tPnbNote note = Note(OnDate, 0, true, D(2024, 5, 12));
  // onTime starts true, so the false check below shows the call wrote it.
  bool onTime = true;
  note.ownerId = 5;
  EXPECT_FALSE(IsNoteDue(note, 5, model, clock, onTime)) << "App ran on the 14th";
  note.ownerId = 9;  // no such owner: the program's own lastShown (10th)
  EXPECT_TRUE(IsNoteDue(note, 9, model, clock, onTime));
  EXPECT_FALSE(onTime);

  // No owner at all: nothing is late, on-time notes still show.
  model.KnownApps.clear();
  note.ownerId = 0;
  EXPECT_FALSE(IsNoteDue(note, 0, model, clock, onTime));
  EXPECT_TRUE(IsNoteDue(Note(Weekly, 3), 0, model, clock, onTime));
  EXPECT_TRUE(onTime);
}

// Kind 9 goes by its dueDate alone: due on time that day and not due otherwise. Kind 255 with
// period 3 and dueDate 0 is not due.
TEST(IsNoteDue, UnknownKindsAreDueOnlyOnTheirDate) {
  EXPECT_EQ(Check(Note(9, 0, true, WorkedToday()), D(2024, 5, 1)), "due on time");
  EXPECT_EQ(Check(Note(9, 0, true, D(2024, 5, 10)), D(2024, 5, 1)), "not due");
  EXPECT_EQ(Check(Note(255, 3), D(2024, 1, 1)), "not due");
}

// A note starting in show-again with an old purge date goes through one event. Kinds below 2 or
// above 7 are one-shot. Mailing marks them done with purge today; a plain dismissal marks them
// done with purge tomorrow. Kinds 2 to 7 go back to pending and keep their purge date. Dismissing
// with show-again leaves StateShowAgain for every kind.
TEST(AfterDisplay, OneShotRecurringAndOutOfRangeKinds) {
  FixedClock clock(WorkedToday() + 0.5);
  const DateValue tomorrow = D(2024, 5, 16);
  const DateValue oldPurge = D(2024, 1, 1);
  enum Event { Mailed, DismissedShowAgain, Dismissed };
  struct Expect {
    uint8_t state;
    DateValue purge;
  };
  for (int kind : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 255}) {
    const bool oneShot = kind < 2 || kind > 7;
    const Expect expected[] = {
        oneShot ? Expect{StateDone, WorkedToday()} : Expect{StatePending, oldPurge},
        Expect{StateShowAgain, oldPurge},
        oneShot ? Expect{StateDone, tomorrow} : Expect{StatePending, oldPurge},
    };
    for (int event : {Mailed, DismissedShowAgain, Dismissed}) {
      tPnbNote note = Note(static_cast<uint8_t>(kind), 2);
      note.state = StateShowAgain;
      note.purgeDate = oldPurge;
      if (event == Mailed)
        MarkMailed(note, clock);
      else
        MarkDismissed(note, event == DismissedShowAgain, clock);
      EXPECT_EQ(note.state, expected[event].state) << "kind " << kind << " event " << event;
      // Day prints any fraction of a day, so this also requires a purge date at the start of its
      // day, not at the clock's 0.5.
      EXPECT_EQ(Day(note.purgeDate), Day(expected[event].purge))
          << "kind " << kind << " event " << event;
      // Marking never touches the schedule fields.
      EXPECT_EQ(note.kind, kind);
      EXPECT_EQ(note.period, 2);
    }
  }
}

// 3 owners × 9 kinds × 6 periods × 2 ends × 2 dates gives 648 notes. SelectDueNotes must return,
// in list order, exactly the indexes IsNoteDue accepts, each with the same onTime.
TEST(SelectDueNotes, TheDueTestOverTheListWithOneClockReading) {
  NotesModel model;
  model.KnownApps = {{kOwnName, 0, D(2024, 5, 6)}, {"App", 4, D(2024, 5, 14)}};
  for (int32_t owner : {0, 4, 9}) {
    for (int kind = 0; kind <= 8; ++kind) {
      // Each rule twice, from both ends, the first time on its due date:
      // a rule's verdict must not stick from one note to the next.
      for (uint16_t period : {1, 3, 15, 17, 45, 136}) {
        for (bool fromStart : {true, false}) {
          for (DateValue dueDate : {WorkedToday(), D(2024, 5, 13)}) {
            tPnbNote note = Note(static_cast<uint8_t>(kind), period, fromStart, dueDate);
            note.ownerId = owner;
            model.NoteList.push_back(note);
          }
        }
      }
    }
  }
  // Two of owner 0's kind-0 notes take the done and show-again states. These are the only notes
  // not pending.
  model.NoteList[7].state = StateDone;
  model.NoteList[8].state = StateShowAgain;

  // The reference verdicts use a clock at the same time as SelectDueNotes, so the two results can
  // be compared.
  const FixedClock fixed(WorkedToday() + 0.5);
  for (int32_t owner : {0, 4, 9}) {
    // A fresh counting clock for each owner, so reads counts one run only.
    CountingClock clock(WorkedToday() + 0.5);
    const std::vector<DueNote> due = SelectDueNotes(model, owner, clock);
    EXPECT_EQ(clock.reads, 1);
    std::vector<DueNote> expected;
    for (size_t i = 0; i < model.NoteList.size(); ++i) {
      bool onTime;
      if (IsNoteDue(model.NoteList[i], owner, model, fixed, onTime)) expected.push_back({i, onTime});
    }
    ASSERT_EQ(due.size(), expected.size()) << "owner " << owner;
    for (size_t k = 0; k < due.size(); ++k) {
      EXPECT_EQ(due[k].index, expected[k].index) << "owner " << owner;
      EXPECT_EQ(due[k].onTime, expected[k].onTime) << "note " << due[k].index;
    }
    // Each owner has at least one due note, so the comparison checks something.
    EXPECT_FALSE(due.empty()) << "owner " << owner;
  }
}

}  // namespace
}  // namespace pnb
