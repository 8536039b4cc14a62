#pragma once
// The user's regional names and time format, as date patterns and the mail
// confirmation need them. The Windows build reads the regional settings
// (locale_win.h); tests use the fixed English table.
#include <string>

#include "platform/clock.h"

namespace pnb {

class Locale {
public:
  virtual ~Locale() = default;
  // Full weekday name, 1 = Monday ... 7 = Sunday; empty outside 1..7.
  virtual std::string DayName(int weekday) const = 0;
  // Full month name, 1 = January ... 12; empty outside 1..12.
  virtual std::string MonthName(int month) const = 0;
  // The time of day of moment in the user's time format.
  virtual std::string FormatTime(DateValue moment) const = 0;
};

// English names and a 24-hour "hh:mm:ss" time, independent of the machine.
class EnglishLocale : public Locale {
public:
  std::string DayName(int weekday) const override;
  std::string MonthName(int month) const override;
  std::string FormatTime(DateValue moment) const override;
};

// The time of day of moment, rounded to the second and kept inside the day.
void SplitTimeOfDay(DateValue moment, int& hour, int& minute, int& second);

}  // namespace pnb
