#include "app/tray_menu_win.h"

#include "app/menu_paint_win.h"
#include "app/shell_state.h"

namespace pnb {

const TrayMenuItem kTrayMenuItems[5] = {
    {kCmdAllNotes, "mnu_allNotes", true},
    {kCmdOpened, "mnu_opened", true},
    {kCmdMainWindow, "mnu_mainScr", false},
    {0, nullptr, false},
    {kCmdQuit, "mnu_quit", false},
};

TrayMenu::TrayMenu() : menu_(CreatePopupMenu()) {
  for (const TrayMenuItem& item : kTrayMenuItems) {
    if (item.command == 0)
      AppendMenuA(menu_, MF_SEPARATOR, 0, nullptr);
    else
      AppendMenuA(menu_, MF_STRING, item.command, item.key);
  }
}

TrayMenu::~TrayMenu() {
  if (menu_) DestroyMenu(menu_);
}

void TrayMenu::Prepare(const LanguageTable& lang, bool popupsExist) {
  for (const TrayMenuItem& item : kTrayMenuItems) {
    if (item.command == 0) continue;
    const UINT state = item.needsPopups && !popupsExist ? MF_GRAYED : MF_ENABLED;
    ModifyMenuA(menu_, item.command, MF_BYCOMMAND | MF_STRING | state, item.command,
                lang.Text(item.key).c_str());
  }
  // The items are drawn by the owner's menu painter; setting them again also
  // has them measured anew.
  MakeTrayMenuOwnerDrawn(menu_);
}

void TrayMenu::Popup(HWND owner, POINT at, const LanguageTable& lang, bool popupsExist) {
  SetForegroundWindow(owner);
  Prepare(lang, popupsExist);
  TrackPopupMenu(menu_, TPM_RIGHTBUTTON, at.x, at.y, 0, owner, nullptr);
  // Windows documents this for notification-area menus: without a message
  // after the menu, the next click on the icon may not open it again.
  PostMessageA(owner, WM_NULL, 0, 0);
}

}  // namespace pnb
