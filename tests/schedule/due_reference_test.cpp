// The calendar formulas and the due test against a plain day-by-day walk
// over thousands of random days and rules, so that a wrong formula cannot
// hide behind the handful of hand-picked examples.
#include <gtest/gtest.h>

#include <random>

#include "schedule/dates.h"
#include "schedule/due.h"
#include "schedule/test_dates.h"

namespace pnb {
namespace {

// The reference knows nothing but DecodeDate: a period is the set of days
// that share (year, month group), found by stepping one day at a time.
int PeriodId(DateValue day, int kind) {
  int y, m, d;
  DecodeDate(day, y, m, d);
  switch (kind) {
    case EveryMonth: return y * 12 + m;
    case EveryTrimester: return y * 4 + (m - 1) / 3;
    case EverySemester: return y * 2 + (m - 1) / 6;
    default: return y;
  }
}

struct Span {
  DateValue first, last;
};

Span SpanOf(DateValue day, int kind) {
  const int id = PeriodId(day, kind);
  Span s{day, day};
  while (PeriodId(s.first - 1, kind) == id) --s.first;
  while (PeriodId(s.last + 1, kind) == id) ++s.last;
  return s;
}

int ReferenceWeekday(DateValue day) {
  const int64_t fromMonday = static_cast<int64_t>(day - D(2024, 1, 1));  // a Monday
  return static_cast<int>((fromMonday % 7 + 7) % 7) + 1;
}

int ReferencePosition(DateValue day, const Span& span, bool fromStart) {
  return static_cast<int>(fromStart ? day - span.first + 1 : span.last - day + 1);
}

// The last day before today on which the rule fell due, walking back day by
// day; 0 when none within three years.
DateValue WalkBackToDueDay(DateValue today, int kind, int n, bool fromStart) {
  Span span = SpanOf(today - 1, kind);
  for (DateValue day = today - 1; day > today - 3 * 366; --day) {
    if (kind == Weekly) {
      if (ReferenceWeekday(day) == n) return day;
      continue;
    }
    if (day < span.first) span = SpanOf(day, kind);
    if (ReferencePosition(day, span, fromStart) == n) return day;
  }
  return 0;
}

// Shortest period of each kind: counts up to it fall due in every period.
int ShortestPeriod(int kind) {
  switch (kind) {
    case Weekly: return 7;
    case EveryMonth: return 28;
    case EveryTrimester: return 90;
    case EverySemester: return 181;
    default: return 365;
  }
}

struct Case {
  DateValue today, lastShown;
  int kind, n;
  bool fromStart;
};

std::string Describe(const Case& c) {
  return "today " + Day(c.today) + ", last run " + Day(c.lastShown) + ", kind " +
         std::to_string(c.kind) + ", n " + std::to_string(c.n) +
         (c.fromStart ? " from start" : " from end");
}

std::vector<Case> RandomCases(int count) {
  std::mt19937 random(20240515);
  // 1899 to 2199: the epoch, two common century years and 2000.
  std::uniform_int_distribution<int> anyDay(static_cast<int>(D(1899, 12, 30)),
                                            static_cast<int>(D(2199, 12, 31)));
  std::uniform_int_distribution<int> kindOf(Weekly, EveryYear);
  std::uniform_int_distribution<int> coin(0, 1);
  std::uniform_int_distribution<int> percent(0, 99);
  std::vector<Case> cases;
  for (int i = 0; i < count; ++i) {
    Case c;
    c.kind = kindOf(random);
    c.today = anyDay(random);
    // Most days near a period end or start, where formulas go wrong.
    if (coin(random) && c.kind != Weekly) {
      const Span s = SpanOf(c.today, c.kind);
      c.today = coin(random) ? s.first + percent(random) % 3 : s.last - percent(random) % 3;
    }
    // Last runs from the same day back to well over a year.
    const int gap = percent(random) < 60 ? percent(random) % 40 : percent(random) * 5;
    c.lastShown = c.today - gap;
    c.fromStart = coin(random) != 0;
    if (c.kind == Weekly)
      c.n = 1 + percent(random) % 7;
    else if (percent(random) < 85)
      c.n = 1 + static_cast<int>(random() % ShortestPeriod(c.kind));
    else
      c.n = 1 + static_cast<int>(random() % 366);  // may run past the period
    cases.push_back(c);
  }
  return cases;
}

TEST(CalendarReference, PositionsAndPeriodStartsMatchTheWalk) {
  FixedClock clock(0);
  for (const Case& c : RandomCases(3000)) {
    if (c.kind == Weekly) {
      ASSERT_EQ(IsoWeekday(c.today), ReferenceWeekday(c.today)) << Describe(c);
      continue;
    }
    const Span now = SpanOf(c.today, c.kind);
    clock.Set(c.today + 0.5);
    ASSERT_EQ(PeriodPosition(c.kind, c.fromStart, c.today),
              ReferencePosition(c.today, now, c.fromStart))
        << Describe(c);
    ASSERT_EQ(Day(PeriodStart(clock, c.kind, 0)), Day(now.first)) << Describe(c);
    ASSERT_EQ(Day(PeriodStart(clock, c.kind, -1)), Day(SpanOf(now.first - 1, c.kind).first))
        << Describe(c);
    ASSERT_EQ(Day(PeriodStart(clock, c.kind, 1)), Day(now.last + 1)) << Describe(c);
  }
}

// LastDueDate and IsNoteDue against the walk. A count that fits every
// period of its kind must give exactly the walk's day. A longer count is not
// clamped: it names the n-th day from the start (end) of the current or
// previous (next) period even where that runs over the period's edge, so
// there the expected day is taken from the walked periods instead.
TEST(CalendarReference, LastDueDateAndDueTestMatchTheWalk) {
  FixedClock clock(0);
  int beyondPeriod = 0;
  for (const Case& c : RandomCases(4000)) {
    clock.Set(c.today + 0.3);
    const bool weekly = c.kind == Weekly;
    const int position = weekly ? ReferenceWeekday(c.today)
                                : ReferencePosition(c.today, SpanOf(c.today, c.kind), c.fromStart);

    DateValue expectedLast;
    if (c.n <= ShortestPeriod(c.kind)) {
      expectedLast = WalkBackToDueDay(c.today, c.kind, c.n, c.fromStart);
    } else {
      ++beyondPeriod;
      const Span now = SpanOf(c.today, c.kind);
      if (c.fromStart) {
        const DateValue start = c.n < position ? now.first : SpanOf(now.first - 1, c.kind).first;
        expectedLast = start + c.n - 1;
      } else {
        const DateValue end = c.n < position ? now.first - 1 : now.last;
        expectedLast = end - (c.n - 1);
      }
    }
    if (position != c.n) {
      ASSERT_EQ(Day(LastDueDate(clock, position, c.n, c.kind, c.fromStart)), Day(expectedLast))
          << Describe(c);
    }

    // The due test: on time on a due day, late when a due day lay after the
    // last run and before today (weekly: also after more than seven days).
    const bool dueToday = position == c.n;
    const bool missed = expectedLast > c.lastShown && expectedLast < c.today;
    const bool longGap = weekly && c.today - c.lastShown > 7;
    const std::string expected = longGap    ? "due late"
                                 : dueToday ? "due on time"
                                 : missed   ? "due late"
                                            : "not due";
    tPnbNote note;
    note.kind = static_cast<uint8_t>(c.kind);
    note.period = static_cast<uint16_t>(c.n);
    note.fromStart = c.fromStart;
    NotesModel model;
    model.KnownApps = {{kOwnName, 0, c.lastShown}};
    bool onTime = false;
    const bool due = IsNoteDue(note, 0, model, clock, onTime);
    ASSERT_EQ(!due ? "not due" : onTime ? "due on time" : "due late", expected) << Describe(c);
  }
  EXPECT_GT(beyondPeriod, 100) << "the random rules should run past their periods often enough";
}

// OnDate notes: on time on their day, late when the day lay after the last
// run and before today, else not due.
TEST(CalendarReference, OnDateMatchesTheWalk) {
  std::mt19937 random(7);
  std::uniform_int_distribution<int> offset(-30, 30);
  FixedClock clock(0);
  for (int i = 0; i < 2000; ++i) {
    const DateValue today = D(2024, 1, 1) + random() % 800;
    const DateValue due = today + offset(random);
    const DateValue lastShown = today - random() % 40;
    clock.Set(today + 0.2);
    tPnbNote note;
    note.kind = OnDate;
    note.dueDate = due;
    NotesModel model;
    model.KnownApps = {{kOwnName, 0, lastShown}};
    bool onTime = false;
    const bool isDue = IsNoteDue(note, 0, model, clock, onTime);
    const bool expectDue = due == today || (lastShown < due && due < today);
    ASSERT_EQ(isDue, expectDue) << "today " << Day(today) << ", due " << Day(due) << ", last run "
                                << Day(lastShown);
    if (isDue) {
      ASSERT_EQ(onTime, due == today) << Day(today);
    }
  }
}

}  // namespace
}  // namespace pnb
