#pragma once
// The main window's decisions: what a close request does and the status
// bar's centred hint.
#include <cstdint>
#include <string>
#include <vector>

#include "notes/shell_state.h"
#include "notes/note.h"

namespace pnb {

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

// The status bar's single text centred with leading spaces: n = (barWidth -
// textWidth) / (2 * spaceWidth), truncated toward zero; n + 1 spaces when n
// is not negative, none otherwise.
std::string CentredHint(const std::string& text, int barWidth, int textWidth, int spaceWidth);

}  // namespace pnb
