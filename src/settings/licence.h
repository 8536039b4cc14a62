#pragma once
// The program's licence, shown on the about page. Its text is the LICENSE
// file of the sources, built into the program.
#include <string>

namespace pnb {

// The LICENSE file's text as it is in the sources (LF line ends).
const char* LicenceFileText();

// The licence notice for a multi-line edit control: CR LF line ends.
std::string LicenceNotice();

}  // namespace pnb
