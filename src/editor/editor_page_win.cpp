/*
 * Builds the Win32 editor page and moves data between its controls and the plain EditorValues that
 * the editor logic works on. CreateContent makes every control from the kControls table, puts the
 * two sub-pages inside the tab control, sizes the drop-down lists and sets the text and count
 * limits; it must run before any other member touches a control handle. ApplyLanguage fills
 * captions and list items and can run again later. Commands go through ReadValues, a logic
 * function and WriteValues. keepsDate_ and keptDate_ carry a loaded date the picker cannot hold
 * and show it as a literal format until the user picks a day. Button1Click saves and asks the page
 * services to refresh the rest of the window.
 */
#include "editor/editor_page_win.h"

#include <commctrl.h>

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "editor/page_control_ids.h"
#include "ui/panel_win.h"
#include "schedule/date_macros.h"

namespace pnb {

namespace {

using P = EditorPage;
constexpr DWORD kEdit = WS_TABSTOP | ES_AUTOHSCROLL;
// A drop-down list style accepts only its items; nothing can be typed into it.
constexpr DWORD kList = WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST;
constexpr DWORD kRadio = WS_TABSTOP | BS_RADIOBUTTON;
constexpr DWORD kCheck = WS_TABSTOP | BS_AUTOCHECKBOX;
constexpr DWORD kSunken = WS_EX_CLIENTEDGE;
// WS_EX_CONTROLPARENT lets dialog-style Tab navigation step into the children of the tab control,
// the sheets and the group box.
constexpr DWORD kContainer = WS_EX_CONTROLPARENT;

// Pixel positions of the layout, inside each control's parent. Labels and
// buttons without a given size get one that holds their text. A parent
// comes before its children.
const ControlDef<EditorPage> kControls[] = {
    {"Label1", "STATIC", 0, 0, 8, 8, 185, 16, kLabel1, "cpn_newTitle", &P::Label1, nullptr},
    {"Edit2", "EDIT", kEdit, kSunken, 8, 28, 185, 21, kEdit2, nullptr, &P::Edit2, nullptr},
    {"Label11", "STATIC", 0, 0, 200, 24, 97, 41, kLabel11, nullptr, &P::Label11, nullptr},
    {"Button1", "BUTTON", WS_TABSTOP | BS_PUSHBUTTON, 0, 399, 42, 81, 25, kButton1, "btn_save",
     &P::Button1, nullptr},
    {"Label2", "STATIC", 0, 0, 8, 56, 185, 16, kLabel2, "cpn_newMess", &P::Label2, nullptr},
    {"Memo1", "EDIT", WS_TABSTOP | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN,
     kSunken, 8, 72, 473, 97, kMemo1, nullptr, &P::Memo1, nullptr},
    {"PageControl2", WC_TABCONTROLA, WS_TABSTOP | WS_CLIPCHILDREN, kContainer, 8, 176, 473, 241,
     kPageControl2, nullptr, &P::PageControl2, nullptr},
    // The sub-pages get their place inside the tab control once it exists.
    {"TabSheet3", kPanelClass, WS_CLIPSIBLINGS, kContainer, 0, 0, 0, 0, kTabSheet3, nullptr,
     &P::TabSheet3, &P::PageControl2},
    {"TabSheet4", kPanelClass, WS_CLIPSIBLINGS, kContainer, 0, 0, 0, 0, kTabSheet4, nullptr,
     &P::TabSheet4, &P::PageControl2},
    // TabSheet3, the due rule.
    {"RadioButton1", "BUTTON", kRadio | WS_GROUP, 0, 8, 24, 140, 17, kRadioButton1,
     "cpn_nextStart", &P::RadioButton1, &P::TabSheet3},
    {"RadioButton3", "BUTTON", kRadio, 0, 152, 24, 300, 17, kRadioButton3, nullptr,
     &P::RadioButton3, &P::TabSheet3},
    {"RadioButton2", "BUTTON", kRadio, 0, 8, 56, 140, 17, kRadioButton2, "cpn_eachStart",
     &P::RadioButton2, &P::TabSheet3},
    {"RadioButton4", "BUTTON", kRadio, 0, 152, 56, 108, 17, kRadioButton4, "cpn_preciseDay",
     &P::RadioButton4, &P::TabSheet3},
    {"DateTimePicker1", DATETIMEPICK_CLASSA, WS_TABSTOP | DTS_LONGDATEFORMAT, 0, 264, 53, 186,
     21, kDateTimePicker1, nullptr, &P::DateTimePicker1, &P::TabSheet3},
    {"RadioButton7", "BUTTON", kRadio, 0, 8, 92, 140, 17, kRadioButton7, "cpn_eachWeek",
     &P::RadioButton7, &P::TabSheet3},
    {"ComboBox5", WC_COMBOBOXA, kList, 0, 152, 88, 89, 21, kComboBox5, nullptr, &P::ComboBox5,
     &P::TabSheet3},
    {"RadioButton5", "BUTTON", kRadio, 0, 8, 140, 70, 17, kRadioButton5, "cpn_each",
     &P::RadioButton5, &P::TabSheet3},
    {"ComboBox1", WC_COMBOBOXA, kList, 0, 80, 136, 105, 21, kComboBox1, nullptr, &P::ComboBox1,
     &P::TabSheet3},
    // With its arrows, which overlap its right border by 2 pixels, 49 wide.
    {"SpinEdit1", "EDIT", kEdit | ES_NUMBER, kSunken, 208, 135, 51, 22, kSpinEdit1, nullptr,
     &P::SpinEdit1, &P::TabSheet3},
    // Takes its buddy, the edit just before it, and its right-hand end.
    {"SpinEdit1Arrows", UPDOWN_CLASSA,
     UDS_AUTOBUDDY | UDS_ALIGNRIGHT | UDS_SETBUDDYINT | UDS_ARROWKEYS | UDS_NOTHOUSANDS, 0, 0, 0,
     0, 0, kSpinEdit1Arrows, nullptr, &P::SpinEdit1Arrows, &P::TabSheet3},
    {"Label4", "STATIC", 0, 0, 280, 141, 38, 16, kLabel4, "cpn_day", &P::Label4, &P::TabSheet3},
    {"ComboBox2", WC_COMBOBOXA, kList, 0, 320, 136, 129, 21, kComboBox2, nullptr, &P::ComboBox2,
     &P::TabSheet3},
    {"Label12", "STATIC", SS_RIGHT | WS_DISABLED, 0, 8, 187, 249, 17, kLabel12, "cpn_owner",
     &P::Label12, &P::TabSheet3},
    {"ComboBox3", WC_COMBOBOXA, kList, 0, 264, 184, 185, 21, kComboBox3, nullptr, &P::ComboBox3,
     &P::TabSheet3},
    // TabSheet4, the mail request.
    {"CheckBox2", "BUTTON", kCheck, 0, 17, 8, 420, 17, kCheckBox2, "cpn_sendByMail",
     &P::CheckBox2, &P::TabSheet4},
    {"CheckBox3", "BUTTON", kCheck, 0, 17, 29, 420, 17, kCheckBox3, "cpn_justPrepar",
     &P::CheckBox3, &P::TabSheet4},
    {"GroupBox1", "BUTTON", BS_GROUPBOX, kContainer, 18, 54, 425, 97, kGroupBox1, nullptr,
     &P::GroupBox1, &P::TabSheet4},
    {"Label10", "STATIC", 0, 0, 25, 23, 30, 16, kLabel10, nullptr, &P::Label10, &P::GroupBox1},
    {"Edit3", "EDIT", kEdit, kSunken, 56, 19, 351, 21, kEdit3, nullptr, &P::Edit3, &P::GroupBox1},
    {"Label7", "STATIC", 0, 0, 22, 47, 33, 16, kLabel7, nullptr, &P::Label7, &P::GroupBox1},
    {"Edit4", "EDIT", kEdit, kSunken, 56, 43, 351, 21, kEdit4, nullptr, &P::Edit4, &P::GroupBox1},
    {"Label8", "STATIC", 0, 0, 15, 69, 40, 16, kLabel8, nullptr, &P::Label8, &P::GroupBox1},
    {"Edit5", "EDIT", kEdit, kSunken, 56, 67, 351, 21, kEdit5, nullptr, &P::Edit5, &P::GroupBox1},
    {"Label9", "STATIC", WS_DISABLED, 0, 30, 168, 48, 16, kLabel9, "cpn_link", &P::Label9,
     &P::TabSheet4},
    {"Edit6", "EDIT", kEdit | WS_DISABLED, kSunken, 80, 164, 153, 21, kEdit6, nullptr, &P::Edit6,
     &P::TabSheet4},
    {"Label6", "STATIC", WS_DISABLED, 0, 302, 168, 48, 16, kLabel6, "cpn_sender", &P::Label6,
     &P::TabSheet4},
    // Only ever shows a loaded sender.
    {"Edit1", "EDIT", kEdit | WS_DISABLED, kSunken, 352, 164, 89, 21, kEdit1, nullptr, &P::Edit1,
     &P::TabSheet4},
    {"CheckBox4", "BUTTON", kCheck, 0, 16, 192, 420, 17, kCheckBox4, "cpn_showConf",
     &P::CheckBox4, &P::TabSheet4},
};

// Captions no language changes.
const struct {
  // A pointer to member lets one static table serve whichever page instance applies it.
  HWND EditorPage::*control;
  const char* text;
} kFixedTexts[] = {
    {&P::Label10, "to : "}, {&P::Label7, "cc : "}, {&P::Label8, "bcc : "}};

// The tabs of PageControl2 and the items of the three rule lists.
const char* const kSubPageTabs[] = {"cpn_Eche", "cpn_mailSending"};
// The order of these items is the unitIndex order, 0 month to 3 year, and so matches kCountBounds.
// The counting items follow countingIndex: 0 from the start, 1 before the end.
const char* const kUnitItems[] = {"itm_month", "itm_trimester", "itm_semester", "itm_year"};
const char* const kCountingItems[] = {"itm_fromBegin", "itm_beforeEnd"};

// A drop-down list shows its items below its closed height.
constexpr int kDroppedHeight = 200;

struct RuleRadio {
  HWND EditorPage::*radio;
  RuleChoice rule;
};
// The order decides CheckedRule when several radios are checked: the first checked one in this
// table wins.
const RuleRadio kRuleRadios[] = {
    {&P::RadioButton1, RuleChoice::NextStart}, {&P::RadioButton3, RuleChoice::Tomorrow},
    {&P::RadioButton2, RuleChoice::EachStart}, {&P::RadioButton4, RuleChoice::OnDay},
    {&P::RadioButton7, RuleChoice::Weekly},    {&P::RadioButton5, RuleChoice::Each},
};

// The list is emptied first, so the old selection is lost. A selected value of -1 leaves no item
// selected.
void FillList(HWND combo, const std::vector<std::string>& items, int selected) {
  SendMessageA(combo, CB_RESETCONTENT, 0, 0);
  for (const std::string& item : items)
    SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
  SendMessageA(combo, CB_SETCURSEL, static_cast<WPARAM>(selected), 0);
}

// This returns CB_ERR (-1) when nothing is selected, which matches the -1 convention of
// EditorValues.
int Selection(HWND combo) { return static_cast<int>(SendMessageA(combo, CB_GETCURSEL, 0, 0)); }

bool Checked(HWND button) { return SendMessageA(button, BM_GETCHECK, 0, 0) == BST_CHECKED; }

void SetCheck(HWND button, bool on) {
  SendMessageA(button, BM_SETCHECK, on ? BST_CHECKED : BST_UNCHECKED, 0);
}

void SetText(HWND hwnd, const std::string& text) { SetWindowTextA(hwnd, text.c_str()); }

// The buffer has one byte more than the reported length for the terminator, then shrinks to the
// text actually copied. An index of -1, or an item that reports no length, gives an empty string.
std::string ItemText(HWND combo, int index) {
  const LRESULT len = SendMessageA(combo, CB_GETLBTEXTLEN, static_cast<WPARAM>(index), 0);
  if (len == CB_ERR || len <= 0) return std::string();
  std::string text(static_cast<size_t>(len) + 1, '\0');
  SendMessageA(combo, CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&text[0]));
  text.resize(std::strlen(text.c_str()));
  return text;
}

// Only the date parts are encoded, so the picker's time of day never reaches pickedDate.
DateValue FromSystemTime(const SYSTEMTIME& st) { return EncodeDate(st.wYear, st.wMonth, st.wDay); }

// The day of the week is derived from the whole day number: 45000 gives (45006) % 7 = 3.
SYSTEMTIME ToSystemTime(DateValue date) {
  int y, m, d;
  DecodeDate(date, y, m, d);
  SYSTEMTIME st = {};
  st.wYear = static_cast<WORD>(y);
  st.wMonth = static_cast<WORD>(m);
  st.wDay = static_cast<WORD>(d);
  // The day of the week, which the picker's long date shows.
  st.wDayOfWeek = static_cast<WORD>((static_cast<long long>(std::floor(date)) + 6) % 7);
  st.wHour = 12;
  return st;
}

}  // namespace

EditorPage::EditorPage(PageServices& services, const Clock& clock, const Locale& locale)
    : TabPage(services), clock_(clock), locale_(locale) {}

// The common-control classes for the picker, the tabs and the arrows must be registered before
// CreateControls makes them. A failed registration or creation returns false and leaves the page
// unfinished.
bool EditorPage::CreateContent() {
  INITCOMMONCONTROLSEX icc = {sizeof icc, ICC_DATE_CLASSES | ICC_TAB_CLASSES | ICC_UPDOWN_CLASS};
  InitCommonControlsEx(&icc);
  if (!RegisterPanelClass()) return false;
  if (!CreateControls(*this, hwnd(), kControls, services_.Lang())) return false;

  // The tabs first, then the sub-pages fill the tab control's display area.
  for (int i = 0; i < 2; ++i) {
    TCITEMA item = {};
    item.mask = TCIF_TEXT;
    // The tabs start without captions; ApplyLanguage sets them.
    item.pszText = const_cast<char*>("");
    SendMessageA(PageControl2, TCM_INSERTITEMA, i, reinterpret_cast<LPARAM>(&item));
  }
  RECT area;
  GetClientRect(PageControl2, &area);
  // TCM_ADJUSTRECT with FALSE shrinks the client rectangle to the display area below the tabs.
  // This needs the tabs inserted first, since their row height is part of the result.
  SendMessageA(PageControl2, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&area));
  for (HWND sheet : {TabSheet3, TabSheet4})
    MoveWindow(sheet, area.left, area.top, area.right - area.left, area.bottom - area.top, FALSE);
  // Only the rule sheet stays visible, matching tab 0, which the tab control selects first.
  ShowWindow(TabSheet4, SW_HIDE);

  for (HWND combo : {ComboBox5, ComboBox1, ComboBox2, ComboBox3}) {
    RECT r;
    GetWindowRect(combo, &r);
    // A combo box's window height includes its dropped list. The closed width is kept and the
    // height becomes the DPI-scaled drop-down height.
    SetWindowPos(combo, nullptr, 0, 0, r.right - r.left, ScaleForDpi(kDroppedHeight, DpiOf(combo)),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  // The title field holds at most kMaxTitleLength characters, the same length CutTitle enforces
  // when building.
  SendMessageA(Edit2, EM_LIMITTEXT, kMaxTitleLength, 0);
  // Whatever the data file can hold; the control's own limit would cut a
  // pasted text without a word.
  SendMessageA(Memo1, EM_SETLIMITTEXT, kMaxTextLength, 0);
  PassTabOn(Memo1);
  // The arrows start with the widest range, up to the year bound of 366. ComboBox1Change narrows
  // it when the unit changes.
  SendMessageA(SpinEdit1Arrows, UDM_SETRANGE32, kCountMin, kCountBounds[3]);
  SendMessageA(SpinEdit1Arrows, UDM_SETPOS32, 0, kCountMin);
  for (const auto& fixed : kFixedTexts) SetText(this->*fixed.control, fixed.text);
  // A radio is checked before UpdateRuleControls, so the enabling follows NextStart.
  CheckRule(RuleChoice::NextStart);
  ApplyLanguage();
  UpdateRuleControls();
  return true;
}

// Refilling the three rule lists puts them back on month, before the end and the first weekday.
// The spin range is left as it was.
void EditorPage::ApplyLanguage() {
  const LanguageTable& lang = services_.Lang();
  ApplyTexts(*this, kControls, lang);
  for (int i = 0; i < 2; ++i) {
    TCITEMA item = {};
    item.mask = TCIF_TEXT;
    item.pszText = const_cast<char*>(lang.Text(kSubPageTabs[i]).c_str());
    SendMessageA(PageControl2, TCM_SETITEMA, i, reinterpret_cast<LPARAM>(&item));
  }
  // The spaces pad the group box caption away from its frame line.
  SetText(GroupBox1, " " + lang.Text("cpn_dest") + " ");
  // The caption holds tomorrow as seen when this runs; it is rewritten only when ApplyLanguage
  // runs again.
  SetText(RadioButton3,
          TomorrowCaption(lang, clock_.Today(), services_.Options().rUsrDtFmt, locale_));
  std::vector<std::string> units, countings;
  for (const char* key : kUnitItems) units.push_back(lang.Text(key));
  for (const char* key : kCountingItems) countings.push_back(lang.Text(key));
  FillList(ComboBox1, units, 0);
  FillList(ComboBox2, countings, 1);
  FillList(ComboBox5, WeekdayItems(locale_), 0);
  FitChildCaptions(hwnd());
}

LRESULT EditorPage::HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_CTLCOLORSTATIC) {
    const HWND control = reinterpret_cast<HWND>(lParam);
    HDC dc = reinterpret_cast<HDC>(wParam);
    // Label11 is always drawn in blue. Label12 is blue only while the owner highlight is on;
    // otherwise it is drawn as usual.
    if (control == Label11 || (control == Label12 && ownerHighlight_)) {
      SetTextColor(dc, RGB(0, 0, 255));
      SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
      // A system color brush is returned, so there is nothing to delete afterwards.
      return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
    }
  }
  return TabPage::HandleMessage(msg, wParam, lParam);
}

void EditorPage::OnCommand(int id, int code, HWND control) {
  switch (id) {
    case kButton1:
      if (code == BN_CLICKED) Button1Click();
      break;
    // All six rule radios share one click handler.
    case kRadioButton1: case kRadioButton3: case kRadioButton2:
    case kRadioButton4: case kRadioButton7: case kRadioButton5:
      if (code == BN_CLICKED) RadioButton1Click(control);
      break;
    case kComboBox1:
      if (code == CBN_SELCHANGE) ComboBox1Change();
      break;
    default:
      break;
  }
}

LRESULT EditorPage::OnNotify(const NMHDR& nm) {
  if (nm.hwndFrom == PageControl2 && nm.code == TCN_SELCHANGE) PageControl2Change();
  // A change to the picker while a kept date shows means the user chose a day. The kept date is
  // dropped and the normal format comes back.
  if (nm.hwndFrom == DateTimePicker1 && nm.code == DTN_DATETIMECHANGE && keepsDate_) {
    keepsDate_ = false;  // the user picked a day
    ShowKeptDate();
  }
  return 0;
}

void EditorPage::PageControl2Change() {
  // A selection of -1 hides both sheets.
  const int sel = static_cast<int>(SendMessageA(PageControl2, TCM_GETCURSEL, 0, 0));
  ShowWindow(TabSheet3, sel == 0 ? SW_SHOW : SW_HIDE);
  ShowWindow(TabSheet4, sel == 1 ? SW_SHOW : SW_HIDE);
}

void EditorPage::ShowRuleSubPage() {
  // TCM_SETCURSEL does not send TCN_SELCHANGE, so the sheets are switched by a direct call.
  SendMessageA(PageControl2, TCM_SETCURSEL, 0, 0);
  PageControl2Change();
}

RuleChoice EditorPage::CheckedRule() const {
  for (const RuleRadio& r : kRuleRadios) {
    if (Checked(this->*r.radio)) return r.rule;
  }
  // With no radio checked, the rule reads as NextStart.
  return RuleChoice::NextStart;
}

void EditorPage::CheckRule(RuleChoice rule) {
  // BS_RADIOBUTTON does not check itself, so every radio is set here: the one for rule is checked
  // and all others are cleared.
  for (const RuleRadio& r : kRuleRadios) SetCheck(this->*r.radio, r.rule == rule);
}

void EditorPage::RadioButton1Click(HWND radio) {
  for (const RuleRadio& r : kRuleRadios) {
    if (this->*r.radio == radio) CheckRule(r.rule);
  }
  UpdateRuleControls();
}

void EditorPage::UpdateRuleControls() {
  const RuleControls c = pnb::UpdateRuleControls(CheckedRule());
  EnableWindow(DateTimePicker1, c.datePicker);
  EnableWindow(ComboBox1, c.eachControls);
  EnableWindow(ComboBox2, c.eachControls);
  EnableWindow(SpinEdit1, c.eachControls);
  // The count edit and its arrows are enabled and disabled together.
  EnableWindow(SpinEdit1Arrows, c.eachControls);
  EnableWindow(ComboBox5, c.weekday);
}

void EditorPage::SetCountRange(int max) {
  SendMessageA(SpinEdit1Arrows, UDM_SETRANGE32, kCountMin, max);
}

// The whole page is read so that ApplyCountBound sees the new unit and the typed count. Switching
// to month with 60 shown sets the range to 1..31 and the position to 31.
void EditorPage::ComboBox1Change() {
  EditorValues v = ReadValues();
  ApplyCountBound(v);
  SetCountRange(v.countMax);
  SendMessageA(SpinEdit1Arrows, UDM_SETPOS32, 0, v.count);
}

EditorValues EditorPage::ReadValues() const {
  EditorValues v;
  v.title = WindowTextOf(Edit2);
  v.text = WindowTextOf(Memo1);
  v.rule = CheckedRule();
  SYSTEMTIME st = {};
  // When the picker holds no valid date, pickedDate stays 0.
  if (SendMessageA(DateTimePicker1, DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(&st)) ==
      GDT_VALID)
    v.pickedDate = FromSystemTime(st);
  v.keepsDate = keepsDate_;
  v.keptDate = keptDate_;
  v.weekdayIndex = Selection(ComboBox5);
  v.unitIndex = Selection(ComboBox1);
  int low = kCountMin, high = kCountBounds[3];
  // UDM_GETRANGE32 fills low and high with the arrows' current range.
  SendMessageA(SpinEdit1Arrows, UDM_GETRANGE32, reinterpret_cast<WPARAM>(&low),
               reinterpret_cast<LPARAM>(&high));
  v.countMax = high;
  // What the user typed counts, kept inside the bounds as the arrows keep it.
  const std::string typed = WindowTextOf(SpinEdit1);
  // Text that strtol cannot read gives 0, which is raised to the low bound. With a range of 1..31,
  // "500" gives 31.
  long count = typed.empty() ? kCountMin : std::strtol(typed.c_str(), nullptr, 10);
  if (count < low) count = low;
  if (count > high) count = high;
  v.count = static_cast<int>(count);
  v.countingIndex = Selection(ComboBox2);
  // With no owner selected, the index is -1 and the name is empty.
  v.ownerName = ItemText(ComboBox3, Selection(ComboBox3));
  v.remark = WindowTextOf(Label11);
  v.mailEnabled = Checked(CheckBox2);
  v.mailPrepareOnly = Checked(CheckBox3);
  v.mailConfirm = Checked(CheckBox4);
  v.mailSender = WindowTextOf(Edit1);
  v.mailTo = WindowTextOf(Edit3);
  v.mailCc = WindowTextOf(Edit4);
  v.mailBcc = WindowTextOf(Edit5);
  v.mailAttach = WindowTextOf(Edit6);
  return v;
}

void EditorPage::WriteValues(const EditorValues& v) {
  SetText(Edit2, v.title);
  SetText(Memo1, v.text);
  CheckRule(v.rule);
  const SYSTEMTIME st = ToSystemTime(v.pickedDate);
  // The date is handed to the picker before the kept-date state is worked out from what it
  // actually shows.
  SendMessageA(DateTimePicker1, DTM_SETSYSTEMTIME, GDT_VALID, reinterpret_cast<LPARAM>(&st));
  // A date outside the picker's range is refused (or taken as another):
  // what shows now tells.
  EditorValues shown = v;
  SYSTEMTIME back = {};
  if (SendMessageA(DateTimePicker1, DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(&back)) ==
      GDT_VALID)
    KeepDateThePickerRefused(shown, FromSystemTime(back));
  keepsDate_ = shown.keepsDate;
  keptDate_ = shown.keptDate;
  ShowKeptDate();
  // An index of -1 leaves the list without a selection.
  SendMessageA(ComboBox5, CB_SETCURSEL, static_cast<WPARAM>(v.weekdayIndex), 0);
  SendMessageA(ComboBox1, CB_SETCURSEL, static_cast<WPARAM>(v.unitIndex), 0);
  // The range is set before the position, so a count above the old bound is not clamped to it.
  SetCountRange(v.countMax);
  SendMessageA(SpinEdit1Arrows, UDM_SETPOS32, 0, v.count);
  SendMessageA(ComboBox2, CB_SETCURSEL, static_cast<WPARAM>(v.countingIndex), 0);
  SetFittedCaption(Label11, v.remark);
  SetCheck(CheckBox2, v.mailEnabled);
  SetCheck(CheckBox3, v.mailPrepareOnly);
  SetCheck(CheckBox4, v.mailConfirm);
  SetText(Edit1, v.mailSender);
  SetText(Edit3, v.mailTo);
  SetText(Edit4, v.mailCc);
  SetText(Edit5, v.mailBcc);
  SetText(Edit6, v.mailAttach);
  // The enabling follows the rule that was just written.
  UpdateRuleControls();
}

std::vector<std::string> EditorPage::OwnerItems() const {
  std::vector<std::string> items;
  const int count = static_cast<int>(SendMessageA(ComboBox3, CB_GETCOUNT, 0, 0));
  for (int i = 0; i < count; ++i) items.push_back(ItemText(ComboBox3, i));
  return items;
}

void EditorPage::SetOwners(const std::vector<std::string>& names) { FillList(ComboBox3, names, 0); }

void EditorPage::SelectOwnerInCombo(const std::string& name) {
  if (name.empty()) return;
  // An empty name leaves the selection as it is. A name not yet in the list is added, and the
  // index CB_ADDSTRING returns is then selected.
  int item = FindOwnerItem(OwnerItems(), name);
  if (item < 0)
    item = static_cast<int>(
        SendMessageA(ComboBox3, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str())));
  SendMessageA(ComboBox3, CB_SETCURSEL, static_cast<WPARAM>(item), 0);
}

void EditorPage::ApplyMailOptions() {
  const EditorEnabling e = EditorEnablingFor(services_.Model(), services_.Options());
  EnableWindow(CheckBox3, e.prepareOnly);
  EnableWindow(Edit6, e.attachment);
  EnableWindow(Label9, e.attachment);
  // The sender label and field are always disabled; they only show a loaded sender.
  EnableWindow(Label6, FALSE);
  EnableWindow(Edit1, FALSE);
}

void EditorPage::ShowKeptDate() {
  if (!keepsDate_) {
    // A null format puts the picker back on its own long date format.
    SendMessageA(DateTimePicker1, DTM_SETFORMATA, 0, 0);
    return;
  }
  // While a date is kept, the picker shows it as quoted literal text in the user's date format
  // instead of the day it holds.
  const std::string format = PickerLiteral(
      FormatDatePattern(DateDisplayFormat(services_.Options().rUsrDtFmt), keptDate_, locale_));
  SendMessageA(DateTimePicker1, DTM_SETFORMATA, 0, reinterpret_cast<LPARAM>(format.c_str()));
}

void EditorPage::SetOwnerHighlight(bool on) {
  ownerHighlight_ = on;
  EnableWindow(Label12, on);
  // The repaint goes through WM_CTLCOLORSTATIC, which picks the color from ownerHighlight_.
  InvalidateRect(Label12, nullptr, TRUE);
}

void EditorPage::Reset(bool full) {
  // The page is read first, so what ResetEditorValues keeps (the count, the owner and, unless
  // full, the date) comes from the controls.
  EditorValues v = ReadValues();
  ResetEditorValues(v, full, clock_.Today());
  if (full) {
    ApplyMailOptions();
    SetOwnerHighlight(false);  // greyed until the repaint draws attention to it
  }
  WriteValues(v);
  // The owner list's enabling is refreshed on every reset, full or not.
  EnableWindow(ComboBox3, EditorEnablingFor(services_.Model(), services_.Options()).ownerCombo);
}

bool EditorPage::LoadNote(int32_t index) {
  const NotesModel& model = services_.Model();
  // An index outside the note list returns false and leaves the page untouched.
  if (index < 0 || static_cast<size_t>(index) >= model.NoteList.size()) return false;
  const tPnbNote& note = model.NoteList[index];
  // The page is read first, so fields the note's rule does not use keep what they show.
  EditorValues v = ReadValues();
  LoadNoteIntoValues(note, services_.Lang().Text("nfo_NoteByMail"), v);
  WriteValues(v);
  // The owner is selected after WriteValues, and the first item is chosen when no item carries the
  // note's owner.
  SendMessageA(ComboBox3, CB_SETCURSEL,
               static_cast<WPARAM>(OwnerItemForNote(OwnerItems(), model, note.ownerId)), 0);
  SetFocus(Memo1);
  return true;
}

void EditorPage::AppendRemark(const std::string& text) {
  // The text is added to the remark already shown, not put in its place.
  SetFittedCaption(Label11, WindowTextOf(Label11) + text);
}

void EditorPage::Button1Click() {
  const SaveOutcome out = SaveEditorNote(services_.Model(), services_.Edit(), ReadValues(),
                                         clock_.Today(), services_.Lang());
  // saved and resetEditor are never both true, since a save requires a successful build.
  // ResetMainWindow therefore runs at most once per click.
  if (!out.message.empty()) services_.UserDialogs().ShowMessage(out.message);
  if (out.saved) {
    services_.StoredNotesChanged();
    services_.FillNoteListView();
    services_.ResetMainWindow(false);
    ShowRuleSubPage();
  }
  if (out.resetEditor) services_.ResetMainWindow(false);
  services_.ShowStatusHint(out.hint);
}

}  // namespace pnb
