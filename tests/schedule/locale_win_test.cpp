#include "schedule/locale_win.h"

#include <gtest/gtest.h>
#include <windows.h>

#include "schedule/test_dates.h"

namespace pnb {
namespace {

// Our weekdays run from Monday; the names must follow the calendar, not
// the order of any locale table: compare them with the names Windows gives
// the very days in a date format.
std::string SystemDateText(int year, int month, int day, const char* format) {
  SYSTEMTIME t = {};
  t.wYear = static_cast<WORD>(year);
  t.wMonth = static_cast<WORD>(month);
  t.wDay = static_cast<WORD>(day);
  char text[128];
  const int n = GetDateFormatA(LOCALE_USER_DEFAULT, 0, &t, format, text, sizeof text);
  return n > 0 ? std::string(text, n - 1) : std::string();
}

TEST(WinLocale, DayAndMonthNamesFollowTheCalendar) {
  const WinLocale locale;
  for (int day = 1; day <= 7; ++day) {  // 1 January 2024 was a Monday
    const std::string expected = SystemDateText(2024, 1, day, "dddd");
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(locale.DayName(day), expected) << day;
  }
  for (int month = 1; month <= 12; ++month)
    EXPECT_EQ(locale.MonthName(month), SystemDateText(2024, month, 1, "MMMM")) << month;
  EXPECT_EQ(locale.DayName(0), "");
  EXPECT_EQ(locale.MonthName(13), "");
}

TEST(WinLocale, TimeOfDayInTheUserFormat) {
  const WinLocale locale;
  SYSTEMTIME t = {};
  t.wYear = 2024;
  t.wMonth = 5;
  t.wDay = 15;
  t.wHour = 13;
  t.wMinute = 5;
  t.wSecond = 9;
  char text[128];
  ASSERT_GT(GetTimeFormatA(LOCALE_USER_DEFAULT, 0, &t, nullptr, text, sizeof text), 0);
  EXPECT_EQ(locale.FormatTime(WorkedToday() + (13 * 3600 + 5 * 60 + 9) / 86400.0), text);
}

}  // namespace
}  // namespace pnb
