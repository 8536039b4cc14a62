#pragma once
#include <windows.h>

#include <cstdint>

#include "platform/dialogs.h"

namespace pnb {

// Message boxes owned by a window, captioned with the application title.
class WinDialogs : public Dialogs {
public:
  void SetOwner(HWND owner) { owner_ = owner; }
  void ShowMessage(const std::string& text) override;
  bool Confirm(const std::string& text) override;
  bool RetryCancel(const std::string& text) override;
  bool InputBox(const std::string& caption, const std::string& prompt,
                std::string& value) override;

private:
  HWND owner_ = nullptr;
};

// The input box's window class and the id of its edit.
extern const char* const kInputBoxClass;
constexpr int kInputBoxEditId = 100;

// The system's text for an error code, without the trailing line break.
std::string SystemErrorText(uint32_t error);

// The one way a platform error reaches the user: what failed, a line
// break, and the system's own explanation.
void ShowSystemError(Dialogs& dialogs, const std::string& what, uint32_t error);

}  // namespace pnb
