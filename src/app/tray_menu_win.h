#pragma once
// The tray icon's menu: all notes, opened notes, main window, a separator
// and quit, built from the one table of its rows (TrayMenuItems). Its texts
// are read from the language table each time it opens, so a language switch
// shows at the next opening.
#include <windows.h>

#include "settings/language.h"

namespace pnb {

class TrayMenu {
public:
  TrayMenu();
  ~TrayMenu();
  TrayMenu(const TrayMenu&) = delete;
  TrayMenu& operator=(const TrayMenu&) = delete;

  // TrayPopMenuPopup: texts of the current language, the popup commands
  // enabled only when popups exist.
  void Prepare(const LanguageTable& lang, bool popupsExist);
  // Opens the menu at a screen point; the chosen command reaches owner as
  // WM_COMMAND. owner comes to the front first, or the menu would stay open
  // when the user clicks elsewhere.
  void Popup(HWND owner, POINT at, const LanguageTable& lang, bool popupsExist);
  HMENU handle() const { return menu_; }

private:
  HMENU menu_;
};

}  // namespace pnb
