/*
 * Opens a UTF-8 path for binary reading, through a UTF-16 path and _wfopen on Windows.
 */
#include "platform/open_file.h"

#include "platform/text_codec.h"

namespace pnb {

std::FILE* OpenForReading(const std::string& path) {
#ifdef _WIN32
  const std::u16string wide = Utf8ToUtf16(path);
  return _wfopen(std::wstring(wide.begin(), wide.end()).c_str(), L"rb");
#else
  return std::fopen(path.c_str(), "rb");
#endif
}

}  // namespace pnb
