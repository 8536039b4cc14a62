#pragma once
// Measures and paints our owner-drawn menu items with GDI, as menu_paint
// decides. A window that opens one of our menus hands WM_MEASUREITEM and
// WM_DRAWITEM to MenuPainter::MeasureItem / DrawItem; items of other menus
// are left to the caller.
#include <windows.h>
#include <commctrl.h>

#include "ui/menu_paint.h"
#include "settings/language.h"

namespace pnb {

// Makes the items of the tray menu (Voirtouteslesnotes1, Opened1,
// Fentreprincipale1, N3, Quitter1, in that order) or of the stored-notes
// list menu (Dupliquer1, Modifier1, N1, Supprimer1, N2, Supprimertout1)
// owner-drawn, keeping their ids and enabled state. Call it each time the
// menu is about to open, after the items are set: it also makes the system
// measure them again, for texts of a new language. False when the menu does
// not have the expected items.
bool MakeTrayMenuOwnerDrawn(HMENU menu);
bool MakeListMenuOwnerDrawn(HMENU menu);

class MenuPainter {
public:
  // Texts are read from lang at every measure and paint.
  explicit MenuPainter(const LanguageTable& lang);
  ~MenuPainter();
  MenuPainter(const MenuPainter&) = delete;
  MenuPainter& operator=(const MenuPainter&) = delete;

  // WM_MEASUREITEM / WM_DRAWITEM: true when the item was one of ours.
  bool MeasureItem(MEASUREITEMSTRUCT& mis);
  bool DrawItem(const DRAWITEMSTRUCT& dis);
  // For a window procedure: true when msg was WM_MEASUREITEM or WM_DRAWITEM
  // for one of our items, which the window then answers with TRUE.
  bool OnMenuMessage(UINT msg, LPARAM lParam);

  // The handlers by item. width and height come in as the system proposes
  // them and go out as the item's size.
  void Modifier1MeasureItem(int row, int& width, int& height);
  void Modifier1DrawItem(HDC dc, int row, const RECT& rect, bool selected, bool enabled);
  void N1MeasureItem(int& width, int& height);
  void N1DrawItem(HDC dc, const RECT& rect);
  void N3MeasureItem(int& width, int& height);
  void Voirtouteslesnotes1MeasureItem(int role, int& width, int& height);
  void Voirtouteslesnotes1DrawItem(HDC dc, int role, const RECT& rect, bool selected,
                                   bool enabled);

  // The list menu's three images, 18 x 18 with a transparent background;
  // made at the first use. Null when they could not be made.
  HIMAGELIST ImageList1();

private:
  void Measure(MenuItemRef item, int& width, int& height);
  void Paint(HDC dc, MenuItemRef item, const RECT& rect, bool selected, bool enabled);
  void PaintSideBand(HDC dc);
  // The system's menu font, made at the first use and kept.
  HFONT MenuFont();

  const LanguageTable& lang_;
  HFONT menuFont_ = nullptr;
  HDC measureDc_ = nullptr;  // measures texts in the menu font
  HIMAGELIST images_ = nullptr;
  bool imagesTried_ = false;
};

}  // namespace pnb
