/*
 * Chooses the link file name, arguments and description for a command word from the language
 * texts, and gives folder paths a trailing backslash.
 */
#include "settings/shortcuts.h"

#include <cctype>

namespace pnb {

const char* const kStartMenuVendor = "Vexa";
const char* const kStartMenuProduct = "Pinnacleboard";

ShortcutRow ShortcutFor(const std::string& commandWord, const LanguageTable& lang) {
  std::string word = commandWord;
  // Going through unsigned char keeps bytes above 127 from reaching toupper as negative values;
  // "showpublic" thus matches "SHOWPUBLIC".
  for (char& c : word) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  ShortcutRow row;
  // Every other word, even an unknown one, becomes the upper-cased argument, so "addtemp" gives
  // "ADDTEMP".
  if (word != "ADDPUBLIC") row.arguments = word;
  if (word == "SHOWPUBLIC") {
    row.fileName = lang.Text("sct_dailyNotes") + ".lnk";
    row.description = lang.Text("sct_dDailyNotes");
  } else if (word == "ADDTEMP") {
    row.fileName = lang.Text("sct_tmpNotes") + ".lnk";
    row.description = lang.Text("sct_dTmpNotes");
  } else {
    row.fileName = lang.Text("sct_addNotes") + ".lnk";
    if (word == "ADDPUBLIC") row.description = lang.Text("sct_dAddNotes");
  }
  return row;
}

std::string WithBackslash(const std::string& folder) {
  // An empty folder is returned unchanged rather than as a lone "\".
  if (folder.empty() || folder.back() == '\\') return folder;
  return folder + "\\";
}

}  // namespace pnb
