// The parameters page of the real program: shortcuts, autostart, the
// preferences written back at the close, switching language and the links,
// pressed with messages from this process.
#include <windows.h>
#include <commctrl.h>
#include <shlobj.h>

#include <gtest/gtest.h>

#include <vector>

#include "notes/shell_state.h"
#include "e2e/driver.h"
#include "settings/language.h"
#include "support/shell_link_reader.h"

namespace pnbtest {
namespace {

const char* const kRunKey = "Software\\Microsoft\\Windows\\CurrentVersion\\Run";

// Control ids of the page, in the order the page declares them.
enum : int {
  kTree = 1100,
  kCaptionBar = 1101,
  kComboBox4 = 1107,
  kLabel29 = 1108,    // keep-running label
  kCheckBox5 = 1109,  // keep-running box
  kRadio9 = 1111, kRadio10 = 1113, kRadio11 = 1115,
  kLabel21 = 1118,    // date preview
  kLabel16 = 1120,    // shortcut marker
  kButton6 = 1122, kButton5 = 1123, kButton7 = 1125, kButton8 = 1126, kButton9 = 1127,
  kLabel17 = 1128,    // autostart state line, installation
  kBitBtn2 = 1129, kBitBtn3 = 1130, kBitBtn1 = 1131,
  kLabel32 = 1132,    // autostart state line, uninstallation
  kLabel3 = 1104,     // hint box
  kRadio6 = 1133,     // mail: prepare only
  kLabel23 = 1142,    // about: autostart
  kLabel24 = 1144, kLabel25 = 1145,  // about: stored notes, known apps
  kMemo3 = 1147,      // about: licence
  kLabel33 = 1148,    // first credit line
};

// The screen's pixels inside a rectangle of screen coordinates, row by row.
std::vector<COLORREF> GrabScreen(const RECT& r) {
  const int w = r.right - r.left, h = r.bottom - r.top;
  HDC screen = GetDC(nullptr);
  HDC mem = CreateCompatibleDC(screen);
  HBITMAP bmp = CreateCompatibleBitmap(screen, w, h);
  HGDIOBJ old = SelectObject(mem, bmp);
  BitBlt(mem, 0, 0, w, h, screen, r.left, r.top, SRCCOPY);
  SelectObject(mem, old);
  BITMAPINFOHEADER info = {};
  info.biSize = sizeof info;
  info.biWidth = w;
  info.biHeight = -h;
  info.biPlanes = 1;
  info.biBitCount = 32;
  std::vector<DWORD> bits(static_cast<size_t>(w) * h);
  GetDIBits(mem, bmp, 0, h, bits.data(), reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS);
  DeleteObject(bmp);
  DeleteDC(mem);
  ReleaseDC(nullptr, screen);
  std::vector<COLORREF> pixels;
  for (DWORD b : bits) pixels.push_back(RGB((b >> 16) & 0xFF, (b >> 8) & 0xFF, b & 0xFF));
  return pixels;
}

// The window's rectangle on the screen once its painting has come to rest:
// two grabs in a row alike.
std::vector<COLORREF> GrabSettled(HWND window) {
  Sleep(200);  // the program's paint comes after the message that caused it
  RECT r;
  GetWindowRect(window, &r);
  std::vector<COLORREF> last = GrabScreen(r), now;
  for (int i = 0; i < 40; ++i) {
    Sleep(100);
    now = GrabScreen(r);
    if (now == last) break;
    last = now;
  }
  return now;
}

// Pixels of the hint box's green ink (text edges may blend with the face).
int GreenInk(const std::vector<COLORREF>& pixels) {
  int n = 0;
  for (COLORREF c : pixels)
    if (GetGValue(c) >= GetRValue(c) + 48 && GetGValue(c) >= GetBValue(c) + 48) ++n;
  return n;
}

std::string Folder(int csidl) {
  char path[MAX_PATH] = {};
  SHGetSpecialFolderPathA(nullptr, path, csidl, FALSE);
  std::string out = path;
  if (!out.empty() && out.back() != '\\') out += '\\';
  return out;
}

struct ChildSearch {
  int id;
  const char* text;
  HWND found;
};

BOOL CALLBACK ChildProc(HWND hwnd, LPARAM param) {
  ChildSearch* s = reinterpret_cast<ChildSearch*>(param);
  if ((s->id && GetDlgCtrlID(hwnd) == s->id) ||
      (s->text && Scenario::WindowText(hwnd) == s->text)) {
    s->found = hwnd;
    return FALSE;
  }
  return TRUE;
}

// The program's main window with its parameters page, driven from outside.
struct Program {
  Scenario& s;
  HANDLE process = nullptr;
  HWND main = nullptr;

  explicit Program(Scenario& scenario) : s(scenario) {}

  bool Start() {
    process = s.Start({});
    main = Scenario::WaitWindow(process, "TForm1", 10000, true);
    return main != nullptr;
  }
  HWND Control(int id) const {
    ChildSearch search = {id, nullptr, nullptr};
    EnumChildWindows(main, ChildProc, reinterpret_cast<LPARAM>(&search));
    return search.found;
  }
  HWND ControlWithText(const char* text) const {
    ChildSearch search = {0, text, nullptr};
    EnumChildWindows(main, ChildProc, reinterpret_cast<LPARAM>(&search));
    return search.found;
  }
  // The text as the control itself holds it (an edit control keeps its own).
  std::string Text(int id) const {
    std::string text(8192, '\0');
    const LRESULT n = SendMessageA(Control(id), WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(&text[0]));
    text.resize(n > 0 ? static_cast<size_t>(n) : 0);
    return text;
  }
  bool Checked(int id) const { return SendMessageA(Control(id), BM_GETCHECK, 0, 0) == BST_CHECKED; }
  // A click as the control reports it to its parent.
  void Click(HWND control) const {
    SendMessageA(GetParent(control), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(control), BN_CLICKED),
                 reinterpret_cast<LPARAM>(control));
  }
  void Click(int id) const { Click(Control(id)); }
  void ChooseLanguage(const char* name) const {
    HWND combo = Control(kComboBox4);
    const int count = static_cast<int>(SendMessageA(combo, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
      if (RemoteItemText(combo, i) != name) continue;
      SendMessageA(combo, CB_SETCURSEL, i, 0);
      SendMessageA(GetParent(combo), WM_COMMAND, MAKEWPARAM(kComboBox4, CBN_SELCHANGE),
                   reinterpret_cast<LPARAM>(combo));
    }
  }
  // Asked in UTF-16: Wine hands another process's list text over as UTF-16
  // even to the ANSI message.
  static std::string RemoteItemText(HWND combo, int i) {
    wchar_t wide[256] = {};
    SendMessageW(combo, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(wide));
    char text[256] = {};
    WideCharToMultiByte(1252, 0, wide, -1, text, sizeof text, nullptr, nullptr);
    return text;
  }
  // The page holder's tabs move with the keyboard; the third is ours.
  void ShowParametersTab() const {
    HWND tabs = FindWindowExA(main, nullptr, WC_TABCONTROLA, nullptr);
    for (int i = 0; i < 2; ++i) SendMessageA(tabs, WM_KEYDOWN, VK_RIGHT, 0);
  }
  // A click on the tree's row (0 preferences, 1 installation, 2
  // uninstallation, 3 mail, 4 about, with the first node expanded).
  void ClickTreeRow(int row) const {
    HWND tree = Control(kTree);
    HTREEITEM root = reinterpret_cast<HTREEITEM>(SendMessageA(tree, TVM_GETNEXTITEM, TVGN_ROOT, 0));
    SendMessageA(tree, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(root));
    const int h = static_cast<int>(SendMessageA(tree, TVM_GETITEMHEIGHT, 0, 0));
    const int level = row == 1 || row == 2 ? 1 : 0;
    POINT pt = {19 * (level + 1) + 14, row * h + h / 2};
    POINT screen = pt;
    ClientToScreen(tree, &screen);
    SetCursorPos(screen.x, screen.y);
    const LPARAM at = MAKELPARAM(pt.x, pt.y);
    PostMessageA(tree, WM_LBUTTONDOWN, MK_LBUTTON, at);
    PostMessageA(tree, WM_LBUTTONUP, 0, at);
    SendMessageA(tree, WM_NULL, 0, 0);  // a sent message may pass the posted ones
  }
  // The pointer comes to rest on the middle of a control.
  void Hover(HWND control) const {
    RECT r;
    GetClientRect(control, &r);
    POINT pt = {r.right / 2, r.bottom / 2}, screen = pt;
    ClientToScreen(control, &screen);
    SetCursorPos(screen.x, screen.y);
    PostMessageA(control, WM_MOUSEMOVE, 0, MAKELPARAM(pt.x, pt.y));
    SendMessageA(control, WM_NULL, 0, 0);
  }
  // A press of the left button on the middle of a button.
  void Press(HWND button) const {
    Hover(button);
    PostMessageA(button, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(4, 4));
    PostMessageA(button, WM_LBUTTONUP, 0, MAKELPARAM(4, 4));
    SendMessageA(button, WM_NULL, 0, 0);
  }
  // Text of a tab or tree item, read through memory of the program's own.
  std::string TabText(int index) const {
    HWND tabs = FindWindowExA(main, nullptr, WC_TABCONTROLA, nullptr);
    return RemoteItem(tabs, TCM_GETITEMA, index, nullptr);
  }
  std::string NodeText(int row) const {
    HWND tree = Control(kTree);
    HTREEITEM node = reinterpret_cast<HTREEITEM>(SendMessageA(tree, TVM_GETNEXTITEM, TVGN_ROOT, 0));
    if (row == 1 || row == 2)
      node = reinterpret_cast<HTREEITEM>(SendMessageA(tree, TVM_GETNEXTITEM, TVGN_CHILD,
                                                      reinterpret_cast<LPARAM>(node)));
    if (row == 2 || row == 3 || row == 4)
      node = reinterpret_cast<HTREEITEM>(SendMessageA(tree, TVM_GETNEXTITEM, TVGN_NEXT,
                                                      reinterpret_cast<LPARAM>(node)));
    if (row == 4)
      node = reinterpret_cast<HTREEITEM>(SendMessageA(tree, TVM_GETNEXTITEM, TVGN_NEXT,
                                                      reinterpret_cast<LPARAM>(node)));
    return RemoteItem(tree, TVM_GETITEMA, 0, node);
  }
  std::string RemoteItem(HWND control, UINT msg, int index, HTREEITEM node) const {
    const SIZE_T kText = 256;
    char* remote = static_cast<char*>(VirtualAllocEx(process, nullptr, 4096, MEM_COMMIT | MEM_RESERVE,
                                                     PAGE_READWRITE));
    if (!remote) return "(no memory)";
    char* remoteText = remote + 1024;
    char text[kText] = {};
    if (msg == TCM_GETITEMA) {
      TCITEMA item = {};
      item.mask = TCIF_TEXT;
      item.pszText = remoteText;
      item.cchTextMax = kText;
      WriteProcessMemory(process, remote, &item, sizeof item, nullptr);
    } else {
      TVITEMA item = {};
      item.mask = TVIF_TEXT;
      item.hItem = node;
      item.pszText = remoteText;
      item.cchTextMax = kText;
      WriteProcessMemory(process, remote, &item, sizeof item, nullptr);
    }
    SendMessageA(control, msg, index, reinterpret_cast<LPARAM>(remote));
    ReadProcessMemory(process, remoteText, text, kText - 1, nullptr);
    VirtualFreeEx(process, remote, 0, MEM_RELEASE);
    return text;
  }
  int Close() const {
    PostMessageA(main, WM_CLOSE, 0, 0);
    return Scenario::WaitExit(process);
  }
};

TEST(Parameters, OnlyAClickInTheTreeSwitchesTheInnerPage) {
  Scenario s;
  Program app(s);
  ASSERT_TRUE(app.Start());
  app.ShowParametersTab();
  // A control of each inner page, and whether the credits show with it.
  const int shown[5] = {kRadio9, kButton9, kBitBtn1, kRadio6, kMemo3};
  const char* names[5] = {"preferences", "installation", "uninstallation", "mail", "about"};
  char* shots = getenv("PNB_SCREENSHOT_DIR");
  for (int row = 0; row < 5; ++row) {
    SCOPED_TRACE(names[row]);
    app.ClickTreeRow(row);
    // The click was posted: wait until its page shows before looking.
    WaitUntil([&] { return IsWindowVisible(app.Control(shown[row])) != FALSE; });
    for (int other = 0; other < 5; ++other)
      EXPECT_EQ(IsWindowVisible(app.Control(shown[other])) != FALSE, other == row);
    EXPECT_EQ(IsWindowVisible(app.Control(kLabel33)) != FALSE, row == 4) << "credits";
    if (shots) {
      Sleep(300);
      SaveScreen(std::string(shots) + "\\parameters-" + names[row] + ".bmp");
    }
  }
  EXPECT_EQ(app.Text(kLabel24), "Stored notes : 0");
  EXPECT_EQ(app.Text(kLabel25), "Know apps : 1");
  EXPECT_NE(app.Text(kMemo3).find("MIT License"), std::string::npos);
  EXPECT_EQ(app.Close(), 0);
}

TEST(Parameters, ShortcutButtonsMakeLinksToTheProgramAndTheRemovalButtonsTakeThemAway) {
  CoInitialize(nullptr);
  Scenario s;
  Program app(s);
  ASSERT_TRUE(app.Start());
  const pnb::LanguageTable lang;  // the built-in texts the program shows
  // A user who may write the all-users folders (every user under Wine) gets
  // the links there.
  const std::string desktop = Folder(CSIDL_COMMON_DESKTOPDIRECTORY);
  const std::string start = Folder(CSIDL_COMMON_PROGRAMS) + "Vexa\\Pinnacleboard\\";
  const std::string mainLink = lang.Text("sct_addNotes") + ".lnk";
  const std::string dailyLink = lang.Text("sct_dailyNotes") + ".lnk";
  struct Case {
    int button;
    std::string file, arguments, description;
  } cases[] = {
      {kButton6, desktop + mainLink, "", lang.Text("sct_dAddNotes")},
      {kButton5, desktop + dailyLink, "SHOWPUBLIC", lang.Text("sct_dDailyNotes")},
      {kButton7, start + mainLink, "", lang.Text("sct_dAddNotes")},
      {kButton8, start + dailyLink, "SHOWPUBLIC", lang.Text("sct_dDailyNotes")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    DeleteFileA(c.file.c_str());
    app.Click(c.button);
    EXPECT_EQ(app.Text(kLabel16), "(Ok)");
    const Link link = ReadLink(c.file);
    ASSERT_TRUE(link.loaded);
    EXPECT_EQ(link.path, s.ExePath());
    EXPECT_EQ(link.directory + "\\", s.Dir());
    EXPECT_EQ(link.arguments, c.arguments);
    EXPECT_EQ(link.description, c.description);
  }

  app.Click(kBitBtn2);
  EXPECT_FALSE(FileExists(cases[0].file));
  EXPECT_FALSE(FileExists(cases[1].file));
  app.Click(kBitBtn3);
  EXPECT_FALSE(FileExists(start));
  EXPECT_TRUE(FileExists(Folder(CSIDL_COMMON_PROGRAMS) + "Vexa")) << "the maker's folder stays";
  EXPECT_EQ(app.Text(kLabel3), "Directory removed.");
  EXPECT_EQ(app.Close(), 0);
  CoUninitialize();
}

TEST(Parameters, TheHintBoxShowsTheHintUnderThePointerAndTheRemovalWord) {
  Scenario s;
  Program app(s);
  ASSERT_TRUE(app.Start());
  app.ShowParametersTab();
  HWND hintBox = app.Control(kLabel3);
  app.ClickTreeRow(1);
  ASSERT_TRUE(WaitUntil([&] { return IsWindowVisible(app.Control(kButton9)) != FALSE; }));
  app.Hover(app.Control(kButton9));
  ASSERT_TRUE(WaitUntil([&] { return !app.Text(kLabel3).empty(); }));
  const std::vector<COLORREF> hint = GrabSettled(hintBox);
  EXPECT_GT(GreenInk(hint), 100) << "the hint in green: " << app.Text(kLabel3);
  if (char* shots = getenv("PNB_SCREENSHOT_DIR")) SaveScreen(std::string(shots) + "\\hint-box.bmp");

  app.ClickTreeRow(2);
  ASSERT_TRUE(WaitUntil([&] { return IsWindowVisible(app.Control(kBitBtn3)) != FALSE; }));
  app.Press(app.Control(kBitBtn3));
  ASSERT_TRUE(WaitUntil([&] { return app.Text(kLabel3) == "Directory removed."; }));
  const std::vector<COLORREF> removed = GrabSettled(hintBox);
  EXPECT_GT(GreenInk(removed), 50);
  EXPECT_TRUE(removed != hint);
  EXPECT_EQ(app.Close(), 0);
}

TEST(Parameters, AutostartIsTurnedOnAndOffFromThePage) {
  Scenario s;
  Program app(s);
  ASSERT_TRUE(app.Start());
  const pnb::LanguageTable lang;
  const std::string on = lang.Text("sct_autoStartMode") + " " + lang.Text("sct_autoStartOn");
  const std::string off = lang.Text("sct_autoStartMode") + " " + lang.Text("sct_autoStartOff");
  EXPECT_EQ(app.Text(kLabel17), off);

  app.Click(kButton9);
  EXPECT_EQ(ReadRegistryString(kRunKey, "PnbNotes"), "\"" + s.ExePath() + "\" SHOWPUBLIC");
  EXPECT_EQ(app.Text(kLabel17), on);
  EXPECT_EQ(app.Text(kLabel32), on);
  EXPECT_EQ(app.Text(kLabel23), "AutoStart : True");
  EXPECT_EQ(app.Close(), 0);
  EXPECT_EQ(ReadRegistryString(kSettingsKey, "rAutoRunREG"), "1");

  ASSERT_TRUE(app.Start());
  EXPECT_EQ(app.Text(kLabel32), on);
  // An entry an earlier install made for every user goes too.
  WriteRegistryString(kRunKey, "PnbNotes", "\"C:\\Old\\Pinnacleboard.exe\" SHOWPUBLIC", HKEY_LOCAL_MACHINE);
  app.Click(kBitBtn1);
  bool exists = true;
  ReadRegistryString(kRunKey, "PnbNotes", &exists);
  EXPECT_FALSE(exists);
  ReadRegistryString(kRunKey, "PnbNotes", &exists, HKEY_LOCAL_MACHINE);
  EXPECT_FALSE(exists);
  EXPECT_EQ(app.Text(kLabel17), off);
  EXPECT_EQ(app.Text(kLabel32), off);
  EXPECT_EQ(app.Text(kLabel23), "AutoStart : False");
  EXPECT_EQ(app.Close(), 0);
  EXPECT_EQ(ReadRegistryString(kSettingsKey, "rAutoRunREG"), "0");
}

TEST(Parameters, PreferencesAreWrittenBackAfterTheClose) {
  Scenario s;
  WriteRegistryString(kSettingsKey, "rUsrDtFmt", "7");
  Program app(s);
  ASSERT_TRUE(app.Start());
  EXPECT_TRUE(app.Checked(kRadio11)) << "an unknown format shows as the third";
  std::string previews[3];
  const int radios[3] = {kRadio9, kRadio10, kRadio11};
  for (int i = 0; i < 3; ++i) {
    app.Click(radios[i]);
    previews[i] = app.Text(kLabel21);
  }
  EXPECT_NE(previews[0], previews[1]);
  EXPECT_NE(previews[1], previews[2]);
  // Year - month - day with blanks around the dashes.
  EXPECT_EQ(previews[2].size(), 14u) << previews[2];
  EXPECT_EQ(previews[2].substr(4, 3), " - ") << previews[2];

  // Each choice is kept after the close; the last one after a stored 7.
  for (int choice : {1, 2}) {
    SCOPED_TRACE(choice);
    if (choice == 1) {
      app.Click(kRadio10);
      EXPECT_EQ(app.Close(), 0);
      EXPECT_EQ(ReadRegistryString(kSettingsKey, "rUsrDtFmt"), "1");
    } else {
      WriteRegistryString(kSettingsKey, "rUsrDtFmt", "7");
      ASSERT_TRUE(app.Start());
      EXPECT_EQ(app.Close(), 0);
      EXPECT_EQ(ReadRegistryString(kSettingsKey, "rUsrDtFmt"), "2");
    }
  }

  // Keep-running through its label: the close now only hides the window,
  // and quitting from the tray writes the setting.
  ASSERT_TRUE(app.Start());
  EXPECT_FALSE(app.Checked(kCheckBox5));
  app.Click(kLabel29);
  EXPECT_TRUE(app.Checked(kCheckBox5));
  PostMessageA(app.main, WM_CLOSE, 0, 0);
  EXPECT_EQ(Scenario::WaitExit(app.process, 1000), -1) << "still running";
  PostMessageA(app.main, WM_COMMAND, pnb::kCmdQuit, 0);
  EXPECT_EQ(Scenario::WaitExit(app.process), 0);
  EXPECT_EQ(ReadRegistryString(kSettingsKey, "rKeepRun"), "1");
}

// The English and French language files beside the scenario's program.
bool CopyLanguageFiles(const Scenario& s) {
  for (const char* name : {"English.lng", "Français.lng"})
    if (!CopyFileA(WindowsPath(std::string(PNB_LANG_DIR) + "/" + name).c_str(),
                   (s.Dir() + name).c_str(), FALSE))
      return false;
  return true;
}

TEST(Parameters, SwitchingLanguageChangesEveryPageAtOnceAndFrenchComesBack) {
  Scenario s;
  ASSERT_TRUE(CopyLanguageFiles(s));
  Program app(s);
  ASSERT_TRUE(app.Start());
  pnb::LanguageTable french, english;
  ASSERT_EQ(pnb::LoadLanguageFile(english, s.Dir() + "English.lng"), 0);
  const char* tabKeys[] = {"btn_addNote", "cpn_storedNotes", "cpn_parms"};
  const char* nodeKeys[] = {"hnt_prmTvPrefs", "hnt_prmTvInstall", "hnt_prmTvUninst",
                            "hnt_prmTvMails", "hnt_prmTvAbout"};
  const auto expectTexts = [&](const pnb::LanguageTable& lang) {
    for (int i = 0; i < 3; ++i) EXPECT_EQ(app.TabText(i), lang.Text(tabKeys[i]));
    for (int i = 0; i < 5; ++i) EXPECT_EQ(app.NodeText(i), lang.Text(nodeKeys[i]));
    EXPECT_NE(app.ControlWithText(lang.Text("cpn_owner").c_str()), nullptr) << "first page";
    EXPECT_EQ(app.Text(kButton9), lang.Text("cpn_enableAutoS"));
    EXPECT_EQ(app.Text(kBitBtn1), lang.Text("cpn_disableAutoS"));
  };
  expectTexts(french);
  app.ChooseLanguage("English");
  {
    SCOPED_TRACE("English");
    expectTexts(english);
  }
  app.ChooseLanguage("Français");
  {
    SCOPED_TRACE("back to French");
    expectTexts(french);
  }
  app.ChooseLanguage("English");
  EXPECT_EQ(app.Close(), 0);
  EXPECT_EQ(ReadRegistryString(kSettingsKey, "rLang"), "English");
}

TEST(Parameters, SwitchingLanguageRepaintsTheTabsAndTheCaptionBarAtOnce) {
  Scenario s;
  ASSERT_TRUE(CopyLanguageFiles(s));
  Program app(s);
  ASSERT_TRUE(app.Start());
  app.ShowParametersTab();
  app.ClickTreeRow(4);
  ASSERT_TRUE(WaitUntil([&] { return IsWindowVisible(app.Control(kMemo3)) != FALSE; }));
  HWND bar = app.Control(kCaptionBar);
  HWND tabs = FindWindowExA(app.main, nullptr, WC_TABCONTROLA, nullptr);
  const std::vector<COLORREF> frenchBar = GrabSettled(bar);

  app.ChooseLanguage("English");
  const std::vector<COLORREF> englishBar = GrabSettled(bar);
  EXPECT_TRUE(englishBar != frenchBar) << "the caption bar shows the English node text";
  const std::vector<COLORREF> strip = GrabSettled(tabs);
  if (char* shots = getenv("PNB_SCREENSHOT_DIR")) SaveScreen(std::string(shots) + "\\tabs-english.bmp");
  // What a full repaint shows is what the switch left on the screen.
  RedrawWindow(tabs, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE);
  RedrawWindow(bar, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE);
  EXPECT_TRUE(GrabSettled(tabs) == strip) << "no paint of the French captions is left";
  EXPECT_TRUE(GrabSettled(bar) == englishBar);
  EXPECT_EQ(app.Close(), 0);
}

// The test prefix's web browser is the recorder for as long as a test runs.
struct BrowserRecorder {
  std::string log;
  BrowserRecorder() {
    const std::string exe = WindowsPath(PNB_URL_RECORDER);
    log = exe.substr(0, exe.rfind('\\') + 1) + "url_recorder.log";
    DeleteFileA(log.c_str());
    const std::string command = "\"" + exe + "\" \"%1\"";
    for (const char* scheme : {"http", "https"}) {
      const std::string key = std::string("Software\\Classes\\") + scheme + "\\shell\\open\\command";
      saved.push_back(ReadRegistryString(key.c_str(), nullptr, nullptr, HKEY_LOCAL_MACHINE));
      WriteRegistryString(key.c_str(), nullptr, command, HKEY_LOCAL_MACHINE);
    }
  }
  ~BrowserRecorder() {
    const char* schemes[] = {"http", "https"};
    for (int i = 0; i < 2; ++i) {
      const std::string key = std::string("Software\\Classes\\") + schemes[i] + "\\shell\\open\\command";
      WriteRegistryString(key.c_str(), nullptr, saved[i], HKEY_LOCAL_MACHINE);
    }
    DeleteFileA(log.c_str());
  }
  // What the recorder was opened with, waited for until it holds needle.
  std::string WaitFor(const std::string& needle) const {
    std::string text;
    for (int i = 0; i < 200; ++i) {
      text = ReadFileBytes(log);
      if (text.find(needle) != std::string::npos) break;
      Sleep(50);
    }
    return text;
  }
  std::vector<std::string> saved;
};

TEST(Parameters, TheHomePageAndACreditLinkOpenThroughTheShell) {
  BrowserRecorder browser;
  Scenario s;
  Program app(s);
  ASSERT_TRUE(app.Start());
  HWND home = app.ControlWithText("Pinnacleboard OnLine...");
  HWND credit = app.ControlWithText("Wine");
  ASSERT_NE(home, nullptr);
  ASSERT_NE(credit, nullptr);
  app.Click(home);
  EXPECT_NE(browser.WaitFor("pinnacleboard").find("\"https://pinnacleboard.vexa.example/\""),
            std::string::npos);
  app.Click(credit);
  EXPECT_NE(browser.WaitFor("winehq").find("\"https://www.winehq.org/\""), std::string::npos);
  EXPECT_EQ(app.Close(), 0);
}

}  // namespace
}  // namespace pnbtest
