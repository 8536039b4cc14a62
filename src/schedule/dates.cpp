#include "schedule/dates.h"

#include <cmath>

#include "notes/note.h"

namespace pnb {

namespace {

struct CivilDay {
  int year, month, day;
};

CivilDay Decode(DateValue date) {
  CivilDay c;
  DecodeDate(date, c.year, c.month, c.day);
  return c;
}

// Months 1..12 grouped into periods of groupSize months (3 = quarters,
// 6 = half-years): the first month of the group holding month.
int GroupStartMonth(int month, int groupSize) { return (month - 1) / groupSize * groupSize + 1; }

// The 1-based position of the day inside its group of months.
uint16_t DayInGroup(DateValue date, int groupSize) {
  const CivilDay c = Decode(date);
  return static_cast<uint16_t>(std::floor(date) -
                               EncodeDate(c.year, GroupStartMonth(c.month, groupSize), 1) + 1);
}

uint16_t GroupLength(DateValue date, int groupSize) {
  const CivilDay c = Decode(date);
  const int first = GroupStartMonth(c.month, groupSize);
  uint16_t length = 0;
  for (int m = first; m < first + groupSize; ++m) length += MonthLength(c.year, m);
  return length;
}

}  // namespace

DateValue CurrentDay(const Clock& clock) { return clock.Today(); }

DateValue NextDay(const Clock& clock) { return clock.Today() + 1; }

int YearNumber(DateValue date) { return Decode(date).year; }

int IsoWeekday(DateValue date) {
  // Day 2 (1 January 1900) was a Monday.
  const int64_t days = static_cast<int64_t>(std::floor(date)) - 2;
  return static_cast<int>(((days % 7) + 7) % 7) + 1;
}

DateValue DayDistance(DateValue a, DateValue b) { return std::fabs(a - b); }

int CompareDays(DateValue a, DateValue b) {
  const double da = std::floor(a);
  const double db = std::floor(b);
  if (da == db) return 0;
  return da > db ? 1 : -1;
}

uint16_t DayInMonth(DateValue date) { return static_cast<uint16_t>(Decode(date).day); }

uint16_t MonthLength(int year, int month) {
  if (month < 1 || month > 12) return 0;
  const DateValue next = month == 12 ? EncodeDate(year + 1, 1, 1) : EncodeDate(year, month + 1, 1);
  return static_cast<uint16_t>(next - EncodeDate(year, month, 1));
}

uint16_t MonthLengthOf(DateValue date) {
  const CivilDay c = Decode(date);
  return MonthLength(c.year, c.month);
}

uint16_t DayInTrimester(DateValue date) { return DayInGroup(date, 3); }
uint16_t TrimesterLength(DateValue date) { return GroupLength(date, 3); }
uint16_t DayInSemester(DateValue date) { return DayInGroup(date, 6); }
uint16_t SemesterLength(DateValue date) { return GroupLength(date, 6); }
uint16_t DayInYear(DateValue date) { return DayInGroup(date, 12); }
uint16_t YearLength(DateValue date) { return GroupLength(date, 12); }

DateValue PeriodStart(const Clock& clock, int kind, int shift) {
  int groupSize;
  switch (kind) {
    case EveryMonth: groupSize = 1; break;
    case EveryTrimester: groupSize = 3; break;
    case EverySemester: groupSize = 6; break;
    case EveryYear: groupSize = 12; break;
    default: return 0;
  }
  const CivilDay today = Decode(CurrentDay(clock));
  // Count months from year 0 so that a shift across a year end needs no
  // special case; the group starts stay at months 1, 4, 7, 10 (or 1, 7).
  const int months =
      today.year * 12 + GroupStartMonth(today.month, groupSize) - 1 + shift * groupSize;
  const int year = months >= 0 ? months / 12 : (months - 11) / 12;
  return EncodeDate(year, months - year * 12 + 1, 1);
}

uint16_t PeriodPosition(int kind, bool fromStart, DateValue date) {
  uint16_t day, length;
  switch (kind) {
    case EveryMonth: day = DayInMonth(date), length = MonthLengthOf(date); break;
    case EveryTrimester: day = DayInTrimester(date), length = TrimesterLength(date); break;
    case EverySemester: day = DayInSemester(date), length = SemesterLength(date); break;
    case EveryYear: day = DayInYear(date), length = YearLength(date); break;
    default: return 0;
  }
  return fromStart ? day : static_cast<uint16_t>(length - day + 1);
}

DateValue LastDueDate(const Clock& clock, int position, int n, int kind, bool fromStart) {
  if (kind == Weekly) {
    const DateValue today = CurrentDay(clock);
    return position > n ? today - (position - n) : today - (7 - n + position);
  }
  if (kind < EveryMonth || kind > EveryYear) return 0;
  if (fromStart) return PeriodStart(clock, kind, n < position ? 0 : -1) + (n - 1);
  return PeriodStart(clock, kind, n < position ? 0 : 1) - 1 - (n - 1);
}

}  // namespace pnb
