#pragma once
// Dates for the schedule tests: built from calendar parts and printed as
// calendar days, so that a failure names the day instead of a day number.
#include <cmath>
#include <cstdio>
#include <string>

#include "platform/clock.h"

namespace pnb {

inline DateValue D(int year, int month, int day) { return EncodeDate(year, month, day); }

// Wednesday 15 May 2024, the day of the worked examples.
inline DateValue WorkedToday() { return D(2024, 5, 15); }

inline std::string Day(DateValue date) {
  int y, m, d;
  DecodeDate(date, y, m, d);
  char text[48];
  const double fraction = date - std::floor(date);
  if (fraction != 0)
    std::snprintf(text, sizeof text, "%04d-%02d-%02d+%.3f", y, m, d, fraction);
  else
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", y, m, d);
  return text;
}

// Counts its readings, so a test can see how often a run asks the time.
class CountingClock : public Clock {
public:
  explicit CountingClock(DateValue now) : now_(now) {}
  DateValue Now() const override {
    ++reads;
    return now_;
  }
  mutable int reads = 0;

private:
  DateValue now_;
};

}  // namespace pnb
