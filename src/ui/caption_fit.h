#pragma once
// Control layouts at any display scale, and captions that fit their boxes.
// Layout tables hold pixels at 96 DPI; ScaleBox puts one row at the window's
// DPI. FitCaptions then takes the scaled boxes of one parent's children and
// the measured sizes of their captions, and gives each caption that does not
// fit a box that holds it: wider into free room beside it, else a second line
// where there is room below, else its own box marked cut (the control then
// ends its text in an ellipsis and offers the whole text as a tooltip).
#include <functional>
#include <vector>

namespace pnb {

constexpr int kBaseDpi = 96;

// value (pixels at 96 DPI) at dpi, rounded to the nearest pixel.
int ScaleForDpi(int value, int dpi);

struct Box {
  int x = 0, y = 0, width = 0, height = 0;
  int Right() const { return x + width; }
  int Bottom() const { return y + height; }
};

Box ScaleBox(const Box& box, int dpi);

// Whether two boxes share any pixel.
bool Overlap(const Box& a, const Box& b);

enum class CaptionFit { Fits, Grown, Wrapped, Cut };

struct CaptionBox {
  Box box;
  // Width the caption needs on one line, the control's own parts (check
  // mark, borders, arrow) included. 0 for a control without a caption to
  // fit, which only takes room (an edit, a list).
  int needWidth = 0;
  // Height the caption needs when wrapped at a width; unset when the
  // control cannot wrap.
  std::function<int(int width)> wrappedHeight;
  bool alignRight = false;  // grows to the left
  bool visible = true;      // hidden controls take no room
};

struct FittedBox {
  Box box;
  CaptionFit fit = CaptionFit::Fits;
};

// Boxes for the children of one parent (client width x height). gap is
// the room kept free between a grown box and its neighbour or the edge.
std::vector<FittedBox> FitCaptions(const std::vector<CaptionBox>& children, int parentWidth,
                                   int parentHeight, int gap);

}  // namespace pnb
