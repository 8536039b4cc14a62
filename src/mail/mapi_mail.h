#pragma once
// What the simple-MAPI mail component needs that does not depend on
// Windows: the message it is filled with, how a recipient entry names its
// class, the attachment file names and the English texts of the result
// codes. The binding to MAPI32.DLL is mapi_mail_win.h.
#include <cstdint>
#include <string>
#include <vector>

namespace pnb {

// Simple-MAPI result codes the program looks at.
constexpr int32_t kMapiSuccess = 0;
constexpr int32_t kMapiUserAbort = 1;
constexpr int32_t kMapiFailure = 2;
constexpr int32_t kMapiUnknownRecipient = 14;
constexpr int32_t kMapiAmbiguousRecipient = 21;

// Recipient classes as simple MAPI numbers them.
constexpr uint32_t kMapiTo = 1;
constexpr uint32_t kMapiCc = 2;
constexpr uint32_t kMapiBcc = 3;

// One message for the mail system.
struct MailMessage {
  std::string Subject;
  std::string Body;
  // One recipient per entry; "CC:" or "BCC:" (any letter case) in front
  // makes a copy or blind-copy recipient.
  std::vector<std::string> Recipients;
  std::vector<std::string> Attachments;  // full file paths
  // True: the mail client shows the message for the user to complete and
  // send; false: it is sent without any window.
  bool EditDialog = true;
};

// Hands a message to the mail system; the simple-MAPI result code, 0 on
// success. A missing mail system answers 1.
class MapiSender {
public:
  virtual ~MapiSender() = default;
  virtual int32_t Send(const MailMessage& message) = 0;
};

// A recipient entry split into its class and the text to resolve.
struct RecipientEntry {
  uint32_t recipClass = kMapiTo;
  std::string name;
};
RecipientEntry ParseRecipientEntry(const std::string& entry);

// The part of path after its last '\' or ':' (the whole path when it has
// neither).
std::string AttachmentFileName(const std::string& path);

// The English text of a simple-MAPI result code; "Unknown Error Code: " and
// the number for 0, 7 and codes outside 1..26.
std::string ErrorText(int32_t code);

}  // namespace pnb
