#pragma once
// Language files on disk: FindFirstFileW listing and the user's locale order.
#include "settings/language.h"

namespace pnb {

class WinFolderListing : public FolderListing {
public:
  std::vector<FolderEntry> List(const std::string& pattern) const override;
  // CompareStringA in the user's default locale, ignoring case.
  int CompareNames(const std::string& a, const std::string& b) const override;
};

}  // namespace pnb
