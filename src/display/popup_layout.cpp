/*
 * Works out, with no window involved, where each part of the 434 x 200 note popup goes, how a note
 * text sits in its text box, which font to use, how fast a held arrow repeats, and the skin's
 * pixels. LayOutPopup turns the sizes the popup window measured into rectangles, chaining boxes
 * off each other's right and bottom edges. FitNoteText then takes that layout's Memo1 box and
 * ImgAscVert track. The skin pictures are built from Mix fades, and EdgeStrip reuses the header
 * and footer band rows so the frame carries those bands on.
 */
#include "display/popup_layout.h"

#include <algorithm>
#include <cmath>

#include "display/show_due.h"

namespace pnb {

PopupRect TitleRect(TextSize title) {
  // The title is opaque: left wider than the paper it would paint over the
  // frame and lose both ends.
  const int paper = kPopupWidth - 2 * kEdgeWidth;
  // The paper is 394 pixels wide (434 less both 20-pixel edges). A title 100 wide sits at x 167;
  // one 500 wide gets x 20 and width 394; a negative width becomes 0.
  const int width = std::max(0, std::min(title.width, paper));
  return {(kPopupWidth - width) / 2, kHeaderHeight + 2, width, title.height};
}

PopupLayout LayOutPopup(const PopupMeasures& m) {
  PopupLayout l;
  l.imgVertLeft = {0, 0, kEdgeWidth, kPopupHeight};
  l.ImgVertRight = {kPopupWidth - kEdgeWidth, 0, kEdgeWidth, kPopupHeight};
  l.ImgAddLeft = {19, 150, 15, 15};
  l.ImgAddCenter = {l.ImgAddLeft.right(), 150, m.addNoteWidth, 15};
  l.ImgAddRight = {l.ImgAddCenter.right(), 150, 3, 15};
  // The box takes the larger of the plain and bold sizes, so hovering, which switches to the bold
  // font, fits in the same box.
  l.Label1 = {l.ImgAddCenter.x + 2, 152, std::max(m.label1.width, m.label1Hover.width),
              std::max(m.label1.height, m.label1Hover.height)};
  l.Label3 = TitleRect(m.label3);
  // The text box starts 5 pixels below the title, so a taller title shortens it. It ends at the
  // footer top, 138, and its width of 381 leaves 13 pixels on the right for the arrow column.
  const int memoY = l.Label3.bottom() + 5;
  l.Memo1 = {kEdgeWidth, memoY, kPopupWidth - 2 * kEdgeWidth - 13,
             kPopupHeight - kFooterHeight - memoY};
  l.ImgAscTop = {l.Memo1.right(), memoY, kArrowWidth, kArrowHeight};
  l.ImgAscBtm = {l.Memo1.right(), kPopupHeight - kFooterHeight, kArrowWidth, kArrowHeight};
  // The track fills the gap between the bottom of the up arrow and the down arrow, which sits at
  // the top of the footer.
  l.ImgAscVert = {l.Memo1.right(), l.ImgAscTop.bottom(), kArrowWidth,
                  l.ImgAscBtm.y - l.ImgAscTop.bottom()};
  l.CheckBox1 = {10, 175, m.checkBoxHeight - 1, m.checkBoxHeight};
  l.Label0 = {l.CheckBox1.right() + 2, 176, m.label0.width, m.label0.height};
  l.Label2 = {kPopupWidth - (m.label2.width + 7), 176, m.label2.width, m.label2.height};
  // The shadow sits one pixel left of and above the mark; both boxes start above the popup's top
  // edge.
  l.Label4 = {kPopupWidth - 25, -17, m.hideMark.width, m.hideMark.height};
  l.Label5 = {kPopupWidth - 24, -16, m.hideMark.width, m.hideMark.height};
  return l;
}

// For example, -13 gives 15, 16 gives 16 and 0 gives 2.
int LineHeight(int fontHeight) { return fontHeight > 0 ? fontHeight : -fontHeight + 2; }

TextFit FitNoteText(int lines, int fontHeight, const PopupRect& memo, const PopupRect& track) {
  TextFit fit;
  const int h = LineHeight(fontHeight);
  lines = std::max(lines, 1);  // an empty text still has its line
  // The product is 64-bit, so a huge line count cannot wrap around into a text that seems to fit.
  const long long textHeight = static_cast<long long>(lines) * h;
  fit.overflow = textHeight > memo.height;
  if (fit.overflow) {
    const double share = static_cast<double>(memo.height) / static_cast<double>(textHeight);
    // The thumb's share of the track equals the visible share of the text. A memo 100 high, 10
    // lines of 15 (150 in all) and an 85-pixel track give round(85 x 100 / 150) = 57.
    fit.thumb = {track.x + 1, track.y, track.width - 2,
                 static_cast<int>(std::lround(track.height * share))};
  } else {
    fit.centreLine = lines == 1;
    // Half of the free whole lines go above the text. A memo 100 high with 2 lines of 15 leaves
    // 70, which is 4 whole lines, so 2 breaks.
    fit.leadingBreaks = h > 0 ? static_cast<int>((memo.height - textHeight) / h) / 2 : 0;
  }
  return fit;
}

std::string CentredText(const std::string& text, int leadingBreaks) {
  std::string out;
  // A negative count adds no breaks.
  out.reserve(text.size() + 2 * static_cast<size_t>(std::max(leadingBreaks, 0)));
  for (int i = 0; i < leadingBreaks; ++i) out += "\r\n";
  return out + text;
}

PopupFontChoice ChoosePopupFont(const std::vector<std::string>& installedNames) {
  auto installed = [&](const char* name) {
    return std::find(installedNames.begin(), installedNames.end(), name) != installedNames.end();
  };
  // The first match in this fixed order wins; Copperplate Gothic Bold is already bold, so it gets
  // no added style.
  if (installed("Copperplate Gothic Bold")) return {"Copperplate Gothic Bold", false};
  if (installed("Tahoma")) return {"Tahoma", true};
  if (installed("Tahoma (Occidental)")) return {"Tahoma (Occidental)", true};
  return {"MS Sans Serif", true};
}

// From 150 the delay steps down by 10 to 10 and stays there; any value of 10 or less is returned
// unchanged.
int NextRepeatDelay(int delay) { return delay > 10 ? delay - 10 : delay; }

// --- Skin ---

namespace {

uint32_t Mix(uint32_t a, uint32_t b, double t) {
  auto channel = [&](int shift) {
    const double ca = (a >> shift) & 0xFF, cb = (b >> shift) & 0xFF;
    // Each channel moves linearly by t and is rounded, so t 0 gives a and t 1 gives b; the top
    // byte is dropped.
    return static_cast<uint32_t>(std::lround(ca + (cb - ca) * t)) << shift;
  };
  return channel(16) | channel(8) | channel(0);
}

// Fills rows [from, to) of a one-column picture with a fade from a to b.
void Fade(SkinPicture& p, int from, int to, uint32_t a, uint32_t b) {
  for (int y = from; y < to; ++y)
    p.pixels[static_cast<size_t>(y)] = Mix(a, b, to - from > 1 ? double(y - from) / (to - from - 1) : 0);
}

SkinPicture Blank(int width, int height, uint32_t colour) {
  return {width, height, std::vector<uint32_t>(static_cast<size_t>(width * height), colour)};
}

constexpr uint32_t kBrownRule = SkinRgb(128, 88, 40);
constexpr uint32_t kInk = SkinRgb(93, 64, 15);
constexpr uint32_t kTitleBrown = SkinRgb(162, 135, 87);

}  // namespace

SkinPicture HeaderBand() {
  SkinPicture p = Blank(1, kHeaderHeight, 0);
  Fade(p, 0, 13, SkinRgb(247, 248, 247), SkinRgb(150, 152, 150));
  p.pixels[13] = SkinRgb(118, 121, 118);
  p.pixels[14] = SkinRgb(0, 0, 0);
  p.pixels[15] = SkinRgb(236, 236, 230);
  p.pixels[16] = kBrownRule;
  p.pixels[17] = SkinRgb(150, 112, 62);
  // The final fade ends on paper, so the header meets the paper below it without a seam.
  Fade(p, 18, 24, SkinRgb(186, 152, 104), kPaper);
  return p;
}

SkinPicture FooterBand() {
  SkinPicture p = Blank(1, kFooterHeight, kPaper);
  Fade(p, 22, 32, kPaper, SkinRgb(222, 195, 148));
  p.pixels[32] = SkinRgb(250, 242, 226);
  p.pixels[33] = SkinRgb(20, 23, 20);
  Fade(p, 34, 62, kFooterField, SkinRgb(26, 30, 26));
  return p;
}

SkinPicture EdgeStrip(bool right) {
  const SkinPicture header = HeaderBand(), footer = FooterBand();
  SkinPicture p = Blank(kEdgeWidth, kPopupHeight, kPaper);
  const int footerTop = kPopupHeight - kFooterHeight;
  for (int y = 0; y < kPopupHeight; ++y) {
    // The inner columns carry on the band of their row, so header and
    // footer run into the frame.
    uint32_t inner = kPaper;
    if (y < kHeaderHeight) inner = header.pixels[static_cast<size_t>(y)];
    else if (y >= footerTop) inner = footer.pixels[static_cast<size_t>(y - footerTop)];
    // The brown rule columns run only on rows 24 to 159, where both bands are plain paper;
    // elsewhere they take the band's colour.
    const bool paperRow = y >= kHeaderHeight && y < footerTop + 22;
    // A light edge at the top and a dark one at the bottom give the frame
    // some relief.
    const double relief = y < 2 ? -0.35 : (y >= kPopupHeight - 2 ? 0.45 : 0.0);
    for (int c = 0; c < kEdgeWidth; ++c) {  // c counts from the outer edge
      uint32_t colour;
      if (c == 0) colour = SkinRgb(26, 30, 26);
      else if (c == 2) colour = SkinRgb(96, 106, 96);
      else if (c < 13) colour = Mix(kFooterField, SkinRgb(40, 46, 40), (c - 3) / 10.0);
      else if (c == 13) colour = SkinRgb(30, 34, 30);
      else if (c == 14) colour = SkinRgb(120, 128, 118);
      else if (c == 15) colour = paperRow ? kBrownRule : inner;
      else if (c == 16) colour = paperRow ? kTitleBrown : inner;
      else colour = inner;
      // Only the outer columns 0 to 14 get the relief: the top two rows move 35% toward white, the
      // bottom two 45% toward black.
      if (c <= 14 && relief < 0) colour = Mix(colour, SkinRgb(255, 255, 255), -relief);
      if (c <= 14 && relief > 0) colour = Mix(colour, 0, relief);
      // The right strip mirrors the left, so its c 0 lands in column 19.
      p.pixels[static_cast<size_t>(y * kEdgeWidth + (right ? kEdgeWidth - 1 - c : c))] = colour;
    }
  }
  return p;
}

SkinPicture ArrowImage(int index) {
  SkinPicture p = Blank(kArrowWidth, kArrowHeight, kPaper);
  const bool up = index < 2, pressed = index % 2 == 1;
  const int shift = pressed ? 1 : 0;
  // A triangle six rows high, its apex in the middle column.
  for (int k = 0; k <= 5; ++k) {
    // An up arrow has its apex at row 4 and an 11-pixel base at row 9; a down arrow has its apex
    // at row 10. A pressed arrow is filled and moved one pixel right and down.
    const int row = (up ? 4 + k : 10 - k) + shift;
    for (int x = 5 - k; x <= 5 + k; ++x) {
      const bool edge = x == 5 - k || x == 5 + k || k == 5;
      // The check drops pixels pushed past the right edge, such as x 10 of a pressed base.
      if ((pressed || edge) && row >= 0 && row < kArrowHeight && x + shift < kArrowWidth)
        p.pixels[static_cast<size_t>(row * kArrowWidth + x + shift)] = kInk;
    }
  }
  return p;
}

namespace {
// One column of the add-a-note strip: a frame line above and below a light
// tab fading down.
uint32_t AddStripRow(int y) {
  if (y == 0 || y == 14) return kTitleBrown;
  // Rows 1 to 13 fade to the darker tan, reaching it at row 13.
  return Mix(SkinRgb(250, 232, 198), SkinRgb(226, 196, 146), (y - 1) / 12.0);
}
}  // namespace

SkinPicture AddStripLeft() {
  SkinPicture p = Blank(15, 15, 0);
  for (int y = 0; y < 15; ++y)
    for (int x = 0; x < 15; ++x) p.pixels[static_cast<size_t>(y * 15 + x)] = x == 0 ? kTitleBrown : AddStripRow(y);
  // A plus sign: this strip adds a note.
  for (int i = 4; i <= 10; ++i) {
    // Pixels 4 to 10 of row 7 and of column 7 form the plus sign.
    p.pixels[static_cast<size_t>(7 * 15 + i)] = kInk;
    p.pixels[static_cast<size_t>(i * 15 + 7)] = kInk;
  }
  return p;
}

SkinPicture AddStripCenter(int width) {
  width = std::max(width, 0);
  SkinPicture p = Blank(width, 15, 0);
  for (int y = 0; y < 15; ++y)
    for (int x = 0; x < width; ++x) p.pixels[static_cast<size_t>(y * width + x)] = AddStripRow(y);
  return p;
}

SkinPicture AddStripRight() {
  SkinPicture p = Blank(3, 15, 0);
  for (int y = 0; y < 15; ++y)
    for (int x = 0; x < 3; ++x)
      p.pixels[static_cast<size_t>(y * 3 + x)] = x == 2 ? kTitleBrown : AddStripRow(y);
  return p;
}

}  // namespace pnb
