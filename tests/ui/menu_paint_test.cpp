/*
 * Checks the menu code's plans rather than any drawing: MeasureMenuItem sizes, PaintMenuItem's
 * ordered list of fill, frame, text, image and side-band steps, the tray side band's geometry and
 * font, the round trip of item data, item texts from a LanguageTable, and the pixel rows of the
 * menu images. Describe turns a plan into one text line per step, so a step in the wrong order or
 * place shows up as a plain string mismatch.
 */
#include "ui/menu_paint.h"

#include <gtest/gtest.h>

#include <cstring>

namespace pnb {
namespace {

namespace pal = menu_palette;
using Step = MenuPaintStep;

const MenuItemRef kTrayAll{MenuItemKind::TrayCommand, TrayAllNotes};
const MenuItemRef kTraySep{MenuItemKind::TraySeparator, 0};
// A list command with index 1; its text in the default table is "Modifier".
const MenuItemRef kModify{MenuItemKind::ListCommand, 1};
const MenuItemRef kDuplicate{MenuItemKind::ListCommand, 0};
const MenuItemRef kListSep{MenuItemKind::ListSeparator, 2};

void SetText(LanguageTable& lang, const char* key, const char* text) {
  // The key name goes through LanguageKeyIndex to find the table slot to overwrite.
  lang.SetAt(static_cast<size_t>(LanguageKeyIndex(key, std::strlen(key))), text);
}

// Steps as "Kind colour rect" lines, so a wrong order or place reads plainly.
std::string Describe(const MenuItemPaint& paint) {
  std::string out;
  for (const Step& s : paint.steps) {
    // Indexed by the step's kind, so these names must stay in the order of MenuPaintStep's kinds.
    static const char* names[] = {"Fill", "Frame", "Text", "Image", "SideBand"};
    out += names[s.kind];
    if (s.kind == Step::Image) {
      out += " #" + std::to_string(s.image);
    } else if (s.colour.systemIndex >= 0) {
      out += " sys" + std::to_string(s.colour.systemIndex);
    } else {
      out += " " + std::to_string(s.colour.r) + "," + std::to_string(s.colour.g) + "," +
             std::to_string(s.colour.b);
    }
    out += " (" + std::to_string(s.rect.left) + "," + std::to_string(s.rect.top) + "," +
           std::to_string(s.rect.right) + "," + std::to_string(s.rect.bottom) + ")\n";
  }
  return out;
}

// Tray commands are a fixed 150 pixels wide at 96 DPI whatever the text; list commands are the
// text plus 80, so 50 gives 130 and 300 gives 380. The fixed part scales: 120 at 144 DPI (75 gives
// 195) and 100 at 120 DPI (63 gives 163). Separators keep the proposed width of 37.
TEST(MenuMeasure, ByItemKind) {
  const MenuItemSize proposed{37, 16};
  struct Row {
    MenuItemRef item;
    int textWidth;
    int dpi;
    int width, height;
  } rows[] = {
      {kTrayAll, 500, 96, 150, 19},  // a long text does not widen the tray menu
      {{MenuItemKind::TrayCommand, TrayQuit}, 20, 96, 150, 19},
      {kTraySep, 0, 96, 37, 2},
      {kListSep, 0, 96, 37, 2},
      {kModify, 50, 96, 130, 22},
      {kDuplicate, 300, 96, 380, 22},  // a long text widens the list menu
      // At 150 % the fixed parts grow; the text is measured at that scale.
      {kTrayAll, 500, 144, 225, 21},
      {kTraySep, 0, 144, 37, 3},
      {kModify, 75, 144, 195, 33},
      {kModify, 63, 120, 163, 28},
      {kModify, 100, 192, 260, 44},
  };
  for (const Row& r : rows) {
    const MenuItemSize size = MeasureMenuItem(r.item, proposed, r.textWidth, r.dpi);
    EXPECT_EQ(size.width, r.width) << int(r.item.kind) << "/" << r.item.index;
    EXPECT_EQ(size.height, r.height) << int(r.item.kind) << "/" << r.item.index;
  }
}

TEST(MenuPaint, TrayCommandInEachState) {
  // The fill starts at 26, past the side band, and the text at 30; the band's own rectangle does
  // not depend on the item.
  const MenuRect item{0, 40, 150, 59};
  const MenuItemPaint plain = PaintMenuItem(kTrayAll, item, false, true);
  EXPECT_TRUE(plain.noClip);
  EXPECT_EQ(Describe(plain),
            "Fill 247,247,247 (26,40,150,59)\n"
            "Text 0,0,0 (30,40,150,59)\n"
            "SideBand 128,128,128 (1,0,25,90)\n");
  // Selection changes the fill and text colours and adds a frame over the fill's rectangle after
  // the text.
  EXPECT_EQ(Describe(PaintMenuItem(kTrayAll, item, true, true)),
            "Fill 194,206,239 (26,40,150,59)\n"
            "Text 0,0,241 (30,40,150,59)\n"
            "Frame 49,107,198 (26,40,150,59)\n"
            "SideBand 128,128,128 (1,0,25,90)\n");
  // Disabled shows the disabled colour whether selected or not.
  for (bool selected : {false, true}) {
    const MenuItemPaint paint = PaintMenuItem(kTrayAll, item, selected, false);
    ASSERT_EQ(paint.steps[1].kind, Step::Text);
    EXPECT_EQ(paint.steps[1].colour, pal::DisabledText) << selected;
  }
}

TEST(MenuPaint, ListCommandInEachState) {
  const MenuRect item{0, 22, 130, 44};
  // Unselected, a list item fills its whole row, then the part from 27, and paints the image band
  // from 1 to 26 under an image 18 pixels square.
  EXPECT_EQ(Describe(PaintMenuItem(kModify, item, false, true)),
            "Fill 247,247,247 (0,22,130,44)\n"
            "Fill 248,248,248 (27,22,130,44)\n"
            "Text 0,0,0 (30,22,130,44)\n"
            "Fill 231,231,214 (1,22,26,44)\n"
            "Image #0 (4,24,22,42)\n");
  // Selected, the fill and frame are inset by one pixel at top, bottom and right, and no band fill
  // is painted.
  EXPECT_EQ(Describe(PaintMenuItem(kModify, item, true, true)),
            "Fill 194,206,239 (0,23,129,43)\n"
            "Text 0,0,241 (30,22,130,44)\n"
            "Frame 49,107,198 (0,23,129,43)\n"
            "Image #0 (4,24,22,42)\n");
  // The text is step 1 when selected but step 2 otherwise, after the extra band fill.
  EXPECT_EQ(PaintMenuItem(kModify, item, true, false).steps[1].colour, pal::DisabledText);
  EXPECT_EQ(PaintMenuItem(kModify, item, false, false).steps[2].colour, pal::DisabledText);
  EXPECT_FALSE(PaintMenuItem(kModify, item, false, true).noClip);

  // The duplicate item has no image: only its band is painted.
  for (bool selected : {false, true})
    for (const Step& s : PaintMenuItem(kDuplicate, item, selected, true).steps)
      EXPECT_NE(s.kind, Step::Image);
  // Delete and delete all carry images 1 and 2.
  EXPECT_EQ(PaintMenuItem({MenuItemKind::ListCommand, 3}, item, false, true).steps.back().image, 1);
  EXPECT_EQ(PaintMenuItem({MenuItemKind::ListCommand, 5}, item, true, true).steps.back().image, 2);
}

// Both menus give identical separator steps whether or not the item is selected: the row, a line
// from 30 in to 5 short of the right edge, and the band from 1 to 26.
TEST(MenuPaint, SeparatorsOfBothMenus) {
  const char* expected =
      "Fill 247,247,247 (10,60,140,62)\n"
      "Fill 231,231,214 (40,60,135,62)\n"
      "Fill 231,231,214 (11,60,36,62)\n";
  EXPECT_EQ(Describe(PaintMenuItem(kTraySep, {10, 60, 140, 62}, false, true)), expected);
  EXPECT_EQ(Describe(PaintMenuItem(kListSep, {10, 60, 140, 62}, true, true)), expected);
}

// At 144 DPI the band and text offsets scale (26 to 39, 30 to 45, 27 rounded to 41) while the
// image stays 18 pixels square; the tray band grows from 25 by 90 to 38 by 135.
TEST(MenuPaint, AtAScaleTheBandAndTextMoveWithIt) {
  EXPECT_EQ(Describe(PaintMenuItem(kModify, {0, 33, 195, 66}, false, true, 144)),
            "Fill 247,247,247 (0,33,195,66)\n"
            "Fill 248,248,248 (41,33,195,66)\n"
            "Text 0,0,0 (45,33,195,66)\n"
            "Fill 231,231,214 (1,33,39,66)\n"
            "Image #0 (10,40,28,58)\n");
  const SideBandPaint band = TraySideBand(144);
  EXPECT_EQ(band.band, (MenuRect{1, 0, 38, 135}));
  EXPECT_EQ(band.textX, 5);
  EXPECT_EQ(band.textY, 93);
}

// These cases pin textY: at 96 DPI a width of 40 keeps 62, 75 gives 77, and 200 stops at 89, one
// above the band's bottom of 90.
TEST(MenuPaint, TheBandTextStartsLowEnoughToShowWhole) {
  // The text runs upwards from textY; a longer text starts lower, as far
  // as the band reaches.
  const struct {
    int dpi, textWidth, textY;
  } cases[] = {{96, 40, 62}, {96, 75, 77}, {96, 200, 89}, {144, 110, 113}};
  for (const auto& c : cases) {
    const SideBandPaint band = TraySideBand(c.dpi, c.textWidth);
    EXPECT_EQ(band.textY, c.textY) << c.dpi << "/" << c.textWidth;
    EXPECT_LT(band.textY, band.band.bottom);
  }
}

TEST(MenuPaint, SideBandFont) {
  const SideBandPaint band = TraySideBand();
  EXPECT_EQ(band.band, (MenuRect{1, 0, 25, 90}));
  // In GDI fonts the escapement is in tenths of a degree, so 900 turns the band text upward.
  EXPECT_EQ(band.escapement, 900);
  EXPECT_EQ(band.orientation, 0);
  EXPECT_TRUE(band.bold);
  EXPECT_EQ(band.textX, 3);
  EXPECT_EQ(band.textY, 62);
  EXPECT_STREQ(band.text, " Notes . . .");
  EXPECT_EQ(band.textColour, pal::SideBandText);
  // Negative heights follow the GDI font convention of a character height rather than a cell
  // height.
  EXPECT_EQ(SideBandFontHeight(96), -11);
  EXPECT_EQ(SideBandFontHeight(120), -14);  // 11.67 rounds to 12
  EXPECT_EQ(SideBandFontHeight(144), -16);
}

// Every item that exists must decode from its own encoding, and values placed by other code must
// decode to nothing; the tray has 5 items and the list 6.
TEST(MenuItems, DataRoundTripsAndForeignDataIsNotOurs) {
  for (size_t i = 0; i < 6; ++i) {
    for (auto at : {TrayMenuItemAt(i), ListMenuItemAt(i)}) {
      if (!at) continue;
      EXPECT_EQ(DecodeMenuItem(EncodeMenuItem(*at)), at);
    }
  }
  EXPECT_EQ(TrayMenuItemAt(3), (MenuItemRef{MenuItemKind::TraySeparator, 0}));
  EXPECT_EQ(TrayMenuItemAt(4), (MenuItemRef{MenuItemKind::TrayCommand, TrayQuit}));
  EXPECT_EQ(ListMenuItemAt(4), (MenuItemRef{MenuItemKind::ListSeparator, 4}));
  EXPECT_FALSE(TrayMenuItemAt(5));
  EXPECT_FALSE(ListMenuItemAt(6));
  for (uintptr_t foreign : {uintptr_t{0}, uintptr_t{1}, uintptr_t{0x504E0000},
                            uintptr_t{0x504E0500}, uintptr_t{0x12340101}})
    EXPECT_FALSE(DecodeMenuItem(foreign)) << foreign;
}

// A fresh table holds the French defaults; only keys that were set change, so the main-window item
// stays French.
TEST(MenuItems, TextsFollowTheLanguageAndTheRole) {
  LanguageTable lang;
  EXPECT_EQ(MenuItemText(kTrayAll, lang), "Notes du jour");
  EXPECT_EQ(MenuItemText(kModify, lang), "Modifier");
  SetText(lang, "mnu_allNotes", "Today's notes");
  SetText(lang, "mnu_quit", "Exit");
  SetText(lang, "mnu_delAll", "Delete all");
  EXPECT_EQ(MenuItemText(kTrayAll, lang), "Today's notes");
  EXPECT_EQ(MenuItemText({MenuItemKind::TrayCommand, TrayMainWindow}, lang), "Fenêtre principale");
  // Any role beyond the first three shows the quit text.
  EXPECT_EQ(MenuItemText({MenuItemKind::TrayCommand, TrayQuit}, lang), "Exit");
  EXPECT_EQ(MenuItemText({MenuItemKind::TrayCommand, 9}, lang), "Exit");
  EXPECT_EQ(MenuItemText({MenuItemKind::ListCommand, 5}, lang), "Delete all");
  EXPECT_EQ(MenuItemText(kListSep, lang), "");
  // Separators and list indices with no command have no text.
  EXPECT_EQ(MenuItemText({MenuItemKind::ListCommand, 40}, lang), "");
}

// Each image is kMenuImageSize rows of as many characters; '.' is transparent and every other
// character must name a colour, at least 41 must be drawn, and the first and last corners stay
// transparent.
TEST(MenuImages, ThreeSquaresOfKnownColoursWithTransparentEdges) {
  for (int i = 0; i < kMenuImageCount; ++i) {
    const auto& rows = MenuImageRows(i);
    ASSERT_EQ(rows.size(), static_cast<size_t>(kMenuImageSize)) << i;
    int drawn = 0;
    for (const std::string& row : rows) {
      ASSERT_EQ(row.size(), static_cast<size_t>(kMenuImageSize)) << i;
      for (char c : row) {
        if (c == '.') continue;
        EXPECT_TRUE(MenuImageColour(c)) << i << " '" << c << "'";
        ++drawn;
      }
    }
    EXPECT_GT(drawn, 40) << i;
    EXPECT_EQ(rows[0][0], '.');
    EXPECT_EQ(rows[17][17], '.');
  }
  // An index past the last image gives no rows.
  EXPECT_TRUE(MenuImageRows(3).empty());
  EXPECT_FALSE(MenuImageColour('.'));
}

}  // namespace
}  // namespace pnb
