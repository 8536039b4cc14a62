#pragma once
// The caption bar above the parameters page's inner pages: a grey to
// button-face gradient with the selected node's text in bold.
#include <windows.h>

#include <string>

#include "ui/window_win.h"

namespace pnb {

class TCaptionBar : public WindowBase {
public:
  ~TCaptionBar() override;
  bool Create(HWND parent, int x, int y, int width, int height, int id);
  // Shows text on the bar and repaints it.
  void SetCaption(const std::string& text);
  const std::string& Caption() const { return caption_; }

protected:
  LRESULT HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) override;

private:
  void Paint(HDC dc);
  std::string caption_;
  bool painted_ = false;  // blank until the first selection
  HFONT bold_ = nullptr;
};

}  // namespace pnb
