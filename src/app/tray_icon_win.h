#pragma once
// The notification-area icon: first-version icon data with a 64-byte tip,
// added again when Explorer restarts.
#include <windows.h>
#include <shellapi.h>

#include <string>

namespace pnb {

class TrayIcon {
public:
  // Adds the icon; mouse events arrive at hwnd as callbackMessage.
  bool Add(HWND hwnd, UINT callbackMessage, HICON icon, const std::string& tip);
  void SetTip(const std::string& tip);
  // Removes the icon for good; Restore and SetTip then do nothing.
  void Remove();
  // Explorer restarted and every icon vanished: add ours again as it was,
  // unless it was removed.
  void Restore();
  bool added() const { return added_; }
  std::string tip() const { return data_.szTip; }

private:
  NOTIFYICONDATAA data_ = {};
  bool added_ = false;
};

}  // namespace pnb
