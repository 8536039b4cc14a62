#pragma once
// Dialogs answered by the test: every text shown is recorded; questions and
// input boxes take the answers queued beforehand (Cancel when none is left).
#include <deque>
#include <string>
#include <vector>

#include "platform/dialogs.h"

namespace pnb {

struct RecordingDialogs : Dialogs {
  std::vector<std::string> messages;    // ShowMessage texts
  std::vector<std::string> questions;   // Confirm texts
  std::vector<std::string> failures;    // RetryCancel texts
  std::deque<bool> retryAnswers;        // Retry = true; none left = Cancel
  std::vector<std::string> inputs;      // InputBox captions
  std::deque<bool> confirmAnswers;      // Yes = true
  std::deque<std::string> inputAnswers; // what the user types; none left = Cancel

  void ShowMessage(const std::string& text) override { messages.push_back(text); }
  bool Confirm(const std::string& text) override {
    questions.push_back(text);
    if (confirmAnswers.empty()) return false;
    const bool yes = confirmAnswers.front();
    confirmAnswers.pop_front();
    return yes;
  }
  bool RetryCancel(const std::string& text) override {
    failures.push_back(text);
    if (retryAnswers.empty()) return false;
    const bool retry = retryAnswers.front();
    retryAnswers.pop_front();
    return retry;
  }
  bool InputBox(const std::string& caption, const std::string&, std::string& value) override {
    inputs.push_back(caption);
    if (inputAnswers.empty()) return false;
    value = inputAnswers.front();
    inputAnswers.pop_front();
    return true;
  }
};

}  // namespace pnb
