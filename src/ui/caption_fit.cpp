#include "ui/caption_fit.h"

#include <algorithm>

namespace pnb {

int ScaleForDpi(int value, int dpi) {
  const long long scaled = static_cast<long long>(value) * dpi;
  // Halves round away from zero, as MulDiv does.
  return static_cast<int>(scaled >= 0 ? (scaled + kBaseDpi / 2) / kBaseDpi
                                      : -((-scaled + kBaseDpi / 2) / kBaseDpi));
}

Box ScaleBox(const Box& box, int dpi) {
  // Edges are scaled, not sizes, so that boxes side by side at 96 DPI stay
  // side by side.
  Box out;
  out.x = ScaleForDpi(box.x, dpi);
  out.y = ScaleForDpi(box.y, dpi);
  out.width = ScaleForDpi(box.Right(), dpi) - out.x;
  out.height = ScaleForDpi(box.Bottom(), dpi) - out.y;
  return out;
}

bool Overlap(const Box& a, const Box& b) {
  return a.x < b.Right() && b.x < a.Right() && a.y < b.Bottom() && b.y < a.Bottom();
}

namespace {

bool RowsMeet(const Box& a, const Box& b) { return a.y < b.Bottom() && b.y < a.Bottom(); }
bool ColumnsMeet(const Box& a, const Box& b) { return a.x < b.Right() && b.x < a.Right(); }

// The widest box the caption may take on its own line, growing leftwards
// or rightwards up to the nearest neighbour on that side, or the edge.
Box Widened(const std::vector<CaptionBox>& all, size_t self, int parentWidth, int gap,
            bool leftwards) {
  const Box& b = all[self].box;
  Box out = b;
  if (leftwards) {
    int left = gap;
    for (size_t j = 0; j < all.size(); ++j) {
      const Box& o = all[j].box;
      if (j != self && all[j].visible && RowsMeet(b, o) && o.Right() <= b.x)
        left = std::max(left, o.Right() + gap);
    }
    out.x = std::min(b.x, left);
    out.width = b.Right() - out.x;
  } else {
    int right = parentWidth - gap;
    for (size_t j = 0; j < all.size(); ++j) {
      const Box& o = all[j].box;
      if (j != self && all[j].visible && RowsMeet(b, o) && o.x >= b.Right())
        right = std::min(right, o.x - gap);
    }
    out.width = std::max(b.width, right - b.x);
  }
  return out;
}

// The lowest bottom the box may reach before a neighbour under it.
int RoomBelow(const std::vector<CaptionBox>& all, size_t self, const Box& wide, int parentHeight,
              int gap) {
  int bottom = parentHeight - gap;
  for (size_t j = 0; j < all.size(); ++j) {
    const Box& o = all[j].box;
    if (j != self && all[j].visible && ColumnsMeet(wide, o) && o.y >= all[self].box.Bottom())
      bottom = std::min(bottom, o.y - gap);
  }
  return std::max(bottom, all[self].box.Bottom());
}

// The room won by moving the nearest neighbour on one side along into the
// free room beyond it (a short label between an edit and a list at the
// edge): true with the grown box and the neighbour's new place when that
// holds the caption.
bool PushedWide(const std::vector<CaptionBox>& all, size_t self, int parentWidth, int gap,
                bool leftwards, Box& grown, size_t& neighbour, Box& moved) {
  const Box& b = all[self].box;
  const int need = all[self].needWidth;
  bool found = false;
  for (size_t j = 0; j < all.size(); ++j) {
    const Box& o = all[j].box;
    if (j == self || !all[j].visible || !RowsMeet(b, o)) continue;
    const bool beside = leftwards ? o.Right() <= b.x : o.x >= b.Right();
    if (!beside) continue;
    const bool nearer = !found || (leftwards ? o.Right() > all[neighbour].box.Right()
                                             : o.x < all[neighbour].box.x);
    if (nearer) neighbour = j;
    found = true;
  }
  if (!found) return false;
  const Box& n = all[neighbour].box;
  // The neighbour keeps its own width; its own free room is what it can give.
  const Box beyond = Widened(all, neighbour, parentWidth, gap, leftwards);
  const int slack = leftwards ? n.x - beyond.x : beyond.Right() - n.Right();
  const Box own = Widened(all, self, parentWidth, gap, !leftwards);  // the far side
  grown = own;
  if (leftwards) {
    grown.x = own.Right() - need;
    grown.width = need;
    const int shift = std::max(0, n.Right() + gap - grown.x);
    if (shift > slack) return false;
    moved = n;
    moved.x -= shift;
  } else {
    grown.width = need;
    const int shift = std::max(0, grown.Right() + gap - n.x);
    if (shift > slack) return false;
    moved = n;
    moved.x += shift;
  }
  return true;
}

// Grows out[self] by moving a neighbour along (see PushedWide), away from
// its aligned edge first, among the boxes as fitted so far.
bool Pushed(const std::vector<CaptionBox>& all, std::vector<FittedBox>& out, size_t self,
            int parentWidth, int gap) {
  std::vector<CaptionBox> now = all;
  for (size_t j = 0; j < now.size(); ++j) now[j].box = out[j].box;
  for (const bool leftwards : {!all[self].alignRight, all[self].alignRight}) {
    Box grown, moved;
    size_t neighbour = 0;
    if (!PushedWide(now, self, parentWidth, gap, leftwards, grown, neighbour, moved)) continue;
    out[self].box = grown;
    out[neighbour].box = moved;
    return true;
  }
  return false;
}

}  // namespace

std::vector<FittedBox> FitCaptions(const std::vector<CaptionBox>& children, int parentWidth,
                                   int parentHeight, int gap) {
  std::vector<FittedBox> out(children.size());
  for (size_t i = 0; i < children.size(); ++i) out[i].box = children[i].box;
  for (size_t i = 0; i < children.size(); ++i) {
    const CaptionBox& c = children[i];
    FittedBox& f = out[i];
    if (!c.visible || c.needWidth <= c.box.width) continue;
    // Away from the aligned edge first: the text stays where it starts.
    const Box wide = Widened(children, i, parentWidth, gap, c.alignRight);
    const Box other = Widened(children, i, parentWidth, gap, !c.alignRight);
    if (wide.width >= c.needWidth || other.width >= c.needWidth) {
      // Just as wide as the caption needs, from the edge it keeps.
      const bool left = wide.width >= c.needWidth ? c.alignRight : !c.alignRight;
      f.box.width = c.needWidth;
      if (left) f.box.x = c.box.Right() - c.needWidth;
      f.fit = CaptionFit::Grown;
      continue;
    }
    if (c.wrappedHeight &&
               c.box.y + c.wrappedHeight(c.box.width) <= RoomBelow(children, i, c.box, parentHeight, gap)) {
      // More lines in its own width, where the layout shows them.
      f.box.height = std::max(c.box.height, c.wrappedHeight(c.box.width));
      f.fit = CaptionFit::Wrapped;
    } else if (c.wrappedHeight &&
               c.box.y + c.wrappedHeight(wide.width) <= RoomBelow(children, i, wide, parentHeight, gap)) {
      f.box = wide;
      f.box.height = std::max(c.box.height, c.wrappedHeight(wide.width));
      f.fit = CaptionFit::Wrapped;
    } else if (Pushed(children, out, i, parentWidth, gap)) {
      f.fit = CaptionFit::Grown;
    } else {
      // Left as it stands; the control shows what it can.
      f.fit = CaptionFit::Cut;
    }
  }
  return out;
}

}  // namespace pnb
