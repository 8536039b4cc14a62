// The tray menu as the user sees it: opened from the tray icon, drawn by
// the program in the texts of its language, closed by a click elsewhere.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "notes/shell_state.h"
#include "e2e/driver.h"

namespace pnbtest {
namespace {

constexpr UINT kMsgTrayIcon = WM_USER + 52;

bool WaitMenuGone(HANDLE process, DWORD timeoutMs) {
  const DWORD end = GetTickCount() + timeoutMs;
  while (WaitMenu(process, 0)) {
    if (static_cast<LONG>(end - GetTickCount()) <= 0) return false;
    Sleep(50);
  }
  return true;
}

// Which pixels of a picture have one colour.
struct Mask {
  int width = 0, height = 0;
  std::vector<char> on;
  bool At(int x, int y) const { return on[y * width + x] != 0; }
};

// The pixels of a DC's area, top row first.
struct Picture {
  int width = 0, height = 0;
  std::vector<COLORREF> pixels;
  COLORREF At(int x, int y) const { return pixels[y * width + x]; }
  Mask Where(COLORREF colour) const {
    Mask m{width, height, std::vector<char>(pixels.size())};
    for (size_t i = 0; i < pixels.size(); ++i) m.on[i] = pixels[i] == colour;
    return m;
  }
};

Picture Grab(HDC source, int width, int height) {
  Picture p{width, height, {}};
  HDC dc = CreateCompatibleDC(nullptr);
  BITMAPINFO info = {};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  uint32_t* bits = nullptr;
  HBITMAP bitmap =
      CreateDIBSection(dc, &info, DIB_RGB_COLORS, reinterpret_cast<void**>(&bits), nullptr, 0);
  HGDIOBJ previous = SelectObject(dc, bitmap);
  BitBlt(dc, 0, 0, width, height, source, 0, 0, SRCCOPY);
  GdiFlush();
  for (int i = 0; i < width * height; ++i)
    p.pixels.push_back(RGB((bits[i] >> 16) & 0xFF, (bits[i] >> 8) & 0xFF, bits[i] & 0xFF));
  SelectObject(dc, previous);
  DeleteObject(bitmap);
  DeleteDC(dc);
  return p;
}

Picture GrabMenu(HWND menu) {
  RECT r;
  GetClientRect(menu, &r);
  HDC dc = GetDC(menu);
  Picture p = Grab(dc, r.right, r.bottom);
  ReleaseDC(menu, dc);
  return p;
}

// The shape a text takes in the menu font, in a colour over the menu's
// item background, cut to the pixels it covers.
Mask TextShape(const std::string& text, COLORREF colour) {
  NONCLIENTMETRICSA metrics = {};
  metrics.cbSize = sizeof(metrics);
  SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0);
  HFONT font = CreateFontIndirectA(&metrics.lfMenuFont);
  HDC screen = GetDC(nullptr);
  HDC dc = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, 400, 40);
  HGDIOBJ oldBitmap = SelectObject(dc, bitmap);
  HGDIOBJ oldFont = SelectObject(dc, font);
  RECT all = {0, 0, 400, 40};
  HBRUSH background = CreateSolidBrush(RGB(247, 247, 247));
  FillRect(dc, &all, background);
  DeleteObject(background);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, colour);
  RECT area = {4, 0, 400, 40};
  DrawTextA(dc, text.c_str(), -1, &area, DT_SINGLELINE | DT_VCENTER | DT_NOCLIP);
  const Mask full = Grab(dc, 400, 40).Where(colour);
  SelectObject(dc, oldFont);
  SelectObject(dc, oldBitmap);
  DeleteObject(bitmap);
  DeleteObject(font);
  DeleteDC(dc);
  ReleaseDC(nullptr, screen);

  int left = full.width, top = full.height, right = -1, bottom = -1;
  for (int y = 0; y < full.height; ++y)
    for (int x = 0; x < full.width; ++x)
      if (full.At(x, y)) {
        left = std::min(left, x), right = std::max(right, x);
        top = std::min(top, y), bottom = std::max(bottom, y);
      }
  Mask cut;
  if (right < 0) return cut;
  cut.width = right - left + 1;
  cut.height = bottom - top + 1;
  for (int y = top; y <= bottom; ++y)
    for (int x = left; x <= right; ++x) cut.on.push_back(full.At(x, y));
  return cut;
}

// Whether the menu shows the text in that colour, pixel for pixel.
bool Shows(const Picture& menu, const std::string& text, COLORREF colour) {
  const Mask shape = TextShape(text, colour);
  const Mask seen = menu.Where(colour);
  if (shape.width == 0) return false;
  for (int y = 0; y + shape.height <= seen.height; ++y) {
    for (int x = 0; x + shape.width <= seen.width; ++x) {
      bool same = true;
      for (int j = 0; same && j < shape.height; ++j)
        for (int i = 0; same && i < shape.width; ++i)
          same = shape.At(i, j) == seen.At(x + i, y + j);
      if (same) return true;
    }
  }
  return false;
}

void ClickAt(int x, int y) {
  SetCursorPos(x, y);
  INPUT input[2] = {};
  input[0].type = input[1].type = INPUT_MOUSE;
  input[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
  input[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
  SendInput(2, input, sizeof(INPUT));
}

TEST(TrayMenu, ShowsTheLanguageTextsAndClosesOnAClickElsewhere) {
  Scenario s;
  ASSERT_TRUE(CopyFileA(WindowsPath(std::string(PNB_LANG_DIR) + "/English.lng").c_str(),
                        (s.Dir() + "English.lng").c_str(), FALSE));
  WriteRegistryString(kSettingsKey, "rLang", "English");
  WriteRegistryString(kSettingsKey, "rKeepRun", "1");
  HANDLE p = s.Start({});
  HWND main = Scenario::WaitWindow(p, "TForm1", 10000, true);
  ASSERT_NE(main, nullptr);
  // The main window stays open: hiding it just before the menu opens lets
  // the focus change that follows close the menu again under Wine.

  const COLORREF disabled = GetSysColor(COLOR_INACTIVECAPTION);
  for (int opening = 0; opening < 2; ++opening) {
    SCOPED_TRACE(opening ? "opened again" : "first opening");
    SetCursorPos(60, 60);
    PostMessageA(main, kMsgTrayIcon, 0, opening ? WM_LBUTTONDOWN : WM_RBUTTONDOWN);
    HWND menu = WaitMenu(p, 5000);
    ASSERT_NE(menu, nullptr);
    // The menu window appears before it is sized and painted: wait for the
    // side band, under a deadline.
    Picture shot;
    const DWORD deadline = GetTickCount() + 5000;
    do {
      Sleep(50);
      shot = GrabMenu(menu);
    } while ((shot.height <= 80 || shot.At(10, 45) != RGB(128, 128, 128)) &&
             static_cast<LONG>(deadline - GetTickCount()) > 0);
    ASSERT_GT(shot.height, 80);
    EXPECT_EQ(shot.At(10, 45), RGB(128, 128, 128)) << "the side band";
    // No popup was opened in this run: the two note commands are disabled.
    EXPECT_TRUE(Shows(shot, "Today's notes", disabled));
    EXPECT_TRUE(Shows(shot, "Open notes", disabled));
    EXPECT_TRUE(Shows(shot, "Main window", RGB(0, 0, 0)));
    EXPECT_TRUE(Shows(shot, "Exit", RGB(0, 0, 0)));
    EXPECT_FALSE(Shows(shot, "Quitter", RGB(0, 0, 0))) << "the French text";

    ClickAt(1100, 950);
    EXPECT_TRUE(WaitMenuGone(p, 5000)) << "a click elsewhere closes the menu";
  }
  // Other mouse events on the icon open nothing.
  PostMessageA(main, kMsgTrayIcon, 0, WM_MOUSEMOVE);
  EXPECT_EQ(WaitMenu(p, 500), nullptr);

  PostMessageA(main, WM_COMMAND, pnb::kCmdQuit, 0);
  EXPECT_EQ(Scenario::WaitExit(p), 0);
}

}  // namespace
}  // namespace pnbtest
