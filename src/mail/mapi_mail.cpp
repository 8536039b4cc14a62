/*
 * Windows-independent helpers for the simple-MAPI component: they split a recipient entry's class
 * prefix off, take the file name from an attachment path, and name result codes.
 */
#include "mail/mapi_mail.h"

#include <cctype>

namespace pnb {

namespace {

bool StartsWithNoCase(const std::string& text, const char* prefix) {
  size_t i = 0;
  for (; prefix[i]; ++i) {
    if (i >= text.size()) return false;
    // Only the text side is upper-cased, so prefix must be written in capitals; "cc:bob" matches
    // "CC:".
    if (std::toupper(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  }
  return true;
}

}  // namespace

RecipientEntry ParseRecipientEntry(const std::string& entry) {
  // The prefix length (3 or 4) is cut off. An entry with no prefix is a to recipient, kept whole.
  if (StartsWithNoCase(entry, "CC:")) return {kMapiCc, entry.substr(3)};
  if (StartsWithNoCase(entry, "BCC:")) return {kMapiBcc, entry.substr(4)};
  return {kMapiTo, entry};
}

std::string AttachmentFileName(const std::string& path) {
  const size_t last = path.find_last_of("\\:");
  return last == std::string::npos ? path : path.substr(last + 1);
}

std::string ErrorText(int32_t code) {
  static const char* const kTexts[] = {
      nullptr,
      "User cancelled request",
      "General MAPI failure",
      "Logon failure",
      "Disk full",
      "Insufficient memory",
      "Access denied",
      nullptr,  // 7 has no text of its own
      "Too many sessions",
      "Too many files open",
      "Too many recipients",
      "Attachment not found",
      "Failed to open attachment",
      "Failed to write attachment",
      "Unknown recipient",
      "Invalid recipient type",
      "No messages",
      "Invalid message",
      "Text too large.",
      "Invalid session",
      "Type not supported",
      "Ambiguous recipient",
      "Message in use",
      "Network failure",
      "Invalid edit fields",
      "Invalid recipients",
      "Not supported",
  };
  constexpr int32_t kCount = static_cast<int32_t>(sizeof kTexts / sizeof kTexts[0]);
  // The code indexes the table directly. A null slot, zero, negatives and codes past the end all
  // fall through to the numbered text.
  if (code > 0 && code < kCount && kTexts[code]) return kTexts[code];
  return "Unknown Error Code: " + std::to_string(code);
}

}  // namespace pnb
