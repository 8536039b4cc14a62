#pragma once
// Modal messages to the user. The Windows build shows message boxes; tests
// answer them, so nothing modal ever blocks a test.
#include <string>

namespace pnb {

class Dialogs {
public:
  virtual ~Dialogs() = default;
  // A plain message with an OK button.
  virtual void ShowMessage(const std::string& text) = 0;
};

}  // namespace pnb
