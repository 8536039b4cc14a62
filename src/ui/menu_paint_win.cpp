/*
 * Carries out the drawing decisions of menu_paint with GDI for the tray and stored-notes list
 * menus. MakeTrayMenuOwnerDrawn and MakeListMenuOwnerDrawn mark each item owner-drawn and store
 * its encoded reference as item data. A window then routes WM_MEASUREITEM and WM_DRAWITEM through
 * MenuPainter. MenuPainter decodes the item, asks MeasureMenuItem or PaintMenuItem for a size or a
 * list of steps, and performs those steps on the menu's DC. It keeps its menu font, a measuring DC
 * and the image list across calls, creates each at first use and releases them in its destructor.
 */
#include "ui/menu_paint_win.h"

#include <cstring>
#include <vector>

#include "ui/controls_win.h"

namespace pnb {

namespace {

// A system colour is looked up at each call, so a colour such as DisabledText follows the current
// system settings; any other colour becomes a plain RGB value.
COLORREF ToColorRef(const MenuColour& c) {
  return c.systemIndex >= 0 ? GetSysColor(c.systemIndex) : RGB(c.r, c.g, c.b);
}

RECT ToRect(const MenuRect& r) { return {r.left, r.top, r.right, r.bottom}; }
MenuRect FromRect(const RECT& r) { return {r.left, r.top, r.right, r.bottom}; }

// The system's menu font as a description; a default font when the system
// does not tell.
LOGFONTA MenuFontDescription() {
  NONCLIENTMETRICSA metrics = {};
  metrics.cbSize = sizeof(metrics);
  if (SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0))
    return metrics.lfMenuFont;
  LOGFONTA font = {};
  GetObjectA(GetStockObject(DEFAULT_GUI_FONT), sizeof(font), &font);
  return font;
}

// A GDI object owned for one scope.
class ScopedObject {
public:
  // Takes ownership of object, which may be null. The destructor deletes it only when it is not
  // null, and copying is disabled so the object is deleted once.
  explicit ScopedObject(HGDIOBJ object) : object_(object) {}
  ~ScopedObject() {
    if (object_) DeleteObject(object_);
  }
  ScopedObject(const ScopedObject&) = delete;
  ScopedObject& operator=(const ScopedObject&) = delete;
  HGDIOBJ get() const { return object_; }

private:
  HGDIOBJ object_;
};

// A font selected into a DC for one scope.
class SelectScope {
public:
  // When object is null nothing is selected and previous_ stays null, so the destructor restores
  // nothing; otherwise the old object is put back at the end of the scope.
  SelectScope(HDC dc, HGDIOBJ object) : dc_(dc), previous_(object ? SelectObject(dc, object) : nullptr) {}
  ~SelectScope() {
    if (previous_) SelectObject(dc_, previous_);
  }
  SelectScope(const SelectScope&) = delete;
  SelectScope& operator=(const SelectScope&) = delete;

private:
  HDC dc_;
  HGDIOBJ previous_;
};

// Fills area, or with frame draws only its border, using a brush made for this call and deleted on
// return. Nothing is drawn when the brush cannot be made.
void FillWith(HDC dc, const MenuRect& area, const MenuColour& colour, bool frame) {
  ScopedObject brush(CreateSolidBrush(ToColorRef(colour)));
  if (!brush.get()) return;
  const RECT rect = ToRect(area);
  if (frame)
    FrameRect(dc, &rect, static_cast<HBRUSH>(brush.get()));
  else
    FillRect(dc, &rect, static_cast<HBRUSH>(brush.get()));
}

// One 18 x 18 image from its rows, on the colour that the image list makes
// transparent.
constexpr COLORREF kTransparentKey = RGB(255, 0, 255);

// Returns a 24-bit top-down DIB section holding image's pixels, which the caller owns and which
// may be null. Pixels with no colour get kTransparentKey so that ImageList_AddMasked masks them
// out.
HBITMAP MakeImageBitmap(int image) {
  BITMAPINFO info = {};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = kMenuImageSize;
  info.bmiHeader.biHeight = -kMenuImageSize;  // top row first
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 24;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (!bitmap || !bits) return bitmap;
  // DIB rows are padded to a multiple of 4 bytes: 18 pixels x 3 bytes = 54, rounded up to 56.
  const int stride = (kMenuImageSize * 3 + 3) & ~3;
  const auto& rows = MenuImageRows(image);
  auto* out = static_cast<unsigned char*>(bits);
  for (int y = 0; y < kMenuImageSize; ++y) {
    for (int x = 0; x < kMenuImageSize; ++x) {
      // Missing rows, and rows shorter than 18 characters, are padded with '.', which gives
      // transparent pixels.
      const char pixel = y < static_cast<int>(rows.size()) && x < static_cast<int>(rows[y].size())
                             ? rows[y][x]
                             : '.';
      const std::optional<MenuColour> colour = MenuImageColour(pixel);
      const COLORREF c = colour ? ToColorRef(*colour) : kTransparentKey;
      unsigned char* p = out + y * stride + x * 3;
      // A 24-bit DIB stores each pixel as blue, green, red.
      p[0] = GetBValue(c);
      p[1] = GetGValue(c);
      p[2] = GetRValue(c);
    }
  }
  GdiFlush();
  return bitmap;
}

// Leaves the menu untouched and returns false unless it has exactly count items and each item's
// separator flag matches its table row. Otherwise it adds owner-draw and the encoded reference to
// every item, and reports whether every set succeeded.
bool MakeOwnerDrawn(HMENU menu, std::optional<MenuItemRef> (*itemAt)(size_t), size_t count) {
  if (!menu || GetMenuItemCount(menu) != static_cast<int>(count)) return false;
  // Check every item before changing any, so a foreign menu stays as it was.
  for (size_t i = 0; i < count; ++i) {
    MENUITEMINFOA info = {};
    info.cbSize = sizeof(info);
    info.fMask = MIIM_FTYPE;
    if (!GetMenuItemInfoA(menu, static_cast<UINT>(i), TRUE, &info)) return false;
    const std::optional<MenuItemRef> item = itemAt(i);
    const bool separator = item && (item->kind == MenuItemKind::TraySeparator ||
                                    item->kind == MenuItemKind::ListSeparator);
    if (!item || separator != ((info.fType & MFT_SEPARATOR) != 0)) return false;
  }
  bool ok = true;
  for (size_t i = 0; i < count; ++i) {
    MENUITEMINFOA info = {};
    info.cbSize = sizeof(info);
    info.fMask = MIIM_FTYPE;
    GetMenuItemInfoA(menu, static_cast<UINT>(i), TRUE, &info);
    // Only the type and the item data are written, so ids and enabled state stay as they were;
    // existing type bits are kept.
    info.fMask = MIIM_FTYPE | MIIM_DATA;
    info.fType |= MFT_OWNERDRAW;
    // The first pass proved that itemAt(i) holds a value at every position.
    info.dwItemData = EncodeMenuItem(*itemAt(i));
    // The call comes before && ok, so the remaining items are still set after one fails.
    ok = SetMenuItemInfoA(menu, static_cast<UINT>(i), TRUE, &info) && ok;
  }
  return ok;
}

}  // namespace

bool MakeTrayMenuOwnerDrawn(HMENU menu) {
  return MakeOwnerDrawn(menu, TrayMenuItemAt, TrayMenuItems().size());
}

bool MakeListMenuOwnerDrawn(HMENU menu) {
  return MakeOwnerDrawn(menu, ListMenuItemAt, ListMenuItems().size());
}

MenuPainter::MenuPainter(const LanguageTable& lang) : lang_(lang) {}

// measureDc_ never holds menuFont_ when it is deleted, because Measure's SelectScope puts the old
// font back.
MenuPainter::~MenuPainter() {
  if (images_) ImageList_Destroy(images_);
  if (menuFont_) DeleteObject(menuFont_);
  if (measureDc_) DeleteDC(measureDc_);
}

// If creation fails, null is returned and creation is tried again on the next call; text is then
// measured and drawn in the DC's current font.
HFONT MenuPainter::MenuFont() {
  if (!menuFont_) {
    const LOGFONTA description = MenuFontDescription();
    menuFont_ = CreateFontIndirectA(&description);
  }
  return menuFont_;
}

// There is a single attempt: after a failure every later call returns null. A partly filled list
// is destroyed.
HIMAGELIST MenuPainter::ImageList1() {
  if (imagesTried_) return images_;
  imagesTried_ = true;
  HIMAGELIST list =
      ImageList_Create(kMenuImageSize, kMenuImageSize, ILC_COLOR24 | ILC_MASK, kMenuImageCount, 0);
  if (!list) return nullptr;
  for (int i = 0; i < kMenuImageCount; ++i) {
    ScopedObject bitmap(MakeImageBitmap(i));
    if (!bitmap.get() ||
        ImageList_AddMasked(list, static_cast<HBITMAP>(bitmap.get()), kTransparentKey) != i) {
      ImageList_Destroy(list);
      return nullptr;
    }
  }
  images_ = list;
  return images_;
}

bool MenuPainter::MeasureItem(MEASUREITEMSTRUCT& mis) {
  if (mis.CtlType != ODT_MENU) return false;
  const std::optional<MenuItemRef> item = DecodeMenuItem(mis.itemData);
  if (!item) return false;
  // The system's proposed size seeds width and height, which the handler replaces with the final
  // size.
  int width = static_cast<int>(mis.itemWidth), height = static_cast<int>(mis.itemHeight);
  switch (item->kind) {
    case MenuItemKind::TrayCommand: Voirtouteslesnotes1MeasureItem(item->index, width, height); break;
    case MenuItemKind::TraySeparator: N3MeasureItem(width, height); break;
    case MenuItemKind::ListCommand: Modifier1MeasureItem(item->index, width, height); break;
    case MenuItemKind::ListSeparator: N1MeasureItem(width, height); break;
  }
  mis.itemWidth = static_cast<UINT>(width);
  mis.itemHeight = static_cast<UINT>(height);
  return true;
}

bool MenuPainter::DrawItem(const DRAWITEMSTRUCT& dis) {
  if (dis.CtlType != ODT_MENU) return false;
  const std::optional<MenuItemRef> item = DecodeMenuItem(dis.itemData);
  if (!item) return false;
  const bool selected = (dis.itemState & ODS_SELECTED) != 0;
  const bool enabled = (dis.itemState & (ODS_GRAYED | ODS_DISABLED)) == 0;
  switch (item->kind) {
    case MenuItemKind::TrayCommand:
      Voirtouteslesnotes1DrawItem(dis.hDC, item->index, dis.rcItem, selected, enabled);
      break;
    case MenuItemKind::ListCommand:
      Modifier1DrawItem(dis.hDC, item->index, dis.rcItem, selected, enabled);
      break;
    case MenuItemKind::TraySeparator:
    // Separators of both menus are painted as a list separator.
    case MenuItemKind::ListSeparator: N1DrawItem(dis.hDC, dis.rcItem); break;
  }
  return true;
}

bool MenuPainter::OnMenuMessage(UINT msg, LPARAM lParam) {
  if (!lParam) return false;
  if (msg == WM_MEASUREITEM) return MeasureItem(*reinterpret_cast<MEASUREITEMSTRUCT*>(lParam));
  if (msg == WM_DRAWITEM) return DrawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
  return false;
}

void MenuPainter::Modifier1MeasureItem(int row, int& width, int& height) {
  Measure({MenuItemKind::ListCommand, row}, width, height);
}

void MenuPainter::Modifier1DrawItem(HDC dc, int row, const RECT& rect, bool selected,
                                    bool enabled) {
  Paint(dc, {MenuItemKind::ListCommand, row}, rect, selected, enabled);
}

void MenuPainter::N1MeasureItem(int& width, int& height) {
  Measure({MenuItemKind::ListSeparator, 0}, width, height);
}

void MenuPainter::N1DrawItem(HDC dc, const RECT& rect) {
  Paint(dc, {MenuItemKind::ListSeparator, 0}, rect, false, true);
}

void MenuPainter::N3MeasureItem(int& width, int& height) {
  Measure({MenuItemKind::TraySeparator, 0}, width, height);
}

void MenuPainter::Voirtouteslesnotes1MeasureItem(int role, int& width, int& height) {
  // Some systems propose no height; then the standard menu item height.
  if (height <= 0) height = GetSystemMetrics(SM_CYMENUSIZE);
  Measure({MenuItemKind::TrayCommand, role}, width, height);
}

void MenuPainter::Voirtouteslesnotes1DrawItem(HDC dc, int role, const RECT& rect, bool selected,
                                              bool enabled) {
  Paint(dc, {MenuItemKind::TrayCommand, role}, rect, selected, enabled);
}

// Only list commands are sized from their text; other kinds pass a text width of 0. The memory DC
// is made at first use and kept. If it cannot be made, or the extent call fails, the width stays
// 0.
void MenuPainter::Measure(MenuItemRef item, int& width, int& height) {
  int textWidth = 0;
  if (item.kind == MenuItemKind::ListCommand) {
    const std::string text = MenuItemText(item, lang_);
    if (!measureDc_) measureDc_ = CreateCompatibleDC(nullptr);
    if (measureDc_) {
      SelectScope font(measureDc_, MenuFont());
      SIZE size = {};
      if (GetTextExtentPoint32A(measureDc_, text.c_str(), static_cast<int>(text.size()), &size))
        textWidth = size.cx;
    }
  }
  const MenuItemSize size = MeasureMenuItem(item, {width, height}, textWidth, SystemDpi());
  width = size.width;
  height = size.height;
}

// Performs PaintMenuItem's steps in order. Every Text step draws the item's whole text on a single
// line, vertically centred in the step's rectangle, clipped unless noClip is set.
void MenuPainter::Paint(HDC dc, MenuItemRef item, const RECT& rect, bool selected, bool enabled) {
  const MenuItemPaint paint = PaintMenuItem(item, FromRect(rect), selected, enabled, SystemDpi());
  // The menu's drawing surface is handed back as it came.
  const int saved = SaveDC(dc);
  {
    // The inner scope puts the font back before RestoreDC.
    SelectScope font(dc, MenuFont());
    SetBkMode(dc, TRANSPARENT);
    const std::string text = MenuItemText(item, lang_);
    const UINT format = DT_SINGLELINE | DT_VCENTER | (paint.noClip ? DT_NOCLIP : 0);
    for (const MenuPaintStep& step : paint.steps) {
      switch (step.kind) {
        case MenuPaintStep::Fill: FillWith(dc, step.rect, step.colour, false); break;
        case MenuPaintStep::Frame: FillWith(dc, step.rect, step.colour, true); break;
        case MenuPaintStep::Text: {
          SetTextColor(dc, ToColorRef(step.colour));
          RECT area = ToRect(step.rect);
          DrawTextA(dc, text.c_str(), static_cast<int>(text.size()), &area, format);
          break;
        }
        case MenuPaintStep::Image:
          // The image list is made at the first image step; when it cannot be made, the image is
          // skipped.
          if (HIMAGELIST list = ImageList1())
            ImageList_Draw(list, step.image, dc, step.rect.left, step.rect.top, ILD_TRANSPARENT);
          break;
        case MenuPaintStep::SideBand: PaintSideBand(dc); break;
      }
    }
  }
  // SaveDC returns 0 on failure, and then there is no saved state to restore.
  if (saved) RestoreDC(dc, saved);
}

// The band is computed twice. The first time gives the fill rectangle. The second, with the text's
// measured width in the rotated font, gives the point where the text starts.
void MenuPainter::PaintSideBand(HDC dc) {
  const int dpi = SystemDpi();
  const SideBandPaint fixed = TraySideBand(dpi);
  FillWith(dc, fixed.band, fixed.fill, false);
  // The band's text font: the current font at 7 points, bold, turned to run
  // upwards; made for this paint and released after it.
  LOGFONTA description = {};
  HGDIOBJ current = GetCurrentObject(dc, OBJ_FONT);
  if (!current || !GetObjectA(current, sizeof(description), &description))
    description = MenuFontDescription();
  // The height follows this DC's vertical DPI, not SystemDpi.
  description.lfHeight = SideBandFontHeight(GetDeviceCaps(dc, LOGPIXELSY));
  description.lfWidth = 0;
  description.lfWeight = fixed.bold ? FW_BOLD : FW_NORMAL;
  description.lfEscapement = fixed.escapement;
  description.lfOrientation = fixed.orientation;
  ScopedObject rotated(CreateFontIndirectA(&description));
  if (!rotated.get()) return;
  HGDIOBJ previous = SelectObject(dc, rotated.get());
  // Where the text starts depends on how long it runs in this font.
  SIZE extent = {};
  GetTextExtentPoint32A(dc, fixed.text, static_cast<int>(strlen(fixed.text)), &extent);
  const SideBandPaint band = TraySideBand(dpi, extent.cx);
  const int mode = SetBkMode(dc, TRANSPARENT);
  const COLORREF colour = SetTextColor(dc, ToColorRef(band.textColour));
  TextOutA(dc, band.textX, band.textY, band.text, static_cast<int>(strlen(band.text)));
  // Colour, mode and font are put back for the remaining steps. rotated is deleted at return,
  // after it has been deselected.
  SetTextColor(dc, colour);
  SetBkMode(dc, mode);
  SelectObject(dc, previous);
}

}  // namespace pnb
