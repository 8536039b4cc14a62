/*
 * WinLocale asks Windows for names and the time format of the user's default locale through the
 * ANSI calls. The 1-based weekday and month numbers are added to the first LCTYPE constant of each
 * run. On any failure the result is an empty string.
 */
#include "schedule/locale_win.h"

#include <windows.h>

namespace pnb {

namespace {
std::string LocaleText(LCTYPE type) {
  char text[128];
  const int n = GetLocaleInfoA(LOCALE_USER_DEFAULT, type, text, sizeof text);
  // The count returned includes the terminating NUL, hence n - 1. A call that fails, for example
  // because the buffer is too small, returns 0 and gives an empty string.
  return n > 0 ? std::string(text, n - 1) : std::string();
}
}  // namespace

// LOCALE_SDAYNAME1 is Monday, as our weekday numbering.
std::string WinLocale::DayName(int weekday) const {
  if (weekday < 1 || weekday > 7) return "";
  return LocaleText(LOCALE_SDAYNAME1 + (weekday - 1));
}

std::string WinLocale::MonthName(int month) const {
  if (month < 1 || month > 12) return "";
  return LocaleText(LOCALE_SMONTHNAME1 + (month - 1));
}

std::string WinLocale::FormatTime(DateValue moment) const {
  // The SYSTEMTIME is zeroed first, so wDayOfWeek and wMilliseconds stay 0.
  SYSTEMTIME t = {};
  int year, month, day, hour, minute, second;
  DecodeDate(moment, year, month, day);
  SplitTimeOfDay(moment, hour, minute, second);
  t.wYear = static_cast<WORD>(year);
  t.wMonth = static_cast<WORD>(month);
  t.wDay = static_cast<WORD>(day);
  t.wHour = static_cast<WORD>(hour);
  t.wMinute = static_cast<WORD>(minute);
  t.wSecond = static_cast<WORD>(second);
  char text[128];
  // A null format asks for the user's default time format.
  const int n = GetTimeFormatA(LOCALE_USER_DEFAULT, 0, &t, nullptr, text, sizeof text);
  return n > 0 ? std::string(text, n - 1) : std::string();
}

}  // namespace pnb
