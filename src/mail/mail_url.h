#pragma once
// The mailto: URL a note is handed to the shell with when mails are only
// prepared. Every text is percent-encoded as RFC 6068 asks, so a note
// holding '&', '#', '%', '?', line breaks or accented letters reaches the
// mail client whole.
#include <cstddef>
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

// The longest mailto: URL the program hands to the shell; a longer note
// pops up instead. Measured under Wine 8 with a handler whose command line
// is 70 characters: up to 956 characters the handler gets the URL whole;
// from about 958 it gets an empty argument while the shell reports success
// (the URL and the handler's command line share a buffer of 1,024
// characters, so this bound falls as the command line grows); from 998 on
// shell32 overruns a fixed buffer and the program dies. On Windows,
// ShellExecute takes URLs up to INTERNET_MAX_URL_LENGTH (2,083), and mail
// programs such as Outlook cut mailto: links near that length. 700 is safe
// on both and leaves a handler's command line about 320 characters on Wine.
constexpr size_t kMaxMailtoUrlLength = 700;

// A plain English text for a failing ShellExecute result (32 or less).
std::string ShellOpenErrorText(int64_t code);

}  // namespace pnb
