#pragma once
// TNotesWin: the note popup, a borderless 434 x 200 sheet of paper between
// a grey header and a dark footer, skinned by code. Everything but the text
// box and the show-again box is drawn by the popup itself (labels, arrows,
// the add-a-note strip), off screen first. It never destroys itself: a close
// hides it and tells the main window.
//
// The owner keeps the object alive until its window is destroyed and no
// handler of it is running: a held scroll arrow dispatches messages inside
// the popup's own mouse handling.
#include <windows.h>

#include <cstdint>
#include <string>

#include "ui/window_win.h"
#include "display/popup_layout.h"
#include "display/show_due.h"
#include "settings/language.h"

namespace pnb {

class TNotesWin : public WindowBase {
public:
  // Posted to the main window, both parameters 0.
  static constexpr UINT kMsgPopupClosed = WM_USER + 50;
  static constexpr UINT kMsgShowMain = WM_USER + 51;

  explicit TNotesWin(const LanguageTable& lang) : lang_(lang) {}
  ~TNotesWin() override;

  // Creates the popup hidden, owned by owner, with every component; place
  // (in the popup's own pixels) and caption are what Fill will set, given
  // here so that Fill need not move or rename the window.
  bool Create(HWND owner, ScreenPoint place = {}, const std::string& caption = "");
  // What the show-due run sets: target of the posted messages, caption
  // (the note's index), place, rule colour and texts.
  void Fill(HWND mainWindow, const PopupFill& fill);

  void SetNoteTitle(const std::string& text);
  // Fills the text box: a text that fits is centred, one that does not
  // gets the scroll arrows.
  void SetNoteText(const std::string& text);
  // The show-again box and its label: ticked, shown and enabled, or none
  // of these.
  void SetShowAgainAvailable(bool available);
  void SetOnTime(bool onTime);

  // The close of the user or the system: marks it, posts kMsgPopupClosed to
  // the main window and hides.
  void Close();

  // What the main window reads and sets (see OpenPopups).
  bool CloseRequested() const { return closeRequested_; }
  void ClearCloseRequest() { closeRequested_ = false; }
  bool ShowAgainTicked() const;
  void TickShowAgain();

  HWND mainWindowHandle = nullptr;
  int32_t noteIndex = -1;

  // For tests and the window's own use.
  const PopupLayout& Layout() const { return layout_; }
  const TextFit& Fit() const { return fit_; }
  bool OnTime() const { return onTime_; }
  bool Scrolling() const { return scrolling_; }
  HWND Memo1() const { return memo_; }
  HWND CheckBox1() const { return checkBox_; }
  const std::string& FontName() const { return font_.name; }
  // The fonts the drawn labels are painted in, in the popup's own pixels:
  // the show-again and close labels and the title; the add-a-note label at
  // rest or under the mouse; the "-" marks.
  HFONT LabelFont() const { return labelFont_; }
  HFONT AddNoteFont(bool hover) const { return hover ? addFontBold_ : addFont_; }
  HFONT HideMarkFont() const { return hideFont_; }
  // Draws the popup's own surface (skin and drawn components) into dc.
  void PaintSurface(HDC dc);

protected:
  LRESULT HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) override;

private:
  // The drawn components the mouse can meet.
  enum Part { kNone, kShowAgain, kAddNote, kClose, kHide, kArrowUp, kArrowDown, kOther };

  void FormCreate();
  void FormPaint();
  Part PartAt(int x, int y) const;
  void OnMouseDown(int x, int y);
  void OnMouseUp(int x, int y);
  void OnMouseMove(int x, int y);
  void SetHover(Part part);
  void Label0Click();
  void Label1Click();
  void Label5Click();
  // The auto-repeat of a held arrow: direction -1 up, +1 down.
  void ScrollWhileHeld(int direction);
  // Waits ms milliseconds while dispatching messages; false when the
  // program is ending or the window went away.
  bool WaitDispatching(DWORD ms);
  void StopScrolling();
  void Invalidate(const PopupRect& r);
  int TextHeightOfMemoFont() const;
  // The screen's scale changed: the window takes the suggested rectangle.
  void OnDpiChanged(int dpi, const RECT& suggested);

  const LanguageTable& lang_;
  PopupLayout layout_;
  TextFit fit_;
  PopupFontChoice font_;
  HFONT labelFont_ = nullptr;      // size 8, chosen name and style
  HFONT addFont_ = nullptr;        // Label1: size 7, no style
  HFONT addFontBold_ = nullptr;    // Label1 under the mouse
  HFONT hideFont_ = nullptr;       // the "-" marks, bold size 24
  HFONT memoFont_ = nullptr;
  HBRUSH paperBrush_ = nullptr;
  HBRUSH fieldBrush_ = nullptr;
  HWND memo_ = nullptr;
  HWND checkBox_ = nullptr;
  std::string title_;
  std::string text_;  // the note's text as given, before any centring
  bool showAgainAvailable_ = true;
  bool onTime_ = true;
  bool closeRequested_ = false;
  bool scrolling_ = false;
  int pressedArrow_ = 0;  // -1 up, +1 down, 0 none
  int dpi_ = 96;  // the screen's scale: the popup's own pixels are at 96
  int ToDevice(int v) const { return MulDiv(v, dpi_, 96); }
  PopupRect ToDevice(const PopupRect& r) const {
    return {ToDevice(r.x), ToDevice(r.y), ToDevice(r.right()) - ToDevice(r.x),
            ToDevice(r.bottom()) - ToDevice(r.y)};
  }
  Part hover_ = kNone;
  Part pressed_ = kNone;
  bool trackingLeave_ = false;
};

}  // namespace pnb
