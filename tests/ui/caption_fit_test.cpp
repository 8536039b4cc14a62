#include "ui/caption_fit.h"

#include <gtest/gtest.h>

namespace pnb {
namespace {

TEST(ScaleForDpi, RoundsToTheNearestPixelAndKeepsNeighboursTouching) {
  const struct {
    int value, dpi, expected;
  } cases[] = {{434, 96, 434}, {434, 144, 651}, {200, 144, 300}, {17, 120, 21},
               {17, 144, 26},  {17, 192, 34},   {-7, 144, -11},  {1, 144, 2}};
  for (const auto& c : cases) EXPECT_EQ(ScaleForDpi(c.value, c.dpi), c.expected) << c.value << "@" << c.dpi;

  // Two boxes that meet at 96 DPI meet at every scale.
  const Box left{8, 24, 141, 17}, right{149, 24, 300, 17};
  for (int dpi : {96, 120, 144, 168, 192}) {
    EXPECT_EQ(ScaleBox(left, dpi).Right(), ScaleBox(right, dpi).x) << dpi;
  }
}

// A sub-page shaped like the editor's due-rule page: pixels at 96 DPI,
// caption widths as measured at 96 DPI, one line 13 pixels high.
struct Row {
  const char* name;
  Box box;
  int needWidth;  // 0: an edit or a list
  bool wraps, alignRight, visible;
  CaptionFit expected;
};
const Row kRows[] = {
    // Room on its right up to the next control: grows.
    {"label with room", {8, 8, 50, 16}, 90, false, false, true, CaptionFit::Grown},
    {"edit beside it", {150, 8, 100, 21}, 0, false, false, true, CaptionFit::Fits},
    // Its neighbour leaves 4 pixels, the next row leaves a second line.
    {"radio at its neighbour", {8, 40, 140, 17}, 175, true, false, true, CaptionFit::Wrapped},
    {"radio beside it", {152, 40, 200, 17}, 150, true, false, true, CaptionFit::Fits},
    {"radio below", {8, 72, 140, 17}, 100, true, false, true, CaptionFit::Fits},
    // A hidden control beside it leaves its room free.
    {"picker with a hidden neighbour", {152, 69, 120, 21}, 200, false, false, true,
     CaptionFit::Grown},
    {"hidden", {280, 69, 60, 21}, 0, false, false, false, CaptionFit::Fits},
    // Right-aligned against a list, at the bottom, already at the left edge:
    // no room on either side nor below.
    {"owner caption", {8, 187, 249, 17}, 320, true, true, true, CaptionFit::Cut},
    {"owner list", {264, 184, 185, 21}, 0, false, false, true, CaptionFit::Fits},
    // Right-aligned with room on its left: grows leftwards.
    {"right-aligned label", {100, 120, 60, 16}, 90, false, true, true, CaptionFit::Grown},
    {"list after it", {164, 117, 100, 21}, 0, false, false, true, CaptionFit::Fits},
    // The label of an edit, the edit right after it: grows leftwards into
    // the room after the control before it.
    {"edit before", {280, 150, 40, 21}, 0, false, false, true, CaptionFit::Fits},
    {"label of the next edit", {380, 154, 30, 16}, 50, false, false, true, CaptionFit::Grown},
    {"its edit", {412, 150, 50, 21}, 0, false, false, true, CaptionFit::Fits},
    // A list at the edge with a short label before it: the label moves
    // into the room after the arrows, the list grows into its place.
    {"arrows", {200, 95, 60, 20}, 0, false, false, true, CaptionFit::Fits},
    {"label between", {302, 97, 36, 16}, 30, false, false, true, CaptionFit::Fits},
    {"list at the edge", {340, 95, 121, 20}, 150, false, false, true, CaptionFit::Grown},
};
constexpr Box kParent{0, 0, 465, 213};
constexpr int kGap = 4;
constexpr int kLine = 13;

TEST(FitCaptions, GrowsWrapsOrCutsAtEveryScale) {
  for (int dpi : {96, 120, 144, 192}) {
    SCOPED_TRACE(dpi);
    std::vector<CaptionBox> children;
    for (const Row& r : kRows) {
      CaptionBox c;
      c.box = ScaleBox(r.box, dpi);
      c.needWidth = ScaleForDpi(r.needWidth, dpi);
      c.alignRight = r.alignRight;
      c.visible = r.visible;
      const int need = c.needWidth, line = ScaleForDpi(kLine, dpi);
      if (r.wraps) c.wrappedHeight = [need, line](int width) { return (need + width - 1) / width * line; };
      children.push_back(c);
    }
    const Box parent = ScaleBox(kParent, dpi);
    const int gap = ScaleForDpi(kGap, dpi);
    const std::vector<FittedBox> fitted = FitCaptions(children, parent.width, parent.height, gap);
    ASSERT_EQ(fitted.size(), children.size());
    for (size_t i = 0; i < fitted.size(); ++i) {
      const Row& r = kRows[i];
      const Box& b = fitted[i].box;
      SCOPED_TRACE(r.name);
      EXPECT_EQ(fitted[i].fit, r.expected);
      // Inside the parent.
      EXPECT_GE(b.x, 0);
      EXPECT_GE(b.y, 0);
      EXPECT_LE(b.Right(), parent.width);
      EXPECT_LE(b.Bottom(), parent.height);
      // Holds its caption, on one line or on the lines it wrapped to.
      if (fitted[i].fit == CaptionFit::Wrapped) {
        EXPECT_GE(b.height, children[i].wrappedHeight(b.width));
        EXPECT_GT(b.height, children[i].box.height);
      } else if (fitted[i].fit != CaptionFit::Cut) {
        EXPECT_GE(b.width, children[i].needWidth);
      }
      // Over no visible sibling.
      for (size_t j = 0; j < fitted.size(); ++j) {
        if (j != i && kRows[j].visible && r.visible) {
          EXPECT_FALSE(Overlap(b, fitted[j].box)) << "over " << kRows[j].name;
        }
      }
    }
  }
}

TEST(FitCaptions, AGrownBoxIsJustAsWideAsItsCaptionFromItsAlignedEdge) {
  std::vector<CaptionBox> children(2);
  children[0].box = {10, 10, 50, 16};
  children[0].needWidth = 70;
  children[1].box = {200, 40, 50, 16};
  children[1].needWidth = 80;
  children[1].alignRight = true;
  const std::vector<FittedBox> fitted = FitCaptions(children, 400, 100, 4);
  EXPECT_EQ(fitted[0].box.x, 10);
  EXPECT_EQ(fitted[0].box.width, 70);
  EXPECT_EQ(fitted[1].box.Right(), 250);
  EXPECT_EQ(fitted[1].box.width, 80);

  // Left-aligned but hemmed in on the right: the same right edge, grown to
  // the left.
  children[0].box = {100, 10, 50, 16};
  children[1].box = {152, 10, 50, 16};
  children[1].needWidth = 0;
  const std::vector<FittedBox> left = FitCaptions(children, 400, 100, 2);
  EXPECT_EQ(left[0].fit, CaptionFit::Grown);
  EXPECT_EQ(left[0].box.x, 80);
  EXPECT_EQ(left[0].box.Right(), 150);
}

}  // namespace
}  // namespace pnb
