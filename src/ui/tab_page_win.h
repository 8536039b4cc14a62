#pragma once
// A page of the main window's tab control: a child window of its own class
// that holds the page's controls, hears their notifications and lets Tab
// move through them (WS_EX_CONTROLPARENT).
#include <windows.h>

#include "ui/page_services.h"
#include "ui/window_win.h"

namespace pnb {

class TabPage : public WindowBase {
public:
  explicit TabPage(PageServices& services) : services_(services) {}

  // Creates the page over area (client pixels of parent) and its controls.
  bool Create(HWND parent, const RECT& area, bool visible);
  // Captions of every control in the current language.
  virtual void ApplyLanguage() {}

protected:
  // Creates the page's controls; false when one failed.
  virtual bool CreateContent() { return true; }
  virtual void OnCommand(int /*id*/, int /*code*/, HWND /*control*/) {}
  virtual LRESULT OnNotify(const NMHDR& /*nm*/) { return 0; }
  // Colours of a static control of the page; the default look when null.
  virtual HBRUSH OnCtlColorStatic(HDC /*dc*/, HWND /*control*/) { return nullptr; }
  LRESULT HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) override;

  PageServices& services_;
};

}  // namespace pnb
