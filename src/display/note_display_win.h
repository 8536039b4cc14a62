#pragma once
// The popups of the running program on the windows' side: the show-due run
// with real popups, what a popup's close does, and the tray menu's popup
// commands. The main window owns one and forwards its messages here.
#include <windows.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "display/note_popup_win.h"
#include "display/show_due.h"

namespace pnb {

using PopupWindow = std::unique_ptr<TNotesWin>;

class NoteDisplay : private PopupHost<PopupWindow> {
public:
  // mainWindow hears the popups' messages; owner (the application window)
  // owns them; setTip applies a tray tip.
  NoteDisplay(HWND mainWindow, HWND owner, const LanguageTable& lang,
              std::function<void(const std::string&)> setTip);
  ~NoteDisplay() override;

  OpenPopups<PopupWindow>& Popups() { return popups_; }
  const OpenPopups<PopupWindow>& Popups() const { return popups_; }

  int32_t ShowDueNotes(int32_t ownerId, ShowDueContext& ctx);
  // A popup closed (MsgPopupClosed): true when none is left open, so the
  // main window should be asked to close.
  bool PopupClosed(NotesModel& model, const Clock& clock);
  // Tray menu: all notes, opened notes, quit (closes every open popup with
  // its box ticked; each close posts MsgPopupClosed).
  void ReopenAll();
  void ShowOpened();
  void CloseAllAtQuit();
  // A second start without a command: shows the open popups and returns
  // where the tray menu pops up, or false when there is nothing to do.
  bool ReShowPopups(uint8_t shellFlags, POINT& menuPoint);
  // The end of the program: every popup window is destroyed. The objects
  // live on until this display goes, in case one of them is still inside
  // its own handler.
  void DestroyAll();

private:
  void ScreenSize(int32_t& width, int32_t& height) override;
  PopupWindow CreatePopup(const PopupFill& fill) override;
  void ShowPopup(PopupWindow& popup) override;
  void SetTrayTip(const std::string& tip) override;

  HWND mainWindow_;
  HWND owner_;
  const LanguageTable& lang_;
  std::function<void(const std::string&)> setTip_;
  OpenPopups<PopupWindow> popups_;
  Cascade cascade_;
  std::vector<PopupWindow> retired_;
};

}  // namespace pnb
