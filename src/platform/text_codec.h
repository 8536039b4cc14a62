#pragma once
// Paths inside the program are UTF-8, so that any folder name survives; the
// texts it shows and stores in its data file are code page 1252. These turn
// one into the other without the system's help.
#include <string>

namespace pnb {

// A code page 1252 text as UTF-8 (the five bytes 1252 leaves undefined keep
// their Latin-1 meaning, as Windows does).
std::string Cp1252ToUtf8(const std::string& text);

// A UTF-8 text as code page 1252 for showing only: a letter outside the code
// page, or a byte that is not UTF-8, becomes "?". Never use the result as a
// path. ok, when given, says whether every letter had a place.
std::string Utf8ToCp1252(const std::string& text, bool* ok = nullptr);

// UTF-8 to UTF-16 and back; a byte that is not UTF-8 becomes U+FFFD.
std::u16string Utf8ToUtf16(const std::string& text);
std::string Utf16ToUtf8(const std::u16string& text);

}  // namespace pnb
