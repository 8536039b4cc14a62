#include "app/tray_icon_win.h"

#include <gtest/gtest.h>

namespace pnb {
namespace {

// Whether the shell holds an icon for (hwnd, 0): only then can it be modified.
bool ShellHasIcon(HWND hwnd) {
  NOTIFYICONDATAA probe = {};
  probe.cbSize = NOTIFYICONDATAA_V1_SIZE;
  probe.hWnd = hwnd;
  return Shell_NotifyIconA(NIM_MODIFY, &probe) != FALSE;
}

TEST(TrayIcon, ComesBackAfterExplorerRestarts) {
  HWND hwnd = CreateWindowExA(0, "STATIC", "", 0, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(hwnd, nullptr);
  TrayIcon tray;
  ASSERT_TRUE(tray.Add(hwnd, WM_USER + 52, LoadIconA(nullptr, IDI_APPLICATION), "Pinnacleboard"));
  tray.SetTip(std::string(80, 'x'));
  EXPECT_EQ(tray.tip(), std::string(63, 'x')) << "the tip holds 63 characters";

  // Explorer restarting loses every icon.
  NOTIFYICONDATAA lost = {};
  lost.cbSize = NOTIFYICONDATAA_V1_SIZE;
  lost.hWnd = hwnd;
  ASSERT_TRUE(Shell_NotifyIconA(NIM_DELETE, &lost));
  EXPECT_FALSE(ShellHasIcon(hwnd));

  tray.Restore();
  EXPECT_TRUE(ShellHasIcon(hwnd));
  EXPECT_EQ(tray.tip(), std::string(63, 'x'));
  tray.Remove();
  EXPECT_FALSE(ShellHasIcon(hwnd));
  // Explorer announcing itself during the program's close: a removed icon
  // stays removed.
  tray.Restore();
  EXPECT_FALSE(ShellHasIcon(hwnd));
  DestroyWindow(hwnd);
}

}  // namespace
}  // namespace pnb
