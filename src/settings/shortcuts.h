#pragma once
// The program's shortcuts: which link a command word gets, and where.
#include <string>

#include "settings/language.h"

namespace pnb {

// The row of the shortcut table for a command word (compared in upper case;
// a word outside the table takes the main-window row's file name and no
// description).
struct ShortcutRow {
  std::string arguments;    // empty for ADDPUBLIC
  std::string fileName;     // link file name with ".lnk"
  std::string description;  // empty for a word outside the table
};
ShortcutRow ShortcutFor(const std::string& commandWord, const LanguageTable& lang);

// Folder identifiers of the special folders.
constexpr int kDesktopFolder = 0;   // CSIDL_DESKTOP
constexpr int kProgramsFolder = 2;  // CSIDL_PROGRAMS

// The directories of the Start menu's program folder that hold our links.
extern const char* const kStartMenuVendor;   // "Vexa"
extern const char* const kStartMenuProduct;  // "Pinnacleboard"

// folder with a trailing backslash; empty stays empty.
std::string WithBackslash(const std::string& folder);

}  // namespace pnb
