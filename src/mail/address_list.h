#pragma once
// Mail address lists as notes store them: entries separated by ';', no
// blanks after the separators, no final ';'.
#include <string>
#include <vector>

namespace pnb {

// The one address-list rule, for the editor and the mail test alike:
// accepts a list (addresses separated by ';') and removes the spaces that
// follow a ';'. False, list untouched, when a space stands anywhere else:
// before a ';', inside or after an address.
bool CleanAddressList(std::string& list);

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
