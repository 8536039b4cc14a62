#pragma once
// The one binding between a window class of ours and its C++ object: the
// object is stored at WM_NCCREATE, every message goes to its HandleMessage,
// and the binding is dropped at WM_NCDESTROY. No exception ever unwinds into
// the system's code: a failing handler gets a safe answer for its message
// and is reported through the failure reporter.
#include <windows.h>

#include <functional>

namespace pnb {

class WindowBase {
public:
  WindowBase() = default;
  WindowBase(const WindowBase&) = delete;
  WindowBase& operator=(const WindowBase&) = delete;
  virtual ~WindowBase();

  HWND hwnd() const { return hwnd_; }

  // Registers a window class whose procedure is the binding's (once per
  // class name and process; later calls do nothing).
  static bool RegisterWindowClass(HINSTANCE instance, const char* className, UINT classStyle = 0,
                            HICON icon = nullptr, HBRUSH background = nullptr,
                            HCURSOR cursor = LoadCursorA(nullptr, IDC_ARROW));

  // Registers a class whose windows all share one handler that keeps no
  // state of its own (a container passing messages on, a splitter bar).
  // Such windows are created without an object (from a control table, say)
  // and shared answers for each of them; it must outlive them.
  static bool RegisterSharedClass(HINSTANCE instance, const char* className, WindowBase& shared,
                                  UINT classStyle = 0, HBRUSH background = nullptr,
                                  HCURSOR cursor = LoadCursorA(nullptr, IDC_ARROW));

  // Creates the window bound to this object. Null when creation failed.
  HWND CreateBound(DWORD exStyle, const char* className, const char* title, DWORD style, int x,
                   int y, int width, int height, HWND parent, HMENU menuOrId = nullptr);

  // Who hears of a handler that failed (an exception out of HandleMessage).
  // The program shows a message; tests record it.
  using FailureReporter = std::function<void(UINT message)>;
  static void SetFailureReporter(FailureReporter reporter);

protected:
  // The window's own messages; call Default() for what it leaves alone.
  virtual LRESULT HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) = 0;
  // The system's default handling, with the procedure's own window handle
  // (valid even during WM_NCDESTROY, after the object let go of it).
  LRESULT Default(UINT msg, WPARAM wParam, LPARAM lParam);
  // Called at WM_NCDESTROY, after which hwnd() is null.
  virtual void OnFinalMessage() {}
  // The window of the message being handled (the only one a shared
  // handler has).
  HWND CurrentWindow() const { return current_; }

private:
  static LRESULT CALLBACK Procedure(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
  // The answer to a message whose handler failed.
  static LRESULT SafeResult(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

  HWND hwnd_ = nullptr;
  HWND current_ = nullptr;  // the window of the message being handled
  bool shared_ = false;     // handles every window of a shared class
};

}  // namespace pnb
