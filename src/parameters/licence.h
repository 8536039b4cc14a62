#pragma once
// The program's licence, shown on the about page. Its text is the LICENSE
// file of the sources, built into the program.
#include <string>

namespace pnb {

// The LICENSE file's text as it is in the sources (LF line ends).
const char* LicenceFileText();

// text laid out for a box that wraps words itself: the lines of each
// paragraph joined by one blank, paragraphs apart by one empty line, with
// CR LF line ends. Blank lines (also of blanks only) end a paragraph; runs
// of them count as one; CR LF and LF are both line ends.
std::string JoinParagraphs(const std::string& text);

// The licence notice for the about page's word-wrapping box.
std::string LicenceNotice();

}  // namespace pnb
