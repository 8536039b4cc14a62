/*
 * English names come from fixed tables indexed by the 1-based number, and a number out of range
 * gives an empty string. SplitTimeOfDay turns the fraction of the day into whole seconds. The
 * Windows locale uses it too.
 */
#include "schedule/locale.h"

#include <cmath>
#include <cstdio>

namespace pnb {

namespace {
const char* const kDays[] = {"Monday", "Tuesday",  "Wednesday", "Thursday",
                             "Friday", "Saturday", "Sunday"};
const char* const kMonths[] = {"January",   "February", "March",    "April",
                               "May",       "June",     "July",     "August",
                               "September", "October",  "November", "December"};
}  // namespace

void SplitTimeOfDay(DateValue moment, int& hour, int& minute, int& second) {
  // The fraction of the day is turned into seconds. For example, 0.75 gives 64800 seconds, which
  // is 18:00:00.
  long long seconds = std::llround((moment - std::floor(moment)) * 86400.0);
  if (seconds > 86399) seconds = 86399;  // 23:59:59.6 is not tomorrow
  hour = static_cast<int>(seconds / 3600);
  minute = static_cast<int>(seconds / 60 % 60);
  second = static_cast<int>(seconds % 60);
}

std::string EnglishLocale::DayName(int weekday) const {
  return weekday >= 1 && weekday <= 7 ? kDays[weekday - 1] : "";
}

std::string EnglishLocale::MonthName(int month) const {
  return month >= 1 && month <= 12 ? kMonths[month - 1] : "";
}

std::string EnglishLocale::FormatTime(DateValue moment) const {
  int h, m, s;
  SplitTimeOfDay(moment, h, m, s);
  char text[16];
  // hour is at most 23 and minute and second at most 59, so the 8 characters and the NUL fit in
  // text.
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", h, m, s);
  return text;
}

}  // namespace pnb
