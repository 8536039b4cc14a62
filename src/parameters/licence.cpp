/*
 * Reflows the built-in licence text for a word-wrapping box. Each line is trimmed of blanks, tabs
 * and CR. Consecutive non-empty lines are joined into one paragraph, and paragraphs are separated
 * by CR LF CR LF.
 */
#include "parameters/licence.h"

#include <vector>

namespace pnb {

std::string JoinParagraphs(const std::string& text) {
  std::vector<std::string> paragraphs;
  bool open = false;  // the last line read belongs to paragraphs.back()
  size_t start = 0;
  // The <= makes the loop read the last line even without a closing LF; for example "a\nb\n\nc"
  // gives "a b\r\n\r\nc".
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(start, end - start);
    start = end + 1;
    const size_t first = line.find_first_not_of(" \t\r");
    if (first == std::string::npos) {
      open = false;
      continue;
    }
    const std::string words = line.substr(first, line.find_last_not_of(" \t\r") - first + 1);
    if (open) {
      paragraphs.back() += ' ' + words;
    } else {
      paragraphs.push_back(words);
      open = true;
    }
  }
  std::string out;
  for (const std::string& p : paragraphs) out += (out.empty() ? "" : "\r\n\r\n") + p;
  return out;
}

std::string LicenceNotice() { return JoinParagraphs(LicenceFileText()); }

}  // namespace pnb
