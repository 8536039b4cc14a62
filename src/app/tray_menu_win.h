#pragma once
// The tray icon's menu: all notes, opened notes, main window, a separator
// and quit, as a table of command and language key. Its texts are read from
// the language table each time it opens, so a language switch shows at the
// next opening.
#include <windows.h>

#include "settings/language.h"

namespace pnb {

struct TrayMenuItem {
  UINT command;     // WM_COMMAND id sent to the owner; 0 for a separator
  const char* key;  // language key of its text; nullptr for a separator
  bool needsPopups; // enabled only when popups were opened in this run
};

// Voirtouteslesnotes1, Opened1, Fentreprincipale1, N3, Quitter1.
extern const TrayMenuItem kTrayMenuItems[5];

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
