/*
 * Checks title date macros and date patterns against a fixed clock and the English locale.
 * ExpandTitle turns a "$" key found at the start or the end of a title into a date, then pads the
 * result with spaces. ValidateTitleMacro upper-cases the key in place, and on failure cuts the
 * title down to the offending key. DateDisplayFormat picks a pattern by index, and
 * FormatDatePattern fills that pattern in for a date. The tables also show which keys each format
 * mode accepts.
 */
#include "schedule/date_macros.h"

#include <gtest/gtest.h>

#include "schedule/test_dates.h"

namespace pnb {
namespace {

// Pins the clock at 0.4 of a day into the worked day, so every expansion reads the same day
// whatever the real date is. A caller can pass another day to test year ends.
std::string Expand(const std::string& title, int dateFormat, DateValue now = WorkedToday() + 0.4) {
  FixedClock clock(now);
  return ExpandTitle(title, dateFormat, clock, EnglishLocale());
}

// A title with no macro is padded with two spaces on each side. A title that is only a macro gets
// three spaces on each side. Text beside a macro is joined to the date with " : ". For $YQ, day
// 136 of 2024 is 31 + 29 + 31 + 30 + 15, counting January to April and then 15 May. Mode 2 gives
// the ISO date whatever the key is.
TEST(ExpandTitle, WorkedExamples) {
  struct Row {
    const char* title;
    int dateFormat;
    const char* expected;
  } rows[] = {
      {"Meeting", 0, "  Meeting  "},
      {"Meeting", 2, "  Meeting  "},
      {"$DT", 0, "   Wednesday 15 May 2024   "},
      {"$dt", 0, "   Wednesday 15 May 2024   "},
      {"$DS", 0, "   15-05-2024   "},
      {"$DT", 1, "   May, Wednesday 15 2024   "},
      {"$DS", 1, "   05-15-2024   "},
      {"$YQ", 0, "   2024-136   "},
      {"$YQ", 1, "   2024-136   "},
      {"$QY", 0, "   136-2024   "},
      {"$QY", 1, "   136-2024   "},
      {"$YQ", 2, "   2024 - 05 - 15   "},
      {"$DTReport", 0, "  Wednesday 15 May 2024 : Report  "},
      {"Report $DS", 0, "  Report  : 15-05-2024  "},
  };
  for (const Row& r : rows) EXPECT_EQ(Expand(r.title, r.dateFormat), r.expected) << r.title;
}

// A key is only looked for at the start or the end of the title, so "$DT" in the middle stays as
// written. In modes 0 and 1 an unknown key expands to nothing but keeps its padding, so "$x" gives
// six spaces.
TEST(ExpandTitle, PlainTitlesMacroPlacesAndInvalidKeys) {
  struct Row {
    const char* title;
    int dateFormat;
    const char* expected;
  } rows[] = {
      {"", 0, "    "},
      {"ab", 0, "  ab  "},
      {"Call $DT today", 0, "  Call $DT today  "},
      {"Call $DT", 0, "  Call  : Wednesday 15 May 2024  "},
      {"$qy week 20 ", 1, "  136-2024 :  week 20   "},
      {"$DT costs $10", 0, "  Wednesday 15 May 2024 :  costs $10  "},  // the start wins
      // In ISO mode every key, valid or not, becomes the ISO date.
      {"$DT", 2, "   2024 - 05 - 15   "},
      {"$DS", 7, "   2024 - 05 - 15   "},
      {"$QY", -1, "   2024 - 05 - 15   "},
      {"$AB list", 2, "  2024 - 05 - 15 :  list  "},
      {"$x", 2, "   2024 - 05 - 15   "},
      // In European and American modes an invalid key expands to nothing.
      {"$AB list", 0, "   :  list  "},
      {"Price: $10", 1, "  Price:  :   "},
      {"$x", 0, "      "},
      {"$", 1, "      "},
  };
  for (const Row& r : rows) EXPECT_EQ(Expand(r.title, r.dateFormat), r.expected) << r.title;
}

// The fraction of a day never moves the count. 31 December is day 366 in the leap year 2024 and
// day 365 in 2023, and 1 January is day 1.
TEST(ExpandTitle, DayOfTheYearAtYearEnds) {
  EXPECT_EQ(Expand("$YQ", 0, D(2024, 1, 1)), "   2024-1   ");
  EXPECT_EQ(Expand("$QY", 1, D(2024, 1, 1) + 0.99), "   1-2024   ");
  EXPECT_EQ(Expand("$YQ", 0, D(2024, 12, 31) + 0.99), "   2024-366   ");
  EXPECT_EQ(Expand("$QY", 0, D(2024, 12, 31)), "   366-2024   ");
  EXPECT_EQ(Expand("$YQ", 1, D(2023, 12, 31)), "   2023-365   ");
}

// An empty title becomes "$DT". A valid key is upper-cased and the rest of the title is kept. On
// failure the title is left as just the dollar sign and the two characters after it, so "$ab list"
// becomes "$AB" and "$" stays "$".
TEST(ValidateTitleMacro, WorkedExamplesAndEdges) {
  struct Row {
    const char* title;
    bool ok;
    const char* after;
  } rows[] = {
      {"", true, "$DT"},
      {"Shopping", true, "Shopping"},
      {"$dsShopping", true, "$DSShopping"},
      {"Shopping $qy", true, "Shopping $QY"},
      {"$ab list", false, "$AB"},
      {"Price: $10", false, "$10"},
      {"ab", true, "ab"},
      {"$x", false, "$X"},
      {"$", false, "$"},
      {"$yQ", true, "$YQ"},
      {"Call $DT today", true, "Call $DT today"},
      {"$Dt and $zz", true, "$DT and $zz"},  // the start wins
      {"$\xE9t\xE9", false, "$\xE9T"},       // only ASCII letters change case
  };
  for (const Row& r : rows) {
    std::string title = r.title;
    EXPECT_EQ(ValidateTitleMacro(title), r.ok) << r.title;
    EXPECT_EQ(title, r.after) << r.title;
  }
}

// Only index 0 and index 1 have their own patterns. Index 2, and any other index such as 3 or -1,
// falls back to the ISO-style pattern.
TEST(DateDisplayFormat, PatternsByIndexAndTheirOutput) {
  const EnglishLocale english;
  struct Row {
    int index;
    const char* pattern;
    const char* today;
  } rows[] = {
      {0, "dddd d mmmm yyyy", "Wednesday 15 May 2024"},
      {1, "mmmm, dddd d yyyy", "May, Wednesday 15 2024"},
      {2, "yyyy - mm - dd", "2024 - 05 - 15"},
      {3, "yyyy - mm - dd", "2024 - 05 - 15"},
      {-1, "yyyy - mm - dd", "2024 - 05 - 15"},
  };
  for (const Row& r : rows) {
    EXPECT_STREQ(DateDisplayFormat(r.index), r.pattern);
    EXPECT_EQ(FormatDatePattern(DateDisplayFormat(r.index), WorkedToday() + 0.5, english), r.today);
  }
}

// "d" gives the day without padding and "dd" gives it padded to two digits. "dddd" and "mmmm" give
// names. "yyyy" is zero-padded to four digits, so year 987 prints as "0987". A lone "m" and "yy"
// are copied as plain text. An empty pattern gives an empty string.
TEST(FormatDatePattern, LettersPaddingAndCopiedCharacters) {
  const EnglishLocale english;
  struct Row {
    const char* pattern;
    DateValue date;
    const char* expected;
  } rows[] = {
      {"d/dd", D(2024, 3, 5), "5/05"},
      {"dddd", D(2024, 3, 10), "Sunday"},
      {"mmmm mm", D(2024, 12, 1), "December 12"},
      {"yyyy", D(987, 6, 1), "0987"},
      {"Day d, month m, year yy!", D(2024, 3, 5), "Day 5, month m, year yy!"},
      {"dddd d mmmm yyyy", D(2023, 1, 1), "Sunday 1 January 2023"},
      {"", D(2024, 3, 5), ""},
  };
  for (const Row& r : rows)
    EXPECT_EQ(FormatDatePattern(r.pattern, r.date, english), r.expected) << r.pattern;
}

// Day names run from 1 for Monday to 7 for Sunday, and month names from 1 to 12. Numbers outside
// those ranges give "". FormatTime drops fractions of a second rather than rounding them, so
// 86399.7 seconds still shows 23:59:59 and does not roll over to the next day.
TEST(EnglishLocale, NamesAndTimeOfDay) {
  const EnglishLocale english;
  EXPECT_EQ(english.DayName(1), "Monday");
  EXPECT_EQ(english.DayName(7), "Sunday");
  EXPECT_EQ(english.DayName(0), "");
  EXPECT_EQ(english.MonthName(1), "January");
  EXPECT_EQ(english.MonthName(12), "December");
  EXPECT_EQ(english.MonthName(13), "");
  const DateValue day = WorkedToday();
  EXPECT_EQ(english.FormatTime(day + (13 * 3600 + 5 * 60 + 9) / 86400.0), "13:05:09");
  EXPECT_EQ(english.FormatTime(day), "00:00:00");
  EXPECT_EQ(english.FormatTime(day + 86399.7 / 86400.0), "23:59:59");
}

}  // namespace
}  // namespace pnb
