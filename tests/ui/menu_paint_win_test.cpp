/*
 * Tests owner-drawn menu painting by measuring and drawing tray and list menu items into a 32-bit
 * memory bitmap, then checking the colours of chosen pixels, and tests the functions that mark
 * hand-built menus as owner-drawn. Each check measures an item, sizes a Canvas from the result and
 * draws with a DRAWITEMSTRUCT whose itemData comes from EncodeMenuItem. The painter is built over
 * a LanguageTable, and one test edits that table between calls to show that texts are read again
 * at each measure and paint. CheckEveryKind bundles the per-kind checks so the same checks can run
 * again after the handle-leak loop.
 */
#include "ui/menu_paint_win.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

namespace pnb {
namespace {

// Matches the canvas fill 0x00010203, which At decodes as red 1, green 2, blue 3, so any pixel of
// this colour was left unpainted.
constexpr COLORREF kUntouched = RGB(1, 2, 3);
constexpr COLORREF kItemBackground = RGB(247, 247, 247);
constexpr COLORREF kTextArea = RGB(248, 248, 248);
constexpr COLORREF kBand = RGB(231, 231, 214);
constexpr COLORREF kSelectedFill = RGB(194, 206, 239);
constexpr COLORREF kFrame = RGB(49, 107, 198);
constexpr COLORREF kSelectedText = RGB(0, 0, 241);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kSideBand = RGB(128, 128, 128);
constexpr COLORREF kSideBandText = RGB(247, 247, 247);
// Read from the running system at static initialisation, so the expected disabled text colour
// follows the current theme.
const COLORREF kDisabled = GetSysColor(COLOR_INACTIVECAPTION);

void SetText(LanguageTable& lang, const char* key, const char* text) {
  // The index comes from the key and its length, so writing here changes the text that the painter
  // shows at its next measure or paint.
  lang.SetAt(static_cast<size_t>(LanguageKeyIndex(key, std::strlen(key))), text);
}

// A memory bitmap to draw into, filled with a colour no painter uses.
class Canvas {
public:
  Canvas(int width, int height) : width_(width), height_(height) {
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    // A negative height makes the DIB top-down, so row y starts at bits_[y * width_], as At
    // assumes.
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    dc_ = CreateCompatibleDC(nullptr);
    bitmap_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, reinterpret_cast<void**>(&bits_),
                               nullptr, 0);
    // The previous object is kept so the destructor can select it back before deleting the bitmap.
    previous_ = SelectObject(dc_, bitmap_);
    for (int i = 0; i < width * height; ++i) bits_[i] = 0x00010203;  // kUntouched
  }
  ~Canvas() {
    SelectObject(dc_, previous_);
    DeleteObject(bitmap_);
    DeleteDC(dc_);
  }
  HDC dc() const { return dc_; }
  // Any failed creation step leaves a null member, so tests assert this before drawing.
  bool ok() const { return dc_ && bitmap_ && bits_; }
  COLORREF At(int x, int y) const {
    // Flushes queued GDI drawing so the pixel read sees it.
    GdiFlush();
    const uint32_t p = bits_[y * width_ + x];
    // A BI_RGB pixel holds red in bits 16-23 and blue in bits 0-7, the reverse of COLORREF:
    // 0x00010203 becomes RGB(1, 2, 3).
    return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
  }
  // How many pixels of the area have exactly this colour.
  int Count(COLORREF colour, int left, int top, int right, int bottom) const {
    int n = 0;
    // The area is half-open: Count(c, 3, 0, 16, 63) covers x 3 to 15 and y 0 to 62.
    for (int y = top; y < bottom; ++y)
      for (int x = left; x < right; ++x) n += At(x, y) == colour;
    return n;
  }
  int width() const { return width_; }
  int height() const { return height_; }

private:
  int width_, height_;
  HDC dc_ = nullptr;
  HBITMAP bitmap_ = nullptr;
  HGDIOBJ previous_ = nullptr;
  uint32_t* bits_ = nullptr;
};

std::string Hex(COLORREF c) {
  char text[16];
  // "RR,GG,BB" is 8 characters plus the terminator, so it fits in 16.
  snprintf(text, sizeof(text), "%02X,%02X,%02X", GetRValue(c), GetGValue(c), GetBValue(c));
  return text;
}
// Compares hex strings rather than raw COLORREFs so a failure prints both colours readably,
// followed by the coordinates.
#define EXPECT_PIXEL(canvas, x, y, colour) \
  EXPECT_EQ(Hex((canvas).At(x, y)), Hex(colour)) << "at " << (x) << "," << (y)

// The proposed sizes stand in for the values the system puts in before asking; the painter may
// keep them, as it keeps a separator's width.
MEASUREITEMSTRUCT Measure(MenuPainter& painter, MenuItemRef item, UINT proposedWidth,
                          UINT proposedHeight) {
  MEASUREITEMSTRUCT mis = {};
  mis.CtlType = ODT_MENU;
  mis.itemData = EncodeMenuItem(item);
  mis.itemWidth = proposedWidth;
  mis.itemHeight = proposedHeight;
  EXPECT_TRUE(painter.MeasureItem(mis));
  return mis;
}

void Draw(MenuPainter& painter, HDC dc, MenuItemRef item, RECT rect, UINT state) {
  DRAWITEMSTRUCT dis = {};
  dis.CtlType = ODT_MENU;
  dis.itemData = EncodeMenuItem(item);
  dis.itemState = state;
  dis.hDC = dc;
  dis.rcItem = rect;
  EXPECT_TRUE(painter.DrawItem(dis));
}

const MenuItemRef kTrayAll{MenuItemKind::TrayCommand, TrayAllNotes};
const MenuItemRef kTrayOpened{MenuItemKind::TrayCommand, TrayOpened};
const MenuItemRef kTraySep{MenuItemKind::TraySeparator, 0};
const MenuItemRef kDuplicate{MenuItemKind::ListCommand, 0};
const MenuItemRef kModify{MenuItemKind::ListCommand, 1};
const MenuItemRef kListSep{MenuItemKind::ListSeparator, 2};

// A tray command drawn into a canvas as tall as the side band, at the top.
void CheckTrayCommand(MenuPainter& painter, MenuItemRef item, UINT state) {
  // With a proposed height of 16 the item is 19 tall; the system-height case later adds the same
  // 3.
  const MEASUREITEMSTRUCT size = Measure(painter, item, 0, 16);
  ASSERT_EQ(size.itemWidth, 150u);
  ASSERT_EQ(size.itemHeight, 19u);
  // The canvas is 95 tall although the item is 19, because the side band reaches y 89 whatever
  // rectangle is given.
  Canvas c(150, 95);
  ASSERT_TRUE(c.ok());
  const int h = static_cast<int>(size.itemHeight);
  Draw(painter, c.dc(), item, {0, 0, 150, h}, state);
  const bool selected = state & ODS_SELECTED;
  const bool enabled = !(state & ODS_GRAYED);
  SCOPED_TRACE(testing::Message() << "state " << state);

  // The side band: grey from x 1 to 24 and y 0 to 89, whatever the item's height.
  EXPECT_PIXEL(c, 10, 45, kSideBand);
  EXPECT_PIXEL(c, 24, 89, kSideBand);
  EXPECT_PIXEL(c, 1, 80, kSideBand);
  // x 0, x 25 and y 90 lie just outside the band, so the band's edges are exact.
  EXPECT_PIXEL(c, 0, 45, kUntouched);
  EXPECT_PIXEL(c, 25, 45, kUntouched);
  EXPECT_PIXEL(c, 10, 90, kUntouched);
  // Its text runs upwards from y 62, in the band's light colour.
  EXPECT_GT(c.Count(kSideBandText, 3, 0, 16, 63), 20);
  EXPECT_EQ(c.Count(kSideBandText, 1, 63, 25, 90), 0);
  EXPECT_LT(c.Count(kSideBandText, 1, 0, 25, 20), c.Count(kSideBandText, 1, 20, 25, 63))
      << "the text starts at the bottom";

  // The item from x 26: fill, frame when selected, text from x 30.
  EXPECT_PIXEL(c, 25, h / 2, kUntouched);
  EXPECT_PIXEL(c, 145, h / 2, selected ? kSelectedFill : kItemBackground);
  const COLORREF edge = selected ? kFrame : kItemBackground;
  EXPECT_PIXEL(c, 26, h / 2, edge);
  EXPECT_PIXEL(c, 149, h / 2, edge);
  EXPECT_PIXEL(c, 100, 0, edge);
  EXPECT_PIXEL(c, 100, h - 1, edge);
  // Row h is below rcItem, so the item stays inside its rectangle.
  EXPECT_PIXEL(c, 100, h, kUntouched);
  // Grayed wins over selected: a grayed, selected item uses the disabled colour.
  const COLORREF text = !enabled ? kDisabled : selected ? kSelectedText : kBlack;
  EXPECT_GT(c.Count(text, 30, 1, 149, h - 1), 15) << Hex(text);
  EXPECT_EQ(c.Count(text, 27, 1, 30, h - 1), 0) << "the text starts at x 30";
  if (!enabled) {
    EXPECT_EQ(c.Count(kBlack, 27, 1, 149, h - 1), 0);
    EXPECT_EQ(c.Count(kSelectedText, 27, 1, 149, h - 1), 0);
  }
}

void CheckSeparator(MenuPainter& painter, MenuItemRef item) {
  // A separator keeps the proposed width and is 2 high.
  const MEASUREITEMSTRUCT size = Measure(painter, item, 123, 16);
  ASSERT_EQ(size.itemWidth, 123u) << "the width is the system's";
  ASSERT_EQ(size.itemHeight, 2u);
  Canvas c(150, 4);
  ASSERT_TRUE(c.ok());
  // Drawn into rows 1 and 2 only, so rows 0 and 3 show nothing is painted outside rcItem.
  Draw(painter, c.dc(), item, {0, 1, 150, 3}, 0);
  EXPECT_PIXEL(c, 0, 1, kItemBackground);
  // Band from x 1 to 25, a gap at 27, then a line from x 30 to 144 on the item background.
  EXPECT_PIXEL(c, 1, 1, kBand);
  EXPECT_PIXEL(c, 25, 2, kBand);
  EXPECT_PIXEL(c, 27, 2, kItemBackground);
  EXPECT_PIXEL(c, 30, 1, kBand);
  EXPECT_PIXEL(c, 144, 2, kBand);
  EXPECT_PIXEL(c, 145, 1, kItemBackground);
  EXPECT_PIXEL(c, 149, 2, kItemBackground);
  EXPECT_PIXEL(c, 60, 0, kUntouched);
  EXPECT_PIXEL(c, 60, 3, kUntouched);
}

// A list command drawn into a canvas of its measured size.
void CheckListCommand(MenuPainter& painter, MenuItemRef item, UINT state) {
  const MEASUREITEMSTRUCT size = Measure(painter, item, 0, 16);
  // A list command is 22 high; its width follows the text, with 100 as a lower bound.
  ASSERT_EQ(size.itemHeight, 22u);
  const int w = static_cast<int>(size.itemWidth);
  ASSERT_GT(w, 100);
  Canvas c(w, 22);
  ASSERT_TRUE(c.ok());
  Draw(painter, c.dc(), item, {0, 0, w, 22}, state);
  const bool selected = state & ODS_SELECTED;
  const bool enabled = !(state & ODS_GRAYED);
  const bool image = item.index == 1;
  SCOPED_TRACE(testing::Message() << "row " << item.index << " state " << state);

  if (selected) {
    EXPECT_PIXEL(c, w - 5, 10, kSelectedFill);
    EXPECT_PIXEL(c, 2, 10, kSelectedFill);
    // The frame sits at x 0 and w - 2 and at rows 1 and 20, leaving the last column and rows 0 and
    // 21 unpainted.
    EXPECT_PIXEL(c, 0, 10, kFrame);
    EXPECT_PIXEL(c, w - 2, 10, kFrame);
    EXPECT_PIXEL(c, w - 5, 1, kFrame);
    EXPECT_PIXEL(c, w - 5, 20, kFrame);
    EXPECT_PIXEL(c, w - 1, 10, kUntouched);
    EXPECT_PIXEL(c, w - 5, 0, kUntouched);
    EXPECT_PIXEL(c, w - 5, 21, kUntouched);
  } else {
    EXPECT_PIXEL(c, 0, 10, kItemBackground);
    EXPECT_PIXEL(c, 26, 10, kItemBackground);
    // Unselected, the text area starts at x 27, right of the band at x 1 to 25.
    EXPECT_PIXEL(c, 27, 10, kTextArea);
    EXPECT_PIXEL(c, w - 1, 21, kTextArea);
    EXPECT_PIXEL(c, 1, 0, kBand);
    EXPECT_PIXEL(c, 2, 10, kBand);
    EXPECT_PIXEL(c, 25, 21, kBand);
  }
  const COLORREF text = !enabled ? kDisabled : selected ? kSelectedText : kBlack;
  EXPECT_GT(c.Count(text, 30, 2, w - 2, 20), 15) << Hex(text);
  EXPECT_EQ(c.Count(text, 26, 2, 30, 20), 0) << "the text starts at x 30";

  // The modify image: a drawn pixel at image (13, 2), transparent at its corner.
  const COLORREF under = selected ? kSelectedFill : kBand;
  if (image) {
    // The image is placed at (4, 2), so its pixel (13, 2) lands at canvas (17, 4).
    EXPECT_PIXEL(c, 4 + 13, 2 + 2, RGB(48, 48, 48));
    EXPECT_PIXEL(c, 4 + 5, 2 + 11, RGB(250, 204, 40));
    EXPECT_PIXEL(c, 4, 2, under);
    EXPECT_PIXEL(c, 4 + 17, 2 + 17, under);
  } else {
    // With no image, the area x 3 to 21, y 2 to 19 (19 by 18 pixels) is all band or selection
    // fill.
    EXPECT_EQ(c.Count(under, 3, 2, 22, 20), 19 * 18) << "no image";
  }
}

void CheckEveryKind(MenuPainter& painter) {
  CheckTrayCommand(painter, kTrayAll, 0);
  CheckTrayCommand(painter, kTrayAll, ODS_SELECTED);
  CheckTrayCommand(painter, kTrayOpened, ODS_GRAYED);
  CheckTrayCommand(painter, kTrayOpened, ODS_GRAYED | ODS_SELECTED);
  CheckSeparator(painter, kTraySep);
  CheckSeparator(painter, kListSep);
  CheckListCommand(painter, kModify, 0);
  CheckListCommand(painter, kModify, ODS_SELECTED);
  CheckListCommand(painter, kDuplicate, 0);
  CheckListCommand(painter, kDuplicate, ODS_SELECTED | ODS_GRAYED);
}

TEST(MenuPainter, DrawsEveryItemKind) {
  LanguageTable lang;
  MenuPainter painter(lang);
  ASSERT_NE(painter.ImageList1(), nullptr);
  CheckEveryKind(painter);
}

TEST(MenuPainter, ReadsTheTextsAtEachMeasureAndPaint) {
  LanguageTable lang;
  MenuPainter painter(lang);
  Canvas before(150, 95), after(150, 95);
  Draw(painter, before.dc(), kTrayAll, {0, 0, 150, 19}, 0);
  SetText(lang, "mnu_allNotes", "Today's notes");
  Draw(painter, after.dc(), kTrayAll, {0, 0, 150, 19}, 0);
  // The default text and the new one leave different amounts of black, showing the changed table
  // was read.
  EXPECT_NE(before.Count(kBlack, 30, 0, 150, 19), after.Count(kBlack, 30, 0, 150, 19))
      << "a new language shows at the next paint";

  const UINT shortWidth = Measure(painter, kModify, 0, 16).itemWidth;
  EXPECT_GT(shortWidth, 80u + 20u);
  SetText(lang, "mnu_modify", "Modifier la note choisie dans la liste");
  // A text this much longer must widen a list item by more than 100 pixels.
  EXPECT_GT(Measure(painter, kModify, 0, 16).itemWidth, shortWidth + 100);
  // A long tray text neither widens the item nor is cut at its edge.
  SetText(lang, "mnu_allNotes", "Notes du jour, toutes celles d'aujourd'hui");
  EXPECT_EQ(Measure(painter, kTrayAll, 0, 16).itemWidth, 150u);
  Canvas c(300, 95);
  Draw(painter, c.dc(), kTrayAll, {0, 0, 150, 19}, 0);
  // The text runs past x 150 in a 300-wide canvas: drawing is not clipped to rcItem.
  EXPECT_GT(c.Count(kBlack, 150, 0, 300, 19), 10);
  // With no proposed height, the system's menu height.
  EXPECT_EQ(Measure(painter, kTrayAll, 0, 0).itemHeight,
            static_cast<UINT>(GetSystemMetrics(SM_CYMENUSIZE) + 3));
}

TEST(MenuPainter, LeavesOtherItemsAlone) {
  LanguageTable lang;
  MenuPainter painter(lang);
  // Fields in order: CtlType, CtlID, itemID 7, width 40, height 16, and item data that does not
  // decode to a menu item.
  MEASUREITEMSTRUCT mis = {ODT_MENU, 0, 7, 40, 16, 0x1234};
  EXPECT_FALSE(painter.MeasureItem(mis));
  EXPECT_FALSE(painter.OnMenuMessage(WM_MEASUREITEM, reinterpret_cast<LPARAM>(&mis)));
  EXPECT_EQ(mis.itemWidth, 40u);
  mis.itemData = EncodeMenuItem(kTrayAll);
  mis.CtlType = ODT_LISTBOX;
  // A list-box item is refused even when its data decodes to a menu item.
  EXPECT_FALSE(painter.MeasureItem(mis));
  DRAWITEMSTRUCT dis = {};
  dis.CtlType = ODT_MENU;
  dis.itemData = 0;
  EXPECT_FALSE(painter.DrawItem(dis));
  EXPECT_FALSE(painter.OnMenuMessage(WM_DRAWITEM, reinterpret_cast<LPARAM>(&dis)));
  // OnMenuMessage answers only WM_MEASUREITEM and WM_DRAWITEM, taking the struct from lParam.
  EXPECT_FALSE(painter.OnMenuMessage(WM_PAINT, 0));
  mis.CtlType = ODT_MENU;
  EXPECT_TRUE(painter.OnMenuMessage(WM_MEASUREITEM, reinterpret_cast<LPARAM>(&mis)));
  EXPECT_EQ(mis.itemWidth, 150u);
}

TEST(MenuPainter, NoGdiObjectLeaks) {
  // Wine's GDI handle table runs out near 65,000 objects, so one leaked
  // brush or font per drawing makes the later drawings fail.
  LanguageTable lang;
  MenuPainter painter(lang);
  Canvas tray(150, 95), list(200, 22);
  const MenuItemRef items[] = {kTrayAll, kTraySep, kModify, kDuplicate, kListSep};
  // 70,000 rounds of five items pass the handle limit, so any per-drawing leak makes the final
  // CheckEveryKind fail.
  for (int i = 0; i < 70000; ++i) {
    for (const MenuItemRef& item : items) {
      MEASUREITEMSTRUCT mis = {ODT_MENU, 0, 0, 0, 16, EncodeMenuItem(item)};
      painter.MeasureItem(mis);
      DRAWITEMSTRUCT dis = {};
      dis.CtlType = ODT_MENU;
      dis.itemData = mis.itemData;
      // Alternates selection so the fill and frame paths are both exercised.
      dis.itemState = (i & 1) ? ODS_SELECTED : 0;
      const bool isTray = item.kind == MenuItemKind::TrayCommand ||
                          item.kind == MenuItemKind::TraySeparator;
      // Tray items need the 95-high canvas; list items use the 200-by-22 one.
      dis.hDC = isTray ? tray.dc() : list.dc();
      dis.rcItem = {0, 0, static_cast<LONG>(mis.itemWidth), static_cast<LONG>(mis.itemHeight)};
      painter.DrawItem(dis);
    }
  }
  CheckEveryKind(painter);
}

// A menu laid out as the tray menu, the way the main window builds it.
HMENU TrayLikeMenu() {
  // Five items with the separator at position 3 and the first one grayed; the marking function
  // checks this shape.
  HMENU menu = CreatePopupMenu();
  AppendMenuA(menu, MF_STRING | MF_GRAYED, 101, "All notes");
  AppendMenuA(menu, MF_STRING, 102, "Opened");
  AppendMenuA(menu, MF_STRING, 103, "Principale");
  AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
  AppendMenuA(menu, MF_STRING, 104, "Quitter");
  return menu;
}

TEST(MenuOwnerDraw, MarksEveryItemKeepingIdsAndState) {
  HMENU tray = TrayLikeMenu();
  ASSERT_TRUE(MakeTrayMenuOwnerDrawn(tray));
  // Marking must also succeed on a menu that is already owner-drawn.
  ASSERT_TRUE(MakeTrayMenuOwnerDrawn(tray)) << "again at the next opening";
  const MenuItemRef expected[] = {kTrayAll, kTrayOpened,
                                  {MenuItemKind::TrayCommand, TrayMainWindow}, kTraySep,
                                  {MenuItemKind::TrayCommand, TrayQuit}};
  const UINT ids[] = {101, 102, 103, 0, 104};
  // At each position: owner-drawn, separator only at 3, ID and grayed state kept, and data
  // decoding to the expected item.
  for (UINT i = 0; i < 5; ++i) {
    MENUITEMINFOA info = {};
    info.cbSize = sizeof(info);
    info.fMask = MIIM_FTYPE | MIIM_DATA | MIIM_ID | MIIM_STATE;
    ASSERT_TRUE(GetMenuItemInfoA(tray, i, TRUE, &info));
    EXPECT_TRUE(info.fType & MFT_OWNERDRAW) << i;
    EXPECT_EQ((info.fType & MFT_SEPARATOR) != 0, i == 3) << i;
    EXPECT_EQ(info.wID, ids[i]);
    EXPECT_EQ(DecodeMenuItem(info.dwItemData), expected[i]) << i;
    if (i != 3) EXPECT_EQ((info.fState & MFS_GRAYED) != 0, i == 0) << i;
  }
  DestroyMenu(tray);

  HMENU list = CreatePopupMenu();
  // Rows with no caption key become separators; every command shares ID 200, as the check reads
  // only the type and data.
  for (const ListMenuRow& row : ListMenuItems())
    AppendMenuA(list, row.captionKey ? MF_STRING : MF_SEPARATOR, row.captionKey ? 200 : 0,
                row.name);
  ASSERT_TRUE(MakeListMenuOwnerDrawn(list));
  MENUITEMINFOA info = {};
  info.cbSize = sizeof(info);
  info.fMask = MIIM_FTYPE | MIIM_DATA;
  ASSERT_TRUE(GetMenuItemInfoA(list, 5, TRUE, &info));
  // The item index equals the position, for commands and separators alike.
  EXPECT_EQ(DecodeMenuItem(info.dwItemData), (MenuItemRef{MenuItemKind::ListCommand, 5}));
  ASSERT_TRUE(GetMenuItemInfoA(list, 2, TRUE, &info));
  EXPECT_EQ(DecodeMenuItem(info.dwItemData), kListSep);
  DestroyMenu(list);
}

TEST(MenuOwnerDraw, RefusesMenusOfAnotherShape) {
  HMENU shorter = CreatePopupMenu();
  AppendMenuA(shorter, MF_STRING, 1, "one");
  EXPECT_FALSE(MakeTrayMenuOwnerDrawn(shorter));
  EXPECT_FALSE(MakeListMenuOwnerDrawn(shorter));
  DestroyMenu(shorter);

  HMENU tray = TrayLikeMenu();
  // The list menu needs six items, so the five-item tray menu is refused.
  EXPECT_FALSE(MakeListMenuOwnerDrawn(tray)) << "five items, not six";
  HMENU moved = CreatePopupMenu();  // separator in the wrong place
  for (UINT i = 0; i < 5; ++i)
    AppendMenuA(moved, i == 1 ? MF_SEPARATOR : MF_STRING, 10 + i, i == 1 ? nullptr : "x");
  EXPECT_FALSE(MakeTrayMenuOwnerDrawn(moved));
  MENUITEMINFOA info = {};
  info.cbSize = sizeof(info);
  info.fMask = MIIM_FTYPE;
  ASSERT_TRUE(GetMenuItemInfoA(moved, 0, TRUE, &info));
  // A refused menu is left unmarked, so the shape is checked before any item is changed.
  EXPECT_FALSE(info.fType & MFT_OWNERDRAW) << "left as it was";
  // A null menu is refused rather than marked.
  EXPECT_FALSE(MakeTrayMenuOwnerDrawn(nullptr));
  DestroyMenu(moved);
  DestroyMenu(tray);
}

}  // namespace
}  // namespace pnb
