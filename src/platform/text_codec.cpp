/*
 * Converts between code page 1252, UTF-8 and UTF-16 by hand. Every UTF-8 decode goes through
 * NextUtf8, which yields one code point per call and U+FFFD for malformed input. Every UTF-8
 * encode goes through AppendUtf8. Only 1252 bytes 0x80..0x9F need the kHigh table.
 */
#include "platform/text_codec.h"

#include <cstdint>

namespace pnb {

namespace {

// Unicode code points of the bytes 0x80..0x9F in code page 1252; the five
// it leaves undefined map to the control characters of the same number, as
// Windows converts them.
const char16_t kHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char32_t FromCp1252(unsigned char c) { return c >= 0x80 && c < 0xA0 ? kHigh[c - 0x80] : c; }

// The 1252 byte of a code point, or -1.
int ToCp1252(char32_t cp) {
  // Code points below 0x80 or from 0xA0 to 0xFF are their own byte. Any other is looked up in
  // kHigh, and -1 results when it is absent, as for U+FFFD.
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<int>(cp);
  for (int i = 0; i < 32; ++i)
    if (kHigh[i] == cp) return 0x80 + i;
  return -1;
}

void AppendUtf8(std::string& out, char32_t cp) {
  // Example: U+00E9 is below 0x800 and becomes 0xC3 0xA9. Callers pass at most U+10FFFF, so four
  // bytes suffice.
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

constexpr char32_t kBad = 0xFFFD;

// The code point at text[i], moving i past it; kBad for a byte that does not
// start a well-formed sequence (i then moves one byte).
char32_t NextUtf8(const std::string& text, size_t& i) {
  const unsigned char c = static_cast<unsigned char>(text[i]);
  int extra;
  char32_t cp;
  // Leads 0xC0, 0xC1 and those above 0xF4 fall to kBad, since they could only start overlong forms
  // or values past U+10FFFF.
  if (c < 0x80) {
    ++i;
    return c;
  } else if (c >= 0xC2 && c <= 0xDF) {
    extra = 1;
    cp = c & 0x1F;
  } else if (c >= 0xE0 && c <= 0xEF) {
    extra = 2;
    cp = c & 0x0F;
  } else if (c >= 0xF0 && c <= 0xF4) {
    extra = 3;
    cp = c & 0x07;
  } else {
    ++i;
    return kBad;
  }
  // A sequence cut off by the end of the text is bad; a lone trailing 0xC3 gives i + 1 >= size.
  if (i + static_cast<size_t>(extra) >= text.size()) {
    ++i;
    return kBad;
  }
  for (int k = 1; k <= extra; ++k) {
    const unsigned char d = static_cast<unsigned char>(text[i + k]);
    if ((d & 0xC0) != 0x80) {
      // Only one byte is skipped, so the byte that broke the sequence is read again as a possible
      // start.
      ++i;
      return kBad;
    }
    cp = (cp << 6) | (d & 0x3F);
  }
  static const char32_t kMin[4] = {0, 0x80, 0x800, 0x10000};
  // kMin rejects overlong forms: E0 80 80 decodes to 0, which is below 0x800.
  if (cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
    ++i;
    return kBad;
  }
  i += static_cast<size_t>(extra) + 1;
  return cp;
}

}  // namespace

std::string Cp1252ToUtf8(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) AppendUtf8(out, FromCp1252(static_cast<unsigned char>(c)));
  return out;
}

std::string Utf8ToCp1252(const std::string& text, bool* ok) {
  std::string out;
  bool all = true;
  for (size_t i = 0; i < text.size();) {
    const int b = ToCp1252(NextUtf8(text, i));
    if (b < 0) all = false;
    // A code point with no 1252 byte, including U+FFFD from bad input, becomes '?'.
    out += static_cast<char>(b < 0 ? '?' : b);
  }
  if (ok) *ok = all;
  return out;
}

std::u16string Utf8ToUtf16(const std::string& text) {
  std::u16string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    const char32_t cp = NextUtf8(text, i);
    // Example: U+1F600 minus 0x10000 is 0xF600, which gives the pair 0xD83D, 0xDE00.
    if (cp >= 0x10000) {
      out += static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10));
      out += static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF));
    } else {
      out += static_cast<char16_t>(cp);
    }
  }
  return out;
}

std::string Utf16ToUtf8(const std::u16string& text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    char32_t cp = text[i];
    // A high surrogate followed by a low one joins into one code point; an unpaired surrogate of
    // either kind becomes U+FFFD.
    if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
        text[i + 1] <= 0xDFFF) {
      cp = 0x10000 + ((cp - 0xD800) << 10) + (text[i + 1] - 0xDC00);
      ++i;
    } else if (cp >= 0xD800 && cp <= 0xDFFF) {
      cp = kBad;
    }
    AppendUtf8(out, cp);
  }
  return out;
}

}  // namespace pnb
