/*
 * Shows the program's modal message boxes, titled with kTitle and owned by owner_. It also turns
 * system error codes into readable text for those messages.
 */
#include "app/dialogs_win.h"

namespace pnb {

namespace {
const char* const kTitle = "Pinnacleboard";
}

void WinDialogs::ShowMessage(const std::string& text) {
  // MB_TASKMODAL disables the thread's top-level windows while the box is open, even when owner_
  // is null.
  MessageBoxA(owner_, text.c_str(), kTitle, MB_OK | MB_TASKMODAL);
}

bool WinDialogs::Confirm(const std::string& text) {
  // Yes and Cancel: the Yes/No box with Cancel in place of No.
  return MessageBoxA(owner_, text.c_str(), kTitle, MB_YESNO | MB_ICONQUESTION | MB_TASKMODAL) ==
         IDYES;
}

bool WinDialogs::RetryCancel(const std::string& text) {
  return MessageBoxA(owner_, text.c_str(), kTitle, MB_RETRYCANCEL | MB_ICONERROR | MB_TASKMODAL) ==
         IDRETRY;
}

bool WinDialogs::InputBox(const std::string&, const std::string&, std::string&) {
  return false;  // TODO(mail): the one-line input box
}

std::string SystemErrorText(uint32_t error) {
  char* buffer = nullptr;
  const DWORD len = FormatMessageA(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, error, 0, reinterpret_cast<LPSTR>(&buffer), 0, nullptr);
  std::string text = len ? std::string(buffer, len) : "Error " + std::to_string(error);
  if (buffer) LocalFree(buffer);
  // System texts end in "\r\n"; trimming lets callers join the text after "\r\n" without blank
  // lines.
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' '))
    text.pop_back();
  return text;
}

void ShowSystemError(Dialogs& dialogs, const std::string& what, uint32_t error) {
  dialogs.ShowMessage(what + "\r\n" + SystemErrorText(error));
}

}  // namespace pnb
