/*
 * Decides, without touching any window, what a main-window close request does, clearing shell
 * flags as it decides, and pads the status hint with spaces to centre it.
 */
#include "app/main_window_logic.h"

namespace pnb {

CloseAction DecideClose(int32_t openPopupCount, uint8_t& shellFlags, bool keepRun,
                        bool quitRequested) {
  if (openPopupCount > 0) {
    shellFlags &= static_cast<uint8_t>(~MainWindowShown);
    return CloseAction::HideWhilePopupsOpen;
  }
  // Clearing PopupsShown makes only this one close request stay here; the next one falls through
  // to the tray or quit checks.
  if ((shellFlags & PopupsShown) && (shellFlags & MainWindowShown)) {
    shellFlags &= static_cast<uint8_t>(~PopupsShown);
    return CloseAction::KeepWindow;
  }
  if (keepRun && !quitRequested) return CloseAction::StayInTray;
  return CloseAction::Proceed;
}

std::string CentredHint(const std::string& text, int barWidth, int textWidth, int spaceWidth) {
  if (spaceWidth <= 0) return text;
  // Example: bar 300, text 100 and space 4 give n = 200 / 8 = 25, so 26 leading spaces.
  const int n = (barWidth - textWidth) / (2 * spaceWidth);
  return n >= 0 ? std::string(static_cast<size_t>(n) + 1, ' ') + text : text;
}

}  // namespace pnb
