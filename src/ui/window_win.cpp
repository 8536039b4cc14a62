#include "ui/window_win.h"

#include "ui/controls_win.h"

#include <map>
#include <string>


namespace pnb {

namespace {
WindowBase::FailureReporter& Reporter() {
  static WindowBase::FailureReporter reporter;
  return reporter;
}

// The handler of each shared class, by class name.
std::map<std::string, WindowBase*>& SharedHandlers() {
  static std::map<std::string, WindowBase*> handlers;
  return handlers;
}
}  // namespace

WindowBase::~WindowBase() {
  if (hwnd_) {
    // The object goes first: the window must not call into it any more.
    SetWindowLongPtrA(hwnd_, GWLP_USERDATA, 0);
    DestroyWindow(hwnd_);
  }
}

void WindowBase::SetFailureReporter(FailureReporter reporter) {
  Reporter() = std::move(reporter);
}

bool WindowBase::RegisterWindowClass(HINSTANCE instance, const char* className, UINT classStyle,
                               HICON icon, HBRUSH background, HCURSOR cursor) {
  WNDCLASSEXA existing = {};
  existing.cbSize = sizeof existing;
  if (GetClassInfoExA(instance, className, &existing)) return true;
  WNDCLASSEXA wc = {};
  wc.cbSize = sizeof wc;
  wc.style = classStyle;
  wc.lpfnWndProc = Procedure;
  wc.hInstance = instance;
  wc.hIcon = icon;
  wc.hCursor = cursor;
  wc.hbrBackground = background;
  wc.lpszClassName = className;
  return RegisterClassExA(&wc) != 0;
}

bool WindowBase::RegisterSharedClass(HINSTANCE instance, const char* className,
                                     WindowBase& shared, UINT classStyle, HBRUSH background,
                                     HCURSOR cursor) {
  shared.shared_ = true;
  SharedHandlers()[className] = &shared;
  return RegisterWindowClass(instance, className, classStyle, nullptr, background, cursor);
}

HWND WindowBase::CreateBound(DWORD exStyle, const char* className, const char* title,
                             DWORD style, int x, int y, int width, int height, HWND parent,
                             HMENU menuOrId) {
  return CreateWindowExA(exStyle, className, title, style, x, y, width, height, parent, menuOrId,
                         GetModuleHandleA(nullptr), this);
}

LRESULT WindowBase::Default(UINT msg, WPARAM wParam, LPARAM lParam) {
  const HWND hwnd = current_ ? current_ : hwnd_;
  // A page or a panel goes only with the window that holds it. The default
  // close would destroy it alone, and a multi-line edit asks its parent to
  // close when Escape is pressed in it.
  if (msg == WM_CLOSE && (GetWindowLongPtrA(hwnd, GWL_STYLE) & WS_CHILD)) return 0;
  // Tab in a multi-line edit asks its parent for the next control, as a
  // dialog would give it.
  if (msg == WM_NEXTDLGCTL && !LOWORD(lParam)) {
    const HWND root = GetAncestor(hwnd, GA_ROOT);
    if (const HWND next = GetNextDlgTabItem(root, GetFocus(), wParam != 0)) SetFocus(next);
    return 0;
  }
  return DefWindowProcA(hwnd, msg, wParam, lParam);
}

LRESULT WindowBase::SafeResult(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_NCCREATE: return FALSE;  // creation fails cleanly
    case WM_CREATE: return -1;
    // A close whose handler failed must not end the program behind the
    // back of the close logic (which writes the notes): refuse it.
    case WM_CLOSE: return 0;
    case WM_QUERYENDSESSION: return TRUE;
    default: return DefWindowProcA(hwnd, msg, wParam, lParam);
  }
}

LRESULT CALLBACK WindowBase::Procedure(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  WindowBase* self;
  if (msg == WM_NCCREATE) {
    self = static_cast<WindowBase*>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams);
    if (!self) {
      char name[64] = {};
      GetClassNameA(hwnd, name, sizeof name);
      const auto found = SharedHandlers().find(name);
      if (found != SharedHandlers().end()) self = found->second;
    }
    if (self) {
      if (!self->shared_) self->hwnd_ = hwnd;
      SetWindowLongPtrA(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
  } else {
    self = reinterpret_cast<WindowBase*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
  }
  if (!self) return DefWindowProcA(hwnd, msg, wParam, lParam);

  // Messages nest (a modal box inside a handler): keep the outer window.
  const HWND outer = self->current_;
  self->current_ = hwnd;
  LRESULT result;
  try {
    result = self->HandleMessage(msg, wParam, lParam);
    // What shows with the window has its captions fitted before it is seen
    // (the handler may just have built it).
    if (msg == WM_SHOWWINDOW && wParam) FitCaptionsOnShow(hwnd);
  } catch (...) {
    result = SafeResult(hwnd, msg, wParam, lParam);
    if (Reporter()) {
      try {
        Reporter()(msg);
      } catch (...) {
      }
    }
  }
  self->current_ = outer;
  if (msg == WM_NCDESTROY) {
    SetWindowLongPtrA(hwnd, GWLP_USERDATA, 0);
    if (!self->shared_) {
      self->hwnd_ = nullptr;
      self->current_ = nullptr;
      self->OnFinalMessage();
    }
  }
  return result;
}

}  // namespace pnb
