#include "app/tray_menu_win.h"

#include "ui/menu_paint.h"
#include "ui/menu_paint_win.h"
#include "notes/shell_state.h"

namespace pnb {

namespace {

// A tray role's command id: the roles and the ids run in the same order.
UINT CommandOf(int role) { return kCmdAllNotes + static_cast<UINT>(role); }
static_assert(kCmdOpened == kCmdAllNotes + TrayOpened && kCmdQuit == kCmdAllNotes + TrayQuit &&
                  kCmdMainWindow == kCmdAllNotes + TrayMainWindow,
              "tray roles and command ids run in the same order");

}  // namespace

TrayMenu::TrayMenu() : menu_(CreatePopupMenu()) {
  for (const TrayMenuRow& row : TrayMenuItems()) {
    if (row.separator)
      AppendMenuA(menu_, MF_SEPARATOR, 0, nullptr);
    else
      AppendMenuA(menu_, MF_STRING, CommandOf(row.role), row.name);
  }
}

TrayMenu::~TrayMenu() {
  if (menu_) DestroyMenu(menu_);
}

void TrayMenu::Prepare(const LanguageTable& lang, bool popupsExist) {
  for (const TrayMenuRow& row : TrayMenuItems()) {
    if (row.separator) continue;
    // The two popup commands only once popups were opened in this run.
    const bool needsPopups = row.role == TrayAllNotes || row.role == TrayOpened;
    const UINT state = needsPopups && !popupsExist ? MF_GRAYED : MF_ENABLED;
    const UINT command = CommandOf(row.role);
    ModifyMenuA(menu_, command, MF_BYCOMMAND | MF_STRING | state, command,
                lang.Text(TrayRoleTextKey(row.role)).c_str());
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
