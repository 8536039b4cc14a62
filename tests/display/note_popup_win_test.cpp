// The note popup in this process: its place and parts, how texts fit, what
// it draws, what its labels and arrows do and what it tells the main window.
#include "display/note_popup_win.h"

#include <gtest/gtest.h>

#include <memory>

#include "ui/controls_win.h"

namespace pnb {
namespace {

// Stands for the main window: a hidden window whose queue the test reads.
struct MainStandIn {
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

struct Popup {
  LanguageTable lang;
  MainStandIn main;
  std::unique_ptr<TNotesWin> win = std::make_unique<TNotesWin>(lang);

  explicit Popup(const std::string& text = "one line", bool onTime = true) {
    EXPECT_TRUE(win->Create(main.hwnd));
    PopupFill fill;
    fill.noteIndex = 7;
    fill.onTime = onTime;
    fill.position = {50, 50};
    fill.texts = {"  Title  ", text, true};
    win->Fill(main.hwnd, fill);
  }
  HWND hwnd() const { return win->hwnd(); }
  void Click(const PopupRect& r) {
    const LPARAM at = MAKELPARAM(r.x + r.width / 2, std::max(r.y + r.height / 2, 1));
    SendMessageA(hwnd(), WM_LBUTTONDOWN, MK_LBUTTON, at);
    SendMessageA(hwnd(), WM_LBUTTONUP, 0, at);
  }
  std::string MemoText() const {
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
  EXPECT_EQ(l.Label3.x, (434 - l.Label3.width) / 2);
  EXPECT_GT(l.Label3.width, 0);
  EXPECT_EQ(l.Label2.right(), 434 - 7);
  EXPECT_GT(l.ImgAddCenter.width, l.Label1.width) << "the strip holds its label";
  EXPECT_EQ(p.win->CloseRequested(), false);
  EXPECT_FALSE(p.win->ShowAgainTicked()) << "unchecked as created";
  const std::string font = p.win->FontName();
  EXPECT_TRUE(font == "Copperplate Gothic Bold" || font == "Tahoma" ||
              font == "Tahoma (Occidental)" || font == "MS Sans Serif")
      << font;
}

LONG FontHeightOf(HWND control) {
  LOGFONTA font = {};
  GetObjectA(reinterpret_cast<HFONT>(SendMessageA(control, WM_GETFONT, 0, 0)), sizeof font, &font);
  return font.lfHeight;
}

TEST(NotePopup, AtANewScaleLaysItselfOutAsIfMadeAtIt) {
  struct Restore {
    ~Restore() { OverrideDpi(0); }
  } restore;
  OverrideDpi(144);
  Popup made;
  OverrideDpi(96);
  Popup p;
  OverrideDpi(144);
  RECT suggested = {60, 70, 60 + 651, 70 + 300};
  SendMessageA(p.hwnd(), WM_DPICHANGED, MAKEWPARAM(144, 144), reinterpret_cast<LPARAM>(&suggested));
  RECT r;
  GetWindowRect(p.hwnd(), &r);
  EXPECT_TRUE(r.left == 60 && r.top == 70 && r.right - r.left == 651 && r.bottom - r.top == 300);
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
    DWORD start = 0, end = 0;
    SendMessageA(p.win->Memo1(), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                 reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, end) << "nothing selected";
    EXPECT_EQ(static_cast<int>(end), GetWindowTextLengthA(p.win->Memo1()));
    RECT writing;
    SendMessageA(p.win->Memo1(), EM_GETRECT, 0, reinterpret_cast<LPARAM>(&writing));
    if (p.win->Fit().centreLine && !r.text.empty()) {
      EXPECT_GT(writing.left, 100) << "a short line starts near the middle";
    } else if (!p.win->Fit().centreLine) {
      EXPECT_EQ(writing.left, 0);
    }
    // The arrows are drawn exactly when the text overflows.
    const PopupRect& up = p.win->Layout().ImgAscTop;
    const PopupRect& down = p.win->Layout().ImgAscBtm;
    EXPECT_EQ(p.Pixel(up.x + 5, up.y + 4) == RGB(93, 64, 15), r.arrows);
    EXPECT_EQ(p.Pixel(down.x + 5, down.y + 10) == RGB(93, 64, 15), r.arrows);
  }
}

TEST(NotePopup, RuleIsGreenOnTimeRedWhenLateAndTheTitleCoversIt) {
  for (bool onTime : {true, false}) {
    Popup p("x", onTime);
    const COLORREF rule = onTime ? RGB(0, 128, 0) : RGB(255, 0, 0);
    EXPECT_EQ(p.Pixel(50, 32), rule);
    EXPECT_EQ(p.Pixel(383, 32), rule);
    EXPECT_NE(p.Pixel(384, 32), rule) << "the line ends before x 384";
    EXPECT_NE(p.Pixel(217, 32), rule) << "hidden behind the opaque title";
    EXPECT_EQ(p.Pixel(217, 100), RGB(244, 217, 170));
    EXPECT_EQ(p.Pixel(5, 100) == RGB(244, 217, 170), false) << "edge strip";
  }
}

TEST(NotePopup, CloseMarksAndPostsEachTimeHidePostsNothing) {
  Popup p;
  ShowWindow(p.hwnd(), SW_SHOWNOACTIVATE);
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

  p.win->ClearCloseRequest();  // re-opened from the tray
  ShowWindow(p.hwnd(), SW_SHOWNOACTIVATE);
  SendMessageA(p.hwnd(), WM_CLOSE, 0, 0);  // a close from the system
  EXPECT_TRUE(p.win->CloseRequested());
  EXPECT_FALSE(IsWindowVisible(p.hwnd()));
  EXPECT_EQ(p.main.Posted(TNotesWin::kMsgPopupClosed), 1);
}

TEST(NotePopup, LabelsToggleTheBoxAndAskForTheMainWindow) {
  Popup p;
  p.Click(p.win->Layout().Label0);
  EXPECT_TRUE(p.win->ShowAgainTicked());
  p.Click(p.win->Layout().Label0);
  EXPECT_FALSE(p.win->ShowAgainTicked());
  p.Click(p.win->Layout().Label1);
  EXPECT_EQ(p.main.Posted(TNotesWin::kMsgShowMain), 1);
  EXPECT_EQ(p.main.Posted(TNotesWin::kMsgPopupClosed), 0);

  // A click that ends elsewhere does nothing.
  const PopupRect& l0 = p.win->Layout().Label0;
  SendMessageA(p.hwnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(l0.x + 2, l0.y + 2));
  SendMessageA(p.hwnd(), WM_LBUTTONUP, 0, MAKELPARAM(200, 100));
  EXPECT_FALSE(p.win->ShowAgainTicked());

  p.win->SetShowAgainAvailable(false);
  EXPECT_FALSE(IsWindowVisible(p.win->CheckBox1()));
  EXPECT_FALSE(IsWindowEnabled(p.win->CheckBox1()));
  p.Click(l0);
  EXPECT_FALSE(p.win->ShowAgainTicked()) << "its label is gone too";
  p.win->SetShowAgainAvailable(true);
  EXPECT_TRUE(p.win->ShowAgainTicked());
  EXPECT_TRUE(IsWindowEnabled(p.win->CheckBox1()));
}

// Posts the button's release to the popup from inside its own wait.
HWND g_releaseTarget = nullptr;
void CALLBACK ReleaseButton(HWND, UINT, UINT_PTR id, DWORD) {
  KillTimer(nullptr, id);
  PostMessageA(g_releaseTarget, WM_LBUTTONUP, 0, MAKELPARAM(405, 140));
}

int FirstVisibleLine(const Popup& p) {
  return static_cast<int>(SendMessageA(p.win->Memo1(), EM_GETFIRSTVISIBLELINE, 0, 0));
}

double ThreadCpuMs() {
  FILETIME created, exited, kernel, user;
  GetThreadTimes(GetCurrentThread(), &created, &exited, &kernel, &user);
  auto ms = [](FILETIME f) {
    return (static_cast<double>(f.dwHighDateTime) * 4294967296.0 + f.dwLowDateTime) / 10000.0;
  };
  return ms(kernel) + ms(user);
}

TEST(NotePopup, HeldArrowRepeatsFasterWithoutSpinningAndAClickScrollsOneLine) {
  Popup p(Lines(200));
  ASSERT_TRUE(p.win->Fit().overflow);
  const PopupRect& down = p.win->Layout().ImgAscBtm;
  const LPARAM at = MAKELPARAM(down.x + 5, down.y + 7);
  g_releaseTarget = p.hwnd();

  // A short click: released at once, one line after 150 ms.
  SetTimer(nullptr, 0, 10, ReleaseButton);
  DWORD start = GetTickCount();
  SendMessageA(p.hwnd(), WM_LBUTTONDOWN, MK_LBUTTON, at);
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
  const int steps = FirstVisibleLine(p) - 1;
  EXPECT_GE(steps, 17) << "held " << held << " ms";
  EXPECT_LE(steps, 36) << "held " << held << " ms";
  EXPECT_LT(ThreadCpuMs() - cpu, held * 0.5) << "the wait sleeps";

  // Up again.
  SetTimer(nullptr, 0, 10, ReleaseButton);
  const PopupRect& up = p.win->Layout().ImgAscTop;
  SendMessageA(p.hwnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(up.x + 5, up.y + 7));
  EXPECT_EQ(FirstVisibleLine(p), steps);
}

}  // namespace
}  // namespace pnb
