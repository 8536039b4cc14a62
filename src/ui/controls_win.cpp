#include "ui/controls_win.h"

namespace pnb {

HFONT UiFont() {
  static const HFONT font = [] {
    NONCLIENTMETRICSA metrics = {};
    metrics.cbSize = sizeof metrics;
    SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    return CreateFontIndirectA(&metrics.lfMessageFont);
  }();
  return font;
}

HWND CreateControl(HWND parent, const char* className, DWORD style, DWORD exStyle, int x, int y,
                   int width, int height, int id, const char* caption) {
  HWND hwnd = CreateWindowExA(exStyle, className, caption, WS_CHILD | WS_VISIBLE | style, x, y,
                              width, height, parent,
                              reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                              GetModuleHandleA(nullptr), nullptr);
  if (hwnd) SendMessageA(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(UiFont()), FALSE);
  return hwnd;
}

std::string WindowTextOf(HWND hwnd) {
  const int len = GetWindowTextLengthA(hwnd);
  if (len <= 0) return std::string();
  std::string text(static_cast<size_t>(len) + 1, '\0');
  const int got = GetWindowTextA(hwnd, &text[0], len + 1);
  text.resize(got > 0 ? static_cast<size_t>(got) : 0);
  return text;
}

}  // namespace pnb
