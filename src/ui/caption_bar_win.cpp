/*
 * Draws the caption bar as a child window: HandleMessage passes WM_PAINT to Paint and rebuilds the
 * bold font on a DPI change. The bar stays blank until SetCaption stores a text; Paint then fills
 * CaptionBarBands from grey to the current button-face colour, writes the caption in bold and
 * frames it in kCaptionTextColour. bold_ is the only font this class creates and deletes; UiFont's
 * cached fonts are shared.
 */
#include "ui/caption_bar_win.h"

#include "ui/controls_win.h"
#include "ui/caption_bar.h"

namespace pnb {

namespace {
const char* const kCaptionBarClass = "TPnbCaptionBar";
}

namespace {
HFONT BoldFont(int dpi) {
  LOGFONTA font = {};
  // The bold font copies every attribute of the UI font at that DPI and changes only the weight.
  GetObjectA(UiFont(dpi), sizeof font, &font);
  font.lfWeight = FW_BOLD;
  return CreateFontIndirectA(&font);
}
}  // namespace

TCaptionBar::~TCaptionBar() {
  if (bold_) DeleteObject(bold_);
}

bool TCaptionBar::Create(HWND parent, int x, int y, int width, int height, int id) {
  RegisterWindowClass(GetModuleHandleA(nullptr), kCaptionBarClass, 0, nullptr,
                      reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
  bold_ = BoldFont(DpiOf(parent));
  const Box box = ScaledIn(parent, x, y, width, height);
  return CreateBound(0, kCaptionBarClass, "", WS_CHILD | WS_VISIBLE, box.x, box.y, box.width,
                     box.height, parent,
                     reinterpret_cast<HMENU>(static_cast<INT_PTR>(id))) != nullptr;
}

void TCaptionBar::SetCaption(const std::string& text) {
  caption_ = text;
  painted_ = true;
  SetWindowTextA(hwnd(), text.c_str());
  // FALSE skips erasing the background, since the bands cover the whole client width.
  InvalidateRect(hwnd(), nullptr, FALSE);
}

void TCaptionBar::Paint(HDC dc) {
  if (!painted_) return;  // blank until a node is selected
  RECT client;
  GetClientRect(hwnd(), &client);
  const COLORREF face = GetSysColor(COLOR_BTNFACE);
  const Rgb end = {GetRValue(face), GetGValue(face), GetBValue(face)};
  // Bands come from the current client width on each paint, so a resized bar needs no stored
  // layout; each band's brush is deleted right after its fill.
  for (const GradientBand& band : CaptionBarBands(client.right, end)) {
    const RECT r = {band.left, 0, band.right, client.bottom};
    HBRUSH brush = CreateSolidBrush(RGB(band.colour.r, band.colour.g, band.colour.b));
    FillRect(dc, &r, brush);
    DeleteObject(brush);
  }
  const COLORREF ink = RGB(kCaptionTextColour.r, kCaptionTextColour.g, kCaptionTextColour.b);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, ink);
  // bold_ is null when CreateFontIndirectA failed, and the shared UI font stands in; the old font
  // is selected back before the frame is drawn.
  HGDIOBJ old = SelectObject(dc, bold_ ? bold_ : UiFont(DpiOf(hwnd())));
  TextOutA(dc, 6, 6, caption_.c_str(), static_cast<int>(caption_.size()));
  SelectObject(dc, old);
  RECT frame = {1, 1, client.right - 1, client.bottom - 1};
  HBRUSH frameBrush = CreateSolidBrush(ink);
  FrameRect(dc, &frame, frameBrush);
  DeleteObject(frameBrush);
}

LRESULT TCaptionBar::HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_DPICHANGED_AFTERPARENT) {
    const HFONT old = bold_;
    // The new font is made before the old one is deleted, so bold_ never names a deleted font.
    bold_ = BoldFont(DpiOf(hwnd()));
    if (old) DeleteObject(old);
    InvalidateRect(hwnd(), nullptr, FALSE);
    return 0;
  }
  if (msg == WM_PAINT) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd(), &ps);
    Paint(dc);
    EndPaint(hwnd(), &ps);
    return 0;
  }
  return Default(msg, wParam, lParam);
}

}  // namespace pnb
