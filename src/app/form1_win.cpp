#include "app/form1_win.h"

#include <commctrl.h>

#include "app/close_save.h"
#include "ui/controls_win.h"
#include "ui/dialogs_win.h"
#include "app/instance_win.h"
#include "notes/notes_place.h"
#include "resource_ids.h"
#include "schedule/due.h"

namespace pnb {

static_assert(TNotesWin::kMsgPopupClosed == MsgPopupClosed, "popups post what the form hears");
static_assert(TNotesWin::kMsgShowMain == MsgShowMain, "popups post what the form hears");

namespace {

const char* const kFormClass = "TForm1";
constexpr int kClientWidth = 494;
constexpr int kClientHeight = 469;

// Whether hwnd is a combo box, or the edit of one, whose list is open.
bool ListDroppedAt(HWND hwnd) {
  for (HWND w : {hwnd, GetParent(hwnd)}) {
    char cls[16] = {};
    if (w && GetClassNameA(w, cls, sizeof cls) && lstrcmpiA(cls, "ComboBox") == 0)
      return SendMessageA(w, CB_GETDROPPEDSTATE, 0, 0) != 0;
  }
  return false;
}

// The program's icon at the size of the given system metrics; Windows'
// own application icon when the resource is missing.
HICON LoadAppIcon(HINSTANCE instance, int widthMetric, int heightMetric) {
  const int w = GetSystemMetrics(widthMetric), h = GetSystemMetrics(heightMetric);
  if (HANDLE icon = LoadImageA(instance, MAKEINTRESOURCEA(IDI_APP), IMAGE_ICON, w, h, 0))
    return static_cast<HICON>(icon);
  // A copy of our own, at the size, that the caller may destroy.
  return static_cast<HICON>(CopyImage(LoadIconA(nullptr, IDI_APPLICATION), IMAGE_ICON, w, h, 0));
}

}  // namespace

TForm1::TForm1(Dialogs& dialogs, SettingsStore& settings, SettingsStore& runKey,
               const ProgramInfo& program, std::vector<std::string> args)
    : dialogs_(dialogs),
      args_(std::move(args)),
      TabSheet1(static_cast<PageServices&>(*this), clock_, locale_),
      TabSheet2(static_cast<PageServices&>(*this)),
      TabSheet5(*this, paramsHost_),
      program_(program),
      registry_(settings),
      runKey_(runKey),
      notesFile_(files_, clock_, program_),
      host_(*this),
      commands_{host_, model_, saved_, ShellFlags, program_.Version()} {}

TForm1::~TForm1() {
  display_.reset();
  if (hwnd()) DestroyWindow(hwnd());
  if (application_) DestroyWindow(application_);
  for (HICON icon : {icon_, smallIcon_})
    if (icon) DestroyIcon(icon);
}

bool TForm1::Create(HINSTANCE instance) {
  // The icons at the sizes the system draws them at this display scale, so
  // neither the title bar nor the tray stretches a picture of another size.
  icon_ = LoadAppIcon(instance, SM_CXICON, SM_CYICON);
  smallIcon_ = LoadAppIcon(instance, SM_CXSMICON, SM_CYSMICON);
  // The class keeps the shared icon: a class outlives any one window's icons.
  RegisterWindowClass(instance, kFormClass, CS_DBLCLKS, LoadIconA(instance, MAKEINTRESOURCEA(IDI_APP)),
                      reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
  // Known before the window exists, so that a second start arriving while
  // the start-up work runs is held, not lost.
  instanceMessage_ = RegisterWindowMessageA(kInstanceMessage);
  taskbarCreated_ = RegisterWindowMessageA("TaskbarCreated");

  // A fixed single border without minimise box, 494 x 469 client pixels,
  // centred on the screen.
  const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
  const int dpi = SystemDpi();
  RECT r = {0, 0, ScaleForDpi(kClientWidth, dpi), ScaleForDpi(kClientHeight, dpi)};
  AdjustWindowRectEx(&r, style, FALSE, 0);
  const int w = r.right - r.left, h = r.bottom - r.top;
  const int x = (GetSystemMetrics(SM_CXSCREEN) - w) / 2;
  const int y = (GetSystemMetrics(SM_CYSCREEN) - h) / 2;
  // The hidden application window stands for the program. The main window
  // (and every popup) is owned by it, so none shows a taskbar button of its
  // own; started without arguments the main window asks for one.
  const bool plainStart = args_.empty();
  application_ = CreateWindowExA(plainStart ? 0 : WS_EX_TOOLWINDOW, "STATIC",
                                 program_.ExeTitle().c_str(), WS_POPUP, 0, 0, 0, 0, nullptr,
                                 nullptr, instance, nullptr);
  mailer_.SetParent(application_);
  if (!CreateBound(plainStart ? WS_EX_APPWINDOW : 0, kFormClass, " Pinnacleboard.", style, x, y,
                   w, h, application_))
    return false;
  SendMessageA(hwnd(), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon_));
  SendMessageA(hwnd(), WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(smallIcon_));
  // Popups are owned by the application window: no taskbar button each.
  display_.reset(new NoteDisplay(hwnd(), application_, lang_,
                                 [this](const std::string& tip) { tray_.SetTip(tip); }));
  FormCreate();
  return true;
}

bool TForm1::EnsurePages() {
  if (pagesBuilt_) return true;
  pagesBuilt_ = true;
  // The common controls are needed by the pages alone.
  INITCOMMONCONTROLSEX icc = {sizeof icc, ICC_WIN95_CLASSES | ICC_TAB_CLASSES | ICC_BAR_CLASSES};
  InitCommonControlsEx(&icc);
  const bool created = CreateControls();
  // The pages take up what the start-up and the commands gave them, in the
  // order they would have had it.
  TabSheet1.SetOwners(unbuilt_.owners);
  if (unbuilt_.fullPrepared) {
    ResetPages(true, unbuilt_.lastAccess);
    EnableWindow(TabSheet1.ComboBox3, unbuilt_.ownerCombo);
  } else {
    ApplyLanguage();
  }
  for (const std::string& name : unbuilt_.selections) TabSheet1.SelectOwnerInCombo(name);
  if (unbuilt_.counted) TabSheet5.SetCounts(unbuilt_.notes, unbuilt_.knownApps);
  if (unbuilt_.hinted) ShowStatusHint(unbuilt_.hint);
  unbuilt_ = UnbuiltPages();
  return created;
}

RECT TForm1::LayOutPageControl() {
  RECT client;
  GetClientRect(hwnd(), &client);
  RECT bar;
  GetWindowRect(StatusBar1, &bar);
  const int pagesHeight = client.bottom - (bar.bottom - bar.top);
  MoveWindow(PageControl1, 0, 0, client.right, pagesHeight, FALSE);
  RECT page = {0, 0, client.right, pagesHeight};
  SendMessageA(PageControl1, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&page));
  return page;
}

bool TForm1::CreateControls() {
  StatusBar1 = CreateControl(hwnd(), STATUSCLASSNAMEA, 0, 0, 0, 0, 0, 0, 101, "");
  SendMessageA(StatusBar1, SB_SIMPLE, TRUE, 0);
  // Tab and Shift+Tab go down into the pages and their sub-pages.
  PageControl1 = CreateControl(hwnd(), WC_TABCONTROLA, WS_CLIPSIBLINGS | WS_TABSTOP,
                               WS_EX_CONTROLPARENT, 0, 0, 0, 0, 102, "");
  if (!StatusBar1 || !PageControl1) return false;
  for (int i = 0; i < 3; ++i) {
    TCITEMA item = {};
    item.mask = TCIF_TEXT;
    item.pszText = const_cast<char*>("");
    SendMessageA(PageControl1, TCM_INSERTITEMA, i, reinterpret_cast<LPARAM>(&item));
  }
  const RECT page = LayOutPageControl();
  return TabSheet1.Create(PageControl1, page, true) && TabSheet2.Create(PageControl1, page, false) &&
         TabSheet5.Create(PageControl1, page, false);
}

void TForm1::FormCreate() {
  settingsDirty_ = false;
  notesFile_.NotesFileFrozen = false;
  quitRequested_ = false;
  pagesPending_ = true;

  ReadSettings(registry_, options_);
  LoadLanguageFile(lang_, LanguageFilePath(program_.ExeDir(), options_.rLang));

  if (tray_.Add(hwnd(), MsgTrayIcon, smallIcon_, program_.ExeTitle())) ShellFlags |= TrayIconAdded;

  if (program_.ExeDir().empty()) {
    // Without its own place the program would read and write whatever
    // "PnbNotes.dat" the current directory holds: it keeps its hands off.
    notesFile_.NotesFileFrozen = true;
    dialogs_.ShowMessage(lang_.Text("msg_NFileUnkErr"));
  } else {
    notesPath_ = ChooseNotesPlace(files_, program_.ExeDir(), UserAppDataDir()).path;
    notesFile_.SetDataPath(notesPath_);
    if (files_.Exists(notesPath_)) {
      // The reader freezes a refused file and empties the lists before any
      // message is shown; a close meanwhile waits for the start-up.
      const NotesFileResult read = notesFile_.ReadNotesFile(notesPath_, model_);
      if (!read.ok) {
        model_.KnownApps.clear();
        if (read.code == kOlderVersion) EndApplication();
        ShowReadFailure(read.code);
      }
    }
  }
  if (model_.KnownApps.empty()) {
    int32_t id = 0;
    RegisterOwner(model_, kOwnName, clock_.Today(), id);
  }

  NoteListChanged();

  std::vector<std::string> owners;
  for (const tNotesOwner& owner : model_.KnownApps) owners.push_back(owner.name);
  if (pagesBuilt_)
    TabSheet1.SetOwners(owners);
  else
    unbuilt_.owners = std::move(owners);

  ResetMainWindow(pagesPending_);
  commandRunning_ = true;
  ExecuteCommand(commands_, true, args_);
  commandRunning_ = false;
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
  starting_ = false;
  loopRunning_ = true;
  if (endRequested_) {
    // Second starts taken during the start-up are carried out, and what
    // they changed written, before the end; otherwise nothing has changed.
    if (forwarded_.empty()) {
      notesSettled_ = true;
      DestroyWindow(hwnd());
    } else {
      PostMessageA(hwnd(), kMsgEndApplication, 0, 0);
    }
  } else {
    // What start-up held back: a close, second starts.
    if (closePending_) PostMessageA(hwnd(), WM_CLOSE, 0, 0);
    if (!forwarded_.empty()) PostMessageA(hwnd(), kMsgRunForwarded, 0, 0);
    if (showMainAtStart_) {
      EnsurePages();
      ShowWindow(hwnd(), SW_SHOWNORMAL);
      SetForegroundWindow(hwnd());
    }
  }
  MSG msg = {};
  int code = 0;
  try {
    for (;;) {
      const BOOL got = GetMessageA(&msg, nullptr, 0, 0);
      if (got == 0) {
        code = static_cast<int>(msg.wParam);
        break;
      }
      if (got == -1) {
        code = 1;
        break;
      }
      if (PreTranslate(msg)) continue;
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
    }
  } catch (...) {
    code = 1;
  }
  loopRunning_ = false;
  ending_ = true;
  SaveNotesAtLoopEnd();
  if (hwnd()) DestroyWindow(hwnd());
  return code;
}

void TForm1::SaveNotesAtLoopEnd() {
  if (notesSettled_ || notesPath_.empty()) return;
  notesSettled_ = true;
  SaveNotesAtClose(notesFile_, files_, notesPath_, model_, dialogs_, lang_, SystemErrorText);
}

bool TForm1::PreTranslate(MSG& msg) {
  const bool ours = hwnd() && msg.hwnd && (msg.hwnd == hwnd() || IsChild(hwnd(), msg.hwnd));
  if (ours && msg.wParam == VK_ESCAPE) {
    if (msg.message == WM_KEYUP && !pagesPending_) FormKeyUp(msg.wParam);
    // The form keeps Escape to itself (a multi-line edit would ask its page
    // to close); only an open drop-down list closes on it.
    if ((msg.message == WM_KEYDOWN || msg.message == WM_CHAR) && !ListDroppedAt(msg.hwnd))
      return true;
  }
  // Every window of this thread's loop is ours (message boxes run their
  // own): give each its dialog keys.
  HWND root = msg.hwnd ? GetAncestor(msg.hwnd, GA_ROOT) : nullptr;
  return root && IsDialogMessageA(root, &msg);
}

LRESULT TForm1::HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == instanceMessage_ && instanceMessage_ != 0)
    return OnInstanceMessage(wParam, lParam) ? 1 : 0;
  if (msg == taskbarCreated_ && taskbarCreated_ != 0) {
    tray_.Restore();
    return 0;
  }
  switch (msg) {
    case MsgPopupClosed: OnPopupClosed(); return 0;
    case MsgShowMain: OnShowMain(); return 0;
    case MsgTrayIcon: OnTrayIcon(lParam); return 0;
    case kMsgRunForwarded: RunForwardedCommand(); return 0;
    case kMsgEndApplication: EndFromCommand(); return 0;
    case kMsgShowTrayMenu: {
      const POINT at = {static_cast<LONG>(wParam), static_cast<LONG>(lParam)};
      TrayPopMenu.Popup(hwnd(), at, lang_, !display_->Popups().popups.empty());
      return 0;
    }
    case WM_COMMAND:
      if (HIWORD(wParam) == 0 && lParam == 0) OnTrayCommand(LOWORD(wParam));
      return 0;
    case WM_MEASUREITEM:
    case WM_DRAWITEM:
      if (menuPainter_.OnMenuMessage(msg, lParam)) return TRUE;
      return Default(msg, wParam, lParam);
    case WM_NOTIFY: {
      const NMHDR* nm = reinterpret_cast<const NMHDR*>(lParam);
      if (nm->hwndFrom == PageControl1 && nm->code == TCN_SELCHANGE) PageControl1Change();
      return 0;
    }
    case WM_PAINT: {
      PAINTSTRUCT ps;
      BeginPaint(hwnd(), &ps);
      EndPaint(hwnd(), &ps);
      FormPaint();
      return 0;
    }
    case WM_DPICHANGED:
      // Moved to a screen of another scale, or the scale was changed.
      if (RelayOutForDpi(hwnd(), HIWORD(wParam), reinterpret_cast<const RECT*>(lParam))) {
        // The pages fill what the status bar leaves at its new height.
        const RECT page = LayOutPageControl();
        for (HWND sheet : {TabSheet1.hwnd(), TabSheet2.hwnd(), TabSheet5.hwnd()})
          MoveWindow(sheet, page.left, page.top, page.right - page.left, page.bottom - page.top,
                     TRUE);
      }
      return 0;
    case WM_SHOWWINDOW:
      // Whoever shows the window, it shows with its pages.
      if (wParam) EnsurePages();
      return Default(msg, wParam, lParam);
    case WM_CLOSE: OnClose(); return 0;
    // The session may end: the notes are written when it does.
    case WM_QUERYENDSESSION: return TRUE;
    case WM_ENDSESSION:
      if (wParam) OnEndSession();
      return 0;
    case WM_DESTROY:
      ending_ = true;
      FormDestroy();
      // The one place the end of the loop is asked for.
      if (loopRunning_) PostQuitMessage(0);
      return 0;
    default:
      return Default(msg, wParam, lParam);
  }
}

void TForm1::OnClose() {
  // Start-up may be showing a message: the close waits until the data file
  // has been read and the start-up is complete.
  if (starting_) {
    closePending_ = true;
    return;
  }
  // The close pumps pending messages; a close request among them must not
  // start a second close.
  if (closing_) return;
  // Second starts that arrived before the close are carried out first, so
  // what they registered is written.
  while (!forwarded_.empty() && !commandRunning_ && hwnd()) RunForwardedCommand();
  if (!hwnd()) return;
  closing_ = true;
  if (FormClose()) {
    DestroyWindow(hwnd());
  } else {
    closing_ = false;
    if (!forwarded_.empty()) PostMessageA(hwnd(), kMsgRunForwarded, 0, 0);
  }
}

bool TForm1::FormClose() {
  switch (DecideClose(display_->Popups().OpenPopupCount, ShellFlags, options_.rKeepRun, quitRequested_)) {
    case CloseAction::HideWhilePopupsOpen:
      ShowWindow(hwnd(), SW_HIDE);
      return false;
    case CloseAction::KeepWindow:
      return false;
    case CloseAction::StayInTray:
      if (IsWindowVisible(hwnd())) ShowWindow(hwnd(), SW_HIDE);
      return false;
    case CloseAction::Proceed:
      break;
  }
  // From here the program ends: a second start arriving while a box of the
  // write waits for the user is left to start afresh once this run is over.
  ending_ = true;
  if (!notesPath_.empty())
    SaveNotesAtClose(notesFile_, files_, notesPath_, model_, dialogs_, lang_, SystemErrorText);
  notesSettled_ = true;
  display_->DestroyAll();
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
  edit_ = EditState();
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
    if (PreTranslate(msg)) continue;
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
  return true;
}

void TForm1::FormPaint() {
  // Draw attention to the owner choice while there is one to make. A paint
  // that arrives during the blink does not start another one.
  HWND caption = TabSheet1.OwnerCaption();
  if (model_.KnownApps.size() < 2 || blinking_ || !caption) return;
  blinking_ = true;
  for (int i = 0; i < 5 && hwnd(); ++i) {
    TabSheet1.SetOwnerHighlight(true);
    WaitProcessingMessages(100);
    if (!hwnd()) break;
    TabSheet1.SetOwnerHighlight(false);
    WaitProcessingMessages(100);
  }
  blinking_ = false;
}

bool TForm1::OnInstanceMessage(WPARAM first, LPARAM second) {
  // Let the sender go before the command does its work. A program on its
  // way out takes nothing: the sender waits for it to end and starts afresh.
  if (ending_) {
    ReplyMessage(0);
    return false;
  }
  ReplyMessage(1);
  // The atoms are taken at once; the command runs when no other command
  // runs and the start-up is over, from the main loop.
  ForwardedCommand command;
  command.hasFirst = first != 0;
  command.hasSecond = second != 0;
  if (command.hasFirst) command.first = TakeAtomName(static_cast<ATOM>(first));
  if (command.hasSecond) command.second = TakeAtomName(static_cast<ATOM>(second));
  forwarded_.push_back(std::move(command));
  PostMessageA(hwnd(), kMsgRunForwarded, 0, 0);
  return true;
}

void TForm1::RunForwardedCommand() {
  if (starting_ || commandRunning_ || closing_ || forwarded_.empty()) return;
  const ForwardedCommand command = std::move(forwarded_.front());
  forwarded_.pop_front();
  commandRunning_ = true;
  HandleForwardedCommand(commands_, command.hasFirst ? &command.first : nullptr,
                         command.hasSecond ? &command.second : nullptr);
  commandRunning_ = false;
  if (!forwarded_.empty() && hwnd()) PostMessageA(hwnd(), kMsgRunForwarded, 0, 0);
}

void TForm1::OnPopupClosed() {
  if (display_->PopupClosed(model_, clock_)) PostMessageA(hwnd(), WM_CLOSE, 0, 0);
}

void TForm1::ShowMainWindow() {
  EnsurePages();
  ShowWindow(hwnd(), SW_SHOWNORMAL);
  EnableWindow(hwnd(), TRUE);
  SetForegroundWindow(hwnd());
}

void TForm1::OnShowMain() {
  if (!(ShellFlags & MainWindowShown)) {
    EnsurePages();
    ResetMainWindow(pagesPending_);
    ShellFlags |= MainWindowShown;
  }
  ShowMainWindow();
}

void TForm1::OnTrayIcon(LPARAM mouseMessage) {
  if (mouseMessage != WM_LBUTTONDOWN && mouseMessage != WM_RBUTTONDOWN) return;
  POINT pt;
  GetCursorPos(&pt);
  TrayPopMenu.Popup(hwnd(), pt, lang_, !display_->Popups().popups.empty());
}

void TForm1::OnTrayCommand(UINT id) {
  switch (id) {
    case kCmdAllNotes: display_->ReopenAll(); break;
    case kCmdOpened: display_->ShowOpened(); break;
    case kCmdMainWindow:
      OnShowMain();
      break;
    case kCmdQuit:
      display_->CloseAllAtQuit();
      quitRequested_ = true;
      ShellFlags = 0;
      PostMessageA(hwnd(), WM_CLOSE, 0, 0);
      break;
    default:
      break;
  }
}

void TForm1::ReShowPopups() {
  POINT at;
  // The menu has a loop of its own: it opens once this command is over, so
  // that later second starts need not wait for the user to close it.
  if (display_->ReShowPopups(ShellFlags, at))
    PostMessageA(hwnd(), kMsgShowTrayMenu, static_cast<WPARAM>(at.x), static_cast<LPARAM>(at.y));
}

void TForm1::EndFromCommand() {
  if (!hwnd() || closing_) return;
  // Second starts taken before the end was asked for are carried out first.
  // If one of them showed notes, they are read before the program ends.
  while (!forwarded_.empty() && !commandRunning_ && hwnd()) RunForwardedCommand();
  if (!hwnd()) return;
  if (display_->Popups().OpenPopupCount > 0) {
    ending_ = endRequested_ = false;
    return;
  }
  // A command may end a program that has run for hours: what the user
  // changed since the start is written first, as at a close.
  ending_ = true;
  if (!notesPath_.empty())
    SaveNotesAtClose(notesFile_, files_, notesPath_, model_, dialogs_, lang_, SystemErrorText);
  notesSettled_ = true;
  DestroyWindow(hwnd());
}

void TForm1::OnEndSession() {
  // Windows ends the process soon after this returns: write everything
  // now, without a box that would hold up the logoff.
  ending_ = true;
  if (!notesSettled_ && !notesPath_.empty()) {
    ShutdownBlockReasonCreate(hwnd(), L"Pinnacleboard is saving your notes.");
    SaveNotesSilently(notesFile_, files_, notesPath_, model_);
    ShutdownBlockReasonDestroy(hwnd());
  }
  notesSettled_ = true;
  if (settingsDirty_) {
    WriteSettings(registry_, options_);
    settingsDirty_ = false;
  }
  tray_.Remove();
  DestroyWindow(hwnd());
}

void TForm1::EndApplication() {
  // During start-up nothing has changed yet: the loop ends the program as
  // soon as it runs, without the closing sequence and with no data-file
  // write. Later the end goes through EndFromCommand.
  endRequested_ = true;
  ending_ = true;
  if (!starting_) PostMessageA(hwnd(), kMsgEndApplication, 0, 0);
}

void TForm1::ApplyLanguage() {
  if (!pagesBuilt_) return;  // the pages take the texts when they are built
  const char* keys[] = {"btn_addNote", "cpn_storedNotes", "cpn_parms"};
  for (int i = 0; i < 3; ++i) {
    TCITEMA item = {};
    item.mask = TCIF_TEXT;
    item.pszText = const_cast<char*>(lang_.Text(keys[i]).c_str());
    SendMessageA(PageControl1, TCM_SETITEMA, i, reinterpret_cast<LPARAM>(&item));
  }
  // Shorter captions leave the strip beyond the tabs as it was: repaint it
  // all, or the old captions' ends stay beside the new ones.
  InvalidateRect(PageControl1, nullptr, TRUE);
  TabSheet1.ApplyLanguage();
  TabSheet2.ApplyLanguage();
  TabSheet5.ApplyLanguage();
}

void TForm1::ShowStatusHint(const std::string& text) {
  if (!pagesBuilt_) {
    unbuilt_.hinted = true;
    unbuilt_.hint = text;
    return;
  }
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

void TForm1::SelectOwnerInCombo(const std::string& name) {
  if (pagesBuilt_)
    TabSheet1.SelectOwnerInCombo(name);
  else if (!name.empty())
    unbuilt_.selections.push_back(name);
}

void TForm1::NoteListChanged() {
  const size_t notes = model_.NoteList.size();
  const int32_t knownApps = static_cast<int32_t>(model_.KnownApps.size());
  if (pagesBuilt_) {
    TabSheet5.SetCounts(notes, knownApps);
    return;
  }
  unbuilt_.counted = true;
  unbuilt_.notes = notes;
  unbuilt_.knownApps = knownApps;
}

void TForm1::UpdateTrayTip() {
  tray_.SetTip(TrayTipText(display_->Popups().popups.size(), lang_.Text("hnt_trayDisp")));
}

}  // namespace pnb
