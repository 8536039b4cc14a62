#include "mail/mail_url.h"

#include <cstring>

namespace pnb {

namespace {

// Unicode code points of the bytes 0x80..0x9F in code page 1252.
const uint16_t kHighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

bool IsUnreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '.' || c == '_' || c == '~';
}

void AppendEncoded(std::string& out, unsigned char c) {
  static const char kHex[] = "0123456789ABCDEF";
  out += '%';
  out += kHex[c >> 4];
  out += kHex[c & 0x0F];
}

std::string Encode(const std::string& utf8, const char* readable) {
  std::string out;
  out.reserve(utf8.size() * 3);
  for (const char ch : utf8) {
    const auto c = static_cast<unsigned char>(ch);
    if (IsUnreserved(c) || (c != 0 && std::strchr(readable, ch)))
      out += ch;
    else
      AppendEncoded(out, c);
  }
  return out;
}

}  // namespace

std::string Cp1252ToUtf8(const std::string& text) {
  std::string out;
  out.reserve(text.size() + text.size() / 4);
  for (const char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    const uint32_t cp = (c >= 0x80 && c <= 0x9F) ? kHighControls[c - 0x80] : c;
    if (cp < 0x80) {
      out += static_cast<char>(cp);
    } else if (cp < 0x800) {
      out += static_cast<char>(0xC0 | (cp >> 6));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
      out += static_cast<char>(0xE0 | (cp >> 12));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    }
  }
  return out;
}

std::string EncodeMailtoText(const std::string& text) {
  // Every line break as CR LF first: mail clients expect nothing else.
  std::string lines;
  lines.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r') {
      lines += "\r\n";
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else if (text[i] == '\n') {
      lines += "\r\n";
    } else {
      lines += text[i];
    }
  }
  return Encode(Cp1252ToUtf8(lines), "");
}

std::string EncodeMailtoAddresses(const std::string& list) {
  return Encode(Cp1252ToUtf8(list), "@;:");
}

std::string BuildMailtoUrl(const std::string& to, const std::string& cc, const std::string& bcc,
                           const std::string& subject, const std::string& body) {
  std::string url = "mailto:" + EncodeMailtoAddresses(to);
  char separator = '?';
  if (!cc.empty()) {
    url += separator + std::string("cc=") + EncodeMailtoAddresses(cc);
    separator = '&';
  }
  if (!bcc.empty()) {
    url += separator + std::string("bcc=") + EncodeMailtoAddresses(bcc);
    separator = '&';
  }
  url += separator + std::string("subject=") + EncodeMailtoText(subject);
  url += "&body=" + EncodeMailtoText(body);
  return url;
}

std::string ShellOpenErrorText(int64_t code) {
  switch (code) {
    case 31:  // no association
    case 27:  // association incomplete
      return "No program is registered for mailto: links";
    case 2:
    case 3:
      return "The mail program was not found";
    case 0:
    case 8:
      return "Insufficient memory";
    case 5:
      return "Access denied";
    default:
      return "The mail program could not be started";
  }
}

}  // namespace pnb
