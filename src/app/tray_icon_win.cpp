#include "app/tray_icon_win.h"

#include <cstring>

namespace pnb {

namespace {
void CopyTip(NOTIFYICONDATAA& data, const std::string& tip) {
  // The first-version tip holds 63 characters and the terminating zero.
  const size_t n = tip.size() < 63 ? tip.size() : 63;
  std::memcpy(data.szTip, tip.data(), n);
  data.szTip[n] = '\0';
}
}  // namespace

bool TrayIcon::Add(HWND hwnd, UINT callbackMessage, HICON icon, const std::string& tip) {
  data_ = {};
  data_.cbSize = NOTIFYICONDATAA_V1_SIZE;
  data_.hWnd = hwnd;
  data_.uID = 0;
  data_.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
  data_.uCallbackMessage = callbackMessage;
  data_.hIcon = icon;
  CopyTip(data_, tip);
  added_ = Shell_NotifyIconA(NIM_ADD, &data_) != FALSE;
  return added_;
}

void TrayIcon::SetTip(const std::string& tip) {
  CopyTip(data_, tip);
  if (data_.hWnd) Shell_NotifyIconA(NIM_MODIFY, &data_);
}

void TrayIcon::Remove() {
  if (data_.hWnd) Shell_NotifyIconA(NIM_DELETE, &data_);
  // Removed for good: an Explorer restart later must not bring it back.
  data_.hWnd = nullptr;
  added_ = false;
}

void TrayIcon::Restore() {
  if (data_.hWnd) added_ = Shell_NotifyIconA(NIM_ADD, &data_) != FALSE;
}

}  // namespace pnb
