/*
 * Checks the calendar arithmetic that the due rules are built on. Dates are day numbers whose
 * fraction is the time of day, and every function here works on whole days. The tests cover today
 * and tomorrow, the year and the weekday, comparing and measuring days, and each period's length
 * and day positions. They also cover period starts shifted back or forward, and the last due day
 * of a rule counted from the start or the end of a period. DueCalendar, worked out once for a day,
 * must agree with the free functions on every day of a common and a leap year.
 */
#include "schedule/dates.h"

#include <gtest/gtest.h>

#include "notes/note.h"
#include "schedule/test_dates.h"

namespace pnb {
namespace {

// CurrentDay drops the time of day from the clock and NextDay adds one whole day. At 0.999 of 31
// December 2023 the next day still lands on 1 January 2024.
TEST(CalendarDay, TodayAndTomorrowDropTheTimeOfDay) {
  FixedClock clock(WorkedToday() + 0.77);
  EXPECT_EQ(CurrentDay(clock), WorkedToday());
  EXPECT_EQ(NextDay(clock), D(2024, 5, 16));
  clock.Set(D(2023, 12, 31) + 0.999);
  EXPECT_EQ(Day(CurrentDay(clock)), "2023-12-31");
  EXPECT_EQ(Day(NextDay(clock)), "2024-01-01");
}

TEST(CalendarDay, YearAndWeekday) {
  struct Row {
    DateValue date;
    int year, weekday;
  } rows[] = {
      {D(2024, 1, 1), 2024, 1},
      {D(2024, 5, 12), 2024, 7},
      {WorkedToday() + 0.99, 2024, 3},
      {D(2023, 12, 31) + 0.5, 2023, 7},
      {0, 1899, 6},
      {-0.5, 1899, 5},  // noon the day before
      {D(1800, 1, 1), 1800, 3},
      {D(2100, 3, 1), 2100, 1},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(YearNumber(r.date), r.year) << Day(r.date);
    EXPECT_EQ(IsoWeekday(r.date), r.weekday) << Day(r.date);
  }
}

// CompareDays looks only at whole days and answers -1, 0 or 1. That makes 23:59 and 00:01 on the
// next day differ. -0.5 and 0.5 differ too, because -0.5 rounds down to day -1. DayDistance keeps
// the fractions and ignores the order of its arguments, so 7.5 - 0.25 gives 7.25 either way round.
TEST(CalendarDay, CompareByDayAndDistanceWithFractions) {
  const DateValue d = WorkedToday();
  EXPECT_EQ(CompareDays(d + 10 / 24.0, d + 18 / 24.0), 0);
  EXPECT_EQ(CompareDays(d + 0.9993, d + 1.0007), -1);  // 23:59 and 00:01 next day
  EXPECT_EQ(CompareDays(d + 1.0007, d + 0.9993), 1);
  EXPECT_EQ(CompareDays(-0.5, 0.5), -1) << "the day before the epoch is day -1";

  EXPECT_DOUBLE_EQ(DayDistance(d + 0.25, d + 7.5), 7.25);
  EXPECT_DOUBLE_EQ(DayDistance(d + 7.5, d + 0.25), 7.25);
  EXPECT_EQ(DayDistance(d, d), 0);
}

// Trimesters are three-month blocks and semesters are six-month blocks, both counted from January.
// Taking 15 May 2024: it is day 45 of April to June (30 + 15), and that trimester has 30 + 31 + 30
// = 91 days. It is day 136 of January to June, which has 182 days. A time of day, as in the 29
// February row, does not change any count. MonthLength answers 0 for month 0 or month 13.
TEST(PeriodLengths, PositionsAndLengthsOfEveryPeriod) {
  struct Row {
    DateValue date;
    int dayInMonth, monthLength, dayInTrimester, trimesterLength, dayInSemester, semesterLength,
        dayInYear, yearLength;
  } rows[] = {
      {WorkedToday(), 15, 31, 45, 91, 136, 182, 136, 366},
      {D(2024, 1, 1), 1, 31, 1, 91, 1, 182, 1, 366},
      {D(2024, 2, 29) + 0.9, 29, 29, 60, 91, 60, 182, 60, 366},
      {D(2023, 2, 28), 28, 28, 59, 90, 59, 181, 59, 365},
      {D(2023, 3, 31), 31, 31, 90, 90, 90, 181, 90, 365},
      {D(2024, 6, 30), 30, 30, 91, 91, 182, 182, 182, 366},
      {D(2024, 7, 1), 1, 31, 1, 92, 1, 184, 183, 366},
      {D(2024, 9, 30), 30, 30, 92, 92, 92, 184, 274, 366},
      {D(2024, 12, 31), 31, 31, 92, 92, 184, 184, 366, 366},
      {D(2100, 2, 15), 15, 28, 46, 90, 46, 181, 46, 365},  // not a leap year
      {D(2000, 2, 29), 29, 29, 60, 91, 60, 182, 60, 366},  // a leap year
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(Day(r.date));
    EXPECT_EQ(DayInMonth(r.date), r.dayInMonth);
    EXPECT_EQ(MonthLengthOf(r.date), r.monthLength);
    EXPECT_EQ(DayInTrimester(r.date), r.dayInTrimester);
    EXPECT_EQ(TrimesterLength(r.date), r.trimesterLength);
    EXPECT_EQ(DayInSemester(r.date), r.dayInSemester);
    EXPECT_EQ(SemesterLength(r.date), r.semesterLength);
    EXPECT_EQ(DayInYear(r.date), r.dayInYear);
    EXPECT_EQ(YearLength(r.date), r.yearLength);
  }
  EXPECT_EQ(MonthLength(1900, 2), 28);
  EXPECT_EQ(MonthLength(2023, 12), 31);
  EXPECT_EQ(MonthLength(2023, 0), 0);
  EXPECT_EQ(MonthLength(2023, 13), 0);
}

// In these rows kind 4 starts months, 5 trimesters, 6 semesters and 7 years. A shift of -1 gives
// the period before and 1 the period after. The rows check that this crosses a year end correctly.
TEST(PeriodStart, ShiftsAcrossYearEndsForEveryKind) {
  struct Row {
    DateValue today;
    int kind, shift;
    DateValue expected;
  } rows[] = {
      // Today = Wednesday 15 May 2024.
      {WorkedToday(), 4, 0, D(2024, 5, 1)},
      {WorkedToday(), 4, -1, D(2024, 4, 1)},
      {WorkedToday(), 4, 1, D(2024, 6, 1)},
      {WorkedToday(), 5, 0, D(2024, 4, 1)},
      {WorkedToday(), 5, -1, D(2024, 1, 1)},
      {WorkedToday(), 5, 1, D(2024, 7, 1)},
      {WorkedToday(), 6, 0, D(2024, 1, 1)},
      {WorkedToday(), 6, -1, D(2023, 7, 1)},
      {WorkedToday(), 6, 1, D(2024, 7, 1)},
      {WorkedToday(), 7, 0, D(2024, 1, 1)},
      {WorkedToday(), 7, -1, D(2023, 1, 1)},
      {WorkedToday(), 7, 1, D(2025, 1, 1)},
      // Across year ends.
      {D(2024, 1, 20), 4, -1, D(2023, 12, 1)},
      {D(2023, 12, 31) + 0.99, 4, 1, D(2024, 1, 1)},
      {D(2024, 2, 10), 5, -1, D(2023, 10, 1)},
      {D(2023, 11, 10), 5, 1, D(2024, 1, 1)},
      {D(2023, 12, 31), 5, 0, D(2023, 10, 1)},
      {D(2024, 3, 10), 6, -1, D(2023, 7, 1)},
      {D(2023, 9, 10), 6, 1, D(2024, 1, 1)},
      {D(2023, 9, 10), 6, -1, D(2023, 1, 1)},
      {D(2024, 1, 1), 7, -1, D(2023, 1, 1)},
      {D(2023, 12, 31), 7, 1, D(2024, 1, 1)},
  };
  FixedClock clock(0);
  for (const Row& r : rows) {
    clock.Set(r.today);
    EXPECT_EQ(Day(PeriodStart(clock, r.kind, r.shift)), Day(r.expected))
        << "today " << Day(r.today) << ", kind " << r.kind << ", shift " << r.shift;
  }
  clock.Set(WorkedToday());
  // Every kind outside 4 to 7 gives 0 whatever the shift is.
  for (int kind : {0, 1, 2, 3, 8, 255})
    for (int shift = -1; shift <= 1; ++shift) EXPECT_EQ(PeriodStart(clock, kind, shift), 0) << kind;
}

// Counted from the end, the position is the period length minus the position from the start, plus
// 1. For 15 May that is 31 - 15 + 1 = 17 in the month, and 182 - 136 + 1 = 47 in the semester.
TEST(PeriodPosition, FromStartAndFromEnd) {
  struct Row {
    DateValue date;
    int kind, fromStart, fromEnd;
  } rows[] = {
      {WorkedToday(), 4, 15, 17},
      {WorkedToday(), 5, 45, 47},
      {WorkedToday(), 6, 136, 47},
      {WorkedToday(), 7, 136, 231},
      // The last day of each period is 1 counted from the end.
      {D(2023, 1, 31), 4, 31, 1},
      {D(2024, 2, 29), 4, 29, 1},
      {D(2023, 3, 31), 5, 90, 1},
      {D(2024, 3, 31), 5, 91, 1},
      {D(2024, 12, 31), 5, 92, 1},
      {D(2023, 6, 30), 6, 181, 1},
      {D(2024, 12, 31), 6, 184, 1},
      {D(2024, 12, 31), 7, 366, 1},
      {D(2023, 12, 31), 7, 365, 1},
      // The first day of each period is 1 counted from the start.
      {D(2024, 1, 1), 7, 1, 366},
      {D(2024, 7, 1), 6, 1, 184},
      {D(2024, 10, 1), 5, 1, 92},
      {D(2023, 2, 1), 4, 1, 28},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(PeriodPosition(r.kind, true, r.date), r.fromStart)
        << Day(r.date) << " kind " << r.kind;
    EXPECT_EQ(PeriodPosition(r.kind, false, r.date), r.fromEnd)
        << Day(r.date) << " kind " << r.kind;
  }
  // Kind 3 has no period to count in, so it answers 0.
  EXPECT_EQ(PeriodPosition(3, true, WorkedToday()), 0);
}

// The arguments are today's position, the rule's day n, the kind and the counting direction. The
// answer is the last due day before today. With today at position 15 and n = 10, the answer is 10
// May. With n = 20, which lies past today, the answer is 20 April. A count is not clamped to its
// period: day 31 of a 29-day February runs on to 2 March. The clock is set 0.4 into the day to
// show that the time of day plays no part.
TEST(LastDueDate, WorkedExamplesAndCountsBeyondThePeriod) {
  struct Row {
    DateValue today;
    int position, n, kind;
    bool fromStart;
    DateValue expected;
  } rows[] = {
      {WorkedToday(), 15, 10, 4, true, D(2024, 5, 10)},
      {WorkedToday(), 15, 20, 4, true, D(2024, 4, 20)},
      {WorkedToday(), 17, 1, 4, false, D(2024, 4, 30)},
      {WorkedToday(), 17, 20, 4, false, D(2024, 5, 12)},
      {WorkedToday(), 3, 1, 3, true, D(2024, 5, 13)},   // Mondays
      {WorkedToday(), 3, 5, 3, false, D(2024, 5, 10)},  // Fridays
      {D(2024, 5, 13), 1, 7, 3, true, D(2024, 5, 12)},  // Sunday seen from Monday
      {D(2024, 5, 12), 7, 1, 3, true, D(2024, 5, 6)},   // Monday seen from Sunday
      // Period ends and starts across a year end.
      {D(2024, 1, 10), 10, 20, 4, true, D(2023, 12, 20)},
      {D(2024, 1, 10), 82, 1, 5, false, D(2023, 12, 31)},
      {D(2023, 12, 31), 365, 1, 7, true, D(2023, 1, 1)},
      {D(2024, 1, 1), 366, 1, 7, false, D(2023, 12, 31)},
      // 31st of the month after a 29-day February runs on to 2 March.
      {D(2024, 3, 5), 5, 31, 4, true, D(2024, 3, 2)},
      // ... and after a 28-day February to 3 March, a day still to come.
      {D(2023, 3, 2), 2, 31, 4, true, D(2023, 3, 3)},
      // Day 366 of a common year is 1 January of the next.
      {WorkedToday(), 136, 366, 7, true, D(2024, 1, 1)},
      // Counted from the end, 31 days before the end of April is 31 March.
      {D(2024, 4, 1), 30, 31, 4, false, D(2024, 3, 31)},
      // 200 days into a 184-day semester lands in January.
      {WorkedToday(), 136, 200, 6, true, D(2024, 1, 16)},
  };
  FixedClock clock(0);
  for (const Row& r : rows) {
    clock.Set(r.today + 0.4);
    EXPECT_EQ(Day(LastDueDate(clock, r.position, r.n, r.kind, r.fromStart)), Day(r.expected))
        << "today " << Day(r.today) << ", position " << r.position << ", n " << r.n << ", kind "
        << r.kind << (r.fromStart ? " from start" : " from end");
  }
  clock.Set(WorkedToday());
  // A rule of kind EachStart has no last due day and gives 0.
  EXPECT_EQ(LastDueDate(clock, 3, 1, EachStart, true), 0);
}

// Worked out once for a day, the due rules' calendar answers as the date
// functions do, on every day of a common and a leap year.
TEST(DueCalendar, AgreesWithTheDateFunctionsOnEveryDay) {
  // Walks through all 731 days of 2023 and 2024. ASSERT stops at the first day that disagrees,
  // instead of reporting hundreds of failures that follow from it.
  for (DateValue day = D(2023, 1, 1); day <= D(2024, 12, 31); day += 1) {
    // Starting 0.7 into the day checks that the constructor drops the time of day, which day()
    // must then report.
    const DueCalendar calendar(day + 0.7);
    ASSERT_EQ(calendar.day(), day);
    ASSERT_EQ(calendar.Weekday(), IsoWeekday(day)) << Day(day);
    for (int kind = EveryMonth; kind <= EveryYear; ++kind) {
      for (bool fromStart : {true, false})
        ASSERT_EQ(calendar.Position(kind, fromStart), PeriodPosition(kind, fromStart, day))
            << Day(day) << " kind " << kind << (fromStart ? " from start" : " from end");
    }
  }
  // The Weekly kind gives no position within a period and answers 0.
  EXPECT_EQ(DueCalendar(WorkedToday()).Position(Weekly, true), 0);
}

}  // namespace
}  // namespace pnb
