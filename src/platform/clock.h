#pragma once
// Dates as day numbers, and the clock that says what today is. The Windows
// build reads the local date; tests fix it.

namespace pnb {

// A date as days since 30 December 1899 (day 0); the fraction is the time
// of day. Gregorian calendar throughout.
using DateValue = double;

// Day number of a calendar date (month 1..12, day 1..31).
DateValue EncodeDate(int year, int month, int day);
// Calendar date of the whole day of a day number.
void DecodeDate(DateValue date, int& year, int& month, int& day);

class Clock {
public:
  virtual ~Clock() = default;
  // The current local date and time.
  virtual DateValue Now() const = 0;
  // Now() without the time of day.
  DateValue Today() const;
};

// A clock that always answers the same moment (tests, replays).
class FixedClock : public Clock {
public:
  explicit FixedClock(DateValue now) : now_(now) {}
  DateValue Now() const override { return now_; }
  void Set(DateValue now) { now_ = now; }

private:
  DateValue now_;
};

}  // namespace pnb
