#pragma once
// The look of our two owner-drawn pop-up menus, the tray menu and the
// stored-notes list menu, as plain data: how big each item is and, for an
// item in a given state, what to paint where and in which colour. The GDI
// layer (menu_paint_win) only carries these decisions out.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "settings/language.h"

namespace pnb {

// A colour: either RGB or one of the system's colours (by its index).
struct MenuColour {
  uint8_t r = 0, g = 0, b = 0;
  int systemIndex = -1;  // >= 0: the system colour of that index

  static constexpr MenuColour Rgb(uint8_t r, uint8_t g, uint8_t b) { return {r, g, b, -1}; }
  static constexpr MenuColour System(int index) { return {0, 0, 0, index}; }
  bool operator==(const MenuColour& o) const {
    return systemIndex == o.systemIndex && (systemIndex >= 0 || (r == o.r && g == o.g && b == o.b));
  }
};

namespace menu_palette {
constexpr MenuColour ItemBackground = MenuColour::Rgb(247, 247, 247);
constexpr MenuColour ListTextArea = MenuColour::Rgb(248, 248, 248);
constexpr MenuColour Band = MenuColour::Rgb(231, 231, 214);  // icon band, separator line
constexpr MenuColour SelectedFill = MenuColour::Rgb(194, 206, 239);
constexpr MenuColour SelectedFrame = MenuColour::Rgb(49, 107, 198);
constexpr MenuColour SelectedText = MenuColour::Rgb(0, 0, 241);
constexpr MenuColour Text = MenuColour::Rgb(0, 0, 0);
constexpr MenuColour DisabledText = MenuColour::System(3);  // COLOR_INACTIVECAPTION
constexpr MenuColour SideBand = MenuColour::Rgb(128, 128, 128);
constexpr MenuColour SideBandText = MenuColour::Rgb(247, 247, 247);
}  // namespace menu_palette

struct MenuRect {
  int left = 0, top = 0, right = 0, bottom = 0;
  bool operator==(const MenuRect& o) const {
    return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
  }
};

// The items we draw. The tray's command items are told apart by role, the
// list menu's items by their row in ListMenuItems().
enum class MenuItemKind : uint8_t { TrayCommand = 1, TraySeparator, ListCommand, ListSeparator };

struct MenuItemRef {
  MenuItemKind kind = MenuItemKind::TrayCommand;
  int index = 0;  // tray: TrayRole; list: row of ListMenuItems()
  bool operator==(const MenuItemRef& o) const { return kind == o.kind && index == o.index; }
};

// What a tray command does, which chooses the text it shows.
enum TrayRole : int { TrayAllNotes = 0, TrayOpened = 1, TrayMainWindow = 2, TrayQuit = 3 };

// The language key of a tray role's text; any role but the first three
// shows the quit text.
const char* TrayRoleTextKey(int role);

// The tray menu's rows in order: four commands and a separator before quit.
struct TrayMenuRow {
  const char* name;  // component name
  bool separator;
  int role;
};
const std::vector<TrayMenuRow>& TrayMenuItems();

// The list menu's rows in order, with the caption key and image (-1: none).
struct ListMenuRow {
  const char* name;
  const char* captionKey;  // nullptr for a separator
  int image;
};
const std::vector<ListMenuRow>& ListMenuItems();

// The item data our owner-drawn items carry, and back. Foreign item data
// decodes to nothing, so an item that is not ours is left alone.
uintptr_t EncodeMenuItem(MenuItemRef item);
std::optional<MenuItemRef> DecodeMenuItem(uintptr_t data);

// The item at position `position` of the tray or list menu.
std::optional<MenuItemRef> TrayMenuItemAt(size_t position);
std::optional<MenuItemRef> ListMenuItemAt(size_t position);

// The text an item shows in the current language; empty for separators and
// items out of range.
std::string MenuItemText(MenuItemRef item, const LanguageTable& lang);

struct MenuItemSize {
  int width = 0, height = 0;
};

// The size of an item. proposed is what the system offers for an
// owner-drawn item; textWidth the width of the item's text in the menu
// font (list commands are measured from it).
// dpi: the menu's display scale; the sizes above are at 96.
MenuItemSize MeasureMenuItem(MenuItemRef item, MenuItemSize proposed, int textWidth, int dpi = 96);

// One drawing step, in order.
struct MenuPaintStep {
  enum Kind : uint8_t { Fill, Frame, Text, Image, SideBand };
  Kind kind = Fill;
  MenuRect rect;       // Fill, Frame: the area; Text: where DrawText centres the line
  MenuColour colour;   // Fill, Frame: the brush; Text: the text colour
  int image = -1;      // Image: the image index, drawn at rect.left, rect.top
};

struct MenuItemPaint {
  std::vector<MenuPaintStep> steps;
  bool noClip = false;  // the text may run past the item (tray items)
};

// What to paint for an item in a state, over its rectangle (in menu
// coordinates).
MenuItemPaint PaintMenuItem(MenuItemRef item, const MenuRect& rect, bool selected, bool enabled,
                            int dpi = 96);

// The tray menu's grey side band with its upward text, painted after every
// tray command: a fixed rectangle whatever the menu's height, and a font
// made from the menu font at 7 points, bold, turned 90 degrees.
struct SideBandPaint {
  MenuRect band{1, 0, 25, 90};
  MenuColour fill = menu_palette::SideBand;
  MenuColour textColour = menu_palette::SideBandText;
  int escapement = 900;  // tenths of a degree: text running upwards
  int orientation = 0;
  bool bold = true;
  int textX = 3, textY = 62;  // where the text starts; it runs up from there
  const char* text = " Notes . . .";
};
// At dpi, for a text textWidth long in the band's font.
SideBandPaint TraySideBand(int dpi = 96, int textWidth = 0);

// The height value of the band's font at dpi dots per inch: the 7-point
// height (negative, a character height in pixels) made 2 pixels taller.
int SideBandFontHeight(int dpi);

// The three 18 x 18 list-menu images (modify, delete, delete all) as rows
// of characters; MenuImageColour() gives each character's colour, and '.'
// is transparent.
constexpr int kMenuImageSize = 18;
constexpr int kMenuImageCount = 3;
const std::vector<std::string>& MenuImageRows(int image);
// The colour of a pixel character; nullopt for transparent ('.') or unknown.
std::optional<MenuColour> MenuImageColour(char pixel);

}  // namespace pnb
