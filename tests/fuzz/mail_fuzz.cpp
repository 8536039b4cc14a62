// Note texts and address lists into a mailto: URL and through the address
// rules: the URL keeps its shape and gives every text back whole, and a
// cleaned list is clean.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "mail/address_list.h"
#include "mail/address_list.h"
#include "mail/mail_url.h"

namespace {

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// Undoes the %XX escapes; traps on a byte that should have been escaped.
std::string Decode(const std::string& s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    if (c <= 32 || c >= 127 || c == '#' || c == '&' || c == '?' || c == '=') __builtin_trap();
    if (c != '%') {
      out += s[i];
      continue;
    }
    if (i + 2 >= s.size() + 0 || HexValue(s[i + 1]) < 0 || HexValue(s[i + 2]) < 0) __builtin_trap();
    out += static_cast<char>(HexValue(s[i + 1]) * 16 + HexValue(s[i + 2]));
    i += 2;
  }
  return out;
}

// CR LF, CR and LF all as CR LF.
std::string Lines(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' || text[i] == '\n') {
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      out += "\r\n";
    } else {
      out += text[i];
    }
  }
  return out;
}

void CheckUrl(const std::string& to, const std::string& cc, const std::string& bcc,
              const std::string& subject, const std::string& body) {
  const std::string url = pnb::BuildMailtoUrl(to, cc, bcc, subject, body);
  if (url.compare(0, 7, "mailto:") != 0) __builtin_trap();
  // "mailto:" to, then '?' and the fields joined by '&'.
  const size_t query = url.find('?');
  if (query == std::string::npos) __builtin_trap();
  Decode(url.substr(7, query - 7));
  std::vector<std::string> fields;
  for (size_t at = query + 1;;) {
    const size_t amp = url.find('&', at);
    fields.push_back(url.substr(at, amp == std::string::npos ? std::string::npos : amp - at));
    if (amp == std::string::npos) break;
    at = amp + 1;
  }
  const size_t lists = !cc.empty() + !bcc.empty();
  if (fields.size() != lists + 2) __builtin_trap();
  if (fields[lists].compare(0, 8, "subject=") != 0 || fields[lists + 1].compare(0, 5, "body=") != 0)
    __builtin_trap();
  if (Decode(fields[lists].substr(8)) != pnb::Cp1252ToUtf8(Lines(subject))) __builtin_trap();
  if (Decode(fields[lists + 1].substr(5)) != pnb::Cp1252ToUtf8(Lines(body))) __builtin_trap();
}

void CheckList(std::string list) {
  std::vector<std::string> entries;
  pnb::SplitAddressList(list, pnb::RecipientClass::To, entries);
  size_t separators = 0;
  for (char c : list) separators += c == ';';
  if (entries.size() != separators + 1) __builtin_trap();
  pnb::AddSmtpPrefixes(list);
  if (!pnb::CleanAddressList(list)) return;
  // A clean list has no blanks left and stays as it is when cleaned again.
  if (list.find(' ') != std::string::npos) __builtin_trap();
  std::string again = list;
  if (!pnb::CleanAddressList(again) || again != list) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider in(data, size);
  std::string parts[5];
  for (std::string& part : parts) part = in.ConsumeRandomLengthString(4096);
  CheckUrl(parts[0], parts[1], parts[2], parts[3], parts[4]);
  for (int i = 0; i < 3; ++i) CheckList(parts[i]);
  return 0;
}
