#pragma once
// UDatesMgt: calendar arithmetic on day numbers. Where a day stands inside
// its week, month, trimester (calendar quarter), semester (half-year) or
// year, where those periods begin, and which day a recurring note last fell
// due. Everything here is a pure function of its arguments and, for the
// operations that work from today, of the clock, which is read afresh at
// every call.
#include <cstdint>

#include "platform/clock.h"

namespace pnb {

// Today without the time of day, and the day after it.
DateValue CurrentDay(const Clock& clock);
DateValue NextDay(const Clock& clock);

// Calendar year of the date.
int YearNumber(DateValue date);
// 1 = Monday ... 7 = Sunday.
int IsoWeekday(DateValue date);
// |a - b| in days, fraction kept.
DateValue DayDistance(DateValue a, DateValue b);
// 0 when a and b fall on the same calendar day, else +1 (a later) or -1.
int CompareDays(DateValue a, DateValue b);

// Lengths and 1-based positions inside periods. They look only at the
// calendar day of the date.
uint16_t DayInMonth(DateValue date);
// Days of month 1..12 of year; 0 for a month outside 1..12.
uint16_t MonthLength(int year, int month);
uint16_t MonthLengthOf(DateValue date);
uint16_t DayInTrimester(DateValue date);
uint16_t TrimesterLength(DateValue date);
uint16_t DayInSemester(DateValue date);
uint16_t SemesterLength(DateValue date);
uint16_t DayInYear(DateValue date);
uint16_t YearLength(DateValue date);

// First day of the month, trimester, semester or year (kind 4..7) lying
// shift (-1, 0 or +1) periods away from the one that holds today. 0 for
// any other kind.
DateValue PeriodStart(const Clock& clock, int kind, int shift);

// Where date stands in its period of kind 4..7: the n-th day counted from
// the start, or counted from the end (the last day is 1). 0 for any other
// kind.
uint16_t PeriodPosition(int kind, bool fromStart, DateValue date);

// The day before today on which a recurring note with count (or weekday)
// n last fell due. position is today's PeriodPosition (kinds 4..7) or
// IsoWeekday (kind 3, where fromStart is ignored); the caller settles
// position == n (due today) itself. A count beyond the length of a period
// is not clamped: from the start it runs on into the next period, from the
// end back into the one before, so for such counts the result is the n-th
// day from the start (end) of the previous or current period and may even
// lie after today. 0 for a kind outside 3..7.
DateValue LastDueDate(const Clock& clock, int position, int n, int kind, bool fromStart);

// What the due rules read from the calendar about one day: its weekday, its
// position in each period of kind 4..7 and where the periods around it
// begin. Worked out once, it answers for every note of a long list without
// calendar arithmetic per note.
class DueCalendar {
public:
  explicit DueCalendar(DateValue day);
  // The day without its time.
  DateValue day() const { return day_; }
  // IsoWeekday(day()).
  int Weekday() const { return weekday_; }
  // PeriodPosition(kind, fromStart, day()).
  uint16_t Position(int kind, bool fromStart) const;
  // LastDueDate with day() as today.
  DateValue LastDueDate(int position, int n, int kind, bool fromStart) const;

private:
  DateValue day_;
  int weekday_;
  uint16_t positions_[4][2];  // kinds 4..7, counted from the end / the start
  DateValue starts_[4][3];    // kinds 4..7, the periods before, of and after day
};

}  // namespace pnb
