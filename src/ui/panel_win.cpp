/*
 * Implements the TPanel class. All panel windows share one stateless handler, which forwards their
 * children's commands, notifications, colour and owner-draw requests and context menus to the
 * nearest TTabSheet above them. When there is no such page, the message gets default handling.
 * PassTabOn subclasses a multi-line edit so that Tab leaves it.
 */
#include "ui/panel_win.h"

#include <commctrl.h>

#include <cstring>

#include "ui/window_win.h"

namespace pnb {

const char* const kPanelClass = "TPanel";

namespace {

// Returns the first ancestor of class TTabSheet, or null.
HWND OwningPage(HWND hwnd) {
  for (HWND w = GetParent(hwnd); w; w = GetParent(w)) {
    char cls[32] = {};
    GetClassNameA(w, cls, sizeof cls);
    if (std::strcmp(cls, "TTabSheet") == 0) return w;
  }
  return nullptr;
}

// Every panel's handler: it has nothing of its own to keep.
class PanelHandler : public WindowBase {
protected:
  LRESULT HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) override {
    switch (msg) {
      case WM_COMMAND:
      case WM_NOTIFY:
      case WM_CTLCOLORSTATIC:
      case WM_CTLCOLORBTN:
      case WM_DRAWITEM:
      case WM_MEASUREITEM:
      // As it came: the default handling would name the panel, not the list.
      case WM_CONTEXTMENU:
        if (HWND page = OwningPage(CurrentWindow())) return SendMessageA(page, msg, wParam, lParam);
        break;
      default:
        break;
    }
    return Default(msg, wParam, lParam);
  }
};

LRESULT CALLBACK TabKeys(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR) {
  // The subclass removes itself when the edit is destroyed.
  if (msg == WM_NCDESTROY) RemoveWindowSubclass(hwnd, TabKeys, 0);
  LRESULT code = DefSubclassProc(hwnd, msg, wParam, lParam);
  if (msg == WM_GETDLGCODE) {
    const MSG* key = reinterpret_cast<const MSG*>(lParam);
    // The want flags are cleared only for a Tab key-down, so the edit keeps Enter and the arrows
    // while Tab moves the focus through the dialog.
    if (key && key->message == WM_KEYDOWN && key->wParam == VK_TAB)
      code &= ~static_cast<LRESULT>(DLGC_WANTALLKEYS | DLGC_WANTTAB | DLGC_WANTMESSAGE);
  }
  return code;
}

}  // namespace

void PassTabOn(HWND edit) { SetWindowSubclass(edit, TabKeys, 0, 0); }

bool RegisterPanelClass() {
  // One static handler serves every panel, since panels keep no state.
  static PanelHandler handler;
  return WindowBase::RegisterSharedClass(GetModuleHandleA(nullptr), kPanelClass, handler, 0,
                                         reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
}

}  // namespace pnb
