// The day's notes as the user meets them: popups opened by a show command,
// closed, hidden, brought back and quit from the tray, and the data file the
// program leaves behind.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "notes/shell_state.h"
#include "display/popup_layout.h"
#include "e2e/driver.h"
#include "notes/notes_file.h"

namespace pnbtest {
namespace {

using pnb::tNotesOwner;
using pnb::tPnbNote;

// A data file of this version dated relative to the real today.
std::string DataFile(const std::vector<tNotesOwner>& owners, const std::vector<tPnbNote>& notes) {
  pnb::FileHeader header;
  std::memcpy(header.signature, "ZkPq\xB5\xE4", 6);
  header.major = 1;
  header.lastAccess = TodayValue() - 10;
  header.knownCount = static_cast<int32_t>(owners.size());
  pnb::NotesModel model;
  model.KnownApps = owners;
  model.NoteList = notes;
  return pnb::SerializeNotesFile(header, model, TodayValue());
}

pnb::NotesModel ReadDataFile(const std::string& path) {
  pnb::FileHeader header;
  pnb::NotesModel model;
  EXPECT_GE(pnb::ParseNotesFile(ReadFileBytes(path), {1, 0, 0}, header, model), 0);
  return model;
}

tPnbNote Note(const std::string& title, uint8_t kind, double dueDate, int32_t owner = 0) {
  tPnbNote n;
  n.ownerId = owner;
  n.kind = kind;
  n.dueDate = dueDate;
  n.title = title;
  n.text = "Text of " + title;
  return n;
}

struct Popup {
  HWND hwnd;
  int index;  // the caption: the note's place in the list
  RECT r;
};

// The process's popups, visible ones only, in the order of their notes.
std::vector<Popup> Popups(HANDLE process) {
  std::vector<Popup> found;
  for (HWND w = FindWindowExA(nullptr, nullptr, "TNotesWin", nullptr); w;
       w = FindWindowExA(nullptr, w, "TNotesWin", nullptr)) {
    DWORD pid = 0;
    GetWindowThreadProcessId(w, &pid);
    if (pid != GetProcessId(process) || !IsWindowVisible(w)) continue;
    Popup p{w, std::atoi(Scenario::WindowText(w).c_str()), {}};
    GetWindowRect(w, &p.r);
    found.push_back(p);
  }
  std::sort(found.begin(), found.end(),
            [](const Popup& a, const Popup& b) { return a.index < b.index; });
  return found;
}

// Waits until exactly count popups are visible.
std::vector<Popup> WaitPopups(HANDLE process, size_t count, DWORD timeoutMs = 10000) {
  const DWORD end = GetTickCount() + timeoutMs;
  std::vector<Popup> now = Popups(process);
  while (now.size() != count && static_cast<LONG>(end - GetTickCount()) > 0) {
    Sleep(50);
    now = Popups(process);
  }
  return now;
}

std::vector<int> Indexes(const std::vector<Popup>& popups) {
  std::vector<int> v;
  for (const Popup& p : popups) v.push_back(p.index);
  return v;
}

// A click on a point of the popup, in its own coordinates.
void Click(HWND popup, int x, int y) {
  PostMessageA(popup, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
  PostMessageA(popup, WM_LBUTTONUP, 0, MAKELPARAM(x, y));
}
void ClickClose(HWND popup) { Click(popup, 434 - 10, 181); }
void ClickHide(HWND popup) { Click(popup, 413, 4); }
void TickShowAgain(HWND popup) {
  HWND box = FindWindowExA(popup, nullptr, "Button", nullptr);
  ASSERT_NE(box, nullptr);
  SendMessageA(box, BM_SETCHECK, BST_CHECKED, 0);
}

// The colour of a screen pixel once it is one of the expected ones, or the
// last one seen when the deadline passes.
COLORREF WaitScreenPixel(int x, int y, std::vector<COLORREF> expected) {
  const DWORD end = GetTickCount() + 5000;
  COLORREF c;
  do {
    HDC screen = GetDC(nullptr);
    c = GetPixel(screen, x, y);
    ReleaseDC(nullptr, screen);
    if (std::find(expected.begin(), expected.end(), c) != expected.end()) break;
    Sleep(50);
  } while (static_cast<LONG>(end - GetTickCount()) > 0);
  return c;
}

HWND MainWindow(HANDLE process) { return Scenario::WaitWindow(process, "TForm1"); }

void Quit(HANDLE process) {
  PostMessageA(MainWindow(process), WM_COMMAND, pnb::kCmdQuit, 0);
}

// A process that shows popups keeps running.
bool StillRunning(HANDLE process) { return WaitForSingleObject(process, 0) == WAIT_TIMEOUT; }

TEST(Display, DueNotesPopUpInACascadeAndTheirClosesReachTheFile) {
  const double today = TodayValue();
  Scenario s;
  WriteFileBytes(s.NotesPath(),
                 DataFile({{"Pinnacleboard", 0, today - 5}, {"Agenda", 1, today - 5}},
                          {Note("Later", pnb::OnDate, today + 3),
                           Note("Today", pnb::OnDate, today),
                           Note("Missed", pnb::OnDate, today - 2),
                           Note("Not ours", pnb::NextStart, 0, 1),
                           Note("Next start", pnb::NextStart, 0)}));
  HANDLE p = s.Start({"SHOWPUBLIC"});
  std::vector<Popup> popups = WaitPopups(p, 3);
  ASSERT_EQ(Indexes(popups), (std::vector<int>{1, 2, 4}));
  for (size_t k = 0; k < 3; ++k) {
    SCOPED_TRACE(k);
    char cls[32] = {};
    GetClassNameA(popups[k].hwnd, cls, sizeof cls);
    EXPECT_STREQ(cls, "TNotesWin");
    const LONG at = static_cast<LONG>(25 * (k + 1));
    EXPECT_EQ(popups[k].r.left, at);
    EXPECT_EQ(popups[k].r.top, at);
    EXPECT_EQ(popups[k].r.right - popups[k].r.left, 434);
    EXPECT_EQ(popups[k].r.bottom - popups[k].r.top, 200);
  }

  // The rule under the title: green for today's note, red for the one
  // whose day passed unseen. Each popup is brought up to be seen whole.
  const COLORREF green = RGB(0, 128, 0), red = RGB(255, 0, 0);
  for (size_t k : {0, 1}) {
    SetWindowPos(popups[k].hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    const COLORREF seen =
        WaitScreenPixel(popups[k].r.left + 60, popups[k].r.top + 32, {green, red});
    EXPECT_EQ(seen, k == 0 ? green : red) << "popup of note " << popups[k].index;
  }

  // Today's note closed with the box: shown again next time. The missed one
  // closed plainly: done, dropped from tomorrow. The last one hidden: still
  // open, so the program stays.
  TickShowAgain(popups[0].hwnd);
  PostMessageA(popups[0].hwnd, WM_CLOSE, 0, 0);
  ClickClose(popups[1].hwnd);
  ASSERT_EQ(Indexes(WaitPopups(p, 1)), std::vector<int>{4});
  ClickHide(popups[2].hwnd);
  EXPECT_TRUE(WaitPopups(p, 0).empty());
  EXPECT_TRUE(StillRunning(p)) << "a hidden popup is still open";

  // Quitting from the tray closes what is open with its box ticked.
  Quit(p);
  ASSERT_EQ(Scenario::WaitExit(p), 0);
  const pnb::NotesModel after = ReadDataFile(s.NotesPath());
  ASSERT_EQ(after.NoteList.size(), 5u);
  EXPECT_EQ(after.NoteList[0].state, pnb::StatePending);
  EXPECT_EQ(after.NoteList[1].state, pnb::StateShowAgain);
  EXPECT_EQ(after.NoteList[2].state, pnb::StateDone);
  EXPECT_EQ(after.NoteList[2].purgeDate, today + 1);
  EXPECT_EQ(after.NoteList[3].state, pnb::StatePending) << "another owner's note";
  EXPECT_EQ(after.NoteList[4].state, pnb::StateShowAgain) << "open at quit";
  ASSERT_EQ(after.KnownApps.size(), 2u);
  EXPECT_EQ(after.KnownApps[0].lastShown, today);
  EXPECT_EQ(after.KnownApps[1].lastShown, today - 5);
}

// The pixels of a screen rectangle.
std::vector<uint32_t> ScreenPixels(const RECT& r) {
  const int w = r.right - r.left, h = r.bottom - r.top;
  BITMAPINFO info = {};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = w;
  info.bmiHeader.biHeight = -h;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  HDC screen = GetDC(nullptr);
  HDC dc = CreateCompatibleDC(screen);
  uint32_t* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, reinterpret_cast<void**>(&bits), nullptr, 0);
  HGDIOBJ old = SelectObject(dc, bitmap);
  BitBlt(dc, 0, 0, w, h, screen, r.left, r.top, SRCCOPY);
  GdiFlush();
  std::vector<uint32_t> pixels(bits, bits + w * h);
  SelectObject(dc, old);
  DeleteObject(bitmap);
  DeleteDC(dc);
  ReleaseDC(nullptr, screen);
  return pixels;
}

TEST(Display, AClickInTheTextShowsNoCaretAndEscapeClosesAsTheCloseLabelDoes) {
  Scenario s;
  WriteFileBytes(s.NotesPath(), DataFile({{"Pinnacleboard", 0, TodayValue() - 1}},
                                         {Note("Next start", pnb::NextStart, 0)}));
  HANDLE p = s.Start({"SHOWPUBLIC"});
  std::vector<Popup> popups = WaitPopups(p, 1);
  ASSERT_EQ(popups.size(), 1u);
  HWND memo = FindWindowExA(popups[0].hwnd, nullptr, "Edit", nullptr);
  ASSERT_NE(memo, nullptr);
  PostMessageA(memo, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(30, 8));
  PostMessageA(memo, WM_LBUTTONUP, 0, MAKELPARAM(30, 8));
  // A sent message overtakes the posted clicks: wait for the focus itself.
  const DWORD thread = GetWindowThreadProcessId(memo, nullptr);
  ASSERT_TRUE(WaitUntil([&] {
    GUITHREADINFO info = {};
    info.cbSize = sizeof info;
    return GetGUIThreadInfo(thread, &info) && info.hwndFocus == memo;
  })) << "the click put the focus in the text";

  // A caret blinks every half second: the text stays as it is.
  RECT r;
  GetWindowRect(memo, &r);
  // First the popup finishes painting (late on a busy machine); a caret
  // would go on blinking after that.
  std::vector<uint32_t> first = ScreenPixels(r);
  for (int i = 0; i < 20; ++i) {
    Sleep(150);
    std::vector<uint32_t> next = ScreenPixels(r);
    if (next == first) break;
    first = std::move(next);
  }
  for (int i = 0; i < 8; ++i) {
    Sleep(150);
    EXPECT_TRUE(ScreenPixels(r) == first) << "the text changed on screen after " << (i + 1) * 150 << " ms";
  }

  const LPARAM scan = static_cast<LPARAM>(MapVirtualKeyA(VK_ESCAPE, MAPVK_VK_TO_VSC)) << 16;
  PostMessageA(memo, WM_KEYDOWN, VK_ESCAPE, scan | 1);
  PostMessageA(memo, WM_KEYUP, VK_ESCAPE, scan | 1 | static_cast<LPARAM>(0xC0000000u));
  ASSERT_EQ(Scenario::WaitExit(p), 0) << "the last popup closed";
  EXPECT_EQ(ReadDataFile(s.NotesPath()).NoteList[0].state, pnb::StateDone);
}

TEST(Display, TheLastCloseWritesTheFileAndEndsTheProgram) {
  const double today = TodayValue();
  Scenario s;
  WriteFileBytes(s.NotesPath(), DataFile({{"Pinnacleboard", 0, today - 1}},
                                         {Note("Every start", pnb::EachStart, 0),
                                          Note("Next start", pnb::NextStart, 0)}));
  HANDLE p = s.Start({"SHOWPUBLIC"});
  std::vector<Popup> popups = WaitPopups(p, 2);
  ASSERT_EQ(popups.size(), 2u);
  ClickClose(popups[0].hwnd);
  ASSERT_EQ(WaitPopups(p, 1).size(), 1u);
  EXPECT_TRUE(StillRunning(p));
  ClickClose(popups[1].hwnd);
  ASSERT_EQ(Scenario::WaitExit(p), 0);
  const pnb::NotesModel after = ReadDataFile(s.NotesPath());
  ASSERT_EQ(after.NoteList.size(), 2u);
  EXPECT_EQ(after.NoteList[0].state, pnb::StatePending) << "a recurring note goes on";
  EXPECT_EQ(after.NoteList[1].state, pnb::StateDone);
  EXPECT_EQ(after.KnownApps[0].lastShown, today);
}

TEST(Display, ASecondOwnersPopupsGoOnTheCascadeAndAPlainStartBringsThemBack) {
  const double today = TodayValue();
  Scenario s;
  WriteFileBytes(s.NotesPath(),
                 DataFile({{"Pinnacleboard", 0, today - 1}, {"Agenda", 1, today - 1}},
                          {Note("Own one", pnb::NextStart, 0),
                           Note("Agenda's", pnb::NextStart, 0, 1),
                           Note("Own two", pnb::NextStart, 0)}));
  HANDLE p = s.Start({"SHOWPUBLIC"});
  ASSERT_EQ(Indexes(WaitPopups(p, 2)), (std::vector<int>{0, 2}));

  HANDLE second = s.Start({"SHOWPRIVATE", "Agenda"});
  EXPECT_EQ(Scenario::WaitExit(second), 0);
  std::vector<Popup> popups = WaitPopups(p, 3);
  // Read again while the program is still placing them.
  WaitUntil([&] { return Indexes(popups = WaitPopups(p, 3)) == std::vector<int>{0, 1, 2}; });
  ASSERT_EQ(Indexes(popups), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(popups[1].r.left, 75) << "the third slot of the cascade";
  EXPECT_EQ(popups[1].r.top, 75);

  // One hidden, one closed: a plain start shows the hidden one again, not
  // the closed one, and opens the tray menu.
  ClickHide(popups[0].hwnd);
  ClickClose(popups[2].hwnd);
  ASSERT_EQ(Indexes(WaitPopups(p, 1)), std::vector<int>{1});
  HANDLE plain = s.Start({});
  EXPECT_EQ(Scenario::WaitExit(plain), 0);
  EXPECT_EQ(Indexes(WaitPopups(p, 2)), (std::vector<int>{0, 1}));
  HWND menu = WaitMenu(p);
  ASSERT_NE(menu, nullptr) << "the tray menu";
  EXPECT_FALSE(IsWindowVisible(MainWindow(p)));
  // Escape closes the menu; then quit.
  PostMessageA(menu, WM_KEYDOWN, VK_ESCAPE, 0);
  PostMessageA(MainWindow(p), WM_CANCELMODE, 0, 0);
  Quit(p);
  ASSERT_EQ(Scenario::WaitExit(p), 0);
  const pnb::NotesModel after = ReadDataFile(s.NotesPath());
  ASSERT_EQ(after.NoteList.size(), 3u);
  EXPECT_EQ(after.NoteList[0].state, pnb::StateShowAgain) << "hidden at quit";
  EXPECT_EQ(after.NoteList[1].state, pnb::StateShowAgain);
  EXPECT_EQ(after.NoteList[2].state, pnb::StateDone);
  EXPECT_EQ(after.KnownApps[1].lastShown, today);
}

// A title with its date wider than the popup: it stays on the paper, from
// its left edge to an ellipsis, and the frame strips keep their colours.
TEST(Display, ATitleWiderThanThePaperLeavesTheFrameWhole) {
  Scenario s;
  // Today's date and the rest of a thirty-character title, of the widest
  // letter so that it overflows whatever the date.
  const std::string title = "$DT" + std::string(27, 'W');
  WriteFileBytes(s.NotesPath(), DataFile({{"Pinnacleboard", 0, TodayValue() - 1}},
                                         {Note(title, pnb::NextStart, 0)}));
  HANDLE p = s.Start({"SHOWPUBLIC"});
  const std::vector<Popup> popups = WaitPopups(p, 1);
  ASSERT_EQ(popups.size(), 1u);
  const RECT r = popups[0].r;
  SetWindowPos(popups[0].hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  const COLORREF paper = RGB(244, 217, 170);
  // Wait for the paint: the paper at the top of the footer band.
  ASSERT_EQ(WaitScreenPixel(r.left + 300, r.top + 142, {paper}), paper);

  const pnb::SkinPicture left = pnb::EdgeStrip(false), right = pnb::EdgeStrip(true);
  auto colour = [](uint32_t rgb) { return RGB(rgb >> 16, (rgb >> 8) & 0xFF, rgb & 0xFF); };
  HDC screen = GetDC(nullptr);
  int strayed = 0, inkLeft = 0, inkRight = 0;
  // The title's rows: from y 26 over the height of a line of its font.
  for (int y = 26; y < 40; ++y) {
    for (int x = 0; x < 20; ++x) {
      strayed += GetPixel(screen, r.left + x, r.top + y) != colour(left.At(x, y));
      strayed += GetPixel(screen, r.left + 414 + x, r.top + y) != colour(right.At(x, y));
    }
    // Ink near both ends of the paper: the title's start, and its
    // ellipsis just inside the right strip.
    for (int x = 20; x < 60; ++x) inkLeft += GetPixel(screen, r.left + x, r.top + y) != paper;
    for (int x = 374; x < 414; ++x) inkRight += GetPixel(screen, r.left + x, r.top + y) != paper;
  }
  ReleaseDC(nullptr, screen);
  EXPECT_EQ(strayed, 0) << "pixels of the frame strips painted over";
  EXPECT_GT(inkLeft, 0) << "the title starts at the paper's left edge";
  EXPECT_GT(inkRight, 0) << "and runs to the paper's right edge";
  Quit(p);
  EXPECT_EQ(Scenario::WaitExit(p), 0);
}

TEST(Display, FortyNotesFillTheCascadeThenStackInTheCorner) {
  Scenario s;
  std::vector<tPnbNote> notes;
  for (int i = 0; i < 40; ++i) notes.push_back(Note("Note " + std::to_string(i), pnb::NextStart, 0));
  WriteFileBytes(s.NotesPath(), DataFile({{"Pinnacleboard", 0, TodayValue() - 1}}, notes));
  ASSERT_EQ(GetSystemMetrics(SM_CXSCREEN), 1280);
  ASSERT_EQ(GetSystemMetrics(SM_CYSCREEN), 1024);
  HANDLE p = s.Start({"SHOWPUBLIC"});
  const std::vector<Popup> popups = WaitPopups(p, 40, 30000);
  ASSERT_EQ(popups.size(), 40u) << "every popup is visible";
  // Slots run while 25 (k + 1) <= 1280 - 868: sixteen of them.
  for (int k = 0; k < 40; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(popups[k].index, k);
    const LONG at = k < 16 ? 25 * (k + 1) : 25;
    EXPECT_EQ(popups[k].r.left, at);
    EXPECT_EQ(popups[k].r.top, at);
  }
  Quit(p);
  EXPECT_EQ(Scenario::WaitExit(p, 30000), 0);
}

// At the scale the test prefix was set to (PNB_SCALED_DPI, by
// scaled_display_test.sh): the main window, the popups and their cascade,
// and the tray menu grow with it.
TEST(Display, AtTheScreensScaleEverythingGrowsWithIt) {
  const char* scaled = std::getenv("PNB_SCALED_DPI");
  if (!scaled) GTEST_SKIP() << "run by scaled_display_test.sh";
  const int dpi = std::atoi(scaled);
  // This process sees the program's windows in real pixels.
  using Aware = BOOL(WINAPI*)();
  if (auto aware = reinterpret_cast<Aware>(reinterpret_cast<void*>(
          GetProcAddress(GetModuleHandleA("user32.dll"), "SetProcessDPIAware"))))
    aware();
  auto S = [dpi](int v) { return MulDiv(v, dpi, 96); };

  Scenario s;
  WriteFileBytes(s.NotesPath(),
                 DataFile({{"Pinnacleboard", 0, TodayValue() - 1}},
                          {Note("One", pnb::NextStart, 0), Note("Two", pnb::NextStart, 0),
                           Note("Three", pnb::NextStart, 0)}));
  HANDLE p = s.Start({"SHOWPUBLIC"});
  const std::vector<Popup> popups = WaitPopups(p, 3);
  ASSERT_EQ(popups.size(), 3u);
  // The cascade counts at 96 DPI on a screen as much smaller: at 150 % a
  // 1280 x 1024 screen has no room for a slot, and every popup sits in the
  // scaled corner; at 125 % the slots step by the scaled 25 pixels.
  const int screenX = MulDiv(GetSystemMetrics(SM_CXSCREEN), 96, dpi);
  const int screenY = MulDiv(GetSystemMetrics(SM_CYSCREEN), 96, dpi);
  bool full = false;
  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE(k);
    const int a = 25 * (k + 1);
    full = full || a + 434 > screenX - 434 || a + 200 > screenY - 200;
    const int at = full ? 25 : a;
    EXPECT_EQ(popups[k].r.left, S(at)) << "the cascade's step grows";
    EXPECT_EQ(popups[k].r.top, S(at));
    EXPECT_EQ(popups[k].r.right - popups[k].r.left, S(434));
    EXPECT_EQ(popups[k].r.bottom - popups[k].r.top, S(200));
  }
  const char* shots = getenv("PNB_SCREENSHOT_DIR");
  const std::string shot = shots ? std::string(shots) + "\\scaled-" + scaled : "";
  if (shots) SaveScreen(shot + "-popups.bmp");
  // The close label is where the scaled popup draws it.
  Click(popups[2].hwnd, S(434 - 10), S(181));
  EXPECT_EQ(WaitPopups(p, 2).size(), 2u);

  // The main window and its tray menu.
  PostMessageA(MainWindow(p), WM_COMMAND, pnb::kCmdMainWindow, 0);
  HWND main = Scenario::WaitWindow(p, "TForm1", 10000, true);
  ASSERT_NE(main, nullptr);
  RECT client;
  GetClientRect(main, &client);
  EXPECT_EQ(client.right, S(494));
  EXPECT_EQ(client.bottom, S(469));
  PostMessageA(main, WM_USER + 52, 0, WM_RBUTTONDOWN);  // the tray icon, right-clicked
  HWND menu = WaitMenu(p, 5000);
  ASSERT_NE(menu, nullptr);
  RECT r = {};
  WaitUntil([&] { return GetWindowRect(menu, &r) && r.right - r.left >= S(150); });
  EXPECT_GE(r.right - r.left, S(150)) << "the tray menu's items are wider";
  EXPECT_LT(r.right - r.left, S(150 + 20));
  if (shots) {
    Sleep(1000);  // the window paints while the menu waits
    SaveScreen(shot + "-main-and-tray-menu.bmp");
  }
  PostMessageA(menu, WM_KEYDOWN, VK_ESCAPE, 0);
  Quit(p);
  EXPECT_EQ(Scenario::WaitExit(p, 30000), 0);
}

}  // namespace
}  // namespace pnbtest
