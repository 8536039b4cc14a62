#pragma once
// The mailto: URL a note is handed to the shell with when mails are only
// prepared. Every text is percent-encoded as RFC 6068 asks, so a note
// holding '&', '#', '%', '?', line breaks or accented letters reaches the
// mail client whole.
#include <cstdint>
#include <string>

namespace pnb {

// Code page 1252 text as UTF-8 (defined with the platform's text codec).
std::string Cp1252ToUtf8(const std::string& text);

// A subject or body: UTF-8, every byte outside the unreserved set
// (letters, digits, '-', '.', '_', '~') as %XX. A line break becomes
// %0D%0A whichever of CR LF, CR or LF the text used.
std::string EncodeMailtoText(const std::string& text);

// An address list: encoded like a text, except that '@', the ';' between
// addresses and the ':' of an "smtp:" prefix stay readable.
std::string EncodeMailtoAddresses(const std::string& list);

// "mailto:" + to, then "cc=", "bcc=" (each only when its list is not
// empty), "subject=" and "body=" in this order, joined by '?' and then
// '&'. The lists are taken as given (with their "smtp:" prefixes, if any).
std::string BuildMailtoUrl(const std::string& to, const std::string& cc, const std::string& bcc,
                           const std::string& subject, const std::string& body);

// A plain English text for a failing ShellExecute result (32 or less).
std::string ShellOpenErrorText(int64_t code);

}  // namespace pnb
