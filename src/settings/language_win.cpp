/*
 * Implements FolderListing on Windows. List walks the matches of FindFirstFileW and FindNextFileW,
 * turns each UTF-16 name into code page 1252 and drops names that do not fit. CompareNames turns
 * both code page 1252 names back into UTF-16 and compares them with CompareStringW in the user's
 * default locale, ignoring case.
 */
#include "settings/language_win.h"

#include <windows.h>

#include "platform/platform_win.h"
#include "platform/text_codec.h"

namespace pnb {

namespace {

std::wstring FromCp1252(const std::string& text) { return WidePath(Cp1252ToUtf8(text)); }

}  // namespace

std::vector<FolderEntry> WinFolderListing::List(const std::string& pattern) const {
  std::vector<FolderEntry> entries;
  WIN32_FIND_DATAW data;
  HANDLE find = FindFirstFileW(WidePath(pattern).c_str(), &data);
  // No match, or a directory that cannot be searched, gives an empty list; FindClose is only
  // reached with a valid handle.
  if (find == INVALID_HANDLE_VALUE) return entries;
  do {
    // A language is known by a name the program can show and store.
    bool fits = false;
    const std::string name = Utf8ToCp1252(Utf8Path(data.cFileName, wcslen(data.cFileName)), &fits);
    if (fits) entries.push_back({name, data.dwFileAttributes});
  } while (FindNextFileW(find, &data));
  FindClose(find);
  return entries;
}

int WinFolderListing::CompareNames(const std::string& a, const std::string& b) const {
  const std::wstring wa = FromCp1252(a), wb = FromCp1252(b);
  const int r = CompareStringW(LOCALE_USER_DEFAULT, NORM_IGNORECASE, wa.data(),
                               static_cast<int>(wa.size()), wb.data(), static_cast<int>(wb.size()));
  // CompareStringW returns 1, 2 or 3 for less, equal or greater, so subtracting CSTR_EQUAL gives
  // -1, 0 or 1; its failure result 0 counts as equal.
  return r == 0 ? 0 : r - CSTR_EQUAL;
}

}  // namespace pnb
