/*
 * Converts between calendar dates and day numbers with era-based civil-day arithmetic, counting
 * January and February as the last months of the year before so a leap day falls at a year's end;
 * Today trims a clock's Now to whole days.
 */
#include "platform/clock.h"

#include <cmath>
#include <cstdint>

namespace pnb {

namespace {
// Day 0 (30 December 1899) counted from 1 March of year 0 in the proleptic
// Gregorian calendar, so that the civil-day formulas below stay branch-free.
constexpr int64_t kEpochShift = 693899;

// Rounds toward minus infinity so early dates land in the right 400-year era: FloorDiv(-1, 400) is
// -400 / 400 = -1.
int64_t FloorDiv(int64_t a, int64_t b) { return (a >= 0 ? a : a - (b - 1)) / b; }
}  // namespace

DateValue EncodeDate(int year, int month, int day) {
  int64_t y = year - (month <= 2 ? 1 : 0);
  const int64_t era = FloorDiv(y, 400);
  const int64_t yoe = y - era * 400;
  // January gives (1 + 9) % 12 = 10 and, through y above, counts in the previous year.
  const int64_t mp = (month + 9) % 12;  // March = 0
  const int64_t doy = (153 * mp + 2) / 5 + day - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return static_cast<DateValue>(era * 146097 + doe - kEpochShift);
}

void DecodeDate(DateValue date, int& year, int& month, int& day) {
  const int64_t z = static_cast<int64_t>(std::floor(date)) + kEpochShift;
  const int64_t era = FloorDiv(z, 146097);
  const int64_t doe = z - era * 146097;
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  year = static_cast<int>(yoe + era * 400 + (month <= 2 ? 1 : 0));
}

DateValue Clock::Today() const { return std::floor(Now()); }

}  // namespace pnb
