/*
 * Describes two owner-drawn popup menus, the tray menu and a list menu, as data: row tables, item
 * references packed into menu item data, sizes, and lists of paint steps that some other code
 * draws. A position in a row table becomes a MenuItemRef through TrayMenuItemAt or ListMenuItemAt,
 * and EncodeMenuItem packs it for storage in the item. When an item is measured or drawn,
 * DecodeMenuItem reads it back, and MeasureMenuItem and PaintMenuItem then choose the layout by
 * item kind. All lengths go through ScaleForDpi for the given DPI, while the 18-pixel images keep
 * their size and are given as character rows with a colour per letter.
 */
#include "ui/menu_paint.h"

#include <algorithm>

#include "ui/caption_fit.h"

namespace pnb {

namespace {

namespace pal = menu_palette;

// Item data of ours: a tag in the high bits keeps foreign data out.
constexpr uintptr_t kItemTag = 0x504E0000u;

// Helpers for one paint step each; -1 means no image.
MenuPaintStep Fill(const MenuRect& r, MenuColour c) { return {MenuPaintStep::Fill, r, c, -1}; }
MenuPaintStep Frame(const MenuRect& r, MenuColour c) { return {MenuPaintStep::Frame, r, c, -1}; }
MenuPaintStep Text(const MenuRect& r, MenuColour c) { return {MenuPaintStep::Text, r, c, -1}; }
MenuPaintStep Image(int x, int y, int image) {
  return {MenuPaintStep::Image, {x, y, x + kMenuImageSize, y + kMenuImageSize}, {}, image};
}

// Background first, then two band strips, the second for the left image band, so the separator
// shows only across those strips.
MenuItemPaint PaintSeparator(const MenuRect& r, int dpi) {
  const int L = r.left, T = r.top, R = r.right, B = r.bottom;
  auto S = [dpi](int v) { return ScaleForDpi(v, dpi); };
  return {{Fill(r, pal::ItemBackground), Fill({L + S(30), T, R - S(5), B}, pal::Band),
           Fill({L + 1, T, L + S(26), B}, pal::Band)},
          false};
}

MenuItemPaint PaintListCommand(int row, const MenuRect& r, bool selected, bool enabled, int dpi) {
  const int L = r.left, T = r.top, R = r.right, B = r.bottom;
  auto S = [dpi](int v) { return ScaleForDpi(v, dpi); };
  // A row outside the table, or one with image -1, gets no image step.
  const int image = row >= 0 && row < static_cast<int>(ListMenuItems().size())
                        ? ListMenuItems()[row].image
                        : -1;
  MenuItemPaint paint;
  auto& s = paint.steps;
  // The text starts 30 pixels into the item in both states, so it stays put
  // when the item is selected wherever the system places the item.
  const MenuRect text{L + S(30), T, R, B};
  if (selected) {
    // The selected fill is inset by one pixel at the top, right and bottom, and the frame is drawn
    // last over it so the text cannot hide the frame.
    const MenuRect inner{L, T + 1, R - 1, B - 1};
    s.push_back(Fill(inner, pal::SelectedFill));
    s.push_back(Text(text, enabled ? pal::SelectedText : pal::DisabledText));
    s.push_back(Frame(inner, pal::SelectedFrame));
  } else {
    s.push_back(Fill(r, pal::ItemBackground));
    s.push_back(Fill({L + S(27), T, R, B}, pal::ListTextArea));
    s.push_back(Text(text, enabled ? pal::Text : pal::DisabledText));
    s.push_back(Fill({L + 1, T, L + S(26), B}, pal::Band));
  }
  // The image keeps its pixels, centred in the scaled band and row.
  if (image >= 0) s.push_back(Image(L + 4 + (S(26) - 26) / 2, T + 2 + (S(22) - 22) / 2, image));
  return paint;
}

MenuItemPaint PaintTrayCommand(const MenuRect& r, bool selected, bool enabled, int dpi) {
  // Tray items are laid out in menu coordinates, to the right of the band.
  const MenuRect area{ScaleForDpi(26, dpi), r.top, r.right, r.bottom};
  MenuItemPaint paint;
  // The side band step covers the band from the top of the menu, outside this item's rectangle.
  paint.noClip = true;
  auto& s = paint.steps;
  s.push_back(Fill(area, selected ? pal::SelectedFill : pal::ItemBackground));
  const MenuColour text = !enabled ? pal::DisabledText : selected ? pal::SelectedText : pal::Text;
  s.push_back(Text({ScaleForDpi(30, dpi), r.top, r.right, r.bottom}, text));
  if (selected) s.push_back(Frame(area, pal::SelectedFrame));
  s.push_back({MenuPaintStep::SideBand, TraySideBand(dpi).band, pal::SideBand, -1});
  return paint;
}

}  // namespace

// Any role other than the first three gives the quit key, including -1 from a separator row.
const char* TrayRoleTextKey(int role) {
  switch (role) {
    case TrayAllNotes: return "mnu_allNotes";
    case TrayOpened: return "mnu_opened";
    case TrayMainWindow: return "mnu_mainScr";
    default: return "mnu_quit";
  }
}

// Order matches the tray menu's item positions; TrayMenuItemAt indexes this table by position.
const std::vector<TrayMenuRow>& TrayMenuItems() {
  static const std::vector<TrayMenuRow> rows = {
      {"Voirtouteslesnotes1", false, TrayAllNotes},
      {"Opened1", false, TrayOpened},
      {"Fentreprincipale1", false, TrayMainWindow},
      {"N3", true, -1},
      {"Quitter1", false, TrayQuit},
  };
  return rows;
}

// Items with a null caption key are separators; the third field is an image number for
// MenuImageRows, or -1 for none.
const std::vector<ListMenuRow>& ListMenuItems() {
  static const std::vector<ListMenuRow> rows = {
      {"Dupliquer1", "mnu_duplicate", -1}, {"Modifier1", "mnu_modify", 0},
      {"N1", nullptr, -1},                 {"Supprimer1", "mnu_del", 1},
      {"N2", nullptr, -1},                 {"Supprimertout1", "mnu_delAll", 2},
  };
  return rows;
}

// The kind sits in bits 8 to 15 and the index in bits 0 to 7, so only indices 0 to 255 survive the
// round trip. E.g. a kind value of 2 and index 5 give the tag plus 0x205.
uintptr_t EncodeMenuItem(MenuItemRef item) {
  return kItemTag | (static_cast<uintptr_t>(item.kind) << 8) |
         (static_cast<uintptr_t>(item.index) & 0xFF);
}

std::optional<MenuItemRef> DecodeMenuItem(uintptr_t data) {
  // Anything whose bits above the low 16 differ from the tag, e.g. item data set elsewhere, is
  // rejected, as is a kind outside TrayCommand to ListSeparator.
  if ((data & ~static_cast<uintptr_t>(0xFFFF)) != kItemTag) return std::nullopt;
  const auto kind = static_cast<uint8_t>((data >> 8) & 0xFF);
  if (kind < static_cast<uint8_t>(MenuItemKind::TrayCommand) ||
      kind > static_cast<uint8_t>(MenuItemKind::ListSeparator))
    return std::nullopt;
  return MenuItemRef{static_cast<MenuItemKind>(kind), static_cast<int>(data & 0xFF)};
}

std::optional<MenuItemRef> TrayMenuItemAt(size_t position) {
  const auto& rows = TrayMenuItems();
  if (position >= rows.size()) return std::nullopt;
  const TrayMenuRow& row = rows[position];
  // A tray command carries its role as its index, not its position; separators all carry 0.
  if (row.separator) return MenuItemRef{MenuItemKind::TraySeparator, 0};
  return MenuItemRef{MenuItemKind::TrayCommand, row.role};
}

std::optional<MenuItemRef> ListMenuItemAt(size_t position) {
  const auto& rows = ListMenuItems();
  if (position >= rows.size()) return std::nullopt;
  const int index = static_cast<int>(position);
  // List items carry their position, so PaintListCommand and MenuItemText can read the row back.
  if (!rows[position].captionKey) return MenuItemRef{MenuItemKind::ListSeparator, index};
  return MenuItemRef{MenuItemKind::ListCommand, index};
}

std::string MenuItemText(MenuItemRef item, const LanguageTable& lang) {
  switch (item.kind) {
    case MenuItemKind::TrayCommand: return lang.Text(TrayRoleTextKey(item.index));
    case MenuItemKind::ListCommand: {
      const auto& rows = ListMenuItems();
      // A bad index or a separator row gives empty text rather than a lookup.
      if (item.index < 0 || item.index >= static_cast<int>(rows.size()) ||
          !rows[item.index].captionKey)
        return {};
      return lang.Text(rows[item.index].captionKey);
    }
    default: return {};
  }
}

// Tray commands get a fixed width of S(150) and the system's height plus S(3). List commands get
// S(80) plus the text width and a fixed S(22) height. Separators keep the proposed width and are
// S(2) high.
MenuItemSize MeasureMenuItem(MenuItemRef item, MenuItemSize proposed, int textWidth, int dpi) {
  auto S = [dpi](int v) { return ScaleForDpi(v, dpi); };
  switch (item.kind) {
    case MenuItemKind::TrayCommand: return {S(150), proposed.height + S(3)};
    case MenuItemKind::ListCommand:
      // The default width with an 18-pixel image (18 + 15 + text + 7) and 40 more.
      return {S(18 + 15 + 7 + 40) + textWidth, S(22)};
    case MenuItemKind::TraySeparator:
    case MenuItemKind::ListSeparator: return {proposed.width, S(2)};
  }
  // Reached only for a kind value outside the enumerators handled above.
  return proposed;
}

MenuItemPaint PaintMenuItem(MenuItemRef item, const MenuRect& rect, bool selected, bool enabled,
                            int dpi) {
  switch (item.kind) {
    case MenuItemKind::TrayCommand: return PaintTrayCommand(rect, selected, enabled, dpi);
    case MenuItemKind::ListCommand: return PaintListCommand(item.index, rect, selected, enabled, dpi);
    case MenuItemKind::TraySeparator:
    case MenuItemKind::ListSeparator: return PaintSeparator(rect, dpi);
  }
  return {};
}

SideBandPaint TraySideBand(int dpi, int textWidth) {
  SideBandPaint band;
  auto S = [dpi](int v) { return ScaleForDpi(v, dpi); };
  // The band is fixed at S(90) high from the menu's top, and its text is drawn upwards.
  band.band = {1, 0, S(25), S(90)};
  band.textX = S(3);
  // The text runs up from textY: low enough in the band that its last dot
  // is still inside it.
  band.textY = std::max(S(62), std::min(band.band.bottom - 1, textWidth + S(2)));
  return band;
}

int SideBandFontHeight(int dpi) {
  // 7 points in pixels, rounded as MulDiv rounds, as a character height.
  const int pixels = (7 * dpi + 36) / 72;
  return -pixels - 2;
}

const std::vector<std::string>& MenuImageRows(int image) {
  // k outline, p eraser, g ferrule, y/o pencil body, w wood, r/R red,
  // l/b can. '.' lets the menu show through.
  static const std::vector<std::string> images[kMenuImageCount] = {
      {
          "..................",
          "..................",
          ".............kk...",
          "............kppk..",
          "...........kppppk.",
          "..........kgppppk.",
          ".........kyggppk..",
          "........kyyoggk...",
          ".......kyyoook....",
          "......kyyoook.....",
          ".....kyyoook......",
          "....kyyoook.......",
          "....kwyook........",
          "...kwwwok.........",
          "...kwwkk..........",
          "..kkk.............",
          "..................",
          "..................",
      },
      {
          "..................",
          "..................",
          "..................",
          "...rR........Rr...",
          "...RrR......RrR...",
          "....RrR....RrR....",
          ".....RrR..RrR.....",
          "......RrRRrR......",
          ".......RrrR.......",
          ".......RrrR.......",
          "......RrRRrR......",
          ".....RrR..RrR.....",
          "....RrR....RrR....",
          "...RrR......RrR...",
          "...rR........Rr...",
          "..................",
          "..................",
          "..................",
      },
      {
          "..................",
          "......kkkkk.......",
          "......k...k.......",
          "..kkkkkkkkkkkkk...",
          "..kllllllllllbk...",
          "..kkkkkkkkkkkkk...",
          "...klblblblbbk....",
          "...klblblblbbk....",
          "...klblblblbbk....",
          "...klblblblbbk....",
          "...klblblblbbk....",
          "...klblblblbbk....",
          "...klblblblbbk....",
          "...klblblblbbk....",
          "...klblblblbbk....",
          "...kkkkkkkkkkk....",
          "..................",
          "..................",
      },
  };
  // An image number outside the table gets this empty list, so callers can loop over it without a
  // check.
  static const std::vector<std::string> none;
  if (image < 0 || image >= kMenuImageCount) return none;
  return images[image];
}

// Letters match the legend above the images; '.' and any other character give no colour, so the
// pixel is left unpainted.
std::optional<MenuColour> MenuImageColour(char pixel) {
  switch (pixel) {
    case 'k': return MenuColour::Rgb(48, 48, 48);
    case 'p': return MenuColour::Rgb(236, 140, 150);
    case 'g': return MenuColour::Rgb(160, 160, 168);
    case 'y': return MenuColour::Rgb(250, 204, 40);
    case 'o': return MenuColour::Rgb(214, 140, 24);
    case 'w': return MenuColour::Rgb(236, 206, 160);
    case 'r': return MenuColour::Rgb(230, 40, 40);
    case 'R': return MenuColour::Rgb(150, 0, 0);
    case 'l': return MenuColour::Rgb(200, 212, 232);
    case 'b': return MenuColour::Rgb(110, 130, 170);
    default: return std::nullopt;
  }
}

}  // namespace pnb
