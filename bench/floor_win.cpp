// The floor for a logon run: the least a resident tray program does when
// it starts and finds nothing to show. One named mutex, a hidden window, a
// tray icon added and removed, the pending messages, then the end. Given a
// file path, it also reads that file's bytes whole.
#include <windows.h>
#include <shellapi.h>

#include <memory>

namespace {

bool ReadWhole(const char* path) {
  HANDLE h = CreateFileA(path, GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                         nullptr);
  if (h == INVALID_HANDLE_VALUE) return false;
  LARGE_INTEGER size;
  bool ok = GetFileSizeEx(h, &size) != 0;
  if (ok) {
    const std::unique_ptr<char[]> bytes(new char[static_cast<size_t>(size.QuadPart) + 1]);
    LONGLONG done = 0;
    while (ok && done < size.QuadPart) {
      DWORD got = 0;
      ok = ReadFile(h, bytes.get() + done, static_cast<DWORD>(size.QuadPart - done), &got,
                    nullptr) != 0 && got > 0;
      done += got;
    }
  }
  CloseHandle(h);
  return ok;
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  HANDLE mutex = CreateMutexA(nullptr, FALSE, "PinnacleboardBenchFloor");
  WNDCLASSEXA wc = {};
  wc.cbSize = sizeof wc;
  wc.lpfnWndProc = DefWindowProcA;
  wc.hInstance = instance;
  wc.lpszClassName = "PnbFloor";
  RegisterClassExA(&wc);
  HWND hwnd = CreateWindowExA(0, "PnbFloor", "Floor", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                              instance, nullptr);
  NOTIFYICONDATAA icon = {};
  icon.cbSize = NOTIFYICONDATAA_V1_SIZE;
  icon.hWnd = hwnd;
  icon.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
  icon.uCallbackMessage = WM_APP;
  icon.hIcon = LoadIconA(nullptr, MAKEINTRESOURCEA(32512));  // IDI_APPLICATION
  lstrcpynA(icon.szTip, "Floor", sizeof icon.szTip);
  Shell_NotifyIconA(NIM_ADD, &icon);

  int code = 0;
  if (__argc >= 2 && !ReadWhole(__argv[1])) code = 1;

  Shell_NotifyIconA(NIM_DELETE, &icon);
  DestroyWindow(hwnd);
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
  CloseHandle(mutex);
  return code;
}
