#include "display/note_popup_win.h"

#include <commctrl.h>

#include <algorithm>
#include <vector>

#include "ui/controls_win.h"

namespace pnb {

namespace {

const char* const kClassName = "TNotesWin";
constexpr int kMemoId = 1;
constexpr int kCheckBoxId = 2;
constexpr int kMemoFontHeight = -11;  // the form's default height

constexpr COLORREF kPaperColour = RGB(244, 217, 170);
constexpr COLORREF kMemoText = RGB(93, 64, 15);
constexpr COLORREF kTitleText = RGB(162, 135, 87);
constexpr COLORREF kFieldColour = RGB(56, 63, 56);
constexpr COLORREF kLabelRest = RGB(183, 196, 206);
constexpr COLORREF kLabelHover = RGB(0, 255, 0);
constexpr COLORREF kAddRest = RGB(170, 149, 118);
constexpr COLORREF kAddHover = RGB(93, 64, 15);
constexpr COLORREF kRuleOnTime = RGB(0, 128, 0);
constexpr COLORREF kRuleLate = RGB(255, 0, 0);

int CALLBACK CollectFont(const LOGFONTA* font, const TEXTMETRICA*, DWORD, LPARAM param) {
  reinterpret_cast<std::vector<std::string>*>(param)->push_back(font->lfFaceName);
  return 1;
}

std::vector<std::string> InstalledFontNames() {
  std::vector<std::string> names;
  LOGFONTA query = {};
  query.lfCharSet = DEFAULT_CHARSET;
  HDC dc = GetDC(nullptr);
  EnumFontFamiliesExA(dc, &query, CollectFont, reinterpret_cast<LPARAM>(&names), 0);
  ReleaseDC(nullptr, dc);
  return names;
}

// A font of name at a point size, as the form's fonts are given, in the
// popup's own pixels (96 to the inch): the paint scales them with the rest.
HFONT MakeFont(const std::string& name, int points, bool bold) {
  LOGFONTA lf = {};
  lf.lfHeight = -MulDiv(points, kBaseDpi, 72);
  lf.lfWeight = bold ? FW_BOLD : FW_NORMAL;
  lf.lfCharSet = DEFAULT_CHARSET;
  lf.lfPitchAndFamily = VARIABLE_PITCH | FF_SWISS;
  lstrcpynA(lf.lfFaceName, name.c_str(), LF_FACESIZE);
  return CreateFontIndirectA(&lf);
}

// What every popup draws with and measures by is the same all run long:
// made with the first popup and kept until the program ends, so that each
// further popup costs only its own window.
struct PopupKit {
  PopupFontChoice font;
  HFONT labelFont = nullptr;    // size 8, chosen name and style
  HFONT addFont = nullptr;      // Label1: size 7, no style
  HFONT addFontBold = nullptr;  // Label1 under the mouse
  HFONT hideFont = nullptr;     // the "-" marks, bold size 24
  HBRUSH paperBrush = nullptr;
  HBRUSH fieldBrush = nullptr;
  HDC measureDc = nullptr;  // text sizes need a font, not a window
  // The sizes of the fixed labels, for the texts and scale they were
  // measured at.
  std::string measuredTexts;
  int measuredDpi = 0;
  PopupMeasures measures;
};

PopupKit& Kit();

// The size of text in font, in the font's own pixels as drawn at dpi: the
// popup paints in its own pixels scaled to the screen's, where a glyph's
// advance is rounded at the screen's size and may come out a pixel wider.
TextSize MeasureText(HDC dc, HFONT font, const std::string& text, int dpi = kBaseDpi) {
  if (dpi != kBaseDpi) {
    SetGraphicsMode(dc, GM_ADVANCED);
    const FLOAT s = static_cast<FLOAT>(dpi) / kBaseDpi;
    const XFORM scale = {s, 0, 0, s, 0, 0};
    SetWorldTransform(dc, &scale);
  }
  HGDIOBJ old = SelectObject(dc, font);
  SIZE size = {};
  GetTextExtentPoint32A(dc, text.c_str(), static_cast<int>(text.size()), &size);
  TEXTMETRICA tm = {};
  GetTextMetricsA(dc, &tm);
  SelectObject(dc, old);
  if (dpi != kBaseDpi) {
    ModifyWorldTransform(dc, nullptr, MWT_IDENTITY);
    SetGraphicsMode(dc, GM_COMPATIBLE);
  }
  return {size.cx, std::max<int>(size.cy, tm.tmHeight)};
}

// Copies a skin picture into dc at rect, stretched when the sizes differ.
void DrawPicture(HDC dc, const SkinPicture& picture, const PopupRect& at) {
  if (picture.width <= 0 || picture.height <= 0 || at.width <= 0 || at.height <= 0) return;
  BITMAPINFO info = {};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = picture.width;
  info.bmiHeader.biHeight = -picture.height;  // top row first
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  // 0x00RRGGBB is the byte order B, G, R, 0 of a 32-bit DIB already.
  StretchDIBits(dc, at.x, at.y, at.width, at.height, 0, 0, picture.width, picture.height,
                picture.pixels.data(), &info, DIB_RGB_COLORS, SRCCOPY);
}

PopupKit* MakeKit() {
  auto* kit = new PopupKit;
  kit->font = ChoosePopupFont(InstalledFontNames());
  kit->labelFont = MakeFont(kit->font.name, 8, kit->font.bold);
  kit->addFont = MakeFont(kit->font.name, 7, false);
  kit->addFontBold = MakeFont(kit->font.name, 7, true);
  kit->hideFont = MakeFont("MS Sans Serif", 24, true);
  kit->paperBrush = CreateSolidBrush(kPaperColour);
  kit->fieldBrush = CreateSolidBrush(kFieldColour);
  kit->measureDc = CreateCompatibleDC(nullptr);
  return kit;
}

PopupKit& Kit() {
  static PopupKit* const kit = MakeKit();
  return *kit;
}

// The fixed labels' sizes as drawn at dpi, measured again only when the
// language's texts or the scale differ from the last ones measured; the
// title is measured on its own.
PopupMeasures FixedMeasures(const LanguageTable& lang, int dpi) {
  PopupKit& kit = Kit();
  const std::string showAgain = lang.Text("btn_showAgain"), addNote = lang.Text("btn_addNote"),
                    close = lang.Text("btn_Close");
  std::string texts = showAgain + '\n' + addNote + '\n' + close;
  if (texts != kit.measuredTexts || dpi != kit.measuredDpi) {
    HDC dc = kit.measureDc;
    PopupMeasures m;
    HFONT addWidthFont = MakeFont(kit.font.name, 9, kit.font.bold);
    m.addNoteWidth = MeasureText(dc, addWidthFont, " " + addNote + " ", dpi).width;
    DeleteObject(addWidthFont);
    m.label0 = MeasureText(dc, kit.labelFont, showAgain, dpi);
    m.label1 = MeasureText(dc, kit.addFont, addNote, dpi);
    m.label1Hover = MeasureText(dc, kit.addFontBold, addNote, dpi);
    m.label2 = MeasureText(dc, kit.labelFont, close, dpi);
    m.label3 = MeasureText(dc, kit.labelFont, "", dpi);
    m.hideMark = MeasureText(dc, kit.hideFont, "-", dpi);
    kit.measures = m;
    kit.measuredTexts = std::move(texts);
    kit.measuredDpi = dpi;
  }
  return kit.measures;
}

void DrawLabel(HDC dc, HFONT font, COLORREF colour, const PopupRect& at, const std::string& text) {
  HGDIOBJ old = SelectObject(dc, font);
  SetTextColor(dc, colour);
  SetBkMode(dc, TRANSPARENT);
  TextOutA(dc, at.x, at.y, text.c_str(), static_cast<int>(text.size()));
  SelectObject(dc, old);
}

}  // namespace

TNotesWin::~TNotesWin() {
  // The window goes first (WindowBase), then its own font; the rest it
  // drew with is shared.
  if (hwnd()) DestroyWindow(hwnd());
  if (memoFont_) DeleteObject(memoFont_);
}

bool TNotesWin::Create(HWND owner, ScreenPoint place, const std::string& caption) {
  const HINSTANCE instance = GetModuleHandleA(nullptr);
  static bool registered = false;
  if (!registered && !(registered = RegisterWindowClass(instance, kClassName))) return false;
  const PopupKit& kit = Kit();
  font_ = kit.font;
  labelFont_ = kit.labelFont;
  addFont_ = kit.addFont;
  addFontBold_ = kit.addFontBold;
  hideFont_ = kit.hideFont;
  paperBrush_ = kit.paperBrush;
  fieldBrush_ = kit.fieldBrush;
  LOGFONTA memo = {};
  dpi_ = SystemDpi();
  memo.lfHeight = ToDevice(kMemoFontHeight);
  memo.lfWeight = FW_BOLD;
  memo.lfCharSet = DEFAULT_CHARSET;
  memo.lfPitchAndFamily = VARIABLE_PITCH | FF_SWISS;
  lstrcpynA(memo.lfFaceName, "Tahoma (Occidental)", LF_FACESIZE);
  memoFont_ = CreateFontIndirectA(&memo);
  if (!labelFont_ || !addFont_ || !addFontBold_ || !hideFont_ || !memoFont_ || !paperBrush_ ||
      !fieldBrush_)
    return false;
  if (!CreateBound(0, kClassName, caption.c_str(), WS_POPUP | WS_CLIPCHILDREN, ToDevice(place.x),
                   ToDevice(place.y), ToDevice(kPopupWidth), ToDevice(kPopupHeight), owner))
    return false;
  FormCreate();
  return memo_ && checkBox_;
}

// The note's text is read, never typed into: no caret blinks in it.
static LRESULT CALLBACK NoCaret(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                DWORD_PTR) {
  if (msg == WM_NCDESTROY) RemoveWindowSubclass(hwnd, NoCaret, 0);
  const LRESULT result = DefSubclassProc(hwnd, msg, wParam, lParam);
  if (msg == WM_SETFOCUS) HideCaret(hwnd);
  return result;
}

void TNotesWin::FormCreate() {
  layout_ = LayOutPopup(FixedMeasures(lang_, dpi_));

  const PopupRect t = ToDevice(layout_.Memo1);
  memo_ = CreateWindowExA(0, "EDIT", "", WS_CHILD | WS_VISIBLE | ES_MULTILINE | ES_READONLY,
                          t.x, t.y, t.width, t.height, hwnd(),
                          reinterpret_cast<HMENU>(static_cast<INT_PTR>(kMemoId)),
                          GetModuleHandleA(nullptr), nullptr);
  const PopupRect c = ToDevice(layout_.CheckBox1);
  checkBox_ = CreateWindowExA(0, "BUTTON", "", WS_CHILD | WS_VISIBLE | BS_AUTOCHECKBOX, c.x, c.y,
                              c.width, c.height, hwnd(),
                              reinterpret_cast<HMENU>(static_cast<INT_PTR>(kCheckBoxId)),
                              GetModuleHandleA(nullptr), nullptr);
  if (memo_) {
    SendMessageA(memo_, WM_SETFONT, reinterpret_cast<WPARAM>(memoFont_), FALSE);
    SendMessageA(memo_, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, 0);
    SetWindowSubclass(memo_, NoCaret, 0, 0);
  }
}

void TNotesWin::Fill(HWND mainWindow, const PopupFill& fill) {
  mainWindowHandle = mainWindow;
  noteIndex = fill.noteIndex;
  // What Create was given already is not set again: each change of a
  // window's caption or place goes to the window system.
  const std::string caption = std::to_string(fill.noteIndex);
  char current[16] = "";
  GetWindowTextA(hwnd(), current, sizeof current);
  if (caption != current) SetWindowTextA(hwnd(), caption.c_str());
  // The cascade counts in the popup's own pixels, as the screen size it was
  // given.
  const int x = ToDevice(fill.position.x), y = ToDevice(fill.position.y);
  RECT placed = {};
  GetWindowRect(hwnd(), &placed);
  if (placed.left != x || placed.top != y)
    SetWindowPos(hwnd(), nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  SetOnTime(fill.onTime);
  // Only mail confirmations take the box away; others keep it as created.
  if (!fill.texts.showAgainAvailable) SetShowAgainAvailable(false);
  SetNoteTitle(fill.texts.title);
  SetNoteText(fill.texts.text);
}

void TNotesWin::SetNoteTitle(const std::string& text) {
  Invalidate(layout_.Label3);
  title_ = text;
  layout_.Label3 = TitleRect(MeasureText(Kit().measureDc, labelFont_, title_, dpi_));
  Invalidate(layout_.Label3);
}

int TNotesWin::TextHeightOfMemoFont() const { return kMemoFontHeight; }

void TNotesWin::SetNoteText(const std::string& text) {
  text_ = text;
  RECT full = {0, 0, ToDevice(layout_.Memo1.width), ToDevice(layout_.Memo1.height)};
  SendMessageA(memo_, EM_SETRECTNP, 0, reinterpret_cast<LPARAM>(&full));
  SetWindowTextA(memo_, text.c_str());
  const int lines = static_cast<int>(SendMessageA(memo_, EM_GETLINECOUNT, 0, 0));
  fit_ = FitNoteText(lines, TextHeightOfMemoFont(), layout_.Memo1, layout_.ImgAscVert);
  if (!fit_.overflow) {
    if (fit_.centreLine) {
      // A single line sits in the middle: the text box's writing area
      // starts where the line must begin.
      const int width = MeasureText(Kit().measureDc, memoFont_, text).width;
      RECT centred = full;
      centred.left = std::max(0, (static_cast<int>(full.right) - width) / 2);
      SendMessageA(memo_, EM_SETRECTNP, 0, reinterpret_cast<LPARAM>(&centred));
    }
    if (fit_.leadingBreaks > 0) SetWindowTextA(memo_, CentredText(text, fit_.leadingBreaks).c_str());
  }
  const int length = GetWindowTextLengthA(memo_);
  SendMessageA(memo_, EM_SETSEL, length, length);
  // The note reads from its start, wherever the cursor went.
  const LRESULT first = SendMessageA(memo_, EM_GETFIRSTVISIBLELINE, 0, 0);
  if (first > 0) SendMessageA(memo_, EM_LINESCROLL, 0, -first);
  if (IsWindowVisible(memo_)) InvalidateRect(memo_, nullptr, TRUE);
  Invalidate(layout_.ImgAscTop);
  Invalidate(layout_.ImgAscBtm);
}

void TNotesWin::SetShowAgainAvailable(bool available) {
  showAgainAvailable_ = available;
  SendMessageA(checkBox_, BM_SETCHECK, available ? BST_CHECKED : BST_UNCHECKED, 0);
  ShowWindow(checkBox_, available ? SW_SHOWNA : SW_HIDE);
  EnableWindow(checkBox_, available);
  Invalidate(layout_.Label0);
}

void TNotesWin::SetOnTime(bool onTime) {
  onTime_ = onTime;
  Invalidate({0, 32, kPopupWidth, 1});
}

bool TNotesWin::ShowAgainTicked() const {
  return SendMessageA(checkBox_, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void TNotesWin::TickShowAgain() { SendMessageA(checkBox_, BM_SETCHECK, BST_CHECKED, 0); }

void TNotesWin::Close() {
  closeRequested_ = true;
  if (mainWindowHandle) PostMessageA(mainWindowHandle, kMsgPopupClosed, 0, 0);
  StopScrolling();
  ShowWindow(hwnd(), SW_HIDE);
}

void TNotesWin::Invalidate(const PopupRect& r) {
  // A hidden popup is painted whole when it is shown.
  if (!hwnd() || !IsWindowVisible(hwnd())) return;
  // Outwards, so that a scaled part is repainted whole.
  RECT rect = {r.x * dpi_ / kBaseDpi, r.y * dpi_ / kBaseDpi,
               (r.right() * dpi_ + kBaseDpi - 1) / kBaseDpi,
               (r.bottom() * dpi_ + kBaseDpi - 1) / kBaseDpi};
  InvalidateRect(hwnd(), &rect, FALSE);
}

LRESULT TNotesWin::HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) {
  // The mouse in the popup's own pixels.
  const int x = MulDiv(static_cast<short>(LOWORD(lParam)), kBaseDpi, dpi_);
  const int y = MulDiv(static_cast<short>(HIWORD(lParam)), kBaseDpi, dpi_);
  switch (msg) {
    case WM_PAINT: FormPaint(); return 0;
    case WM_ERASEBKGND: return 1;  // the paint covers everything
    case WM_DPICHANGED:
      OnDpiChanged(HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
      return 0;
    case WM_LBUTTONDOWN: OnMouseDown(x, y); return 0;
    case WM_LBUTTONUP: OnMouseUp(x, y); return 0;
    case WM_MOUSEMOVE: OnMouseMove(x, y); return 0;
    case WM_MOUSELEAVE:
      trackingLeave_ = false;
      SetHover(kNone);
      return 0;
    case WM_CAPTURECHANGED:
      if (scrolling_ && reinterpret_cast<HWND>(lParam) != hwnd()) StopScrolling();
      return 0;
    case WM_CLOSE: Close(); return 0;
    case WM_SETCURSOR:
      // The text box reads, it is not typed into: an arrow, not a beam.
      if (reinterpret_cast<HWND>(wParam) == memo_) {
        SetCursor(LoadCursorA(nullptr, IDC_ARROW));
        return TRUE;
      }
      break;
    case WM_CTLCOLORSTATIC: {
      HDC dc = reinterpret_cast<HDC>(wParam);
      if (reinterpret_cast<HWND>(lParam) == memo_) {
        SetTextColor(dc, kMemoText);
        SetBkColor(dc, kPaperColour);
        return reinterpret_cast<LRESULT>(paperBrush_);
      }
      SetBkColor(dc, kFieldColour);
      return reinterpret_cast<LRESULT>(fieldBrush_);
    }
    default: break;
  }
  return Default(msg, wParam, lParam);
}

void TNotesWin::OnDpiChanged(int dpi, const RECT& suggested) {
  SetWindowPos(hwnd(), nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
               suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
  if (dpi == dpi_ || !memo_) return;
  // The popup's own size stays; its labels are measured again as drawn at
  // the new scale, and its children and the note's font follow it.
  dpi_ = dpi;
  layout_ = LayOutPopup(FixedMeasures(lang_, dpi_));
  layout_.Label3 = TitleRect(MeasureText(Kit().measureDc, labelFont_, title_, dpi_));
  const PopupRect t = ToDevice(layout_.Memo1), c = ToDevice(layout_.CheckBox1);
  MoveWindow(memo_, t.x, t.y, t.width, t.height, FALSE);
  MoveWindow(checkBox_, c.x, c.y, c.width, c.height, FALSE);
  LOGFONTA memo = {};
  GetObjectA(memoFont_, sizeof memo, &memo);
  memo.lfHeight = ToDevice(kMemoFontHeight);
  const HFONT old = memoFont_;
  memoFont_ = CreateFontIndirectA(&memo);
  SendMessageA(memo_, WM_SETFONT, reinterpret_cast<WPARAM>(memoFont_), FALSE);
  DeleteObject(old);
  SetNoteText(std::string(text_));
  InvalidateRect(hwnd(), nullptr, FALSE);
}

void TNotesWin::FormPaint() {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwnd(), &ps);
  // Off screen first, so nothing flickers while the layers go down.
  HDC buffer = CreateCompatibleDC(dc);
  const int width = ToDevice(kPopupWidth), height = ToDevice(kPopupHeight);
  HBITMAP bitmap = CreateCompatibleBitmap(dc, width, height);
  if (buffer && bitmap) {
    HGDIOBJ old = SelectObject(buffer, bitmap);
    // The surface is laid out in the popup's own pixels; at a larger scale
    // the text and lines are drawn at the screen's resolution, not stretched.
    if (dpi_ != kBaseDpi) {
      SetGraphicsMode(buffer, GM_ADVANCED);
      const FLOAT s = static_cast<FLOAT>(dpi_) / kBaseDpi;
      const XFORM scale = {s, 0, 0, s, 0, 0};
      SetWorldTransform(buffer, &scale);
      SetStretchBltMode(buffer, HALFTONE);
    }
    PaintSurface(buffer);
    ModifyWorldTransform(buffer, nullptr, MWT_IDENTITY);
    BitBlt(dc, 0, 0, width, height, buffer, 0, 0, SRCCOPY);
    SelectObject(buffer, old);
  } else {
    PaintSurface(dc);
  }
  if (bitmap) DeleteObject(bitmap);
  if (buffer) DeleteDC(buffer);
  EndPaint(hwnd(), &ps);
}

void TNotesWin::PaintSurface(HDC dc) {
  RECT all = {0, 0, kPopupWidth, kPopupHeight};
  FillRect(dc, &all, paperBrush_);
  DrawPicture(dc, HeaderBand(), {20, 0, 423 - 20, kHeaderHeight});
  DrawPicture(dc, FooterBand(), {20, 138, 423 - 20, kFooterHeight});

  HPEN pen = CreatePen(PS_SOLID, 1, onTime_ ? kRuleOnTime : kRuleLate);
  HGDIOBJ oldPen = SelectObject(dc, pen);
  MoveToEx(dc, 50, 32, nullptr);
  LineTo(dc, kPopupWidth - 50, 32);
  SelectObject(dc, oldPen);
  DeleteObject(pen);

  DrawPicture(dc, EdgeStrip(false), layout_.imgVertLeft);
  DrawPicture(dc, EdgeStrip(true), layout_.ImgVertRight);
  DrawPicture(dc, AddStripLeft(), layout_.ImgAddLeft);
  DrawPicture(dc, AddStripCenter(layout_.ImgAddCenter.width), layout_.ImgAddCenter);
  DrawPicture(dc, AddStripRight(), layout_.ImgAddRight);
  if (fit_.overflow) {
    DrawPicture(dc, ArrowImage(pressedArrow_ < 0 ? 1 : 0), layout_.ImgAscTop);
    DrawPicture(dc, ArrowImage(pressedArrow_ > 0 ? 3 : 2), layout_.ImgAscBtm);
  }

  // The title is opaque: it hides the rule behind it. One wider than the
  // paper is given the paper's width and ends in an ellipsis there.
  const PopupRect& t = layout_.Label3;
  RECT titleRect = {t.x, t.y, t.right(), t.bottom()};
  FillRect(dc, &titleRect, paperBrush_);
  HGDIOBJ oldFont = SelectObject(dc, labelFont_);
  SetTextColor(dc, kTitleText);
  SetBkMode(dc, TRANSPARENT);
  DrawTextA(dc, title_.c_str(), static_cast<int>(title_.size()), &titleRect,
            DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
  SelectObject(dc, oldFont);

  DrawLabel(dc, hover_ == kAddNote ? addFontBold_ : addFont_,
            hover_ == kAddNote ? kAddHover : kAddRest, layout_.Label1, lang_.Text("btn_addNote"));
  if (showAgainAvailable_)
    DrawLabel(dc, labelFont_, hover_ == kShowAgain ? kLabelHover : kLabelRest, layout_.Label0,
              lang_.Text("btn_showAgain"));
  DrawLabel(dc, labelFont_, hover_ == kClose ? kLabelHover : kLabelRest, layout_.Label2,
            lang_.Text("btn_Close"));
  DrawLabel(dc, hideFont_, RGB(0, 0, 0), layout_.Label4, "-");
  DrawLabel(dc, hideFont_, hover_ == kHide ? kLabelHover : kLabelRest, layout_.Label5, "-");
}

TNotesWin::Part TNotesWin::PartAt(int x, int y) const {
  if (layout_.Label5.Contains(x, y)) return kHide;
  if (layout_.Label2.Contains(x, y)) return kClose;
  if (showAgainAvailable_ && layout_.Label0.Contains(x, y)) return kShowAgain;
  if (layout_.Label1.Contains(x, y)) return kAddNote;
  if (fit_.overflow && layout_.ImgAscTop.Contains(x, y)) return kArrowUp;
  if (fit_.overflow && layout_.ImgAscBtm.Contains(x, y)) return kArrowDown;
  // Pictures and labels without an action take the click for themselves;
  // the free surface and the edge strips drag the popup.
  for (const PopupRect* r : {&layout_.Label3, &layout_.Label4, &layout_.ImgAddLeft,
                             &layout_.ImgAddCenter, &layout_.ImgAddRight}) {
    if (r->Contains(x, y)) return kOther;
  }
  if (fit_.overflow && layout_.ImgAscVert.Contains(x, y)) return kOther;
  return kNone;
}

void TNotesWin::OnMouseDown(int x, int y) {
  const Part part = PartAt(x, y);
  switch (part) {
    case kNone:
      // Let the system move the window with the mouse, as by a caption.
      ReleaseCapture();
      SendMessageA(hwnd(), WM_SYSCOMMAND, SC_MOVE | HTCAPTION, 0);
      if (hwnd()) InvalidateRect(hwnd(), nullptr, FALSE);
      return;
    case kArrowUp: ScrollWhileHeld(-1); return;
    case kArrowDown: ScrollWhileHeld(+1); return;
    default:
      pressed_ = part;
      SetCapture(hwnd());
      return;
  }
}

void TNotesWin::OnMouseUp(int x, int y) {
  if (scrolling_) {
    StopScrolling();
    return;
  }
  const Part pressed = pressed_;
  pressed_ = kNone;
  if (GetCapture() == hwnd()) ReleaseCapture();
  if (pressed == kNone || PartAt(x, y) != pressed) return;  // a click ends where it began
  switch (pressed) {
    case kShowAgain: Label0Click(); break;
    case kAddNote: Label1Click(); break;
    case kClose: Close(); break;
    case kHide: Label5Click(); break;
    default: break;
  }
}

void TNotesWin::OnMouseMove(int x, int y) {
  if (!trackingLeave_) {
    TRACKMOUSEEVENT tme = {sizeof tme, TME_LEAVE, hwnd(), 0};
    trackingLeave_ = TrackMouseEvent(&tme) != FALSE;
  }
  const Part part = PartAt(x, y);
  SetHover(part == kShowAgain || part == kAddNote || part == kClose || part == kHide ? part
                                                                                       : kNone);
}

void TNotesWin::SetHover(Part part) {
  if (part == hover_) return;
  auto rectOf = [this](Part p) -> PopupRect {
    switch (p) {
      case kShowAgain: return layout_.Label0;
      case kAddNote: return layout_.Label1;  // it holds the label bold too
      case kClose: return layout_.Label2;
      case kHide: return layout_.Label5;
      default: return {};
    }
  };
  Invalidate(rectOf(hover_));
  hover_ = part;
  Invalidate(rectOf(hover_));
}

void TNotesWin::Label0Click() {
  SendMessageA(checkBox_, BM_SETCHECK, ShowAgainTicked() ? BST_UNCHECKED : BST_CHECKED, 0);
}

void TNotesWin::Label1Click() {
  if (mainWindowHandle) PostMessageA(mainWindowHandle, kMsgShowMain, 0, 0);
}

// Hidden, not closed: the note stays open and the tray brings it back.
void TNotesWin::Label5Click() {
  SetHover(kNone);
  ShowWindow(hwnd(), SW_HIDE);
}

void TNotesWin::ScrollWhileHeld(int direction) {
  if (scrolling_) return;
  scrolling_ = true;
  pressedArrow_ = direction;
  Invalidate(direction < 0 ? layout_.ImgAscTop : layout_.ImgAscBtm);
  SetCapture(hwnd());
  int delay = kFirstRepeatDelay;
  for (;;) {
    // The step whose wait is running when the button comes up still
    // happens: a short click scrolls one line.
    if (!WaitDispatching(static_cast<DWORD>(delay))) return;
    SendMessageA(memo_, EM_LINESCROLL, 0, direction);
    if (!scrolling_) return;
    delay = NextRepeatDelay(delay);
  }
}

bool TNotesWin::WaitDispatching(DWORD ms) {
  const DWORD start = GetTickCount();
  for (;;) {
    const DWORD elapsed = GetTickCount() - start;
    if (elapsed >= ms) return hwnd() != nullptr;
    // Sleeps until the time is up or a message comes; never spins.
    MsgWaitForMultipleObjects(0, nullptr, FALSE, ms - elapsed, QS_ALLINPUT);
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
      if (msg.message == WM_QUIT) {
        PostQuitMessage(static_cast<int>(msg.wParam));  // for the main loop
        scrolling_ = false;
        return false;
      }
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
      if (!hwnd()) return false;
    }
  }
}

void TNotesWin::StopScrolling() {
  if (!scrolling_ && pressedArrow_ == 0) return;
  scrolling_ = false;
  const PopupRect arrow = pressedArrow_ < 0 ? layout_.ImgAscTop : layout_.ImgAscBtm;
  pressedArrow_ = 0;
  Invalidate(arrow);
  if (GetCapture() == hwnd()) ReleaseCapture();
}

}  // namespace pnb
