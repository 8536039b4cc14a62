#include "schedule/date_macros.h"

#include <cstdio>
#include <cstring>

#include "schedule/dates.h"

namespace pnb {

namespace {

const char* const kIsoPattern = "yyyy - mm - dd";
const char* const kValidKeys[] = {"$DT", "$DS", "$YQ", "$QY"};

// A macro key stands first, or third from the end. A title that is too
// short for the latter and does not begin with '$' is plain.
bool IsMacroTitle(const std::string& title) {
  if (title.empty()) return false;
  return title[0] == '$' || (title.size() >= 3 && title[title.size() - 3] == '$');
}

// ASCII only, as the keys are: other characters of a rejected key stay.
std::string UpperKey(std::string key) {
  for (char& c : key) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return key;
}

struct MacroSplit {
  std::string key;   // upper case; shorter than three characters when the title is
  std::string rest;  // the title without the key, spaces kept
  bool atStart;
};

// A title beginning with '$' has its key at the start, even when another
// '$' stands third from the end.
MacroSplit SplitMacro(const std::string& title) {
  if (title[0] == '$')
    return {UpperKey(title.substr(0, 3)), title.size() > 3 ? title.substr(3) : "", true};
  const size_t cut = title.size() - 3;
  return {UpperKey(title.substr(cut)), title.substr(0, cut), false};
}

bool IsValidKey(const std::string& key) {
  for (const char* valid : kValidKeys) {
    if (key == valid) return true;
  }
  return false;
}

std::string ExpandKey(const std::string& key, int dateFormat, DateValue now, const Locale& locale) {
  if (dateFormat != 0 && dateFormat != 1) return FormatDatePattern(kIsoPattern, now, locale);
  const bool european = dateFormat == 0;
  if (key == "$DT")
    return FormatDatePattern(european ? "dddd d mmmm yyyy" : "mmmm, dddd d yyyy", now, locale);
  if (key == "$DS") return FormatDatePattern(european ? "d-mm-yyyy" : "mm-d-yyyy", now, locale);
  const std::string year = std::to_string(YearNumber(now));
  const std::string day = std::to_string(DayInYear(now));
  if (key == "$YQ") return year + "-" + day;
  if (key == "$QY") return day + "-" + year;
  return "";
}

std::string ZeroPadded(int value, int width) {
  char text[16];
  std::snprintf(text, sizeof text, "%0*d", width, value);
  return text;
}

}  // namespace

const char* DateDisplayFormat(int index) {
  switch (index) {
    case 0: return "dddd d mmmm yyyy";
    case 1: return "mmmm, dddd d yyyy";
    default: return kIsoPattern;
  }
}

std::string FormatDatePattern(const std::string& pattern, DateValue date, const Locale& locale) {
  int year, month, day;
  DecodeDate(date, year, month, day);
  std::string out;
  size_t i = 0;
  auto at = [&](const char* token) { return pattern.compare(i, std::strlen(token), token) == 0; };
  while (i < pattern.size()) {
    if (at("dddd")) {
      out += locale.DayName(IsoWeekday(date)), i += 4;
    } else if (at("dd")) {
      out += ZeroPadded(day, 2), i += 2;
    } else if (at("d")) {
      out += std::to_string(day), i += 1;
    } else if (at("mmmm")) {
      out += locale.MonthName(month), i += 4;
    } else if (at("mm")) {
      out += ZeroPadded(month, 2), i += 2;
    } else if (at("yyyy")) {
      out += ZeroPadded(year, 4), i += 4;
    } else {
      out += pattern[i], i += 1;
    }
  }
  return out;
}

bool ValidateTitleMacro(std::string& title) {
  if (title.empty()) {
    title = "$DT";
    return true;
  }
  if (!IsMacroTitle(title)) return true;
  const MacroSplit split = SplitMacro(title);
  if (!IsValidKey(split.key)) {
    title = split.key;
    return false;
  }
  title = split.atStart ? split.key + split.rest : split.rest + split.key;
  return true;
}

std::string ExpandTitle(const std::string& title, int dateFormat, const Clock& clock,
                        const Locale& locale) {
  if (!IsMacroTitle(title)) return "  " + title + "  ";
  const MacroSplit split = SplitMacro(title);
  const std::string date = ExpandKey(split.key, dateFormat, clock.Now(), locale);
  if (split.rest.empty()) return "   " + date + "   ";
  if (split.atStart) return "  " + date + " : " + split.rest + "  ";
  return "  " + split.rest + " : " + date + "  ";
}

}  // namespace pnb
