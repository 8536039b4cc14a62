/*
 * Writes a ProgramVersion as dotted decimal text and compares the running program with a version
 * read back as text, splitting that text at its first two dots and parsing each part with
 * ParseDecimalInt32.
 */
#include "notes/program_version.h"


namespace pnb {

std::string ProgramVersionText(const ProgramVersion& v) {
  return std::to_string(v.major) + "." + std::to_string(v.minor) + "." +
         std::to_string(v.release);
}

bool ParseDecimalInt32(const std::string& text, int32_t& value) {
  size_t i = 0;
  const bool negative = !text.empty() && text[0] == '-';
  if (!text.empty() && (text[0] == '+' || text[0] == '-')) ++i;
  if (i == text.size()) return false;
  int64_t v = 0;
  for (; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    v = v * 10 + (text[i] - '0');
    // The bound 2147483648 lets "-2147483648" through, which is negated to INT32_MIN; "2147483648"
    // without a sign then fails the INT32_MAX test.
    if (v > INT64_C(2147483648)) return false;
  }
  if (negative) v = -v;
  if (v > INT32_MAX) return false;
  value = static_cast<int32_t>(v);
  return true;
}

bool IsProgramNewerThan(const ProgramVersion& program, const std::string& text) {
  if (text.empty()) return true;
  const size_t dot1 = text.find('.');
  if (dot1 == std::string::npos) return false;
  const size_t dot2 = text.find('.', dot1 + 1);
  if (dot2 == std::string::npos) return false;
  int32_t major = 0, minor = 0, release = 0;
  if (!ParseDecimalInt32(text.substr(0, dot1), major) ||
      !ParseDecimalInt32(text.substr(dot1 + 1, dot2 - dot1 - 1), minor) ||
      !ParseDecimalInt32(text.substr(dot2 + 1), release))
    return false;
  // Example: program 2.5.x gives true for "2.4.9", and false for "2.5.0" or "3.0.0".
  return program.major > major || (program.major == major && program.minor > minor);
}

}  // namespace pnb
