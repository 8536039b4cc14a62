#pragma once
// TabSheet1, the note editor: title, text, save button, and the tab control
// PageControl2 with the due-rule sub-page TabSheet3 and the mail sub-page
// TabSheet4. The page copies its controls into EditorValues, lets the core
// decide, and writes the result back.
#include <windows.h>

#include <string>
#include <vector>

#include "ui/controls_win.h"
#include "ui/tab_page_win.h"
#include "editor/editor_logic.h"
#include "platform/clock.h"
#include "schedule/locale.h"

namespace pnb {

class EditorPage : public TabPage {
public:
  EditorPage(PageServices& services, const Clock& clock, const Locale& locale);

  void ApplyLanguage() override;

  // The save command.
  void Button1Click();
  // The editor's share of the main window's refresh: clears the note, puts
  // the lists and rule controls back, and on full prepares the owner
  // caption, the dated caption, the date and the mail options.
  void Reset(bool full);
  // Loads NoteList[index] as Modify does and puts the focus in the text.
  // False when there is no such note.
  bool LoadNote(int32_t index);
  void AppendRemark(const std::string& text);
  // Makes TabSheet3 the active sub-page.
  void ShowRuleSubPage();
  // The owner list: every owner name in order, the first selected.
  void SetOwners(const std::vector<std::string>& names);
  // Selects the first item equal to name, appending it when none is;
  // nothing for an empty name.
  void SelectOwnerInCombo(const std::string& name);
  // Enables the prepare-only box and the attachment from the settings.
  void ApplyMailOptions();
  // The owner caption the main window's repaint makes blink.
  HWND OwnerCaption() const { return Label12; }
  void SetOwnerHighlight(bool on);
  bool OwnerHighlighted() const { return ownerHighlight_; }

  EditorValues ReadValues() const;
  void WriteValues(const EditorValues& values);
  std::vector<std::string> OwnerItems() const;

  // The controls, by their component names.
  HWND Label1 = nullptr, Edit2 = nullptr, Label11 = nullptr, Button1 = nullptr;
  HWND Label2 = nullptr, Memo1 = nullptr;
  HWND PageControl2 = nullptr;  // tab control of the two sub-pages
  HWND TabSheet3 = nullptr, TabSheet4 = nullptr;
  HWND RadioButton1 = nullptr, RadioButton3 = nullptr, RadioButton2 = nullptr;
  HWND RadioButton4 = nullptr, DateTimePicker1 = nullptr;
  HWND RadioButton7 = nullptr, ComboBox5 = nullptr;
  HWND RadioButton5 = nullptr, ComboBox1 = nullptr;
  HWND SpinEdit1 = nullptr;         // the count's edit
  HWND SpinEdit1Arrows = nullptr;   // its up-down buttons
  HWND Label4 = nullptr, ComboBox2 = nullptr;
  HWND Label12 = nullptr, ComboBox3 = nullptr;
  HWND CheckBox2 = nullptr, CheckBox3 = nullptr, GroupBox1 = nullptr;
  HWND Label10 = nullptr, Edit3 = nullptr, Label7 = nullptr, Edit4 = nullptr;
  HWND Label8 = nullptr, Edit5 = nullptr;
  HWND Label9 = nullptr, Edit6 = nullptr, Label6 = nullptr, Edit1 = nullptr;
  HWND CheckBox4 = nullptr;

protected:
  bool CreateContent() override;
  void OnCommand(int id, int code, HWND control) override;
  LRESULT OnNotify(const NMHDR& nm) override;
  LRESULT HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) override;

private:
  void RadioButton1Click(HWND radio);
  void ComboBox1Change();
  void PageControl2Change();
  void UpdateRuleControls();
  void SetCountRange(int max);
  RuleChoice CheckedRule() const;
  void CheckRule(RuleChoice rule);

  const Clock& clock_;
  const Locale& locale_;
  // The picker shows the kept date as text while it cannot hold it.
  void ShowKeptDate();

  bool ownerHighlight_ = false;
  bool keepsDate_ = false;  // a loaded date outside the picker's range
  DateValue keptDate_ = 0;
  HBRUSH background_ = nullptr;
};

}  // namespace pnb
