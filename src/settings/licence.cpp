/*
 * Turns the built-in licence text's line ends into CR LF, dropping any CRs already present.
 */
#include "settings/licence.h"

namespace pnb {

std::string LicenceNotice() {
  std::string out;
  for (const char* p = LicenceFileText(); *p; ++p) {
    if (*p == '\n') out += '\r';
    if (*p != '\r') out += *p;
  }
  return out;
}

}  // namespace pnb
