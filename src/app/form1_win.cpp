#include "app/form1_win.h"

#include <commctrl.h>

#include "app/autostart_win.h"
#include "app/dialogs_win.h"
#include "app/instance_win.h"
#include "resource_ids.h"
#include "schedule/due.h"

namespace pnb {

namespace {

const char* const kFormClass = "TForm1";
const char* const kPageClass = "TTabSheet";
constexpr int kClientWidth = 494;
constexpr int kClientHeight = 469;

// Tab pages pass their children's notifications on to the form.
LRESULT CALLBACK PageProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_COMMAND:
    case WM_NOTIFY:
    case WM_CTLCOLORSTATIC:
      return SendMessageA(GetAncestor(hwnd, GA_ROOT), msg, wParam, lParam);
    default:
      return DefWindowProcA(hwnd, msg, wParam, lParam);
  }
}

}  // namespace

void TForm1::RegisterClasses(HINSTANCE instance) {
  WNDCLASSEXA wc = {};
  wc.cbSize = sizeof wc;
  wc.hInstance = instance;
  wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  wc.lpfnWndProc = PageProc;
  wc.lpszClassName = kPageClass;
  RegisterClassExA(&wc);
  wc.hIcon = icon_;
  wc.style = CS_DBLCLKS;
  wc.lpfnWndProc = WndProc;
  wc.lpszClassName = kFormClass;
  RegisterClassExA(&wc);
}

namespace {

HFONT UiFont() {
  static HFONT font = [] {
    NONCLIENTMETRICSA metrics = {};
    metrics.cbSize = sizeof metrics;
    SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    return CreateFontIndirectA(&metrics.lfMessageFont);
  }();
  return font;
}

HWND Child(HWND parent, const char* cls, const char* text, DWORD style, int x, int y, int w,
           int h, int id = 0) {
  HWND hwnd = CreateWindowExA(0, cls, text, WS_CHILD | WS_VISIBLE | style, x, y, w, h, parent,
                              reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                              GetModuleHandleA(nullptr), nullptr);
  SendMessageA(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(UiFont()), FALSE);
  return hwnd;
}

// The application title: the executable's file name without extension.
std::string ApplicationTitle() {
  char path[MAX_PATH];
  const DWORD len = GetModuleFileNameA(nullptr, path, MAX_PATH);
  std::string name(path, len);
  name = name.substr(name.find_last_of("\\/") + 1);
  return name.substr(0, name.find_last_of('.'));
}

}  // namespace

TForm1::TForm1(Dialogs& dialogs, SettingsStore& settings, std::vector<std::string> args)
    : dialogs_(dialogs),
      args_(std::move(args)),
      registry_(settings),
      notesFile_(files_, clock_, program_),
      commands_{*this, model_, saved_, ShellFlags, program_.Version()} {}

TForm1::~TForm1() {
  if (hwnd_) DestroyWindow(hwnd_);
  if (application_) DestroyWindow(application_);
  if (TrayPopMenu) DestroyMenu(TrayPopMenu);
}

bool TForm1::Create(HINSTANCE instance) {
  icon_ = LoadIconA(instance, MAKEINTRESOURCEA(IDI_APP));
  if (!icon_) icon_ = LoadIconA(nullptr, IDI_APPLICATION);
  RegisterClasses(instance);

  // A fixed single border without minimise box, 494 x 469 client pixels,
  // centred on the screen.
  const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
  RECT r = {0, 0, kClientWidth, kClientHeight};
  AdjustWindowRectEx(&r, style, FALSE, 0);
  const int w = r.right - r.left, h = r.bottom - r.top;
  const int x = (GetSystemMetrics(SM_CXSCREEN) - w) / 2;
  const int y = (GetSystemMetrics(SM_CYSCREEN) - h) / 2;
  // The hidden application window stands for the program on the taskbar;
  // started with arguments, it is a tool window and shows no button.
  application_ = CreateWindowExA(args_.empty() ? 0 : WS_EX_TOOLWINDOW, "STATIC",
                                 ApplicationTitle().c_str(), WS_POPUP, 0, 0, 0, 0, nullptr,
                                 nullptr, instance, nullptr);
  hwnd_ = CreateWindowExA(0, kFormClass, " Pinnacleboard.", style, x, y, w, h, nullptr,
                          nullptr, instance, this);
  if (!hwnd_) return false;
  CreateControls();
  FormCreate();
  return true;
}

void TForm1::CreateControls() {
  RECT client;
  GetClientRect(hwnd_, &client);
  StatusBar1 = Child(hwnd_, STATUSCLASSNAMEA, "", 0, 0, 0, 0, 0);
  SendMessageA(StatusBar1, SB_SIMPLE, TRUE, 0);
  RECT bar;
  GetWindowRect(StatusBar1, &bar);
  const int pagesHeight = client.bottom - (bar.bottom - bar.top);

  PageControl1 = Child(hwnd_, WC_TABCONTROLA, "", WS_CLIPSIBLINGS, 0, 0, client.right, pagesHeight);
  const char* captions[] = {"TabSheet1", "TabSheet2", "TabSheet5"};
  for (int i = 0; i < 3; ++i) {
    TCITEMA item = {};
    item.mask = TCIF_TEXT;
    item.pszText = const_cast<char*>(captions[i]);
    SendMessageA(PageControl1, TCM_INSERTITEMA, i, reinterpret_cast<LPARAM>(&item));
  }
  RECT page = {0, 0, client.right, pagesHeight};
  SendMessageA(PageControl1, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&page));
  HWND* sheets[] = {&TabSheet1, &TabSheet2, &TabSheet5};
  for (int i = 0; i < 3; ++i) {
    *sheets[i] = CreateWindowExA(WS_EX_CONTROLPARENT, kPageClass, "",
                                 WS_CHILD | WS_CLIPSIBLINGS | (i == 0 ? WS_VISIBLE : 0), page.left,
                                 page.top, page.right - page.left, page.bottom - page.top,
                                 PageControl1, nullptr, GetModuleHandleA(nullptr), nullptr);
  }
  // The owner choice of the editor: its caption blinks while more than one
  // owner can be chosen.
  Label12 = Child(TabSheet1, "STATIC", "", SS_RIGHT | WS_DISABLED, 16, 387 - page.top, 249, 17);
  ComboBox3 = Child(TabSheet1, WC_COMBOBOXA, "", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 272,
                    384 - page.top, 185, 200);

  TrayPopMenu = CreatePopupMenu();
  AppendMenuA(TrayPopMenu, MF_STRING, kCmdAllNotes, "All notes");
  AppendMenuA(TrayPopMenu, MF_STRING, kCmdOpened, "Opened");
  AppendMenuA(TrayPopMenu, MF_STRING, kCmdMainWindow, "Principale");
  AppendMenuA(TrayPopMenu, MF_SEPARATOR, 0, nullptr);
  AppendMenuA(TrayPopMenu, MF_STRING, kCmdQuit, "Quitter");
}

void TForm1::FormCreate() {
  instanceMessage_ = RegisterWindowMessageA(kInstanceMessage);
  taskbarCreated_ = RegisterWindowMessageA("TaskbarCreated");
  settingsDirty_ = false;
  notesFile_.NotesFileFrozen = false;
  quitRequested_ = false;
  pagesPending_ = true;

  ReadSettings(registry_, options_);
  LoadLanguageFile(lang_, LanguageFilePath(program_.ExeDir(), options_.rLang));

  if (tray_.Add(hwnd_, MsgTrayIcon, icon_, ApplicationTitle())) ShellFlags |= TrayIconAdded;

  notesPath_ = program_.ExeDir() + kNotesFileName;
  if (files_.Exists(notesPath_)) {
    const NotesFileResult read = notesFile_.ReadNotesFile(notesPath_, model_);
    if (!read.ok) {
      ShowReadFailure(read.code);
      if (read.code == kOlderVersion) {
        notesFile_.NotesFileFrozen = true;
        EndApplication();
      }
      model_.KnownApps.clear();
    }
  }
  if (model_.KnownApps.empty()) {
    int32_t id = 0;
    RegisterOwner(model_, kOwnName, clock_.Today(), id);
  }

  SendMessageA(ComboBox3, CB_RESETCONTENT, 0, 0);
  for (const tNotesOwner& owner : model_.KnownApps)
    SendMessageA(ComboBox3, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(owner.name.c_str()));
  SendMessageA(ComboBox3, CB_SETCURSEL, 0, 0);

  ResetMainWindow(pagesPending_);
  ExecuteCommand(commands_, true, args_);
  UpdateTrayTip();
}

void TForm1::ShowReadFailure(int32_t code) {
  switch (code) {
    case kOlderVersion:
      dialogs_.ShowMessage(lang_.Text("msg_BadExeVer1") + "\r\n" + lang_.Text("msg_BadExeVer2"));
      break;
    case kBadSignature:
    case kReadWriteError:
      dialogs_.ShowMessage(lang_.Text("msg_NFileDamaged") + lang_.Text("msg_NRebuildNext"));
      break;
    case kOtherError:
      dialogs_.ShowMessage(lang_.Text("msg_NFileUnkErr") + lang_.Text("msg_NRebuildNext"));
      break;
    default:  // an input/output error is not shown; the file is kept aside
      break;
  }
}

int TForm1::Run() {
  if (endRequested_) {
    PostQuitMessage(0);
  } else if (showMainAtStart_) {
    ShowWindow(hwnd_, SW_SHOWNORMAL);
    SetForegroundWindow(hwnd_);
  }
  MSG msg;
  while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
    PreviewKey(msg);
    if (!IsDialogMessageA(hwnd_, &msg)) {
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
    }
  }
  if (hwnd_) DestroyWindow(hwnd_);
  return 0;
}

bool TForm1::PreviewKey(const MSG& msg) {
  if (msg.message != WM_KEYUP || msg.wParam != VK_ESCAPE || pagesPending_) return false;
  if (msg.hwnd != hwnd_ && !IsChild(hwnd_, msg.hwnd)) return false;
  FormKeyUp(msg.wParam);
  return true;
}

LRESULT CALLBACK TForm1::WndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  TForm1* self;
  if (msg == WM_NCCREATE) {
    self = static_cast<TForm1*>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams);
    self->hwnd_ = hwnd;
    SetWindowLongPtrA(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
  } else {
    self = reinterpret_cast<TForm1*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
  }
  if (!self) return DefWindowProcA(hwnd, msg, wParam, lParam);
  // Nothing may unwind into the system's code.
  try {
    return self->HandleMessage(msg, wParam, lParam);
  } catch (...) {
    return DefWindowProcA(hwnd, msg, wParam, lParam);
  }
}

LRESULT TForm1::HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == instanceMessage_ && instanceMessage_ != 0) {
    OnInstanceMessage(wParam, lParam);
    return 0;
  }
  if (msg == taskbarCreated_ && taskbarCreated_ != 0) {
    tray_.Restore();
    return 0;
  }
  switch (msg) {
    case MsgPopupClosed: OnPopupClosed(); return 0;
    case MsgShowMain: OnShowMain(); return 0;
    case MsgTrayIcon: OnTrayIcon(lParam); return 0;
    case WM_COMMAND:
      if (HIWORD(wParam) == 0 && lParam == 0) OnTrayCommand(LOWORD(wParam));
      return 0;
    case WM_NOTIFY: {
      const NMHDR* nm = reinterpret_cast<const NMHDR*>(lParam);
      if (nm->hwndFrom == PageControl1 && nm->code == TCN_SELCHANGE) {
        const int sel = static_cast<int>(SendMessageA(PageControl1, TCM_GETCURSEL, 0, 0));
        ShowWindow(TabSheet1, sel == 0 ? SW_SHOW : SW_HIDE);
        ShowWindow(TabSheet2, sel == 1 ? SW_SHOW : SW_HIDE);
        ShowWindow(TabSheet5, sel == 2 ? SW_SHOW : SW_HIDE);
      }
      return 0;
    }
    case WM_CTLCOLORSTATIC:
      if (reinterpret_cast<HWND>(lParam) == Label12) {
        HDC dc = reinterpret_cast<HDC>(wParam);
        SetTextColor(dc, captionHighlighted_ ? RGB(0, 0, 255) : GetSysColor(COLOR_WINDOWTEXT));
        SetBkMode(dc, TRANSPARENT);
        return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
      }
      break;
    case WM_PAINT: {
      PAINTSTRUCT ps;
      BeginPaint(hwnd_, &ps);
      EndPaint(hwnd_, &ps);
      FormPaint();
      return 0;
    }
    case WM_CLOSE:
      // The close pumps pending messages; a close request among them must
      // not start a second close.
      if (closing_) return 0;
      closing_ = true;
      if (FormClose()) {
        DestroyWindow(hwnd_);
      } else {
        closing_ = false;
      }
      return 0;
    case WM_DESTROY:
      FormDestroy();
      hwnd_ = nullptr;
      PostQuitMessage(0);
      return 0;
    default:
      break;
  }
  return DefWindowProcA(hwnd_, msg, wParam, lParam);
}

bool TForm1::FormClose() {
  switch (DecideClose(popups_.OpenPopupCount, ShellFlags, options_.rKeepRun, quitRequested_)) {
    case CloseAction::HideWhilePopupsOpen:
      ShowWindow(hwnd_, SW_HIDE);
      return false;
    case CloseAction::KeepWindow:
      return false;
    case CloseAction::StayInTray:
      if (IsWindowVisible(hwnd_)) ShowWindow(hwnd_, SW_HIDE);
      return false;
    case CloseAction::Proceed:
      break;
  }
  notesFile_.WriteNotesFile(notesPath_, model_);
  for (HWND popup : popupWindows_) {
    if (IsWindow(popup)) DestroyWindow(popup);
  }
  popupWindows_.clear();
  popups_ = PopupSet();
  tray_.Remove();
  ProcessPendingMessages();
  return true;
}

void TForm1::FormDestroy() {
  if (settingsDirty_) WriteSettings(registry_, options_);
  tray_.Remove();
}

void TForm1::FormKeyUp(WPARAM key) {
  if (key != VK_ESCAPE) return;
  ResetMainWindow(false);
  editMode_ = false;
  editIndex_ = -1;
  ShowStatusHint(lang_.Text("nfo_waiting"));
}

void TForm1::WaitProcessingMessages(DWORD ms) {
  const DWORD start = GetTickCount();
  for (;;) {
    const DWORD elapsed = GetTickCount() - start;
    if (elapsed > ms) return;
    MsgWaitForMultipleObjects(0, nullptr, FALSE, ms - elapsed + 1, QS_ALLINPUT);
    if (!ProcessPendingMessages()) return;
  }
}

bool TForm1::ProcessPendingMessages() {
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    if (msg.message == WM_QUIT) {
      // Leave the quit to the main loop.
      PostQuitMessage(static_cast<int>(msg.wParam));
      return false;
    }
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
  return true;
}

void TForm1::FormPaint() {
  // Draw attention to the owner choice while there is one to make. A paint
  // that arrives during the blink does not start another one.
  if (model_.KnownApps.size() < 2 || blinking_ || !Label12) return;
  blinking_ = true;
  for (int i = 0; i < 5 && hwnd_; ++i) {
    captionHighlighted_ = true;
    EnableWindow(Label12, TRUE);
    InvalidateRect(Label12, nullptr, TRUE);
    WaitProcessingMessages(100);
    if (!hwnd_) break;
    captionHighlighted_ = false;
    EnableWindow(Label12, FALSE);
    InvalidateRect(Label12, nullptr, TRUE);
    WaitProcessingMessages(100);
  }
  blinking_ = false;
}

void TForm1::OnInstanceMessage(WPARAM first, LPARAM second) {
  // Let the sender go before the command does its work.
  ReplyMessage(1);
  std::string command, argument;
  const bool hasFirst = first != 0, hasSecond = second != 0;
  if (hasFirst) command = TakeAtomName(static_cast<ATOM>(first));
  if (hasSecond) argument = TakeAtomName(static_cast<ATOM>(second));
  HandleForwardedCommand(commands_, hasFirst ? &command : nullptr, hasSecond ? &argument : nullptr);
}

void TForm1::OnPopupClosed() {
  const bool none = ProcessClosedPopups(popups_, model_, [this](tPnbNote& note, bool again) {
    MarkDismissed(note, again, clock_);
  });
  if (none) PostMessageA(hwnd_, WM_CLOSE, 0, 0);
}

void TForm1::ShowMainWindow() {
  ShowWindow(hwnd_, SW_SHOWNORMAL);
  EnableWindow(hwnd_, TRUE);
  SetForegroundWindow(hwnd_);
}

void TForm1::OnShowMain() {
  if (!(ShellFlags & MainWindowShown)) {
    ResetMainWindow(pagesPending_);
    ShellFlags |= MainWindowShown;
  }
  ShowMainWindow();
}

void TForm1::OnTrayIcon(LPARAM mouseMessage) {
  if (mouseMessage != WM_LBUTTONDOWN && mouseMessage != WM_RBUTTONDOWN) return;
  // The window must be in front, or the menu stays when the user clicks away.
  SetForegroundWindow(hwnd_);
  POINT pt;
  GetCursorPos(&pt);
  TrayPopMenuPopup();
  TrackPopupMenu(TrayPopMenu, TPM_RIGHTBUTTON, pt.x, pt.y, 0, hwnd_, nullptr);
  PostMessageA(hwnd_, WM_NULL, 0, 0);
}

void TForm1::TrayPopMenuPopup() {
  const UINT state = popups_.popups.empty() ? MF_GRAYED : MF_ENABLED;
  EnableMenuItem(TrayPopMenu, kCmdAllNotes, MF_BYCOMMAND | state);
  EnableMenuItem(TrayPopMenu, kCmdOpened, MF_BYCOMMAND | state);
  ModifyMenuA(TrayPopMenu, kCmdAllNotes, MF_BYCOMMAND | MF_STRING | state, kCmdAllNotes,
              lang_.Text("mnu_allNotes").c_str());
  ModifyMenuA(TrayPopMenu, kCmdOpened, MF_BYCOMMAND | MF_STRING | state, kCmdOpened,
              lang_.Text("mnu_opened").c_str());
  ModifyMenuA(TrayPopMenu, kCmdMainWindow, MF_BYCOMMAND | MF_STRING, kCmdMainWindow,
              lang_.Text("mnu_mainScr").c_str());
  ModifyMenuA(TrayPopMenu, kCmdQuit, MF_BYCOMMAND | MF_STRING, kCmdQuit,
              lang_.Text("mnu_quit").c_str());
}

void TForm1::OnTrayCommand(UINT id) {
  switch (id) {
    case kCmdAllNotes:
      for (size_t i : ReopenAllPopups(popups_)) ShowPopup(i);
      break;
    case kCmdOpened:
      for (size_t i : OpenedPopups(popups_)) ShowPopup(i);
      break;
    case kCmdMainWindow:
      if (!(ShellFlags & MainWindowShown)) {
        ResetMainWindow(pagesPending_);
        ShellFlags |= MainWindowShown;
      }
      ShowMainWindow();
      break;
    case kCmdQuit:
      for (size_t i : PopupsToCloseAtQuit(popups_)) ClosePopup(i);
      quitRequested_ = true;
      ShellFlags = 0;
      PostMessageA(hwnd_, WM_CLOSE, 0, 0);
      break;
    default:
      break;
  }
}

void TForm1::ShowPopup(size_t index) {
  if (index < popupWindows_.size() && IsWindow(popupWindows_[index]))
    ShowWindow(popupWindows_[index], SW_SHOWNOACTIVATE);
}

void TForm1::ClosePopup(size_t index) {
  // A closing popup tells the main window, which then applies the close to
  // its note.
  if (index < popupWindows_.size() && IsWindow(popupWindows_[index]))
    ShowWindow(popupWindows_[index], SW_HIDE);
  popups_.popups[index].closeRequested = true;
  PostMessageA(hwnd_, MsgPopupClosed, 0, 0);
}

void TForm1::ReShowPopups() {
  for (size_t i : OpenedPopups(popups_)) ShowPopup(i);
  SetForegroundWindow(hwnd_);
  TrayPopMenuPopup();
  TrackPopupMenu(TrayPopMenu, TPM_RIGHTBUTTON, GetSystemMetrics(SM_CXSCREEN) - 300,
                 GetSystemMetrics(SM_CYSCREEN) - 100, 0, hwnd_, nullptr);
  PostMessageA(hwnd_, WM_NULL, 0, 0);
}

void TForm1::ResetMainWindow(bool full) {
  if (full) {
    pagesPending_ = false;
    // The first preparation checks the preference choices, which marks the
    // settings for writing back at the end of the run.
    settingsDirty_ = true;
  }
  ApplyLanguage();
  ShowStatusHint(lang_.Text("nfo_waiting"));
}

void TForm1::ApplyLanguage() {
  const char* keys[] = {"btn_addNote", "cpn_storedNotes", "cpn_parms"};
  for (int i = 0; i < 3; ++i) {
    TCITEMA item = {};
    item.mask = TCIF_TEXT;
    item.pszText = const_cast<char*>(lang_.Text(keys[i]).c_str());
    SendMessageA(PageControl1, TCM_SETITEMA, i, reinterpret_cast<LPARAM>(&item));
  }
  SetWindowTextA(Label12, lang_.Text("cpn_owner").c_str());
}

void TForm1::ShowStatusHint(const std::string& text) {
  HDC dc = GetDC(StatusBar1);
  HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageA(StatusBar1, WM_GETFONT, 0, 0)));
  SIZE textSize = {}, spaceSize = {};
  GetTextExtentPoint32A(dc, text.c_str(), static_cast<int>(text.size()), &textSize);
  GetTextExtentPoint32A(dc, " ", 1, &spaceSize);
  SelectObject(dc, old);
  ReleaseDC(StatusBar1, dc);
  RECT bar;
  GetClientRect(StatusBar1, &bar);
  const std::string centred = CentredHint(text, bar.right, textSize.cx, spaceSize.cx);
  SendMessageA(StatusBar1, SB_SETTEXTA, SB_SIMPLEID, reinterpret_cast<LPARAM>(centred.c_str()));
}

void TForm1::UpdateTrayTip() {
  tray_.SetTip(TrayTipText(popups_.popups.size(), lang_.Text("hnt_trayDisp")));
}

void TForm1::SelectOwnerInCombo(const std::string& name) {
  // Owner names are compared exactly; the combo box's own search is not.
  const int count = static_cast<int>(SendMessageA(ComboBox3, CB_GETCOUNT, 0, 0));
  int found = -1;
  for (int i = 0; i < count && found < 0; ++i) {
    const int len = static_cast<int>(SendMessageA(ComboBox3, CB_GETLBTEXTLEN, i, 0));
    std::string item(static_cast<size_t>(len < 0 ? 0 : len) + 1, '\0');
    SendMessageA(ComboBox3, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(&item[0]));
    item.resize(static_cast<size_t>(len < 0 ? 0 : len));
    if (item == name) found = i;
  }
  if (found < 0)
    found = static_cast<int>(
        SendMessageA(ComboBox3, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str())));
  SendMessageA(ComboBox3, CB_SETCURSEL, found, 0);
}

void TForm1::SetToolWindowStyle() {
  SetWindowLongPtrA(application_, GWL_EXSTYLE, WS_EX_TOOLWINDOW);
}

void TForm1::EndApplication() {
  endRequested_ = true;
  PostQuitMessage(0);
}

int32_t TForm1::ShowDueNotes(int32_t ownerId) { return showDue_ ? showDue_(*this, ownerId) : 0; }

void TForm1::ReadInstallRecord() { pnb::ReadInstallRecord(registry_, options_); }

bool TForm1::IsInstalled() { return pnb::IsInstalled(registry_); }

bool TForm1::IsAutoStartRegistered() { return pnb::IsAutoStartRegistered(); }

void TForm1::ReportRegistryFailure(const RegistryWriteResult& result) {
  if (result.ok()) return;
  // The registry's own wording for a value it could not set.
  ShowSystemError(dialogs_, "Echec à la définition des données pour '" + result.valueName + "'",
                  result.error);
}

void TForm1::WriteInstallRecord() {
  ReportRegistryFailure(pnb::WriteInstallRecord(registry_, program_.ExeDir(), program_.Version()));
}

void TForm1::EnableAutoStart() {
  const RegistryWriteResult install =
      pnb::WriteInstallRecord(registry_, program_.ExeDir(), program_.Version());
  ReportRegistryFailure(install);
  const RegistryWriteResult run = WriteAutoStartValue();
  ReportRegistryFailure(run);
  if (run.ok()) {
    options_.rAutoRunREG = true;
    settingsDirty_ = true;
  }
}

}  // namespace pnb
