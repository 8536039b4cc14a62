/*
 * Creates a page window of class TTabSheet, registering the class if it is not yet known, and then
 * lets the subclass create its controls. Commands, notifications and static-colour requests
 * reaching the page are dispatched to its virtual handlers.
 */
#include "ui/tab_page_win.h"

namespace pnb {

namespace {
const char* const kPageClass = "TTabSheet";
}

bool TabPage::Create(HWND parent, const RECT& area, bool visible) {
  HINSTANCE instance = GetModuleHandleA(nullptr);
  RegisterWindowClass(instance, kPageClass, 0, nullptr,
                      reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
  const DWORD style = WS_CHILD | WS_CLIPSIBLINGS | (visible ? WS_VISIBLE : 0);
  // CreateBound binds this object to the window, so the controls made in CreateContent send their
  // messages to this page.
  if (!CreateBound(WS_EX_CONTROLPARENT, kPageClass, "", style, area.left, area.top,
                   area.right - area.left, area.bottom - area.top, parent))
    return false;
  return CreateContent();
}

LRESULT TabPage::HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_COMMAND:
      // LOWORD is the control id and HIWORD the notification code.
      OnCommand(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam));
      return 0;
    case WM_NOTIFY:
      return OnNotify(*reinterpret_cast<const NMHDR*>(lParam));
    case WM_CTLCOLORSTATIC:
      if (HBRUSH brush = OnCtlColorStatic(reinterpret_cast<HDC>(wParam),
                                          reinterpret_cast<HWND>(lParam)))
        return reinterpret_cast<LRESULT>(brush);
      return Default(msg, wParam, lParam);
    default:
      return Default(msg, wParam, lParam);
  }
}

}  // namespace pnb
