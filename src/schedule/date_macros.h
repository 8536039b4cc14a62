#pragma once
// Date macros in note titles and the patterns in which dates are shown.
//
// A title may carry one macro key ("$DT", "$DS", "$YQ" or "$QY", any letter
// case) at its very start or its very end; it is replaced by today's date
// when the note is shown in a popup or used as a mail subject. A note's text
// is never expanded. The form of the date follows the user's date-format
// index: 0 European, 1 American, anything else ISO.
#include <string>

#include "platform/clock.h"
#include "schedule/locale.h"

namespace pnb {

// The pattern for showing a date in the main window.
const char* DateDisplayFormat(int index);

// date written with pattern: d = day, dd = day with two digits, dddd =
// weekday name, mm = month with two digits, mmmm = month name, yyyy = year;
// letters are matched longest first and every other character is copied.
std::string FormatDatePattern(const std::string& pattern, DateValue date, const Locale& locale);

// The editor's check before a note is stored. An empty title becomes "$DT";
// a known key is put in upper case in place; for an unknown key the title
// becomes that key alone in upper case and the result is false.
bool ValidateTitleMacro(std::string& title);

// The title as a popup or mail subject shows it, padded with spaces, its
// macro replaced by today's date.
std::string ExpandTitle(const std::string& title, int dateFormat, const Clock& clock,
                        const Locale& locale);

}  // namespace pnb
