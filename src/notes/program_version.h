#pragma once
// The running program's version as text, and the comparison with a version
// recorded elsewhere (the data file, the registry's install record).
#include <string>

#include "platform/program_info.h"

namespace pnb {

// "major.minor.release" in decimal.
std::string ProgramVersionText(const ProgramVersion& v);

// True when the program's major.minor is above the one in text
// ("major.minor.release"; the release is not compared). An empty text is
// true; a text whose parts are not all decimal integers is false.
bool IsProgramNewerThan(const ProgramVersion& program, const std::string& text);

}  // namespace pnb
