#pragma once
// The parameters page TabSheet5 of the main window: the tree of five inner
// pages, the caption bar, the hint box, the preferences, installation,
// uninstallation and mail settings pages, the about page and the credits.
#include <windows.h>
#include <commctrl.h>

#include <memory>
#include <string>
#include <vector>

#include "ui/controls_win.h"
#include "ui/tab_page_win.h"
#include "ui/caption_bar_win.h"
#include "parameters/parameters.h"
#include "parameters/parameters_host.h"

namespace pnb {

class TParametersPage : public TabPage {
public:
  TParametersPage(PageServices& services, ParametersHost& host);
  ~TParametersPage() override;

  void ApplyLanguage() override;
  // The first full preparation: the language list, the choices from the
  // settings (running their click handlers), the state lines, the licence
  // and the version.
  void PrepareFirstTime();
  // Every page reset: the credits are hidden and the last access rewritten.
  void Reset() { Reset(host_.LastAccess()); }
  // The same with the last-access date the reset is to show.
  void Reset(DateValue lastAccess);
  // "Stored notes : n" and "Know apps : n" on the about page.
  void SetCounts(size_t notes, int32_t knownApps);
  // The autostart state lines and the about page's autostart line, from
  // rAutoRunREG (a command word may have changed it).
  void RefreshAutoStartLines();

  // The controls, by component name (tests press them).
  HWND TreeView1 = nullptr;
  HWND PageControl3 = nullptr;  // holds the inner pages; only the tree switches them
  HWND TabSheet11 = nullptr, TabSheet8 = nullptr, TabSheet9 = nullptr, TabSheet7 = nullptr,
       TabSheet10 = nullptr;  // preferences, installation, uninstallation, mail, about
  HWND Panel2 = nullptr;      // frame of the caption bar
  HWND Bevel2 = nullptr, Label3 = nullptr;  // hint box
  HWND Panel3 = nullptr;      // credits, over the hint box
  // Preferences
  HWND GroupBox2 = nullptr, Label30 = nullptr, ComboBox4 = nullptr, Label29 = nullptr,
       CheckBox5 = nullptr;
  HWND GroupBox3 = nullptr, RadioButton9 = nullptr, RadioButton10 = nullptr,
       RadioButton11 = nullptr, Label19 = nullptr, Label20 = nullptr, Label27 = nullptr,
       Bevel1 = nullptr, Label21 = nullptr;
  // Installation
  HWND GroupBox4 = nullptr, Label16 = nullptr, Label18 = nullptr, Button6 = nullptr,
       Button5 = nullptr, Label31 = nullptr, Button7 = nullptr, Button8 = nullptr,
       Button9 = nullptr, Label17 = nullptr;
  // Uninstallation
  HWND BitBtn2 = nullptr, BitBtn3 = nullptr, BitBtn1 = nullptr, Label32 = nullptr;
  // Mail settings
  HWND RadioButton6 = nullptr, RadioButton8 = nullptr, CheckBox1 = nullptr, Label13 = nullptr,
       Edit7 = nullptr, Button2 = nullptr;
  // About
  HWND Label14 = nullptr, Label15 = nullptr, Label22 = nullptr, Label23 = nullptr,
       Label28 = nullptr, Label24 = nullptr, Label25 = nullptr, Label26 = nullptr,
       Memo3 = nullptr;
  // Credits: lead-in and link of each line, and the closing text
  HWND Label33 = nullptr, Label34 = nullptr, Label35 = nullptr, Label36 = nullptr,
       Label37 = nullptr, Label38 = nullptr, Label39 = nullptr, Label40 = nullptr,
       Label41 = nullptr, Label42 = nullptr;

  TCaptionBar& CaptionBar() { return Label5; }
  // The tree's nodes in tree order.
  HTREEITEM Node(int index) const { return nodes_[index]; }
  int ActiveInnerPage() const { return activePage_; }

  // Pointer events of the controls, as the subclassed controls report them.
  void ControlMouseMove(HWND control);
  void ControlMouseLeave(HWND control);
  void EmptyAreaMouseMove(HWND innerPage, POINT pt);

protected:
  bool CreateContent() override;
  void OnCommand(int id, int code, HWND control) override;
  LRESULT OnNotify(const NMHDR& nm) override;
  LRESULT HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) override;
  // The bold and link fonts at the page's scale, and the labels that use them.
  void MakeFonts();
  void GiveFonts();

private:
  class InnerPanel;

  // Tree
  void TreeView1Change(HTREEITEM item);
  void TreeView1Click();
  void TreeView1MouseMove(POINT pt);
  void ShowInnerPage(int index);
  std::string NodeText(HTREEITEM item) const;
  // Preferences
  void RadioButton9Click();
  void RadioButton10Click();
  void RadioButton11Click();
  void DateFormatClick(int choice);
  void CheckBox5Click();
  void Label29Click();
  void ComboBox4Change();
  // Installation and uninstallation
  void Button6Click();
  void Button5Click();
  void Button7Click();
  void Button8Click();
  void Button9Click();
  void BitBtn2Click();
  void BitBtn3Click();
  void BitBtn1Click();
  void MakeShortcut(int folder, const char* word);
  // Mail settings
  void RadioButton6Click();
  void RadioButton8Click();
  void CheckBox1Click();
  // Links
  void LinkClick(HWND link);
  std::string LinkStatusText(HWND link) const;
  bool IsLink(HWND control) const;

  void ShowTodayInStatusBar();
  void SetHint(const std::string& text);
  void PlaceCredits();
  void Subclass(HWND control);
  std::vector<std::string> LanguageItems() const;

  ParametersHost& host_;
  TCaptionBar Label5;
  std::vector<std::unique_ptr<InnerPanel>> panels_;
  HTREEITEM nodes_[5] = {};
  int activePage_ = 0;
  bool markerOk_ = true;  // colour of Label16
  HFONT linkFont_ = nullptr, boldFont_ = nullptr;
  HBRUSH faceBrush_ = nullptr;
  std::vector<std::string> languages_;  // the selector's items

  friend struct ParametersControls;
};

}  // namespace pnb
