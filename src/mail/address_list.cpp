/*
 * Plain string helpers for ';'-separated address lists. One checks and tidies a list the user
 * typed, one puts "smtp:" before each entry, and one splits a list into per-recipient entries for
 * the mail component; they share no state.
 */
#include "mail/address_list.h"

namespace pnb {

bool CleanAddressList(std::string& list) {
  if (list.empty()) return true;
  // Leading blanks are dropped first, so " a@x;b@y" passes. An all-blank list becomes empty and is
  // accepted.
  std::string work = list.substr(list.find_first_not_of(' ') == std::string::npos
                                     ? list.size()
                                     : list.find_first_not_of(' '));
  for (;;) {
    const size_t space = work.find(' ');
    if (space == std::string::npos) break;
    // Each space must follow a ';': "a@x; b@y" becomes "a@x;b@y", while "a@x ;b@y" or "a b@x"
    // returns false before list is written.
    if (space == 0 || work[space - 1] != ';') return false;
    work.erase(space, 1);
  }
  list = work;
  return true;
}

std::string AddSmtpPrefixes(const std::string& list) {
  if (list.empty()) return list;
  std::string result = "smtp:";
  for (const char c : list) {
    result += c;
    if (c == ';') result += "smtp:";
  }
  return result;
}

void SplitAddressList(const std::string& list, RecipientClass recipientClass,
                      std::vector<std::string>& entries) {
  const char* prefix = recipientClass == RecipientClass::Cc    ? "CC:"
                       : recipientClass == RecipientClass::Bcc ? "BCC:"
                                                               : "";
  size_t start = 0;
  for (;;) {
    const size_t separator = list.find(';', start);
    const size_t end = separator == std::string::npos ? list.size() : separator;
    entries.push_back(prefix + list.substr(start, end - start));
    if (separator == std::string::npos) break;
    start = separator + 1;
  }
}

}  // namespace pnb
