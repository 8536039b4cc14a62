#pragma once
// The main window's decisions: what a close request does, what the close of
// a popup does to its note, the tray tip and the tray menu's popup commands.
#include <cstdint>
#include <string>
#include <vector>

#include "app/shell_state.h"
#include "notes/note.h"

namespace pnb {

// What the main window knows of one due-note popup.
struct PopupRecord {
  int32_t noteIndex = -1;
  bool closeRequested = false;  // set by the popup when it closes
  bool handled = false;         // set once the main window processed the close
  bool showAgain = false;       // the popup's show-again box
};

struct PopupSet {
  std::vector<PopupRecord> popups;  // every popup of this run, in order
  int32_t OpenPopupCount = 0;       // those not yet closed
};

enum class CloseAction {
  HideWhilePopupsOpen,  // refuse; the window hides, popups stay
  KeepWindow,           // refuse; the window stays as it is
  StayInTray,           // refuse; the window hides, the program stays resident
  Proceed,              // write the data file and end the program
};

// The close request of the main window, in order: open popups, the close
// that the last popup triggers while the window is in use, keep-running.
CloseAction DecideClose(int32_t openPopupCount, uint8_t& shellFlags, bool keepRun,
                        bool quitRequested);

// Processes popups that closed since the last call: a note that is not
// mailed is dismissed (shown again when the box was ticked). Returns true
// when no popup is left open, so the main window should be closed.
template <typename Dismiss>
bool ProcessClosedPopups(PopupSet& set, NotesModel& model, Dismiss dismiss) {
  for (PopupRecord& p : set.popups) {
    if (!p.closeRequested || p.handled) continue;
    if (p.noteIndex >= 0 && static_cast<size_t>(p.noteIndex) < model.NoteList.size()) {
      tPnbNote& note = model.NoteList[p.noteIndex];
      if (!note.mailEnabled) dismiss(note, p.showAgain);
    }
    p.handled = true;
    --set.OpenPopupCount;
  }
  return set.OpenPopupCount == 0;
}

// "Pinnacleboard (" + count + " " + trayDisp, cut to the 63 characters the
// tray tip holds.
std::string TrayTipText(size_t popupCount, const std::string& trayDisp);

// Tray menu "all notes": closed popups count as open again. Returns the
// indexes of the popups to show (all of them).
std::vector<size_t> ReopenAllPopups(PopupSet& set);
// Tray menu "opened notes": the popups not yet closed.
std::vector<size_t> OpenedPopups(const PopupSet& set);
// Tray menu "quit": every popup not yet closed is closed with its box
// ticked, so its note comes back at the next start. Returns their indexes.
std::vector<size_t> PopupsToCloseAtQuit(PopupSet& set);

// The status bar's single text centred with leading spaces: n = (barWidth -
// textWidth) / (2 * spaceWidth), truncated toward zero; n + 1 spaces when n
// is not negative, none otherwise.
std::string CentredHint(const std::string& text, int barWidth, int textWidth, int spaceWidth);

}  // namespace pnb
