/*
 * Builds the percent-encoded mailto: URL. Texts are converted from code page 1252 to UTF-8, line
 * breaks are normalized to CR LF, and every byte outside the unreserved set is written as %XX,
 * except the few characters address lists keep readable. ShellOpenErrorText maps ShellExecute's
 * failing results to English texts.
 */
#include "mail/mail_url.h"

#include <cstring>

#include "platform/text_codec.h"

namespace pnb {

namespace {

bool IsUnreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '.' || c == '_' || c == '~';
}

void AppendEncoded(std::string& out, unsigned char c) {
  static const char kHex[] = "0123456789ABCDEF";
  out += '%';
  // High nibble first, then low, so the byte 0xE9 is written as %E9.
  out += kHex[c >> 4];
  out += kHex[c & 0x0F];
}

std::string Encode(const std::string& utf8, const char* readable) {
  std::string out;
  out.reserve(utf8.size() * 3);
  for (const char ch : utf8) {
    const auto c = static_cast<unsigned char>(ch);
    // The c != 0 test keeps strchr from matching the terminator of readable, which would let a NUL
    // byte through unencoded.
    if (IsUnreserved(c) || (c != 0 && std::strchr(readable, ch)))
      out += ch;
    else
      AppendEncoded(out, c);
  }
  return out;
}

}  // namespace

std::string EncodeMailtoText(const std::string& text) {
  // Every line break as CR LF first: mail clients expect nothing else.
  std::string lines;
  lines.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r') {
      lines += "\r\n";
      // A CR LF pair is consumed as one break, so "a\r\nb" gives one CR LF, not two.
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
    // The first optional field takes '?' and later ones take '&'; with no cc or bcc, subject opens
    // the query.
    url += separator + std::string("cc=") + EncodeMailtoAddresses(cc);
    separator = '&';
  }
  if (!bcc.empty()) {
    url += separator + std::string("bcc=") + EncodeMailtoAddresses(bcc);
    separator = '&';
  }
  url += separator + std::string("subject=") + EncodeMailtoText(subject);
  // subject is always written first, so body is always joined with '&'.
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
