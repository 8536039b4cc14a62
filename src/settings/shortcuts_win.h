#pragma once
// Shell links to the program on the desktop and in the Start menu, through
// the shell link object (IShellLinkW, IPersistFile). Paths are UTF-8, names
// and descriptions code page 1252 texts. COM must be initialised on the
// calling thread.
#include <windows.h>

#include <string>

#include "settings/language.h"

namespace pnb {

// The file-system path of a special folder (0 desktop, 2 Start-menu
// programs); empty when it has none.
std::string GetSpecialFolderPath(HWND owner, int folder);

enum class ShortcutMode { Create = 0, Delete = 1 };

struct ShortcutResult {
  // False when the folder has no path, a Start-menu directory cannot be
  // made, the exe path is unknown or a link could not be saved.
  bool ok = false;
  // Set when the shell link object itself could not be made: the caller
  // reports it as an error and leaves the marker alone.
  HRESULT objectError = S_OK;
};

// Makes or deletes the link of commandWord in folderPath (with or without
// its trailing backslash); startMenu puts it in "Vexa\Pinnacleboard\" below,
// creating those directories in both modes. Deleting a link that does not
// exist still succeeds.
ShortcutResult UpdateShortcutIn(ShortcutMode mode, const std::string& folderPath, bool startMenu,
                                const std::string& commandWord, const std::string& exePath,
                                const LanguageTable& lang);

// The same in the special folder (0 desktop, 2 Start-menu programs): a new
// link goes to the all-users folder when it can be written there, else to
// the user's own; a delete looks in both.
ShortcutResult UpdateShortcut(HWND owner, ShortcutMode mode, int folder,
                              const std::string& commandWord, const std::string& exePath,
                              const LanguageTable& lang);

// The result of removing the Start menu's "Vexa\Pinnacleboard\" directory.
enum class FolderRemoval { Absent, Removed, Failed };
FolderRemoval RemoveStartMenuFolder(const std::string& programsFolder);
// The same in the user's and the all-users Start menu: Failed when either
// failed, Removed when either was removed.
FolderRemoval RemoveStartMenuFolders(HWND owner);

}  // namespace pnb
