#include "settings/language_win.h"

#include <windows.h>

namespace pnb {

std::vector<FolderEntry> WinFolderListing::List(const std::string& pattern) const {
  std::vector<FolderEntry> entries;
  WIN32_FIND_DATAA data;
  HANDLE find = FindFirstFileA(pattern.c_str(), &data);
  if (find == INVALID_HANDLE_VALUE) return entries;
  do {
    entries.push_back({data.cFileName, data.dwFileAttributes});
  } while (FindNextFileA(find, &data));
  FindClose(find);
  return entries;
}

int WinFolderListing::CompareNames(const std::string& a, const std::string& b) const {
  const int r = CompareStringA(LOCALE_USER_DEFAULT, NORM_IGNORECASE, a.data(),
                               static_cast<int>(a.size()), b.data(), static_cast<int>(b.size()));
  return r == 0 ? 0 : r - CSTR_EQUAL;
}

}  // namespace pnb
