/*
 * Message boxes and a one-line input box for the WinDialogs owner window, all captioned with the
 * same title. ShowMessage, Confirm and RetryCancel call MessageBoxA; Confirm installs a thread CBT
 * hook just for its box so that the Yes/No/Cancel layout opens with Cancel in place of No.
 * InputBox builds an InputBoxWindow on the stack, and its Run registers the class, creates the
 * window and controls, then runs its own message loop with the owner disabled until Finish sets
 * done_. SystemErrorText turns an error code into text, and ShowSystemError puts that text under a
 * line naming what failed.
 */
#include "ui/dialogs_win.h"

#include "ui/controls_win.h"
#include "ui/window_win.h"

namespace pnb {

namespace {
// Caption of every message box this file opens.
const char* const kTitle = "Pinnacleboard";

// A one-line input box: a prompt, an edit, OK and Cancel. Modal to its
// owner; Enter accepts (unless Cancel has the focus), Escape and the close
// box cancel.
class InputBoxWindow : public WindowBase {
public:
  bool Run(HWND owner, const std::string& caption, const std::string& prompt, std::string& value);

protected:
  LRESULT HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) override;

private:
  // Only records the outcome; Run's loop sees done_ on its next pass and tears the window down
  // itself.
  void Finish(bool accepted) {
    accepted_ = accepted;
    done_ = true;
  }

  HWND Label1 = nullptr;   // the prompt
  HWND Edit1 = nullptr;    // the text asked for
  HWND Button1 = nullptr;  // OK
  HWND Button2 = nullptr;  // Cancel
  bool done_ = false;
  bool accepted_ = false;
};

// Client size in pixels; the controls below keep 10-pixel margins, e.g. the Cancel button ends at
// 275 + 75 = 350, 10 short of 360.
constexpr int kClientWidth = 360;
constexpr int kClientHeight = 110;

bool InputBoxWindow::Run(HWND owner, const std::string& caption, const std::string& prompt,
                         std::string& value) {
  const HINSTANCE instance = GetModuleHandleA(nullptr);
  if (!RegisterWindowClass(instance, kInputBoxClass, 0, nullptr,
                           reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1)))
    return false;
  const DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
  const DWORD exStyle = WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT;
  RECT frame = {0, 0, kClientWidth, kClientHeight};
  // Grows the rectangle by the caption and borders, so width and height describe the whole window
  // around a 360 by 110 client area.
  AdjustWindowRectEx(&frame, style, FALSE, exStyle);
  const int width = frame.right - frame.left;
  const int height = frame.bottom - frame.top;
  // Centred on the owner when it is shown, else on the screen.
  RECT area;
  if (!owner || !IsWindowVisible(owner) || !GetWindowRect(owner, &area))
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &area, 0);
  // E.g. an area from 0 to 1920 and a window 376 wide give x = 772.
  const int x = area.left + (area.right - area.left - width) / 2;
  const int y = area.top + (area.bottom - area.top - height) / 2;
  if (!CreateBound(exStyle, kInputBoxClass, caption.c_str(), style, x, y, width, height, owner))
    return false;

  Label1 = CreateControl(hwnd(), "STATIC", SS_LEFT | SS_NOPREFIX, 0, 10, 10, 340, 18, -1,
                         prompt.c_str());
  Edit1 = CreateControl(hwnd(), "EDIT", WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE, 10, 32,
                        340, 23, kInputBoxEditId, value.c_str());
  Button1 = CreateControl(hwnd(), "BUTTON", WS_TABSTOP | BS_DEFPUSHBUTTON, 0, 190, 72, 75, 25,
                          IDOK, "OK");
  Button2 = CreateControl(hwnd(), "BUTTON", WS_TABSTOP | BS_PUSHBUTTON, 0, 275, 72, 75, 25,
                          IDCANCEL, "Cancel");
  if (!Label1 || !Edit1 || !Button1 || !Button2) return false;

  // An owner that was already disabled stays untouched, so the re-enable at the end cannot switch
  // on a window that something else disabled.
  const bool disableOwner = owner && IsWindowEnabled(owner);
  if (disableOwner) EnableWindow(owner, FALSE);
  ShowWindow(hwnd(), SW_SHOW);
  SetForegroundWindow(hwnd());
  SetFocus(Edit1);
  SendMessageA(Edit1, EM_SETSEL, 0, -1);

  MSG msg;
  while (!done_) {
    const BOOL got = GetMessageA(&msg, nullptr, 0, 0);
    // GetMessageA returns 0 for WM_QUIT and -1 on failure; either way the box ends as cancelled.
    if (got <= 0) {
      // The program is ending: leave the quit for the outer loop.
      if (got == 0) PostQuitMessage(static_cast<int>(msg.wParam));
      Finish(false);
      break;
    }
    // Enter and Escape are taken here, before IsDialogMessageA can turn them into commands, so
    // Enter with Cancel focused cancels and any other Enter accepts.
    if (msg.message == WM_KEYDOWN && (msg.hwnd == hwnd() || IsChild(hwnd(), msg.hwnd))) {
      if (msg.wParam == VK_RETURN) {
        Finish(GetFocus() != Button2);
        continue;
      }
      if (msg.wParam == VK_ESCAPE) {
        Finish(false);
        continue;
      }
    }
    if (!IsDialogMessageA(hwnd(), &msg)) {
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
    }
  }

  if (accepted_) {
    // Buffer holds length + 1 for the terminator; the resize then trims to the count actually
    // copied, dropping the terminator.
    const int length = GetWindowTextLengthA(Edit1);
    std::string text(static_cast<size_t>(length) + 1, '\0');
    text.resize(static_cast<size_t>(GetWindowTextA(Edit1, &text[0], length + 1)));
    value = text;
  }
  // The owner comes back before the box goes, so it gets the activation.
  if (disableOwner) EnableWindow(owner, TRUE);
  DestroyWindow(hwnd());
  return accepted_;
}

LRESULT InputBoxWindow::HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_COMMAND:
      if (LOWORD(wParam) == IDOK) Finish(true);
      if (LOWORD(wParam) == IDCANCEL) Finish(false);
      return 0;
    // Returning 0 keeps the default handler from destroying the window, because Run still reads
    // Edit1 and destroys the window itself.
    case WM_CLOSE:
      Finish(false);
      return 0;
    default:
      return Default(msg, wParam, lParam);
  }
}

}  // namespace

// Outside the anonymous namespace because the header declares it extern.
const char* const kInputBoxClass = "TInputBox";

void WinDialogs::ShowMessage(const std::string& text) {
  MessageBoxA(owner_, text.c_str(), kTitle, MB_OK | MB_TASKMODAL);
}

namespace {

HHOOK confirmHook = nullptr;

// The system has no Yes/Cancel box: the Yes/No/Cancel one loses its No
// button as it opens, Cancel taking its place. Escape and the close box
// answer Cancel, which a Yes/No box would not allow.
LRESULT CALLBACK YesCancelHook(int code, WPARAM wParam, LPARAM lParam) {
  // Runs when the box is first activated. GetWindowRect gives screen coordinates, and
  // MapWindowPoints treats the RECT as two POINTs to bring them into the box's client space before
  // Cancel moves there.
  if (code == HCBT_ACTIVATE) {
    HWND box = reinterpret_cast<HWND>(wParam);
    HWND no = GetDlgItem(box, IDNO), cancel = GetDlgItem(box, IDCANCEL);
    if (no && cancel) {
      RECT r;
      GetWindowRect(no, &r);
      MapWindowPoints(nullptr, box, reinterpret_cast<POINT*>(&r), 2);
      ShowWindow(no, SW_HIDE);
      SetWindowPos(cancel, nullptr, r.left, r.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    }
    // Removed after the first activation, so later activations and other windows of the thread are
    // left alone.
    UnhookWindowsHookEx(confirmHook);
    confirmHook = nullptr;
  }
  // Once unhooked there is no next hook to pass to, and 0 is returned instead.
  return confirmHook ? CallNextHookEx(confirmHook, code, wParam, lParam) : 0;
}

}  // namespace

bool WinDialogs::Confirm(const std::string& text) {
  // A WH_CBT hook on this thread alone, so it catches the message box this thread opens next.
  confirmHook = SetWindowsHookExA(WH_CBT, YesCancelHook, nullptr, GetCurrentThreadId());
  const int answer =
      MessageBoxA(owner_, text.c_str(), kTitle, MB_YESNOCANCEL | MB_ICONQUESTION | MB_TASKMODAL);
  // The hook may already be gone, removed by its own callback at activation.
  if (confirmHook) {
    UnhookWindowsHookEx(confirmHook);
    confirmHook = nullptr;
  }
  // Cancel, Escape and the close box all give IDCANCEL, so only Yes returns true.
  return answer == IDYES;
}

bool WinDialogs::RetryCancel(const std::string& text) {
  return MessageBoxA(owner_, text.c_str(), kTitle, MB_RETRYCANCEL | MB_ICONERROR | MB_TASKMODAL) ==
         IDRETRY;
}

bool WinDialogs::InputBox(const std::string& caption, const std::string& prompt,
                          std::string& value) {
  InputBoxWindow box;
  return box.Run(owner_, caption, prompt, value);
}

std::string SystemErrorText(uint32_t error) {
  char* buffer = nullptr;
  const DWORD len = FormatMessageA(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, error, 0, reinterpret_cast<LPSTR>(&buffer), 0, nullptr);
  // With ALLOCATE_BUFFER, FormatMessageA allocates buffer itself, and LocalFree releases it; an
  // unknown code falls back to "Error " and the number.
  std::string text = len ? std::string(buffer, len) : "Error " + std::to_string(error);
  if (buffer) LocalFree(buffer);
  // System texts end in a line break, sometimes after a space; all of these are stripped from the
  // end.
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' '))
    text.pop_back();
  return text;
}

void ShowSystemError(Dialogs& dialogs, const std::string& what, uint32_t error) {
  dialogs.ShowMessage(what + "\r\n" + SystemErrorText(error));
}

}  // namespace pnb
