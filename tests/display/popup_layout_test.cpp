// The popup's geometry, text fitting, font choice, arrow pace and skin.
#include "display/popup_layout.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace pnb {
namespace {

// Tests that lay out the popup from one fixed set of text and picture measures and check each
// component's rectangle against exact pixels. They also check the title's centring and cut, how a
// note's text is fitted with or without scroll arrows, the font fallback order, the scroll-repeat
// pace, and the sizes and colours of the skin pictures. Sample() feeds both the layout tests and
// the text-fit test, so every expected rectangle below follows from its numbers, and changing one
// measure moves several rows at once.
PopupMeasures Sample() {
  PopupMeasures m;
  m.addNoteWidth = 100;
  m.label0 = {150, 13};
  m.label1 = {80, 11};
  m.label2 = {40, 13};
  m.label3 = {121, 13};
  m.hideMark = {10, 29};
  m.checkBoxHeight = 17;
  return m;
}

TEST(PopupLayout, EveryComponentAtItsPlace) {
  const PopupLayout l = LayOutPopup(Sample());
  // The rows fit together: ImgAscVert runs from the bottom of ImgAscTop (44 + 15 = 59) to the top
  // of ImgAscBtm (138 - 59 = 79 high), and Memo1 ends at x 401, where the arrow column starts.
  struct Row {
    const char* name;
    PopupRect got, expected;
  } rows[] = {
      {"imgVertLeft", l.imgVertLeft, {0, 0, 20, 200}},
      {"ImgVertRight", l.ImgVertRight, {414, 0, 20, 200}},
      {"ImgAddLeft", l.ImgAddLeft, {19, 150, 15, 15}},
      {"ImgAddCenter", l.ImgAddCenter, {34, 150, 100, 15}},
      {"ImgAddRight", l.ImgAddRight, {134, 150, 3, 15}},
      {"Label1", l.Label1, {36, 152, 80, 11}},
      {"Label3", l.Label3, {156, 26, 121, 13}},  // (434 - 121) / 2, truncated
      {"Memo1", l.Memo1, {20, 44, 381, 94}},
      {"ImgAscTop", l.ImgAscTop, {401, 44, 11, 15}},
      {"ImgAscBtm", l.ImgAscBtm, {401, 138, 11, 15}},
      {"ImgAscVert", l.ImgAscVert, {401, 59, 11, 79}},
      {"CheckBox1", l.CheckBox1, {10, 175, 16, 17}},
      {"Label0", l.Label0, {28, 176, 150, 13}},
      {"Label2", l.Label2, {387, 176, 40, 13}},
      {"Label4", l.Label4, {409, -17, 10, 29}},
      {"Label5", l.Label5, {410, -16, 10, 29}},
  };
  // Every row is checked even after a mismatch, so a single run reports all the misplaced
  // components.
  for (const Row& r : rows) {
    // The comparison is made with EXPECT_TRUE, so the message has to spell out x, y, width and
    // height of what was got.
    EXPECT_TRUE(r.got == r.expected) << r.name << " at " << r.got.x << "," << r.got.y << " "
                                     << r.got.width << "x" << r.got.height;
  }
}

// The add-a-note label turns bold under the mouse: its box holds the bold
// text, which stays inside its strip.
TEST(PopupLayout, AddNoteBoxHoldsItsLabelBold) {
  PopupMeasures m = Sample();
  // The hover size replaces label1's {80, 11}, and the box takes it: 36 + 86 = 122 still ends
  // before ImgAddCenter's right edge at 134.
  m.label1Hover = {86, 12};
  const PopupLayout l = LayOutPopup(m);
  EXPECT_TRUE(l.Label1 == (PopupRect{36, 152, 86, 12}));
  EXPECT_LE(l.Label1.right(), l.ImgAddCenter.right());
}

// The title is opaque: it must never reach over the edge strips, whatever
// the length of a title with its date.
TEST(TitleRect, CentredOnThePaperOrCutToItsWidth) {
  // The width 0 row gives x 217, half of the 434-pixel popup. The 393 row gives (434 - 393) / 2 =
  // 20.5, truncated to 20. At 395, centring would give 19, so the width is cut to 394 and x stays
  // at 20.
  struct Row {
    int width;
    PopupRect expected;
  } rows[] = {
      {0, {217, 26, 0, 13}},
      {121, {156, 26, 121, 13}},
      {393, {20, 26, 393, 13}},    // (434 - 393) / 2 truncated: ends at 413
      {394, {20, 26, 394, 13}},    // exactly the paper
      {395, {20, 26, 394, 13}},    // one pixel too wide: cut
      {434, {20, 26, 394, 13}},    // the whole popup
      {1200, {20, 26, 394, 13}},   // a date and a long title
  };
  for (const Row& r : rows) {
    const PopupRect got = TitleRect({r.width, 13});
    EXPECT_TRUE(got == r.expected) << r.width << ": at " << got.x << " width " << got.width;
    // Both bounds hold for every row: 20 and 414 are the inner edges of imgVertLeft and
    // ImgVertRight from the layout test.
    EXPECT_GE(got.x, 20) << r.width;
    EXPECT_LE(got.right(), 414) << r.width;
  }
}

TEST(FitNoteText, CentresWhatFitsAndShowsArrowsForWhatDoesNot) {
  // Memo1 is 94 pixels high, and LineHeight(-11) is 13.
  const PopupLayout l = LayOutPopup(Sample());  // a box of 94 pixels: 7 lines of 13
  struct Row {
    int lines;
    bool overflow, centreLine;
    int breaks, thumbHeight;
  } rows[] = {
      {0, false, true, 3, 0},  // an empty text is one line
      {1, false, true, 3, 0},  // (94 - 13) / 13 = 6, halved
      {2, false, false, 2, 0},
      {7, false, false, 0, 0},  // exactly full: no arrows, no breaks
      {8, true, false, 0, 71},  // 79 * 94 / 104 = 71.4
      {40, true, false, 0, 14},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.lines);
    // The thumb sits one pixel inside ImgAscVert on each side (x 402, width 9) and starts at its
    // top. Its height scales the 79-pixel track by 94 over the text height, so 40 lines give 79 *
    // 94 / 520 = 14.
    const TextFit fit = FitNoteText(r.lines, -11, l.Memo1, l.ImgAscVert);
    EXPECT_EQ(fit.overflow, r.overflow);
    EXPECT_EQ(fit.centreLine, r.centreLine);
    // With 2 lines, (94 - 26) / 13 = 5 spare lines, halved to 2 breaks. Only a single line also
    // sets centreLine.
    EXPECT_EQ(fit.leadingBreaks, r.breaks);
    if (r.overflow) {
      EXPECT_TRUE(fit.thumb == (PopupRect{402, 59, 9, r.thumbHeight})) << fit.thumb.height;
    }
  }
  EXPECT_EQ(LineHeight(-11), 13);
  // A negative size and a positive one map to different line heights: -11 gives 13, while 12 gives
  // 12.
  EXPECT_EQ(LineHeight(12), 12);
  // Each leading break is one CR LF pair placed before the text.
  EXPECT_EQ(CentredText("x", 2), "\r\n\r\nx");
}

// The preference order does not follow the installed list's order. Copperplate Gothic Bold wins
// even when listed last, and Tahoma beats Tahoma (Occidental). Only Copperplate is used without
// bold.
TEST(ChoosePopupFont, FirstInstalledOfThreeElseTheDefaultInBold) {
  struct Row {
    std::vector<std::string> installed;
    const char* name;
    bool bold;
  } rows[] = {
      {{"Arial", "Tahoma", "Copperplate Gothic Bold"}, "Copperplate Gothic Bold", false},
      {{"Tahoma (Occidental)", "Tahoma"}, "Tahoma", true},
      {{"Tahoma (Occidental)"}, "Tahoma (Occidental)", true},
      {{"tahoma", "Arial"}, "MS Sans Serif", true},  // names compare exactly
      {{}, "MS Sans Serif", true},
  };
  for (const Row& r : rows) {
    const PopupFontChoice c = ChoosePopupFont(r.installed);
    EXPECT_EQ(c.name, r.name);
    EXPECT_EQ(c.bold, r.bold) << r.name;
  }
}

TEST(ScrollRepeat, StepsComeSoonerUntilOneEveryTenMilliseconds) {
  std::vector<int> delays;
  // Starting from kFirstRepeatDelay, each call takes 10 ms off. The delay stops at 10, so the last
  // three samples are equal.
  for (int d = kFirstRepeatDelay, i = 0; i < 17; ++i, d = NextRepeatDelay(d)) delays.push_back(d);
  EXPECT_EQ(delays, (std::vector<int>{150, 140, 130, 120, 110, 100, 90, 80, 70, 60, 50, 40, 30,
                                      20, 10, 10, 10}));
}

// Only the bits above 16 are kept, so this gives the red component only when the colour's top byte
// is zero.
uint32_t Red(uint32_t c) { return c >> 16; }

TEST(Skin, PicturesHaveTheirSizesAndColours) {
  const SkinPicture header = HeaderBand(), footer = FooterBand();
  ASSERT_EQ(header.pixels.size(), 24u);
  EXPECT_EQ(header.At(0, 0), SkinRgb(247, 248, 247));
  EXPECT_NE(std::count(header.pixels.begin(), header.pixels.end(), 0u), 0) << "a black line";
  EXPECT_EQ(header.At(0, 23), kPaper) << "fades into the paper";
  ASSERT_EQ(footer.pixels.size(), 62u);
  // The footer's first 22 rows are paper, and row 34 is the footer field colour.
  for (int y = 0; y < 22; ++y) EXPECT_EQ(footer.At(0, y), kPaper) << y;
  EXPECT_EQ(footer.At(0, 34), kFooterField);
  EXPECT_LT(Red(footer.At(0, 61)), 56u) << "darker towards the bottom edge";

  for (bool right : {false, true}) {
    const SkinPicture strip = EdgeStrip(right);
    ASSERT_EQ(strip.pixels.size(), 20u * 200u);
    // Column 19 of the left strip and column 0 of the right strip face the paper. The frame sample
    // is five pixels in from the outer side.
    EXPECT_EQ(strip.At(right ? 0 : 19, 100), kPaper) << "paper on the inner side";
    const uint32_t frame = strip.At(right ? 19 - 5 : 5, 100);
    // Green is the byte above blue; it must exceed red, and red must stay under 70.
    EXPECT_TRUE(((frame >> 8) & 0xFF) > Red(frame) && Red(frame) < 70) << "a grey-green frame";
  }

  // Every arrow image is 11 x 15, the size of ImgAscTop and ImgAscBtm.
  for (int i = 0; i < 4; ++i) ASSERT_EQ(ArrowImage(i).pixels.size(), 11u * 15u) << i;
  auto ink = [](const SkinPicture& p) {
    return std::count_if(p.pixels.begin(), p.pixels.end(), [](uint32_t c) { return c != kPaper; });
  };
  // Images 0 and 2 are the up and down arrows with equal ink, and 1 is the pressed form of 0.
  EXPECT_EQ(ink(ArrowImage(0)), ink(ArrowImage(2)));
  EXPECT_GT(ink(ArrowImage(1)), ink(ArrowImage(0))) << "pressed arrows are filled";
  EXPECT_NE(ArrowImage(0).At(5, 4), kPaper) << "the up arrow's apex is at the top";
  EXPECT_NE(ArrowImage(2).At(5, 10), kPaper) << "the down arrow's apex is at the bottom";
  // The centre strip takes its width from the argument and is always 15 high, like the ImgAdd row.
  EXPECT_EQ(AddStripCenter(57).pixels.size(), 57u * 15u);
}

}  // namespace
}  // namespace pnb
