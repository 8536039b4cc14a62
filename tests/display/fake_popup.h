#pragma once
// A stand-in for the popup window: what the run filled in and what the user
// did to it.
#include <memory>

#include "display/show_due.h"

namespace pnb {

struct FakePopup {
  PopupFill fill;
  bool visible = false;
  bool closeRequested = false;
  bool showAgain = false;

  bool CloseRequested() const { return closeRequested; }
  void ClearCloseRequest() { closeRequested = false; }
  bool ShowAgainTicked() const { return showAgain; }
  void TickShowAgain() { showAgain = true; }
};

using FakeWindow = std::unique_ptr<FakePopup>;

struct FakeHost : PopupHost<FakeWindow> {
  int32_t width = 1024, height = 768;
  int failAt = -1;  // the creation that fails (counting from 0), or none
  int created = 0;
  std::string tip;

  void ScreenSize(int32_t& w, int32_t& h) override {
    w = width;
    h = height;
  }
  FakeWindow CreatePopup(const PopupFill& fill) override {
    if (created++ == failAt) return nullptr;
    auto popup = std::make_unique<FakePopup>();
    popup->fill = fill;
    return popup;
  }
  void ShowPopup(FakeWindow& popup) override { popup->visible = true; }
  void SetTrayTip(const std::string& text) override { tip = text; }
};

}  // namespace pnb
