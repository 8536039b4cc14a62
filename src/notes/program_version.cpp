#include "notes/program_version.h"

#include <cerrno>
#include <cstdlib>

namespace pnb {

std::string ProgramVersionText(const ProgramVersion& v) {
  return std::to_string(v.major) + "." + std::to_string(v.minor) + "." +
         std::to_string(v.release);
}

namespace {
// A decimal int32 with an optional sign, nothing else.
bool ParseInt32(const std::string& s, long& out) {
  if (s.empty()) return false;
  const char* begin = s.c_str();
  char* end = nullptr;
  errno = 0;
  const long long v = std::strtoll(begin, &end, 10);
  if (errno != 0 || *end != '\0' || end == begin || v < INT32_MIN || v > INT32_MAX)
    return false;
  if (s[0] == ' ' || s[0] == '\t' || s[0] == '\n' || s[0] == '\r' || s[0] == '\v' ||
      s[0] == '\f')
    return false;
  out = static_cast<long>(v);
  return true;
}
}  // namespace

bool IsProgramNewerThan(const ProgramVersion& program, const std::string& text) {
  if (text.empty()) return true;
  const size_t dot1 = text.find('.');
  if (dot1 == std::string::npos) return false;
  const size_t dot2 = text.find('.', dot1 + 1);
  if (dot2 == std::string::npos) return false;
  long major = 0, minor = 0, release = 0;
  if (!ParseInt32(text.substr(0, dot1), major) ||
      !ParseInt32(text.substr(dot1 + 1, dot2 - dot1 - 1), minor) ||
      !ParseInt32(text.substr(dot2 + 1), release))
    return false;
  return program.major > major || (program.major == major && program.minor > minor);
}

}  // namespace pnb
