#pragma once
// The note popup's geometry, its text fitting, its font choice, the pace of
// its scroll arrows and the pixels of its skin, apart from any window so
// they are checked natively. The popup window measures texts and asks here
// where everything goes.
#include <cstdint>
#include <string>
#include <vector>

namespace pnb {

struct PopupRect {
  int x = 0, y = 0, width = 0, height = 0;
  int right() const { return x + width; }
  int bottom() const { return y + height; }
  bool Contains(int px, int py) const {
    return px >= x && py >= y && px < x + width && py < y + height;
  }
  bool operator==(const PopupRect& o) const {
    return x == o.x && y == o.y && width == o.width && height == o.height;
  }
};

struct TextSize {
  int width = 0, height = 0;
};

// What the popup measured in its fonts.
struct PopupMeasures {
  int addNoteWidth = 0;  // " " + btn_addNote + " " at size 9
  TextSize label0;       // btn_showAgain
  TextSize label1;       // btn_addNote at size 7
  TextSize label1Hover;  // btn_addNote at size 7 bold, as under the mouse
  TextSize label2;       // btn_Close
  TextSize label3;       // the title
  TextSize hideMark;     // "-" bold at size 24
  int checkBoxHeight = 17;
};

constexpr int kHeaderHeight = 24;  // ImgHrzTop
constexpr int kFooterHeight = 62;  // ImgHrzBottom
constexpr int kEdgeWidth = 20;     // imgVertLeft, ImgVertRight
constexpr int kArrowWidth = 11;
constexpr int kArrowHeight = 15;

// Every component's place, in popup client pixels. A label's box holds its
// text as drawn: the add-a-note label's holds it bold too.
struct PopupLayout {
  PopupRect imgVertLeft, ImgVertRight;
  PopupRect ImgAddLeft, ImgAddCenter, ImgAddRight;
  PopupRect Label1;  // add a note
  PopupRect Label3;  // title
  PopupRect Memo1;
  PopupRect ImgAscTop, ImgAscBtm, ImgAscVert;
  PopupRect CheckBox1;
  PopupRect Label0;  // show again
  PopupRect Label2;  // close
  PopupRect Label4;  // shadow of the hide mark
  PopupRect Label5;  // hide mark
};

PopupLayout LayOutPopup(const PopupMeasures& m);

// The title's place for a title of this size, at y 26: centred when it fits
// on the paper between the edge strips; otherwise the paper's whole width,
// narrower than the title, which is then drawn cut with an ellipsis.
PopupRect TitleRect(TextSize title);

// The height of one text line for a font height (negative: character
// height, as the text box counts it).
int LineHeight(int fontHeight);

// How a note text sits in the text box.
struct TextFit {
  bool overflow = false;   // arrows shown
  bool centreLine = false; // a single line, centred across
  int leadingBreaks = 0;   // line breaks put before the text to centre it down
  PopupRect thumb;         // imgLift, inside the track, when overflowing
};

// lines: how many lines the text box counts for the text after wrapping.
TextFit FitNoteText(int lines, int fontHeight, const PopupRect& memo, const PopupRect& track);

// The text box's text: leadingBreaks line breaks and the note text.
std::string CentredText(const std::string& text, int leadingBreaks);

// The popup's font: the first installed of "Copperplate Gothic Bold",
// "Tahoma", "Tahoma (Occidental)" (names compared exactly), used without
// style for the first (already bold) and bold for the others; else the
// default "MS Sans Serif", bold.
struct PopupFontChoice {
  std::string name;
  bool bold = true;
};
PopupFontChoice ChoosePopupFont(const std::vector<std::string>& installedNames);

// Scroll arrows: the first step of a press comes after kFirstRepeatDelay
// ms, each next one 10 ms sooner, down to one every 10 ms.
constexpr int kFirstRepeatDelay = 150;
int NextRepeatDelay(int delay);

// --- Skin pictures, drawn by code. Pixels are 0x00RRGGBB, row by row. ---

struct SkinPicture {
  int width = 0, height = 0;
  std::vector<uint32_t> pixels;
  uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y * width + x)]; }
};

constexpr uint32_t SkinRgb(int r, int g, int b) {
  return static_cast<uint32_t>((r << 16) | (g << 8) | b);
}
constexpr uint32_t kPaper = SkinRgb(244, 217, 170);
constexpr uint32_t kFooterField = SkinRgb(56, 63, 56);

SkinPicture HeaderBand();           // 1 x 24, stretched across
SkinPicture FooterBand();           // 1 x 62, stretched across
SkinPicture EdgeStrip(bool right);  // 20 x 200
// Arrow images 0 up, 1 up pressed, 2 down, 3 down pressed: 11 x 15 on paper.
SkinPicture ArrowImage(int index);
SkinPicture AddStripLeft();               // 15 x 15
SkinPicture AddStripCenter(int width);    // width x 15
SkinPicture AddStripRight();              // 3 x 15

}  // namespace pnb
