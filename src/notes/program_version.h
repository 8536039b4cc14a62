#pragma once
// The running program's version as text, and the comparison with a version
// recorded elsewhere (the data file, the registry's install record).
#include <cstdint>
#include <string>

#include "platform/program_info.h"

namespace pnb {

// text as a decimal int32: an optional sign and digits, nothing else (no
// blanks, no overflow). False, with value untouched, otherwise.
bool ParseDecimalInt32(const std::string& text, int32_t& value);

// "major.minor.release" in decimal.
std::string ProgramVersionText(const ProgramVersion& v);

// True when the program's major.minor is above the one in text
// ("major.minor.release"; the release is not compared). An empty text is
// true; a text whose parts are not all decimal integers is false.
bool IsProgramNewerThan(const ProgramVersion& program, const std::string& text);

}  // namespace pnb
