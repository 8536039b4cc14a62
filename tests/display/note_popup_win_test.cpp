// The note popup in this process: its place and parts, how texts fit, what
// it draws, what its labels and arrows do and what it tells the main window.
#include "display/note_popup_win.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/controls_win.h"

namespace pnb {
namespace {

// Stands for the main window: a hidden window whose queue the test reads.
struct MainStandIn {
  // No WS_VISIBLE, so this owner window never shows.
  HWND hwnd = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr,
                              GetModuleHandleA(nullptr), nullptr);
  ~MainStandIn() { DestroyWindow(hwnd); }
  // How many of message were posted to it since the last look.
  int Posted(UINT message) {
    int n = 0;
    MSG msg;
    while (PeekMessageA(&msg, hwnd, message, message, PM_REMOVE)) ++n;
    return n;
  }
};

// lang and main come before win, so the popup is built after them and destroyed before its owner
// window.
struct Popup {
  LanguageTable lang;
  MainStandIn main;
  std::unique_ptr<TNotesWin> win = std::make_unique<TNotesWin>(lang);

  // languageFile: a language file to load first; empty keeps the built-in texts.
  explicit Popup(const std::string& text = "one line", bool onTime = true,
                 const std::string& languageFile = "") {
    // A result of 0 means the language file loaded.
    if (!languageFile.empty()) EXPECT_EQ(LoadLanguageFile(lang, languageFile), 0) << languageFile;
    EXPECT_TRUE(win->Create(main.hwnd));
    PopupFill fill;
    // Index 7 becomes the popup's caption.
    fill.noteIndex = 7;
    fill.onTime = onTime;
    fill.position = {50, 50};
    fill.texts = {"  Title  ", text, true};
    win->Fill(main.hwnd, fill);
  }
  HWND hwnd() const { return win->hwnd(); }
  void Click(const PopupRect& r) {
    // y is held at 1 or more because the hide mark's box can start above the popup.
    const LPARAM at = MAKELPARAM(r.x + r.width / 2, std::max(r.y + r.height / 2, 1));
    SendMessageA(hwnd(), WM_LBUTTONDOWN, MK_LBUTTON, at);
    SendMessageA(hwnd(), WM_LBUTTONUP, 0, at);
  }
  std::string MemoText() const {
    // Zero-filled, so the result is terminated even when the memo is empty.
    char text[4096] = {};
    GetWindowTextA(win->Memo1(), text, sizeof text);
    return text;
  }
  // The popup's own surface as it paints it.
  COLORREF Pixel(int x, int y) {
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP bmp = CreateCompatibleBitmap(screen, kPopupWidth, kPopupHeight);
    HGDIOBJ old = SelectObject(dc, bmp);
    win->PaintSurface(dc);
    const COLORREF c = GetPixel(dc, x, y);
    SelectObject(dc, old);
    DeleteObject(bmp);
    DeleteDC(dc);
    ReleaseDC(nullptr, screen);
    return c;
  }
};

PopupRect ChildRect(HWND parent, HWND child) {
  RECT r;
  GetWindowRect(child, &r);
  // A RECT is two POINTs in a row, so one call maps both corners from screen to parent client
  // coordinates.
  MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&r), 2);
  return {r.left, r.top, r.right - r.left, r.bottom - r.top};
}

std::string Lines(int n) {
  std::string text;
  for (int i = 0; i < n; ++i) text += (i ? "\r\n" : "") + std::string("line ") + std::to_string(i);
  return text;
}

TEST(NotePopup, BorderlessAtItsPlaceWithEveryPartInItsSpot) {
  Popup p;
  EXPECT_FALSE(IsWindowVisible(p.hwnd())) << "filled, not yet shown";
  RECT r;
  GetWindowRect(p.hwnd(), &r);
  EXPECT_EQ(r.left, 50);
  EXPECT_EQ(r.top, 50);
  // 434 by 200 is kPopupWidth by kPopupHeight at 96 dpi.
  EXPECT_EQ(r.right - r.left, 434);
  EXPECT_EQ(r.bottom - r.top, 200);
  EXPECT_EQ(GetWindowLongA(p.hwnd(), GWL_STYLE) & (WS_CAPTION | WS_THICKFRAME), 0);
  EXPECT_EQ(GetWindow(p.hwnd(), GW_OWNER), p.main.hwnd);
  char caption[16];
  GetWindowTextA(p.hwnd(), caption, sizeof caption);
  EXPECT_STREQ(caption, "7");

  const PopupLayout& l = p.win->Layout();
  EXPECT_TRUE(ChildRect(p.hwnd(), p.win->Memo1()) == l.Memo1);
  EXPECT_TRUE(ChildRect(p.hwnd(), p.win->CheckBox1()) == (PopupRect{10, 175, 16, 17}));
  EXPECT_EQ(l.Memo1.x, 20);
  EXPECT_EQ(l.Memo1.width, 381);
  EXPECT_EQ(l.Memo1.y, l.Label3.bottom() + 5);
  EXPECT_EQ(l.Memo1.bottom(), 138);
  // Title centred: a 100-pixel label sits at x 167.
  EXPECT_EQ(l.Label3.x, (434 - l.Label3.width) / 2);
  EXPECT_GT(l.Label3.width, 0);
  // The close label ends 7 pixels in from the right edge.
  EXPECT_EQ(l.Label2.right(), 434 - 7);
  EXPECT_GT(l.ImgAddCenter.width, l.Label1.width) << "the strip holds its label";
  EXPECT_EQ(p.win->CloseRequested(), false);
  EXPECT_FALSE(p.win->ShowAgainTicked()) << "unchecked as created";
  // Any one of these fonts is accepted.
  const std::string font = p.win->FontName();
  EXPECT_TRUE(font == "Copperplate Gothic Bold" || font == "Tahoma" ||
              font == "Tahoma (Occidental)" || font == "MS Sans Serif")
      << font;
}

LONG FontHeightOf(HWND control) {
  LOGFONTA font = {};
  // lfHeight of the font the control reports through WM_GETFONT.
  GetObjectA(reinterpret_cast<HFONT>(SendMessageA(control, WM_GETFONT, 0, 0)), sizeof font, &font);
  return font.lfHeight;
}

TEST(NotePopup, AtANewScaleLaysItselfOutAsIfMadeAtIt) {
  // Clears the DPI override on every exit from the test, failed assertions included.
  struct Restore {
    ~Restore() { OverrideDpi(0); }
  } restore;
  OverrideDpi(144);
  // made is the reference popup, built at 144 dpi from the start.
  Popup made;
  OverrideDpi(96);
  Popup p;
  OverrideDpi(144);
  // 651 by 300 is 434 by 200 scaled by 144/96.
  RECT suggested = {60, 70, 60 + 651, 70 + 300};
  SendMessageA(p.hwnd(), WM_DPICHANGED, MAKEWPARAM(144, 144), reinterpret_cast<LPARAM>(&suggested));
  RECT r;
  GetWindowRect(p.hwnd(), &r);
  EXPECT_TRUE(r.left == 60 && r.top == 70 && r.right - r.left == 651 && r.bottom - r.top == 300);
  // After the change, children, font and text must match a popup made at 144.
  EXPECT_TRUE(ChildRect(p.hwnd(), p.win->Memo1()) == ChildRect(made.hwnd(), made.win->Memo1()));
  EXPECT_TRUE(ChildRect(p.hwnd(), p.win->CheckBox1()) ==
              ChildRect(made.hwnd(), made.win->CheckBox1()));
  EXPECT_EQ(FontHeightOf(p.win->Memo1()), FontHeightOf(made.win->Memo1()));
  EXPECT_EQ(p.MemoText(), made.MemoText());
}

TEST(NotePopup, TextsFitCentredOrGetArrows) {
  struct Row {
    const char* what;
    std::string text;
    bool arrows;
    // breaks is the count handed to CentredText for the expected memo text: 3 for one or no line,
    // 2 for two lines, 0 for seven or more.
    int breaks;
  } rows[] = {
      {"one line", "Buy bread", false, 3},
      {"empty", "", false, 3},
      {"two lines", Lines(2), false, 2},
      {"exactly full", Lines(7), false, 0},
      {"one line too many", Lines(8), true, 0},
      {"long", Lines(40), true, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    Popup p(r.text);
    EXPECT_EQ(p.win->Fit().overflow, r.arrows);
    EXPECT_EQ(p.MemoText(), CentredText(r.text, r.breaks));
    // The caret must sit at the end of the text with nothing selected.
    DWORD start = 0, end = 0;
    SendMessageA(p.win->Memo1(), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                 reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, end) << "nothing selected";
    EXPECT_EQ(static_cast<int>(end), GetWindowTextLengthA(p.win->Memo1()));
    RECT writing;
    SendMessageA(p.win->Memo1(), EM_GETRECT, 0, reinterpret_cast<LPARAM>(&writing));
    // With a centred line the memo's writing rectangle starts past x 100; without one it starts at
    // 0.
    if (p.win->Fit().centreLine && !r.text.empty()) {
      EXPECT_GT(writing.left, 100) << "a short line starts near the middle";
    } else if (!p.win->Fit().centreLine) {
      EXPECT_EQ(writing.left, 0);
    }
    // The arrows are drawn exactly when the text overflows.
    const PopupRect& up = p.win->Layout().ImgAscTop;
    const PopupRect& down = p.win->Layout().ImgAscBtm;
    // An arrow shows as its ink colour at a fixed offset inside its image rectangle.
    EXPECT_EQ(p.Pixel(up.x + 5, up.y + 4) == RGB(93, 64, 15), r.arrows);
    EXPECT_EQ(p.Pixel(down.x + 5, down.y + 10) == RGB(93, 64, 15), r.arrows);
  }
}

TEST(NotePopup, RuleIsGreenOnTimeRedWhenLateAndTheTitleCoversIt) {
  for (bool onTime : {true, false}) {
    Popup p("x", onTime);
    // The rule at y 32 is green when the note is on time and red when it is late.
    const COLORREF rule = onTime ? RGB(0, 128, 0) : RGB(255, 0, 0);
    EXPECT_EQ(p.Pixel(50, 32), rule);
    EXPECT_EQ(p.Pixel(383, 32), rule);
    // The rule covers x 50 to 383 inclusive.
    EXPECT_NE(p.Pixel(384, 32), rule) << "the line ends before x 384";
    // x 217 is half of 434, where the centred title paints over the rule.
    EXPECT_NE(p.Pixel(217, 32), rule) << "hidden behind the opaque title";
    EXPECT_EQ(p.Pixel(217, 100), RGB(244, 217, 170));
    // At x 5 the pixel is not the body colour.
    EXPECT_EQ(p.Pixel(5, 100) == RGB(244, 217, 170), false) << "edge strip";
  }
}

TEST(NotePopup, CloseMarksAndPostsEachTimeHidePostsNothing) {
  Popup p;
  ShowWindow(p.hwnd(), SW_SHOWNOACTIVATE);
  // Label5, the hide mark, only hides: no close is marked or posted.
  p.Click(p.win->Layout().Label5);
  EXPECT_FALSE(IsWindowVisible(p.hwnd()));
  EXPECT_FALSE(p.win->CloseRequested());
  EXPECT_EQ(p.main.Posted(TNotesWin::kMsgPopupClosed), 0);

  ShowWindow(p.hwnd(), SW_SHOWNOACTIVATE);
  p.Click(p.win->Layout().Label2);
  EXPECT_FALSE(IsWindowVisible(p.hwnd()));
  EXPECT_TRUE(IsWindow(p.hwnd())) << "hidden, never destroyed";
  EXPECT_TRUE(p.win->CloseRequested());
  EXPECT_EQ(p.main.Posted(TNotesWin::kMsgPopupClosed), 1);

  // Clears the mark as a re-open from the tray would.
  p.win->ClearCloseRequest();  // re-opened from the tray
  ShowWindow(p.hwnd(), SW_SHOWNOACTIVATE);
  SendMessageA(p.hwnd(), WM_CLOSE, 0, 0);  // a close from the system
  EXPECT_TRUE(p.win->CloseRequested());
  EXPECT_FALSE(IsWindowVisible(p.hwnd()));
  // A system close marks the popup, hides it and also posts one message.
  EXPECT_EQ(p.main.Posted(TNotesWin::kMsgPopupClosed), 1);
}

TEST(NotePopup, LabelsToggleTheBoxAndAskForTheMainWindow) {
  Popup p;
  // Label0 is the show-again label; each click flips the box.
  p.Click(p.win->Layout().Label0);
  EXPECT_TRUE(p.win->ShowAgainTicked());
  p.Click(p.win->Layout().Label0);
  EXPECT_FALSE(p.win->ShowAgainTicked());
  // Label1 asks for the main window and does not close the popup.
  p.Click(p.win->Layout().Label1);
  EXPECT_EQ(p.main.Posted(TNotesWin::kMsgShowMain), 1);
  EXPECT_EQ(p.main.Posted(TNotesWin::kMsgPopupClosed), 0);

  // A click that ends elsewhere does nothing.
  const PopupRect& l0 = p.win->Layout().Label0;
  SendMessageA(p.hwnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(l0.x + 2, l0.y + 2));
  // Released at 200,100, outside Label0, so the press is dropped.
  SendMessageA(p.hwnd(), WM_LBUTTONUP, 0, MAKELPARAM(200, 100));
  EXPECT_FALSE(p.win->ShowAgainTicked());

  // Switching show-again off hides and disables the box, and its label stops responding.
  p.win->SetShowAgainAvailable(false);
  EXPECT_FALSE(IsWindowVisible(p.win->CheckBox1()));
  EXPECT_FALSE(IsWindowEnabled(p.win->CheckBox1()));
  p.Click(l0);
  EXPECT_FALSE(p.win->ShowAgainTicked()) << "its label is gone too";
  p.win->SetShowAgainAvailable(true);
  // Turning it back on is expected to leave the box enabled and ticked.
  EXPECT_TRUE(p.win->ShowAgainTicked());
  EXPECT_TRUE(IsWindowEnabled(p.win->CheckBox1()));
}

// What text in font covers when the popup paints it at dpi, in the popup's
// own pixels from the point it is drawn at: the box it measures and the
// pixels it inks.
struct Painted {
  // box is the measured text extent; ink is the bounding box of painted pixels relative to the
  // draw point; both are in popup pixels.
  PopupRect box, ink;
};

Painted PaintAlone(HFONT font, const std::string& text, int dpi) {
  constexpr int kRoom = 600, kAt = 50;  // in the popup's pixels
  // The room scales with dpi: 600 popup pixels are 900 device pixels at 144 dpi.
  const int side = MulDiv(kRoom, dpi, 96);
  BITMAPINFO info = {};
  // A negative height gives a top-down DIB, so row y starts at px[y * side].
  info.bmiHeader = {sizeof info.bmiHeader, side, -side, 1, 32, BI_RGB};
  void* bits = nullptr;
  HDC dc = CreateCompatibleDC(nullptr);
  HBITMAP bmp = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ oldBmp = SelectObject(dc, bmp);
  PatBlt(dc, 0, 0, side, side, WHITENESS);
  // As the popup paints: in its own pixels, scaled to the screen's.
  SetGraphicsMode(dc, GM_ADVANCED);
  // With this transform, drawing at 50 lands at device pixel 75 at 144 dpi, and extents come back
  // in popup pixels.
  const FLOAT s = static_cast<FLOAT>(dpi) / 96;
  const XFORM scale = {s, 0, 0, s, 0, 0};
  SetWorldTransform(dc, &scale);
  HGDIOBJ oldFont = SelectObject(dc, font);
  SIZE extent = {};
  GetTextExtentPoint32A(dc, text.c_str(), static_cast<int>(text.size()), &extent);
  SetTextColor(dc, RGB(0, 0, 0));
  SetBkMode(dc, TRANSPARENT);
  TextOutA(dc, kAt, kAt, text.c_str(), static_cast<int>(text.size()));
  // Pending drawing is flushed so the bits hold the text before they are read.
  GdiFlush();
  // left and top start past the last pixel and right and bottom at -1, so right stays -1 when
  // nothing is inked.
  int left = side, top = side, right = -1, bottom = -1;
  const auto* px = static_cast<const uint32_t*>(bits);
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x)
      if ((px[y * side + x] & 0xFFFFFF) != 0xFFFFFF) {
        left = std::min(left, x), right = std::max(right, x);
        top = std::min(top, y), bottom = std::max(bottom, y);
      }
  SelectObject(dc, oldFont);
  SelectObject(dc, oldBmp);
  DeleteObject(bmp);
  DeleteDC(dc);
  Painted p;
  p.box = {0, 0, extent.cx, extent.cy};
  // Device pixels back to the popup's, outwards.
  if (right >= 0)
    p.ink = {left * 96 / dpi - kAt, top * 96 / dpi - kAt,
             ((right + 1) * 96 + dpi - 1) / dpi - left * 96 / dpi,
             ((bottom + 1) * 96 + dpi - 1) / dpi - top * 96 / dpi};
  return p;
}

// Empty rectangles never overlap, and edges that only touch do not count.
bool Overlap(const PopupRect& a, const PopupRect& b) {
  return a.width > 0 && a.height > 0 && b.width > 0 && b.height > 0 && a.x < b.right() &&
         b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
}

std::string Where(const PopupRect& r) {
  return std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.width) + "x" +
         std::to_string(r.height);
}

class PopupCaptions : public ::testing::TestWithParam<std::tuple<int, const char*>> {
protected:
  // Resets the DPI override after each case, even a failed one.
  void TearDown() override { OverrideDpi(0); }
};

// Every label the popup paints shows whole in its box (the add-a-note label
// bold, as under the mouse), on the popup, apart from the other labels and
// the text box and show-again box.
TEST_P(PopupCaptions, EachLabelFitsItsBoxOnThePopupApartFromTheOthers) {
  // dpi is 96 or 144; an empty language keeps the built-in texts, otherwise <language>.lng is
  // loaded from PNB_LANG_DIR.
  const int dpi = std::get<0>(GetParam());
  const std::string language = std::get<1>(GetParam());
  OverrideDpi(dpi);
  Popup p("one line", true, language.empty() ? "" : PNB_LANG_DIR "/" + language + ".lng");
  ShowWindow(p.hwnd(), SW_SHOWNOACTIVATE);
  ASSERT_TRUE(IsWindowVisible(p.win->CheckBox1())) << "the show-again label shows";
  RECT client;
  GetClientRect(p.hwnd(), &client);
  // The client width is kPopupWidth scaled: 434 at 96 dpi, 651 at 144.
  ASSERT_EQ(client.right, MulDiv(kPopupWidth, dpi, 96));
  const PopupLayout& l = p.win->Layout();
  // The popup in its own pixels, against which boxes and ink are checked.
  const PopupRect popup = {0, 0, kPopupWidth, kPopupHeight};

  struct Label {
    const char* name;
    PopupRect at;
    HFONT font;
    std::string text;
  };
  // The add-a-note label is measured in both its fonts, since the bold one is the wider case.
  const std::vector<Label> labels = {
      {"show again", l.Label0, p.win->LabelFont(), p.lang.Text("btn_showAgain")},
      {"add a note", l.Label1, p.win->AddNoteFont(true), p.lang.Text("btn_addNote")},
      {"add a note at rest", l.Label1, p.win->AddNoteFont(false), p.lang.Text("btn_addNote")},
      {"close", l.Label2, p.win->LabelFont(), p.lang.Text("btn_Close")},
      {"title", l.Label3, p.win->LabelFont(), "  Title  "},
      {"hide mark", l.Label5, p.win->HideMarkFont(), "-"},
  };
  // What each shows, for the overlap check: a label its box, the hide mark
  // (its box reaches above the popup, for the dash to sit in the header)
  // its ink; the shadow of the mark lies under it on purpose.
  std::vector<std::pair<std::string, PopupRect>> shown = {
      {"text box", l.Memo1}, {"show-again box", l.CheckBox1}};
  for (const Label& label : labels) {
    SCOPED_TRACE(std::string(label.name) + " \"" + label.text + "\" at " + Where(label.at));
    const Painted painted = PaintAlone(label.font, label.text, dpi);
    // The measured extent must fit the label's box in both directions, or the text is cut.
    EXPECT_LE(painted.box.width, label.at.width) << "cut";
    EXPECT_LE(painted.box.height, label.at.height) << "cut";
    // The ink moved to where the label is drawn on the popup.
    const PopupRect ink = {label.at.x + painted.ink.x, label.at.y + painted.ink.y,
                           painted.ink.width, painted.ink.height};
    EXPECT_GE(ink.x, 0) << Where(ink);
    EXPECT_GE(ink.y, 0) << Where(ink);
    EXPECT_LE(ink.right(), popup.right()) << Where(ink);
    EXPECT_LE(ink.bottom(), popup.bottom()) << Where(ink);
    // The hide mark is recognised by its font; its box may leave the popup, so only its ink is
    // bounds-checked.
    const bool mark = label.font == p.win->HideMarkFont();
    if (!mark) {
      EXPECT_GE(label.at.x, 0);
      EXPECT_GE(label.at.y, 0);
      EXPECT_LE(label.at.right(), popup.right());
      EXPECT_LE(label.at.bottom(), popup.bottom());
    }
    // The resting add-a-note font shares Label1's box with the bold one, so it is left out of the
    // overlap list.
    if (label.font != p.win->AddNoteFont(false)) shown.push_back({label.name, mark ? ink : label.at});
  }
  EXPECT_TRUE(l.ImgAddCenter.x <= l.Label1.x && l.Label1.right() <= l.ImgAddCenter.right())
      << "the strip holds its label";
  // Each pair of shown rectangles is checked once.
  for (size_t i = 0; i < shown.size(); ++i)
    for (size_t j = i + 1; j < shown.size(); ++j)
      EXPECT_FALSE(Overlap(shown[i].second, shown[j].second))
          << shown[i].first << " at " << Where(shown[i].second) << " over " << shown[j].first
          << " at " << Where(shown[j].second);
}

// Four cases: 96 and 144 dpi, each with the built-in texts and with the English file.
INSTANTIATE_TEST_SUITE_P(ScalesAndLanguages, PopupCaptions,
                         ::testing::Combine(::testing::Values(96, 144),
                                            ::testing::Values("", "English")));

// Posts the button's release to the popup from inside its own wait.
HWND g_releaseTarget = nullptr;
void CALLBACK ReleaseButton(HWND, UINT, UINT_PTR id, DWORD) {
  // The timer kills itself, so each SetTimer releases the button once.
  KillTimer(nullptr, id);
  // Posted rather than sent: the popup's own wait while the button is held dispatches it, and the
  // WM_LBUTTONDOWN send returns after it.
  PostMessageA(g_releaseTarget, WM_LBUTTONUP, 0, MAKELPARAM(405, 140));
}

int FirstVisibleLine(const Popup& p) {
  return static_cast<int>(SendMessageA(p.win->Memo1(), EM_GETFIRSTVISIBLELINE, 0, 0));
}

double ThreadCpuMs() {
  FILETIME created, exited, kernel, user;
  GetThreadTimes(GetCurrentThread(), &created, &exited, &kernel, &user);
  auto ms = [](FILETIME f) {
    // FILETIME counts 100 ns units split into two 32-bit halves; 2^32 joins them and 10000 turns
    // the total into milliseconds.
    return (static_cast<double>(f.dwHighDateTime) * 4294967296.0 + f.dwLowDateTime) / 10000.0;
  };
  return ms(kernel) + ms(user);
}

TEST(NotePopup, HeldArrowRepeatsFasterWithoutSpinningAndAClickScrollsOneLine) {
  // 200 lines overflow, so the arrows work.
  Popup p(Lines(200));
  ASSERT_TRUE(p.win->Fit().overflow);
  const PopupRect& down = p.win->Layout().ImgAscBtm;
  const LPARAM at = MAKELPARAM(down.x + 5, down.y + 7);
  g_releaseTarget = p.hwnd();

  // A short click: released at once, one line after 150 ms.
  SetTimer(nullptr, 0, 10, ReleaseButton);
  DWORD start = GetTickCount();
  SendMessageA(p.hwnd(), WM_LBUTTONDOWN, MK_LBUTTON, at);
  // The first step waits 150 ms; 145 leaves room for tick granularity.
  EXPECT_GE(GetTickCount() - start, 145u);
  EXPECT_EQ(FirstVisibleLine(p), 1);
  EXPECT_FALSE(p.win->Scrolling());

  // Held for 1.4 s: 15 steps in the first 1.2 s (150 + 140 + ... + 10),
  // then one every 10 ms.
  SetTimer(nullptr, 0, 1400, ReleaseButton);
  const double cpu = ThreadCpuMs();
  start = GetTickCount();
  SendMessageA(p.hwnd(), WM_LBUTTONDOWN, MK_LBUTTON, at);
  const DWORD held = GetTickCount() - start;
  // The line scrolled by the short click above is not counted.
  const int steps = FirstVisibleLine(p) - 1;
  EXPECT_GE(steps, 17) << "held " << held << " ms";
  EXPECT_LE(steps, 36) << "held " << held << " ms";
  // CPU time under half the held time shows the wait sleeps instead of spinning.
  EXPECT_LT(ThreadCpuMs() - cpu, held * 0.5) << "the wait sleeps";

  // Up again.
  SetTimer(nullptr, 0, 10, ReleaseButton);
  const PopupRect& up = p.win->Layout().ImgAscTop;
  SendMessageA(p.hwnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(up.x + 5, up.y + 7));
  // A short click on the up arrow scrolls back one line, from steps + 1 to steps.
  EXPECT_EQ(FirstVisibleLine(p), steps);
}

}  // namespace
}  // namespace pnb
