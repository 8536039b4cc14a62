// The one-line input box, answered from a timer while its modal loop runs.
#include "ui/dialogs_win.h"

#include <gtest/gtest.h>

#include <functional>

namespace pnb {
namespace {

// What the "user" does once the box is up; runs on the box's own loop.
std::function<void(HWND box)> g_user;
// The window handed to the dialogs as their owner; Answer reads its state while the box is up.
HWND g_owner = nullptr;
// Set by Answer when it first finds the box visible; Ask expects it true, so the box must disable
// its owner while its modal loop runs.
bool g_ownerWasDisabled = false;

// A thread timer with no window, so it fires from whatever loop is pumping, here the box's own. It
// returns until the box exists and shows, then kills itself so the user action runs once.
void CALLBACK Answer(HWND, UINT, UINT_PTR timer, DWORD) {
  const HWND box = FindWindowA(kInputBoxClass, nullptr);
  if (!box || !IsWindowVisible(box)) return;  // not up yet
  KillTimer(nullptr, timer);
  g_ownerWasDisabled = !IsWindowEnabled(g_owner);
  g_user(box);
}

struct Asked {
  bool accepted;
  std::string value;
};

// InputBox does not return until the box closes, so the timer is armed first and is the test's
// only way in. value starts as start, which a cancelled box must leave in place.
Asked Ask(const std::function<void(HWND)>& user, const std::string& start = "start") {
  g_user = user;
  g_owner = CreateWindowExA(0, "STATIC", "owner", WS_OVERLAPPEDWINDOW, 100, 100, 400,
                            300, nullptr, nullptr, nullptr, nullptr);
  WinDialogs dialogs;
  dialogs.SetOwner(g_owner);
  SetTimer(nullptr, 0, 30, Answer);
  Asked asked{false, start};
  asked.accepted = dialogs.InputBox("The caption", "The prompt", asked.value);
  EXPECT_TRUE(g_ownerWasDisabled);
  // After the box closes the owner must be enabled again and the box window destroyed, whichever
  // way it was left.
  EXPECT_TRUE(IsWindowEnabled(g_owner));
  EXPECT_EQ(FindWindowA(kInputBoxClass, nullptr), nullptr) << "the box is gone";
  DestroyWindow(g_owner);
  return asked;
}

// Reads at most 255 characters, enough for captions and prompts but not for
// LongTextComesBackWhole, which checks the returned value instead.
std::string Text(HWND hwnd) {
  char text[256] = {};
  GetWindowTextA(hwnd, text, sizeof text);
  return text;
}

// Sets the edit's text directly, with no keystrokes, so nothing depends on focus.
void Type(HWND box, const char* text) {
  SetWindowTextA(GetDlgItem(box, kInputBoxEditId), text);
}

// Posted rather than sent, so the key is handled by the box's loop after the timer callback
// returns.
void Key(HWND box, WPARAM key) {
  PostMessageA(GetDlgItem(box, kInputBoxEditId), WM_KEYDOWN, key, 0);
}

TEST(InputBox, ShowsCaptionPromptAndValueThenAcceptsWithEnter) {
  std::string caption, edit, prompt;
  const Asked asked = Ask([&](HWND box) {
    caption = Text(box);
    edit = Text(GetDlgItem(box, kInputBoxEditId));
    // Walks the box's children for a window showing the prompt; prompt stays empty if none does.
    for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
      if (Text(child) == "The prompt") prompt = Text(child);
    Type(box, "me@here.org");
    Key(box, VK_RETURN);
  });
  EXPECT_EQ(caption, "The caption");
  EXPECT_EQ(edit, "start");
  EXPECT_EQ(prompt, "The prompt");
  EXPECT_TRUE(asked.accepted);
  EXPECT_EQ(asked.value, "me@here.org");
}

TEST(InputBox, EveryWayOfLeaving) {
  struct Case {
    const char* name;
    std::function<void(HWND)> leave;
    bool accepted;
  };
  const Case cases[] = {
      {"Escape", [](HWND box) { Key(box, VK_ESCAPE); }, false},
      {"OK button", [](HWND box) { PostMessageA(GetDlgItem(box, IDOK), BM_CLICK, 0, 0); }, true},
      {"Cancel button",
       [](HWND box) { PostMessageA(GetDlgItem(box, IDCANCEL), BM_CLICK, 0, 0); }, false},
      {"close box", [](HWND box) { PostMessageA(box, WM_CLOSE, 0, 0); }, false},
      {"Enter on Cancel",
       [](HWND box) {
         // Focus moves to Cancel first, so Enter presses that button rather than accepting.
         SetFocus(GetDlgItem(box, IDCANCEL));
         PostMessageA(GetDlgItem(box, IDCANCEL), WM_KEYDOWN, VK_RETURN, 0);
       },
       false},
  };
  for (const Case& c : cases) {
    const Asked asked = Ask([&](HWND box) {
      Type(box, "typed");
      c.leave(box);
    });
    EXPECT_EQ(asked.accepted, c.accepted) << c.name;
    // Only accepting returns the edit's text; every other way out keeps the value passed in.
    EXPECT_EQ(asked.value, c.accepted ? "typed" : "start") << c.name;
  }
}

TEST(InputBox, LongTextComesBackWhole) {
  const std::string text(5000, 'x');
  const Asked asked = Ask([&](HWND box) {
    Type(box, text.c_str());
    Key(box, VK_RETURN);
  });
  EXPECT_TRUE(asked.accepted);
  EXPECT_EQ(asked.value, text);
}

}  // namespace
}  // namespace pnb
