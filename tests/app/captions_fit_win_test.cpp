// Every page and sub-page of the main window, in both languages and at two
// display scales: each caption shows whole in its control, and no control
// leaves its parent or lies over a sibling the layout keeps it apart from.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "ui/controls_win.h"
#include "app/form1_win.h"
#include "support/fake_settings_store.h"
#include "support/recording_dialogs.h"
#include "support/temp_dir.h"

namespace pnb {
namespace {

std::string ClassOf(HWND hwnd) {
  char cls[64] = {};
  GetClassNameA(hwnd, cls, sizeof cls);
  return cls;
}

bool Is(HWND hwnd, const char* cls) { return lstrcmpiA(ClassOf(hwnd).c_str(), cls) == 0; }

std::string NameOf(HWND hwnd) {
  return ClassOf(hwnd) + " #" + std::to_string(GetDlgCtrlID(hwnd)) + " \"" + WindowTextOf(hwnd) +
         "\"";
}

Box InParent(HWND hwnd) {
  RECT r;
  GetWindowRect(hwnd, &r);
  MapWindowPoints(nullptr, GetParent(hwnd), reinterpret_cast<POINT*>(&r), 2);
  return {r.left, r.top, r.right - r.left, r.bottom - r.top};
}

bool StyledVisible(HWND hwnd) { return (GetWindowLongA(hwnd, GWL_STYLE) & WS_VISIBLE) != 0; }

// A caption the control shows on its one line, as opposed to frames,
// pictures and boxes that are typed into.
bool HasOneLineCaption(HWND hwnd) {
  const LONG style = GetWindowLongA(hwnd, GWL_STYLE);
  if (Is(hwnd, "Static")) return (style & SS_TYPEMASK) <= SS_RIGHT;
  if (Is(hwnd, "Button")) return (style & BS_TYPEMASK) != BS_GROUPBOX;
  // A closed drop-down list shows its choice on one line.
  if (Is(hwnd, WC_COMBOBOXA)) return (style & CBS_DROPDOWNLIST) == CBS_DROPDOWNLIST;
  return Is(hwnd, DATETIMEPICK_CLASSA);
}

SIZE TextIn(HWND control, const std::string& text, int wrapWidth) {
  HDC dc = GetDC(control);
  HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageA(control, WM_GETFONT, 0, 0)));
  RECT r = {0, 0, wrapWidth, 0};
  DrawTextA(dc, text.c_str(), -1, &r,
            DT_CALCRECT | DT_NOPREFIX | (wrapWidth > 0 ? DT_WORDBREAK : DT_SINGLELINE));
  SelectObject(dc, old);
  ReleaseDC(control, dc);
  return {r.right - r.left, r.bottom - r.top};
}

int LineHeight(HWND control) { return TextIn(control, "Ag", 0).cy; }

void CheckCaption(HWND c) {
  if (!HasOneLineCaption(c) ||
      (WindowTextOf(c).empty() && !Is(c, DATETIMEPICK_CLASSA) && !Is(c, WC_COMBOBOXA)))
    return;
  const Box b = InParent(c);
  const SIZE need = CaptionNeed(c);
  if (b.height >= 2 * LineHeight(c) && !Is(c, DATETIMEPICK_CLASSA)) {
    // A caption given several lines: its wrapped lines fit them.
    const int chrome = need.cx - TextIn(c, WindowTextOf(c), 0).cx;
    EXPECT_LE(TextIn(c, WindowTextOf(c), b.width - chrome).cy, b.height) << NameOf(c);
  } else {
    EXPECT_LE(need.cx, b.width) << NameOf(c) << " is cut";
  }
}

// Each item shows whole in the open list.
void CheckListItems(HWND combo) {
  const int count = static_cast<int>(SendMessageA(combo, CB_GETCOUNT, 0, 0));
  const int room =
      static_cast<int>(SendMessageA(combo, CB_GETDROPPEDWIDTH, 0, 0)) - GetSystemMetrics(SM_CXVSCROLL) - 4;
  for (int i = 0; i < count; ++i) {
    char text[256] = {};
    if (SendMessageA(combo, CB_GETLBTEXTLEN, i, 0) >= static_cast<LRESULT>(sizeof text)) continue;
    SendMessageA(combo, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text));
    EXPECT_LE(TextIn(combo, text, 0).cx, room) << NameOf(combo) << " item \"" << text << "\"";
  }
}

void CheckTabs(HWND tabs) {
  RECT client;
  GetClientRect(tabs, &client);
  const int count = static_cast<int>(SendMessageA(tabs, TCM_GETITEMCOUNT, 0, 0));
  for (int i = 0; i < count; ++i) {
    RECT item;
    SendMessageA(tabs, TCM_GETITEMRECT, i, reinterpret_cast<LPARAM>(&item));
    EXPECT_LE(item.right, client.right) << NameOf(tabs) << " tab " << i;
  }
}

// Inside its parent, and over none of its shown siblings unless the layout
// already put it there (a frame behind its texts, arrows on their edit).
void CheckPlace(HWND c) {
  const HWND parent = GetParent(c);
  if (!StyledVisible(c)) return;
  const Box b = InParent(c);
  RECT client;
  GetClientRect(parent, &client);
  EXPECT_GE(b.x, 0) << NameOf(c);
  EXPECT_GE(b.y, 0) << NameOf(c);
  EXPECT_LE(b.Right(), client.right) << NameOf(c) << " leaves " << NameOf(parent);
  EXPECT_LE(b.Bottom(), client.bottom) << NameOf(c) << " leaves " << NameOf(parent);
  Box table;
  const Box mine = TableBoxOf(c, table) ? table : b;
  for (HWND s = GetWindow(parent, GW_CHILD); s; s = GetWindow(s, GW_HWNDNEXT)) {
    if (s == c || !StyledVisible(s) || !Overlap(b, InParent(s))) continue;
    Box theirs;
    if (!TableBoxOf(s, theirs)) theirs = InParent(s);
    EXPECT_TRUE(Overlap(mine, theirs)) << NameOf(c) << " over " << NameOf(s);
  }
}

// The pages are built the first time the window shows.
void ShowWithPages(HWND form) {
  ShowWindow(form, SW_SHOWNOACTIVATE);
  ASSERT_NE(GetWindow(form, GW_CHILD), nullptr);
}

// Every control on screen, checked.
void CheckWhatShows(HWND form) {
  for (HWND c : Descendants(form)) {
    if (!IsWindowVisible(c)) continue;
    CheckCaption(c);
    CheckPlace(c);
    if (Is(c, WC_COMBOBOXA)) CheckListItems(c);
    if (Is(c, WC_TABCONTROLA)) CheckTabs(c);
  }
}

// Opens a tab as a click on it would.
void SelectTab(HWND tabs, int index) {
  SendMessageA(tabs, TCM_SETCURSEL, index, 0);
  NMHDR nm = {tabs, static_cast<UINT_PTR>(GetDlgCtrlID(tabs)), static_cast<UINT>(TCN_SELCHANGE)};
  SendMessageA(GetParent(tabs), WM_NOTIFY, nm.idFrom, reinterpret_cast<LPARAM>(&nm));
}

// Each node of a tree, in the order they show when all are open.
std::vector<HTREEITEM> Nodes(HWND tree) {
  std::vector<HTREEITEM> all;
  for (auto node = reinterpret_cast<HTREEITEM>(SendMessageA(tree, TVM_GETNEXTITEM, TVGN_ROOT, 0));
       node; node = reinterpret_cast<HTREEITEM>(
                 SendMessageA(tree, TVM_GETNEXTITEM, TVGN_NEXTVISIBLE,
                              reinterpret_cast<LPARAM>(node)))) {
    SendMessageA(tree, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(node));
    all.push_back(node);
  }
  return all;
}

// Opens every page, sub-page and settings node in turn, as the user
// would, and checks what each shows.
void WalkEveryPage(HWND form) {
  std::vector<HWND> tabs;
  for (HWND c : Descendants(form))
    if (Is(c, WC_TABCONTROLA)) tabs.push_back(c);
  for (HWND strip : tabs) {
    const int count = static_cast<int>(SendMessageA(strip, TCM_GETITEMCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
      // A sub-page's strip shows only with its page.
      if (GetParent(strip) != form) SelectTab(tabs.front(), 0);
      SelectTab(strip, i);
      CheckWhatShows(form);
    }
  }
  for (HWND tree : Descendants(form)) {
    if (!Is(tree, WC_TREEVIEWA)) continue;
    SelectTab(tabs.front(), 2);
    for (HTREEITEM node : Nodes(tree)) {
      // A click on the node's text: the pointer over it, then the tree's
      // notification (the selection alone does not switch pages).
      RECT r;
      memcpy(&r, &node, sizeof node);
      ASSERT_TRUE(SendMessageA(tree, TVM_GETITEMRECT, TRUE, reinterpret_cast<LPARAM>(&r)));
      POINT pt = {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
      ClientToScreen(tree, &pt);
      SetCursorPos(pt.x, pt.y);
      SendMessageA(tree, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(node));
      NMHDR nm = {tree, static_cast<UINT_PTR>(GetDlgCtrlID(tree)), static_cast<UINT>(NM_CLICK)};
      SendMessageA(GetParent(tree), WM_NOTIFY, nm.idFrom, reinterpret_cast<LPARAM>(&nm));
      CheckWhatShows(form);
    }
  }
}

class CaptionsFit : public ::testing::TestWithParam<std::tuple<int, const char*>> {
protected:
  void TearDown() override { OverrideDpi(0); }
  pnbtest::TempDir dir;
  RecordingDialogs dialogs;
  FakeSettingsStore registry, runKey;
};

TEST_P(CaptionsFit, OnEveryPage) {
  const int dpi = std::get<0>(GetParam());
  const std::string language = std::get<1>(GetParam());
  OverrideDpi(dpi);
  if (!language.empty()) {
    std::ifstream in(std::string(PNB_LANG_DIR) + "/" + language + ".lng", std::ios::binary);
    std::ofstream(dir.File(language + ".lng"), std::ios::binary) << in.rdbuf();
    registry.Set("rLang", language);
  }
  FixedProgramInfo program{{1, 0, 0}, dir.Dir()};
  TForm1 form(dialogs, registry, runKey, program, {});
  ASSERT_TRUE(form.Create(GetModuleHandleA(nullptr)));
  ShowWithPages(form.hwnd());
  RECT client;
  GetClientRect(form.hwnd(), &client);
  EXPECT_EQ(client.right, MulDiv(494, dpi, 96));

  WalkEveryPage(form.hwnd());
  PostMessageA(form.hwnd(), WM_CLOSE, 0, 0);
  form.Run();
}

// Where each window of the main window lies and whether it shows in the UI
// font of dpi.
struct Placed {
  std::string name;
  Box box;
  bool uiFont;
};

std::vector<Placed> PlacesIn(HWND top, int dpi) {
  std::vector<Placed> all;
  for (HWND c : Descendants(top)) {
    // A tab strip places its own arrows when it next needs them.
    if (Is(c, UPDOWN_CLASSA) && Is(GetParent(c), WC_TABCONTROLA)) continue;
    const HFONT font = reinterpret_cast<HFONT>(SendMessageA(c, WM_GETFONT, 0, 0));
    all.push_back({NameOf(c), InParent(c), font == UiFont(dpi)});
  }
  return all;
}

class ScaleChange : public ::testing::Test {
protected:
  void TearDown() override { OverrideDpi(0); }
  pnbtest::TempDir dir;
  RecordingDialogs dialogs;
  FakeSettingsStore registry, runKey;
};

TEST_F(ScaleChange, LaysTheMainWindowOutAsIfMadeAtTheNewScale) {
  FixedProgramInfo program{{1, 0, 0}, dir.Dir()};
  std::vector<Placed> made;
  RECT madeWindow;
  {
    OverrideDpi(144);
    TForm1 form(dialogs, registry, runKey, program, {});
    ASSERT_TRUE(form.Create(GetModuleHandleA(nullptr)));
    ShowWithPages(form.hwnd());
    made = PlacesIn(form.hwnd(), 144);
    GetWindowRect(form.hwnd(), &madeWindow);
    PostMessageA(form.hwnd(), WM_CLOSE, 0, 0);
    form.Run();
  }
  OverrideDpi(96);
  TForm1 form(dialogs, registry, runKey, program, {});
  ASSERT_TRUE(form.Create(GetModuleHandleA(nullptr)));
  ShowWithPages(form.hwnd());
  OverrideDpi(144);
  RECT suggested = {20, 30, 20 + madeWindow.right - madeWindow.left,
                    30 + madeWindow.bottom - madeWindow.top};
  SendMessageA(form.hwnd(), WM_DPICHANGED, MAKEWPARAM(144, 144), reinterpret_cast<LPARAM>(&suggested));

  RECT now;
  GetWindowRect(form.hwnd(), &now);
  EXPECT_EQ(now.left, 20);
  EXPECT_EQ(now.top, 30);
  RECT client;
  GetClientRect(form.hwnd(), &client);
  EXPECT_EQ(client.right, MulDiv(494, 144, 96));
  const std::vector<Placed> changed = PlacesIn(form.hwnd(), 144);
  ASSERT_EQ(changed.size(), made.size());
  for (size_t i = 0; i < made.size(); ++i) {
    const Box& a = made[i].box;
    const Box& b = changed[i].box;
    EXPECT_TRUE(a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height)
        << changed[i].name << " at " << b.x << "," << b.y << " " << b.width << "x" << b.height
        << ", made at " << a.x << "," << a.y << " " << a.width << "x" << a.height;
    EXPECT_EQ(changed[i].uiFont, made[i].uiFont) << changed[i].name;
  }
  PostMessageA(form.hwnd(), WM_CLOSE, 0, 0);
  form.Run();
}

INSTANTIATE_TEST_SUITE_P(ScalesAndLanguages, CaptionsFit,
                         ::testing::Combine(::testing::Values(96, 144),
                                            ::testing::Values("", "English")));

}  // namespace
}  // namespace pnb
