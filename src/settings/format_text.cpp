/*
 * One pass copies pattern. next counts places even past the last argument, so every later place
 * stays empty.
 */
#include "settings/format_text.h"

namespace pnb {

std::string FormatText(const std::string& pattern, const std::vector<std::string>& args) {
  std::string out;
  size_t next = 0;
  for (size_t i = 0; i < pattern.size(); ++i) {
    // A '%' as the last character has no kind after it and is copied as it is.
    if (pattern[i] == '%' && i + 1 < pattern.size()) {
      const char kind = pattern[i + 1];
      if (kind == 's' || kind == 'S') {
        if (next < args.size()) out += args[next];
        ++next;
        ++i;
        continue;
      }
      if (kind == '%') {
        out += '%';
        ++i;
        continue;
      }
    }
    out += pattern[i];
  }
  return out;
}

}  // namespace pnb
