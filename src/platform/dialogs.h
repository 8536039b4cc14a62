#pragma once
// Modal questions and messages to the user. The Windows build shows message
// boxes; tests answer them, so nothing modal ever blocks a test.
#include <string>

namespace pnb {

class Dialogs {
public:
  virtual ~Dialogs() = default;
  // A plain message with an OK button.
  virtual void ShowMessage(const std::string& text) = 0;
  // A question with Yes and Cancel; true for Yes.
  virtual bool Confirm(const std::string& text) = 0;
  // A failure with Retry and Cancel; true for Retry. Where no such box
  // exists the text is shown and the answer is Cancel.
  virtual bool RetryCancel(const std::string& text) {
    ShowMessage(text);
    return false;
  }
  // A one-line input box with a caption and a prompt, holding value at the
  // start. False when the user cancelled (value is then unchanged).
  virtual bool InputBox(const std::string& caption, const std::string& prompt,
                        std::string& value) = 0;
};

}  // namespace pnb
