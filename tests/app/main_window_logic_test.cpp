/*
 * Table-driven checks of the main window's pure helpers: DecideClose picks a close action and may
 * rewrite the shown flags, TrayTipText builds the tray tip and caps it at 63 characters, and
 * CentredHint pads a status hint with leading spaces.
 */
#include "app/main_window_logic.h"
#include "display/show_due.h"

#include <gtest/gtest.h>

namespace pnb {
namespace {

TEST(DecideClose, InOrder) {
  // Inputs: open popup count, flags, keep-running and quit, followed by the expected action and
  // the flags left afterwards.
  struct Row {
    int32_t open;
    uint8_t flags;
    bool keepRun, quit;
    CloseAction action;
    uint8_t flagsAfter;
  } rows[] = {
      {2, MainWindowShown | PopupsShown, false, true, CloseAction::HideWhilePopupsOpen, PopupsShown},
      {0, MainWindowShown | PopupsShown, false, false, CloseAction::KeepWindow, MainWindowShown},
      {0, PopupsShown, true, false, CloseAction::StayInTray, PopupsShown},
      {0, MainWindowShown, true, false, CloseAction::StayInTray, MainWindowShown},
      {0, MainWindowShown, true, true, CloseAction::Proceed, MainWindowShown},
      {0, PopupsShown, false, false, CloseAction::Proceed, PopupsShown},
      {0, 0, false, false, CloseAction::Proceed, 0},
  };
  for (const Row& r : rows) {
    // DecideClose takes this copy by reference, so the flags it leaves can be compared.
    uint8_t flags = r.flags;
    EXPECT_EQ(DecideClose(r.open, flags, r.keepRun, r.quit), r.action) << int(r.flags);
    EXPECT_EQ(flags, r.flagsAfter);
  }
}

TEST(TrayTip, CountAndCut) {
  EXPECT_EQ(TrayTipText(2, "notes affichées"), "Pinnacleboard (2 notes affichées");
  // A 100-character text is cut so the whole tip is 63 characters, keeping the count prefix.
  const std::string tip = TrayTipText(12, std::string(100, 'x'));
  EXPECT_EQ(tip.size(), 63u);
  EXPECT_EQ(tip.substr(0, 19), "Pinnacleboard (12 x");
}

TEST(StatusHint, CentredWithLeadingSpaces) {
  // With the text fitting, only the 109 case keeps a space; at 110 the padding drops to none.
  EXPECT_EQ(CentredHint("abc", 100, 30, 5), std::string(8, ' ') + "abc");
  EXPECT_EQ(CentredHint("abc", 100, 100, 5), " abc");
  EXPECT_EQ(CentredHint("abc", 100, 109, 5), " abc") << "less than two spaces too wide";
  EXPECT_EQ(CentredHint("abc", 100, 110, 5), "abc");
}

}  // namespace
}  // namespace pnb
