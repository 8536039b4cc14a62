#pragma once
// Helpers for the mail tests: reading a mailto: URL back as a mail client
// would, and seams that record what they were handed.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "mail/mail_url.h"
#include "mail/mapi_mail.h"

namespace pnb {

// %XX sequences decoded; anything else copied.
inline std::string PercentDecode(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 2 < text.size()) {
      out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

// UTF-8 back to code page 1252 through the converter's own table; '?' for
// what the code page cannot hold.
inline std::string Utf8ToCp1252(const std::string& utf8) {
  static const std::map<std::string, char> back = [] {
    std::map<std::string, char> m;
    for (int b = 0; b < 256; ++b) m[Cp1252ToUtf8(std::string(1, static_cast<char>(b)))] = static_cast<char>(b);
    return m;
  }();
  std::string out;
  for (size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    const size_t len = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    const auto it = back.find(utf8.substr(i, len));
    out += it == back.end() ? '?' : it->second;
    i += len;
  }
  return out;
}

struct MailtoParts {
  std::string to, cc, bcc, subject, body;
  std::vector<std::string> keys;  // in URL order
};

// Splits a mailto: URL at its raw '?' and '&' and decodes each part.
inline MailtoParts SplitMailto(const std::string& url) {
  MailtoParts parts;
  const std::string rest = url.substr(url.rfind("mailto:", 0) == 0 ? 7 : 0);
  const size_t query = rest.find('?');
  parts.to = Utf8ToCp1252(PercentDecode(rest.substr(0, query)));
  if (query == std::string::npos) return parts;
  size_t start = query + 1;
  for (;;) {
    const size_t amp = rest.find('&', start);
    const std::string field = rest.substr(start, amp == std::string::npos ? std::string::npos : amp - start);
    const size_t eq = field.find('=');
    const std::string key = field.substr(0, eq);
    const std::string value = Utf8ToCp1252(PercentDecode(field.substr(eq + 1)));
    parts.keys.push_back(key);
    if (key == "cc") parts.cc = value;
    if (key == "bcc") parts.bcc = value;
    if (key == "subject") parts.subject = value;
    if (key == "body") parts.body = value;
    if (amp == std::string::npos) break;
    start = amp + 1;
  }
  return parts;
}

// A mail system that keeps every message and answers a set code.
struct RecordingMapi : MapiSender {
  std::vector<MailMessage> sent;
  int32_t answer = 0;
  int32_t Send(const MailMessage& message) override {
    sent.push_back(message);
    return answer;
  }
};

}  // namespace pnb
