// The one window binding: messages reach the object, a failing handler
// never unwinds into the system and never lets a close through.
#include "ui/window_win.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace pnb {
namespace {

class Probe : public WindowBase {
public:
  UINT failOn = 0;
  bool finished = false;
  std::vector<UINT> seen;

protected:
  LRESULT HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) override {
    if (msg == failOn) throw std::runtime_error("handler failed");
    if (msg == WM_APP) seen.push_back(msg);
    return Default(msg, wParam, lParam);
  }
  void OnFinalMessage() override { finished = true; }
};

HWND CreateProbe(Probe& probe) {
  WindowBase::RegisterWindowClass(GetModuleHandleA(nullptr), "PnbProbe");
  return probe.CreateBound(0, "PnbProbe", "", WS_OVERLAPPED, 0, 0, 50, 50, nullptr);
}

TEST(WindowBinding, AFailingHandlerGetsASafeAnswerAndIsReported) {
  std::vector<UINT> reported;
  WindowBase::SetFailureReporter([&](UINT msg) { reported.push_back(msg); });
  {
    Probe probe;
    HWND hwnd = CreateProbe(probe);
    ASSERT_NE(hwnd, nullptr);
    EXPECT_EQ(probe.hwnd(), hwnd);
    SendMessageA(hwnd, WM_APP, 0, 0);
    EXPECT_EQ(probe.seen, std::vector<UINT>{WM_APP});

    probe.failOn = WM_CLOSE;
    EXPECT_EQ(SendMessageA(hwnd, WM_CLOSE, 0, 0), 0);
    EXPECT_TRUE(IsWindow(hwnd)) << "a failed close handler must not close";
    EXPECT_EQ(reported, std::vector<UINT>{WM_CLOSE});

    probe.failOn = 0;
    DestroyWindow(hwnd);
    EXPECT_TRUE(probe.finished);
    EXPECT_EQ(probe.hwnd(), nullptr);
  }
  {
    Probe failsToCreate;
    failsToCreate.failOn = WM_CREATE;
    EXPECT_EQ(CreateProbe(failsToCreate), nullptr);
    EXPECT_EQ(failsToCreate.hwnd(), nullptr);
  }
  WindowBase::SetFailureReporter(nullptr);
}

// A handler shared by every window of its class, which keeps no state:
// windows made without an object (as a control table makes them).
class Counter : public WindowBase {
public:
  std::vector<HWND> seen;

protected:
  LRESULT HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) override {
    if (msg == WM_APP) seen.push_back(CurrentWindow());
    return Default(msg, wParam, lParam);
  }
};

TEST(WindowBinding, ASharedClassAnswersForEachOfItsWindows) {
  static Counter counter;
  ASSERT_TRUE(WindowBase::RegisterSharedClass(GetModuleHandleA(nullptr), "PnbShared", counter));
  HWND a = CreateWindowExA(0, "PnbShared", "", WS_POPUP, 0, 0, 5, 5, nullptr, nullptr, nullptr, nullptr);
  HWND b = CreateWindowExA(0, "PnbShared", "", WS_POPUP, 0, 0, 5, 5, nullptr, nullptr, nullptr, nullptr);
  ASSERT_TRUE(a && b);
  SendMessageA(a, WM_APP, 0, 0);
  SendMessageA(b, WM_APP, 0, 0);
  DestroyWindow(a);
  SendMessageA(b, WM_APP, 0, 0);
  EXPECT_EQ(counter.seen, (std::vector<HWND>{a, b, b})) << "one window gone, the other still heard";
  EXPECT_EQ(counter.hwnd(), nullptr) << "a shared handler belongs to no one window";
  DestroyWindow(b);
}

TEST(WindowBinding, OnlyATopLevelWindowClosesByDefault) {
  // A multi-line edit asks its parent to close when Escape is pressed in
  // it: a page or a panel must stay.
  static Counter shared;
  ASSERT_TRUE(WindowBase::RegisterSharedClass(GetModuleHandleA(nullptr), "PnbSharedChild", shared));
  Probe top, page;
  ASSERT_NE(CreateProbe(top), nullptr);
  ASSERT_NE(page.CreateBound(0, "PnbProbe", "", WS_CHILD, 0, 0, 20, 20, top.hwnd()), nullptr);
  HWND panel = CreateWindowExA(0, "PnbSharedChild", "", WS_CHILD, 0, 0, 5, 5, page.hwnd(), nullptr,
                               nullptr, nullptr);
  ASSERT_NE(panel, nullptr);
  for (HWND child : {page.hwnd(), panel}) {
    SendMessageA(child, WM_CLOSE, 0, 0);
    EXPECT_TRUE(IsWindow(child));
  }
  HWND topWindow = top.hwnd();
  SendMessageA(topWindow, WM_CLOSE, 0, 0);
  EXPECT_FALSE(IsWindow(topWindow)) << "the default close of a top-level window";
  EXPECT_FALSE(IsWindow(panel));
}

}  // namespace
}  // namespace pnb
