/*
 * Derives the executable's directory and title by cutting ExePath at its last slash or backslash.
 */
#include "platform/program_info.h"

namespace pnb {

namespace {
size_t NameStart(const std::string& path) {
  const size_t slash = path.find_last_of("\\/");
  return slash == std::string::npos ? 0 : slash + 1;
}
}  // namespace

std::string ProgramInfo::ExeDir() const {
  const std::string path = ExePath();
  return path.substr(0, NameStart(path));
}

std::string ProgramInfo::ExeTitle() const {
  const std::string path = ExePath();
  const std::string name = path.substr(NameStart(path));
  // A name with no dot stays whole; "notes.exe" gives "notes".
  return name.substr(0, name.find_last_of('.'));
}

}  // namespace pnb
