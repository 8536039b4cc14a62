#pragma once
// Mail address lists as notes store them: entries separated by ';', no
// blanks after the separators, no final ';'.
#include <string>
#include <vector>

namespace pnb {

// The one address-list rule of the editor, which the MAPI test applies to
// its test address. Leading blanks and blanks right after a ';' are
// removed; any other blank rejects the list. An empty list passes. The
// cleaned list is written back only when it passes. The editor's logic has
// the same function; this copy lives in its own namespace until the two
// become one.
namespace mail {
bool CleanAddressList(std::string& list);
}  // namespace mail

// "smtp:" before the first entry and after every ';'. An empty list stays
// empty.
std::string AddSmtpPrefixes(const std::string& list);

// How the entries of one list are handed to the mail component.
enum class RecipientClass { To, Cc, Bcc };

// Appends the entries of list to entries: the text between separators,
// one empty entry for an empty list or for two separators in a row. Copy
// and blind-copy entries carry the component's "CC:" / "BCC:" prefix; to
// entries (and attachment paths) are appended unchanged.
void SplitAddressList(const std::string& list, RecipientClass recipientClass,
                      std::vector<std::string>& entries);

}  // namespace pnb
