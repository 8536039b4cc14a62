/*
 * Binds the mail component to MAPI32.DLL and the shell. MapiLibrary loads the DLL lazily, only
 * when the registry marks MAPI as installed, and looks each entry point up on first use; a missing
 * DLL or function answers MAPI_USER_ABORT. TMAPIMail::Send resolves each recipient, builds the
 * MAPI structures over strings it owns and calls MAPISendMail, and WinMapiSender copies a
 * MailMessage into it. WinShellOpener opens URLs with ShellExecuteA.
 */
#include "mail/mapi_mail_win.h"

#include <mapi.h>
#include <shellapi.h>

#include <deque>

#include "platform/platform_win.h"

namespace pnb {

namespace {

// True when the registry says a simple-MAPI mail system is installed.
bool MapiRegistered() {
  HKEY key;
  if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE\\Microsoft\\Windows Messaging Subsystem", 0,
                    KEY_READ, &key) != ERROR_SUCCESS)
    return false;
  // A value longer than these 8 bytes makes the query fail, and the function then reports false.
  char value[8] = {};
  DWORD type = 0;
  DWORD size = sizeof value;
  const LONG status =
      RegQueryValueExA(key, "MAPI", nullptr, &type, reinterpret_cast<BYTE*>(value), &size);
  RegCloseKey(key);
  if (status != ERROR_SUCCESS || (type != REG_SZ && type != REG_EXPAND_SZ)) return false;
  // The stored text, with or without its terminator, must be exactly "1".
  std::string text(value, size);
  while (!text.empty() && text.back() == '\0') text.pop_back();
  return text == "1";
}

// A text MAPI may read through an LPSTR: the library never writes it, but
// the structures are not const.
LPSTR Text(const std::string& s) { return const_cast<LPSTR>(s.c_str()); }

}  // namespace

MapiLibrary::~MapiLibrary() {
  if (module_) FreeLibrary(module_);
}

MapiLibrary& MapiLibrary::Process() {
  static MapiLibrary library;
  return library;
}

bool MapiLibrary::Loaded() {
  if (!decided_) {
    // decided_ is set before the attempt, so a failed check or load is not retried on later calls.
    decided_ = true;
    if (MapiRegistered()) module_ = LoadLibraryA("MAPI32.DLL");
  }
  return module_ != nullptr;
}

FARPROC MapiLibrary::Function(const char* name, FARPROC& slot, bool& looked) {
  if (!Loaded()) return nullptr;
  // looked records the lookup apart from slot, so a function the DLL lacks, left as a null slot,
  // is not searched for again.
  if (!looked) {
    looked = true;
    slot = GetProcAddress(module_, name);
  }
  return slot;
}

ULONG MapiLibrary::ResolveName(const char* name, ULONG flags, void** recipient) {
  auto fn = reinterpret_cast<LPMAPIRESOLVENAME>(
      reinterpret_cast<void*>(Function("MAPIResolveName", resolve_, resolveLooked_)));
  // With no library or entry point, each wrapper answers MAPI_USER_ABORT, the code the header
  // gives for a missing mail system.
  if (!fn) return MAPI_USER_ABORT;
  return fn(0, 0, const_cast<LPSTR>(name), flags, 0,
            reinterpret_cast<lpMapiRecipDesc*>(recipient));
}

ULONG MapiLibrary::FreeBuffer(void* buffer) {
  auto fn = reinterpret_cast<LPMAPIFREEBUFFER>(
      reinterpret_cast<void*>(Function("MAPIFreeBuffer", free_, freeLooked_)));
  if (!fn) return MAPI_USER_ABORT;
  return fn(buffer);
}

ULONG MapiLibrary::SendMail(HWND parent, void* message, ULONG flags) {
  auto fn = reinterpret_cast<LPMAPISENDMAIL>(
      reinterpret_cast<void*>(Function("MAPISendMail", send_, sendLooked_)));
  if (!fn) return MAPI_USER_ABORT;
  return fn(0, reinterpret_cast<ULONG_PTR>(parent), static_cast<lpMapiMessage>(message), flags, 0);
}

ULONG TMAPIMail::ResolveRecipient(const std::string& name, void** out) {
  *out = nullptr;
  ULONG result = library_.ResolveName(name.c_str(), 0, out);
  // A name that is unknown or ambiguous without a window is resolved again with MAPI's dialog, so
  // the user can pick one.
  if (result == MAPI_E_UNKNOWN_RECIPIENT || result == MAPI_E_AMBIGUOUS_RECIPIENT) {
    *out = nullptr;
    result = library_.ResolveName(name.c_str(), MAPI_DIALOG, out);
  }
  return result;
}

bool TMAPIMail::Send() {
  // Every text the structures point at lives here until the call returns,
  // each as long as its own text (no fixed-size buffers, nothing cut).
  std::deque<std::string> texts;
  // A deque keeps earlier strings in place as more are added, so the LPSTRs taken from them stay
  // valid; a vector could move them.
  auto keep = [&texts](std::string s) -> LPSTR { return Text(texts.emplace_back(std::move(s))); };
  std::deque<std::string> entryIds;

  std::vector<MapiFileDesc> files(Attachments.size());
  for (size_t i = 0; i < Attachments.size(); ++i) {
    MapiFileDesc& f = files[i];
    f = {};
    // A position of -1 leaves the placement of the attachment to the mail client.
    f.nPosition = static_cast<ULONG>(-1);
    f.lpszPathName = keep(Attachments[i]);
    f.lpszFileName = keep(AttachmentFileName(Attachments[i]));
  }

  std::vector<MapiRecipDesc> recipients(Recipients.size());
  for (size_t i = 0; i < Recipients.size(); ++i) {
    MapiRecipDesc& r = recipients[i];
    r = {};
    const RecipientEntry entry = ParseRecipientEntry(Recipients[i]);
    r.ulRecipClass = entry.recipClass;
    void* resolvedBuffer = nullptr;
    // A recipient that fails to resolve keeps only its class, with no name or address.
    if (ResolveRecipient(entry.name, &resolvedBuffer) == SUCCESS_SUCCESS && resolvedBuffer) {
      const auto* resolved = static_cast<const MapiRecipDesc*>(resolvedBuffer);
      const std::string name = resolved->lpszName ? resolved->lpszName : "";
      const std::string address =
          resolved->lpszAddress && *resolved->lpszAddress ? resolved->lpszAddress : name;
      r.lpszName = keep(name);
      r.lpszAddress = keep(address);
      if (resolved->ulEIDSize && resolved->lpEntryID) {
        // The entry ID is copied before FreeBuffer releases the resolved block; r points into
        // entryIds, which lives until the send returns.
        std::string& id = entryIds.emplace_back(static_cast<const char*>(resolved->lpEntryID),
                                                resolved->ulEIDSize);
        r.ulEIDSize = resolved->ulEIDSize;
        r.lpEntryID = &id[0];
      }
      library_.FreeBuffer(resolvedBuffer);
    }
  }

  MapiMessage message = {};
  message.lpszSubject = Text(Subject);
  message.lpszNoteText = Text(Body);
  message.nRecipCount = static_cast<ULONG>(recipients.size());
  message.lpRecips = recipients.empty() ? nullptr : recipients.data();
  message.nFileCount = static_cast<ULONG>(files.size());
  message.lpFiles = files.empty() ? nullptr : files.data();

  // MAPI_LOGON_UI lets MAPI ask for a logon. MAPI_DIALOG is added only when EditDialog is set, so
  // the test mail goes out with no window.
  const ULONG flags = MAPI_LOGON_UI | (EditDialog ? MAPI_DIALOG : 0);
  // LastError keeps the raw code for callers, and WinMapiSender returns it rather than the bool.
  LastError = static_cast<int32_t>(library_.SendMail(parent_, &message, flags));
  return LastError == SUCCESS_SUCCESS;
}

int32_t WinMapiSender::Send(const MailMessage& message) {
  TMAPIMail mail(parent_, library_);
  mail.Subject = message.Subject;
  mail.Body = message.Body;
  mail.Recipients = message.Recipients;
  mail.Attachments = message.Attachments;
  mail.EditDialog = message.EditDialog;
  mail.Send();
  return mail.LastError;
}

int64_t WinShellOpener::OpenUrl(const std::string& url) {
  EnsureComApartment();  // a mailto: handler may be a COM server
  const HINSTANCE result = ShellExecuteA(parent_, nullptr, url.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
  // ShellExecuteA returns an HINSTANCE that carries a number; it is widened here so callers can
  // compare it with 32.
  return static_cast<int64_t>(reinterpret_cast<INT_PTR>(result));
}

}  // namespace pnb
