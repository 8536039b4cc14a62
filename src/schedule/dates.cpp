/*
 * Calendar arithmetic on day numbers: each date is decoded into year, month and day, and
 * first-of-month day numbers are encoded back, so every period length is the gap between two such
 * starts. The free functions that take a Clock read today at each call. DueCalendar decodes one
 * day once and stores, for each kind 4..7, the starts of the previous, current and next period and
 * both positions, so its LastDueDate is only array lookups. The free LastDueDate builds a
 * DueCalendar for today and calls it.
 */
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
  // floor drops the time of day. For 15 May with groupSize 3, the group starts in month
  // (5-1)/3*3+1 = 4, and 30 April days + 15 gives day 45.
  return static_cast<uint16_t>(std::floor(date) -
                               EncodeDate(c.year, GroupStartMonth(c.month, groupSize), 1) + 1);
}

uint16_t GroupLength(DateValue date, int groupSize) {
  const CivilDay c = Decode(date);
  const int first = GroupStartMonth(c.month, groupSize);
  uint16_t length = 0;
  // For a semester holding August, the months are 7..12, so the length is 31+31+30+31+30+31 = 184.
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
  // The second modulo keeps the result in 0..6 for days before day 2. Day 1 gives -1 % 7 = -1,
  // then +7 = 6, so the result is 7 (Sunday).
  return static_cast<int>(((days % 7) + 7) % 7) + 1;
}

DateValue DayDistance(DateValue a, DateValue b) { return std::fabs(a - b); }

int CompareDays(DateValue a, DateValue b) {
  // Only the calendar days are compared, so two moments of the same day give 0.
  const double da = std::floor(a);
  const double db = std::floor(b);
  if (da == db) return 0;
  return da > db ? 1 : -1;
}

uint16_t DayInMonth(DateValue date) { return static_cast<uint16_t>(Decode(date).day); }

uint16_t MonthLength(int year, int month) {
  if (month < 1 || month > 12) return 0;
  // December takes 1 January of the next year as its end. Leap Februaries come from EncodeDate,
  // not from a table.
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

namespace {

// Months in a period of kind 4..7; 0 for any other kind.
int GroupSize(int kind) {
  switch (kind) {
    case EveryMonth: return 1;
    case EveryTrimester: return 3;
    case EverySemester: return 6;
    case EveryYear: return 12;
    default: return 0;
  }
}

DateValue GroupStart(const CivilDay& day, int groupSize, int shift) {
  // Count months from year 0 so that a shift across a year end needs no
  // special case; the group starts stay at months 1, 4, 7, 10 (or 1, 7).
  const int months = day.year * 12 + GroupStartMonth(day.month, groupSize) - 1 + shift * groupSize;
  // This is floor division, so negative month counts land in the year before. For months = -1,
  // (-12)/12 = -1 and the month is -1+12+1 = 12.
  const int year = months >= 0 ? months / 12 : (months - 11) / 12;
  // Quarter of November 2024 with shift +1: months = 24288+10-1+3 = 24300, which gives year 2025,
  // month 1.
  return EncodeDate(year, months - year * 12 + 1, 1);
}

}  // namespace

DateValue PeriodStart(const Clock& clock, int kind, int shift) {
  const int groupSize = GroupSize(kind);
  // An unknown kind returns before the clock is read.
  if (groupSize == 0) return 0;
  return GroupStart(Decode(CurrentDay(clock)), groupSize, shift);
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
  // Counted from the end, day 30 of a 30-day month is 1.
  return fromStart ? day : static_cast<uint16_t>(length - day + 1);
}

DateValue LastDueDate(const Clock& clock, int position, int n, int kind, bool fromStart) {
  return DueCalendar(CurrentDay(clock)).LastDueDate(position, n, kind, fromStart);
}

// weekday_ is computed from day_, so day_ must stay declared before weekday_ in the class.
DueCalendar::DueCalendar(DateValue day) : day_(std::floor(day)), weekday_(IsoWeekday(day_)) {
  const CivilDay civil = Decode(day_);
  for (int kind = EveryMonth; kind <= EveryYear; ++kind) {
    const int groupSize = GroupSize(kind);
    DateValue* starts = starts_[kind - EveryMonth];
    for (int shift = -1; shift <= 1; ++shift) starts[shift + 1] = GroupStart(civil, groupSize, shift);
    // Index 1 holds the count from the start and index 0 the count from the end, as Position reads
    // them.
    const uint16_t inPeriod = static_cast<uint16_t>(day_ - starts[1] + 1);
    const uint16_t length = static_cast<uint16_t>(starts[2] - starts[1]);
    positions_[kind - EveryMonth][1] = inPeriod;
    positions_[kind - EveryMonth][0] = static_cast<uint16_t>(length - inPeriod + 1);
  }
}

uint16_t DueCalendar::Position(int kind, bool fromStart) const {
  if (kind < EveryMonth || kind > EveryYear) return 0;
  return positions_[kind - EveryMonth][fromStart ? 1 : 0];
}

DateValue DueCalendar::LastDueDate(int position, int n, int kind, bool fromStart) const {
  // position is today's weekday and n the due weekday. On Tuesday (2) with n Friday (5), the
  // result is 7-5+2 = 4 days back. If position equals n, it gives 7 days back.
  if (kind == Weekly) return position > n ? day_ - (position - n) : day_ - (7 - n + position);
  if (kind < EveryMonth || kind > EveryYear) return 0;
  const DateValue* starts = starts_[kind - EveryMonth];  // shifts -1, 0, +1
  // At position 10, n = 5 has already passed this period, giving starts[1]+4. n = 15 falls in the
  // previous period, giving starts[0]+14.
  if (fromStart) return starts[n < position ? 1 : 0] + (n - 1);
  // The n-th day from the end of a period is that period's next start minus n. At position 10 (ten
  // days left), n = 5 is still ahead, so the result is starts[1]-5. For n = 15 it is starts[2]-15.
  return starts[n < position ? 1 : 2] - 1 - (n - 1);
}

}  // namespace pnb
