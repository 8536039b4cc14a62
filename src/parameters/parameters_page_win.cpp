/*
 * Builds and drives the parameters page on Windows. A five-node tree on the left chooses one of
 * five inner panels inside a holder, with a caption bar above it, a hint box below, and a credits
 * panel that can cover the hint box. Controls come from the kControls table and take their
 * language texts through ApplyTexts, while subclassing reports pointer moves so the hint box and
 * status bar follow the pointer. InnerPanel forwards its children's commands, notifications and
 * colour requests to the page, so OnCommand, OnNotify and HandleMessage see every control.
 * CreateContent must run before PrepareFirstTime, Reset and SetCounts, which fill its controls.
 */
#include "parameters/parameters_page_win.h"

#include "schedule/date_macros.h"
#include "settings/autostart.h"
#include "settings/language_win.h"
#include "parameters/licence.h"
#include "settings/shortcuts_win.h"

namespace pnb {

namespace {

using Def = ControlDef<TParametersPage>;
using P = TParametersPage;

// Ids of the page's controls, consecutive from 1100. kControls gives them to the windows and
// OnCommand tells clicks apart by them, so only their distinctness matters.
enum : int {
  kTree = 1100, kCaption, kPanel2, kBevel2, kLabel3,
  kGroupBox2, kLabel30, kComboBox4, kLabel29, kCheckBox5,
  kGroupBox3, kRadio9, kLabel19, kRadio10, kLabel20, kRadio11, kLabel27, kBevel1, kLabel21,
  kGroupBox4, kLabel16, kLabel18, kButton6, kButton5, kLabel31, kButton7, kButton8, kButton9,
  kLabel17,
  kBitBtn2, kBitBtn3, kBitBtn1, kLabel32,
  kRadio6, kRadio8, kCheckBox1, kLabel13, kEdit7, kButton2,
  kLabel14, kLabel15, kLabel22, kLabel23, kLabel28, kLabel24, kLabel25, kLabel26, kMemo3,
  kLabel33, kLabel34, kLabel35, kLabel36, kLabel37, kLabel38, kLabel39, kLabel40, kLabel41,
  kLabel42,
};

// Without SS_NOTIFY a static is transparent to the pointer, so its subclass would see no
// WM_MOUSEMOVE and the page no STN_CLICKED; labels without it pass the pointer on to their panel.
constexpr DWORD kLabel = SS_NOTIFY;  // labels hear the pointer and clicks
constexpr DWORD kGroup = BS_GROUPBOX;
constexpr DWORD kPush = BS_PUSHBUTTON | WS_TABSTOP;
constexpr DWORD kRadio = BS_AUTORADIOBUTTON | WS_TABSTOP;
constexpr DWORD kCheck = BS_AUTOCHECKBOX | WS_TABSTOP;

// Inner pages are 313 x 297; the caption bar covers their top 17 pixels.
const Def kControls[] = {
    // Hint box
    {"Bevel2", "STATIC", SS_ETCHEDFRAME | WS_CLIPSIBLINGS, 0, 8, 336, 473, 81, kBevel2, nullptr, &P::Bevel2, nullptr},
    {"Label3", "STATIC", WS_CLIPSIBLINGS, 0, 14, 341, 461, 71, kLabel3, "cpn_hint", &P::Label3, nullptr},
    // Preferences
    {"GroupBox2", "BUTTON", kGroup, 0, 8, 22, 297, 96, kGroupBox2, nullptr, &P::GroupBox2, &P::TabSheet11},
    {"Label30", "STATIC", kLabel, 0, 18, 45, 80, 17, kLabel30, "cpn_Language", &P::Label30, &P::TabSheet11},
    {"ComboBox4", "COMBOBOX", CBS_DROPDOWNLIST | CBS_SORT | WS_VSCROLL | WS_TABSTOP, 0, 104, 42, 190, 200, kComboBox4, nullptr, &P::ComboBox4, &P::TabSheet11},
    {"Label29", "STATIC", kLabel | SS_RIGHT, 0, 18, 72, 246, 40, kLabel29, "cpn_dontStop", &P::Label29, &P::TabSheet11},
    {"CheckBox5", "BUTTON", kCheck, 0, 274, 80, 17, 17, kCheckBox5, nullptr, &P::CheckBox5, &P::TabSheet11},
    {"GroupBox3", "BUTTON", kGroup, 0, 8, 124, 297, 166, kGroupBox3, nullptr, &P::GroupBox3, &P::TabSheet11},
    {"RadioButton9", "BUTTON", kRadio | WS_GROUP, 0, 18, 146, 170, 20, kRadio9, nullptr, &P::RadioButton9, &P::TabSheet11},
    {"Label19", "STATIC", kLabel, 0, 196, 149, 100, 17, kLabel19, "cpn_euro", &P::Label19, &P::TabSheet11},
    {"RadioButton10", "BUTTON", kRadio, 0, 18, 170, 170, 20, kRadio10, nullptr, &P::RadioButton10, &P::TabSheet11},
    {"Label20", "STATIC", kLabel, 0, 196, 173, 100, 17, kLabel20, "cpn_us", &P::Label20, &P::TabSheet11},
    {"RadioButton11", "BUTTON", kRadio, 0, 18, 194, 170, 20, kRadio11, nullptr, &P::RadioButton11, &P::TabSheet11},
    {"Label27", "STATIC", kLabel, 0, 196, 197, 100, 17, kLabel27, nullptr, &P::Label27, &P::TabSheet11},
    {"Bevel1", "STATIC", SS_ETCHEDFRAME, 0, 22, 228, 269, 44, kBevel1, nullptr, &P::Bevel1, &P::TabSheet11},
    {"Label21", "STATIC", SS_CENTER, 0, 26, 242, 261, 17, kLabel21, nullptr, &P::Label21, &P::TabSheet11},
    // Installation
    {"GroupBox4", "BUTTON", kGroup, 0, 8, 22, 297, 140, kGroupBox4, nullptr, &P::GroupBox4, &P::TabSheet8},
    {"Label16", "STATIC", SS_RIGHT, 0, 233, 22, 64, 16, kLabel16, nullptr, &P::Label16, &P::TabSheet8},
    {"Label18", "STATIC", kLabel, 0, 18, 44, 279, 17, kLabel18, "cpn_addOnDesk", &P::Label18, &P::TabSheet8},
    {"Button6", "BUTTON", kPush, 0, 18, 64, 134, 26, kButton6, "cpn_main", &P::Button6, &P::TabSheet8},
    {"Button5", "BUTTON", kPush, 0, 162, 64, 134, 26, kButton5, "cpn_daily", &P::Button5, &P::TabSheet8},
    {"Label31", "STATIC", kLabel, 0, 18, 100, 279, 17, kLabel31, "cpn_addOnStart", &P::Label31, &P::TabSheet8},
    {"Button7", "BUTTON", kPush, 0, 18, 120, 134, 26, kButton7, "cpn_main", &P::Button7, &P::TabSheet8},
    {"Button8", "BUTTON", kPush, 0, 162, 120, 134, 26, kButton8, "cpn_daily", &P::Button8, &P::TabSheet8},
    {"Button9", "BUTTON", kPush, 0, 40, 184, 233, 30, kButton9, "cpn_enableAutoS", &P::Button9, &P::TabSheet8},
    {"Label17", "STATIC", SS_CENTER, 0, 8, 226, 297, 34, kLabel17, nullptr, &P::Label17, &P::TabSheet8},
    // Uninstallation
    {"BitBtn2", "BUTTON", kPush, 0, 20, 40, 273, 30, kBitBtn2, "cpn_rmvOnDesk", &P::BitBtn2, &P::TabSheet9},
    {"BitBtn3", "BUTTON", kPush, 0, 20, 84, 273, 30, kBitBtn3, "cpn_rmvOnStart", &P::BitBtn3, &P::TabSheet9},
    {"BitBtn1", "BUTTON", kPush, 0, 20, 128, 273, 30, kBitBtn1, "cpn_disableAutoS", &P::BitBtn1, &P::TabSheet9},
    {"Label32", "STATIC", SS_CENTER, 0, 8, 176, 297, 34, kLabel32, nullptr, &P::Label32, &P::TabSheet9},
    // Mail settings
    {"RadioButton6", "BUTTON", kRadio | WS_GROUP, 0, 16, 30, 281, 20, kRadio6, "cpn_parmsJustPrep", &P::RadioButton6, &P::TabSheet7},
    {"RadioButton8", "BUTTON", kRadio, 0, 16, 54, 281, 20, kRadio8, "cpn_sendIfPoss", &P::RadioButton8, &P::TabSheet7},
    {"CheckBox1", "BUTTON", kCheck | WS_GROUP, 0, 16, 86, 281, 20, kCheckBox1, "cpn_useSmtp", &P::CheckBox1, &P::TabSheet7},
    {"Label13", "STATIC", kLabel, 0, 16, 122, 281, 52, kLabel13, "cpn_mailTest", &P::Label13, &P::TabSheet7},
    {"Edit7", "EDIT", WS_BORDER | ES_AUTOHSCROLL | WS_TABSTOP, 0, 16, 180, 281, 22, kEdit7, nullptr, &P::Edit7, &P::TabSheet7},
    {"Button2", "BUTTON", kPush, 0, 46, 216, 221, 28, kButton2, "cpn_mapiTest", &P::Button2, &P::TabSheet7},
    // About
    {"Label14", "STATIC", SS_CENTER, 0, 8, 24, 297, 17, kLabel14, nullptr, &P::Label14, &P::TabSheet10},
    {"Label15", "STATIC", 0, 0, 8, 46, 140, 17, kLabel15, nullptr, &P::Label15, &P::TabSheet10},
    {"Label22", "STATIC", kLabel | SS_RIGHT, 0, 150, 46, 155, 17, kLabel22, nullptr, &P::Label22, &P::TabSheet10},
    {"Label23", "STATIC", 0, 0, 8, 66, 110, 17, kLabel23, nullptr, &P::Label23, &P::TabSheet10},
    {"Label28", "STATIC", SS_RIGHT, 0, 120, 66, 185, 17, kLabel28, nullptr, &P::Label28, &P::TabSheet10},
    {"Label24", "STATIC", 0, 0, 8, 86, 110, 17, kLabel24, nullptr, &P::Label24, &P::TabSheet10},
    {"Label25", "STATIC", SS_RIGHT, 0, 120, 86, 185, 17, kLabel25, nullptr, &P::Label25, &P::TabSheet10},
    {"Label26", "STATIC", kLabel | SS_CENTER, 0, 0, 110, 313, 17, kLabel26, "nfo_mailComment", &P::Label26, &P::TabSheet10},
    {"Memo3", "EDIT", ES_MULTILINE | ES_READONLY | WS_VSCROLL | WS_BORDER, 0, 8, 134, 297, 156, kMemo3, nullptr, &P::Memo3, &P::TabSheet10},
    // Credits, four lines; PlaceCredits chains them after their texts.
    {"Label33", "STATIC", 0, 0, 8, 6, 10, 17, kLabel33, nullptr, &P::Label33, &P::Panel3},
    {"Label34", "STATIC", 0, 0, 8, 6, 10, 17, kLabel34, "nfo_crdBuiltWith", &P::Label34, &P::Panel3},
    {"Label35", "STATIC", kLabel, 0, 8, 6, 10, 17, kLabel35, nullptr, &P::Label35, &P::Panel3},
    {"Label36", "STATIC", 0, 0, 8, 24, 10, 17, kLabel36, "nfo_crdTestedWith", &P::Label36, &P::Panel3},
    {"Label37", "STATIC", kLabel, 0, 8, 24, 10, 17, kLabel37, nullptr, &P::Label37, &P::Panel3},
    {"Label38", "STATIC", 0, 0, 8, 42, 10, 17, kLabel38, nullptr, &P::Label38, &P::Panel3},
    {"Label39", "STATIC", kLabel, 0, 8, 42, 10, 17, kLabel39, "nfo_translator", &P::Label39, &P::Panel3},
    {"Label40", "STATIC", 0, 0, 8, 60, 10, 17, kLabel40, "nfo_crdFonts", &P::Label40, &P::Panel3},
    {"Label41", "STATIC", kLabel, 0, 8, 60, 10, 17, kLabel41, nullptr, &P::Label41, &P::Panel3},
    {"Label42", "STATIC", 0, 0, 8, 60, 10, 17, kLabel42, "nfo_crdThanks", &P::Label42, &P::Panel3},
};

// Language texts framed by one blank on each side (group boxes).
struct FramedText {
  HWND P::*slot;
  const char* key;
};
// ApplyLanguage writes these after ApplyTexts. The three group-box rows of kControls carry no key,
// so these are their only captions; a text T shows as " T ".
const FramedText kFramed[] = {
    {&P::GroupBox2, "cpn_lang"}, {&P::GroupBox3, "cpn_dateFmt"}, {&P::GroupBox4, "cpn_shortCut"}};

// The controls whose pointer fills the hint box.
struct HintRow {
  HWND P::*slot;
  HintControl hint;
};
// ControlMouseMove takes the first row whose slot holds the control, and CreateContent subclasses
// every slot listed here. GroupBox3 has a HintControl but no row; its hint comes from
// EmptyAreaMouseMove.
const HintRow kHints[] = {
    {&P::Button9, HintControl::Button9},   {&P::Label29, HintControl::Label29},
    {&P::CheckBox5, HintControl::CheckBox5}, {&P::Button6, HintControl::Button6},
    {&P::Button5, HintControl::Button5},   {&P::Button7, HintControl::Button7},
    {&P::Button8, HintControl::Button8},   {&P::Label30, HintControl::Label30},
    {&P::BitBtn2, HintControl::BitBtn2},   {&P::BitBtn3, HintControl::BitBtn3},
    {&P::BitBtn1, HintControl::BitBtn1},   {&P::RadioButton6, HintControl::RadioButton6},
    {&P::RadioButton8, HintControl::RadioButton8}, {&P::Button2, HintControl::Button2},
    {&P::Label13, HintControl::Label13},   {&P::Edit7, HintControl::Edit7},
    {&P::CheckBox1, HintControl::CheckBox1},
};

// Ink of the hint box and of every non-link label on the credits panel; links take kLinkBlue (see
// HandleMessage).
const COLORREF kHintGreen = RGB(0, 128, 0);
const COLORREF kLinkBlue = RGB(0, 0, 255);

// Reports the pointer over a control to the page; links get the hand.
LRESULT CALLBACK ControlProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, UINT_PTR,
                             DWORD_PTR data) {
  // data is the page pointer that Subclass registered with subclass id 1.
  P* page = reinterpret_cast<P*>(data);
  try {
    switch (msg) {
      case WM_MOUSEMOVE: {
        // Leave tracking ends after each WM_MOUSELEAVE, so it is requested again on every move;
        // otherwise ControlMouseLeave would run only once.
        TRACKMOUSEEVENT track = {sizeof track, TME_LEAVE, hwnd, 0};
        TrackMouseEvent(&track);
        page->ControlMouseMove(hwnd);
        break;
      }
      case WM_MOUSELEAVE: page->ControlMouseLeave(hwnd); break;
      case WM_SETCURSOR:
        // User data 1 is set only on the six link labels in CreateContent.
        if (GetWindowLongPtrA(hwnd, GWLP_USERDATA) == 1) {
          SetCursor(LoadCursorA(nullptr, IDC_HAND));
          // Returning TRUE keeps the control's default handling from putting the arrow back.
          return TRUE;
        }
        break;
      default: break;
    }
  } catch (...) {
  }
  return DefSubclassProc(hwnd, msg, wParam, lParam);
}

}  // namespace

// An inner page, the page holder and the credits panel: they hand their
// controls' notifications and colours to the parameters page, and report
// the pointer over their empty parts.
class TParametersPage::InnerPanel : public WindowBase {
public:
  // With hintsOnEmpty, pointer moves over the panel's own surface go to EmptyAreaMouseMove; the
  // holder, the about page and the credits panel pass false.
  InnerPanel(TParametersPage& page, bool hintsOnEmpty) : page_(page), hints_(hintsOnEmpty) {}
  bool Create(HWND parent, int x, int y, int w, int h, bool visible) {
    RegisterWindowClass(GetModuleHandleA(nullptr), "TPnbInnerPage", 0, nullptr,
                        reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
    const Box box = ScaledIn(parent, x, y, w, h);
    // WS_EX_CONTROLPARENT lets dialog-style tab navigation step into the panel's children.
    return CreateBound(WS_EX_CONTROLPARENT, "TPnbInnerPage", "",
                       WS_CHILD | WS_CLIPSIBLINGS | (visible ? WS_VISIBLE : 0), box.x, box.y,
                       box.width, box.height, parent) != nullptr;
  }

protected:
  LRESULT HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) override {
    switch (msg) {
      case WM_COMMAND:
      case WM_NOTIFY:
      case WM_CTLCOLORSTATIC:
      case WM_CTLCOLORBTN:
        // Windows sends these to a control's direct parent; forwarding them lets the page's
        // OnCommand, OnNotify and colour code serve controls on any panel.
        return SendMessageA(page_.hwnd(), msg, wParam, lParam);
      case WM_MOUSEMOVE:
        // Reached only for the pointer over the panel's bare surface, or over group boxes and
        // labels without SS_NOTIFY, which let it through.
        if (hints_) page_.EmptyAreaMouseMove(hwnd(), {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
        return 0;
      default:
        // CaptionsFittedMessage is a function's result, not a constant, so it cannot be a case
        // label; forwarding it lets the page lay out the credits when Panel3 reports.
        if (msg == CaptionsFittedMessage()) return SendMessageA(page_.hwnd(), msg, wParam, lParam);
        return Default(msg, wParam, lParam);
    }
  }

private:
  // The short cast keeps coordinates left of or above the panel negative instead of near 65535.
  static int GET_X_LPARAM(LPARAM l) { return static_cast<short>(LOWORD(l)); }
  static int GET_Y_LPARAM(LPARAM l) { return static_cast<short>(HIWORD(l)); }
  TParametersPage& page_;
  bool hints_;
};

TParametersPage::TParametersPage(PageServices& services, ParametersHost& host)
    : TabPage(services), host_(host) {}

// The page owns both fonts and the brush; the controls only borrow them through WM_SETFONT and the
// WM_CTLCOLOR replies.
TParametersPage::~TParametersPage() {
  if (linkFont_) DeleteObject(linkFont_);
  if (boldFont_) DeleteObject(boldFont_);
  if (faceBrush_) DeleteObject(faceBrush_);
}

// Both fonts start from the UI font at the page's DPI. The LOGFONT is reused, so the underline is
// cleared before the bold font is made. The previous handles are not freed here; HandleMessage
// deletes them after GiveFonts.
void TParametersPage::MakeFonts() {
  LOGFONTA font = {};
  GetObjectA(UiFont(DpiOf(hwnd())), sizeof font, &font);
  font.lfUnderline = TRUE;
  linkFont_ = CreateFontIndirectA(&font);
  font.lfUnderline = FALSE;
  font.lfWeight = FW_BOLD;
  boldFont_ = CreateFontIndirectA(&font);
}

void TParametersPage::GiveFonts() {
  // FALSE means no repaint now, because ApplyLanguage or the DPI handler refits the captions
  // afterwards. The link list must match IsLink's six labels.
  for (HWND bold : {Label16, Label14}) SendMessageA(bold, WM_SETFONT, reinterpret_cast<WPARAM>(boldFont_), FALSE);
  for (HWND link : {Label22, Label26, Label35, Label37, Label39, Label41})
    SendMessageA(link, WM_SETFONT, reinterpret_cast<WPARAM>(linkFont_), FALSE);
}

// faceBrush_ must exist before any control asks for its colours, because HandleMessage returns it
// for every static and button.
bool TParametersPage::CreateContent() {
  const HWND page = hwnd();
  MakeFonts();
  faceBrush_ = CreateSolidBrush(GetSysColor(COLOR_BTNFACE));

  TreeView1 = CreateControl(page, WC_TREEVIEWA, TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT |
                            TVS_SHOWSELALWAYS | TVS_TRACKSELECT | WS_BORDER | WS_TABSTOP,
                            0, 8, 16, 153, 313, kTree, "");
  SendMessageA(TreeView1, TVM_SETINDENT, 19, 0);

  // The holder of the inner pages, then the caption bar over its top.
  auto holder = std::make_unique<InnerPanel>(*this, false);
  // The holder is made only when the tree exists. Each inner panel below is its child, so the
  // holder's hwnd must be in PageControl3 first.
  bool ok = TreeView1 && holder->Create(page, 168, 32, 313, 297, true);
  PageControl3 = holder->hwnd();
  panels_.push_back(std::move(holder));
  HWND* inner[] = {&TabSheet11, &TabSheet8, &TabSheet9, &TabSheet7, &TabSheet10};
  for (int i = 0; i < 5; ++i) {
    // Index order matches nodes_, kTreeNodeKeys and ShowInnerPage's array: preferences,
    // installation, uninstallation, mail settings, about.
    auto panel = std::make_unique<InnerPanel>(*this, i != 4);  // the about page has no hints
    // Create stands left of "&& ok" so every panel is made even after a failure; only the
    // preferences panel starts visible, matching the first node.
    ok = panel->Create(PageControl3, 0, 0, 313, 297, i == 0) && ok;
    *inner[i] = panel->hwnd();
    panels_.push_back(std::move(panel));
  }
  Panel2 = CreateControl(page, "STATIC", SS_SUNKEN | WS_CLIPSIBLINGS, 0, 168, 16, 313, 33, kPanel2, "");
  ok = ok && Panel2 && Label5.Create(page, 170, 18, 308, 26, kCaption);
  // Raised in this order, the caption text ends above its sunken frame, and both sit above the
  // holder's top.
  SetWindowPos(Panel2, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  SetWindowPos(Label5.hwnd(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);

  auto credits = std::make_unique<InnerPanel>(*this, false);
  // Hidden at start; it sits over the hint box (Bevel2 and Label3) and is shown only for the about
  // node.
  ok = credits->Create(page, 9, 337, 471, 79, false) && ok;
  Panel3 = credits->hwnd();
  panels_.push_back(std::move(credits));

  // kControls rows name the panels as parents, so the panels' handles must be stored before this
  // runs.
  ok = CreateControls(*this, page, kControls, services_.Lang()) && ok;
  // The hint box's frame goes under its text: the text clips its siblings,
  // so a frame above it would hide every word. The credits lie over both.
  SetWindowPos(Bevel2, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  SetWindowPos(Panel3, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);

  // Fixed captions.
  SetWindowTextA(RadioButton9, "  dddd d mmmm yyyy");
  SetWindowTextA(RadioButton10, "  mmm, dddd d yyyy");
  SetWindowTextA(RadioButton11, "  yyyy - mm - dd");
  SetWindowTextA(Label27, "(ISO)");
  SetWindowTextA(Label14, "Pinnacleboard - pense-bête du bureau");
  SetWindowTextA(Label22, "Pinnacleboard OnLine...");
  SetWindowTextA(Label33, "Pinnacleboard : ");
  SetWindowTextA(Label35, kCreditLinks[0].caption);
  SetWindowTextA(Label37, kCreditLinks[1].caption);
  SetWindowTextA(Label41, kCreditLinks[2].caption);
  // Placeholders until RefreshAutoStartLines (through ApplyLanguage below) and SetCounts give the
  // real values.
  SetWindowTextA(Label23, AboutAutoStartLine(false).c_str());
  SetWindowTextA(Label24, StoredNotesLine(0).c_str());
  SetWindowTextA(Label25, "Know apps : ");
  GiveFonts();
  for (HWND link : {Label22, Label26, Label35, Label37, Label39, Label41}) {
    // ControlProc shows the hand cursor for user data 1; these are the same six labels IsLink
    // knows.
    SetWindowLongPtrA(link, GWLP_USERDATA, 1);  // hand cursor
    Subclass(link);
  }
  for (const HintRow& row : kHints) Subclass(this->*row.slot);
  Subclass(TreeView1);

  for (int i = 0; i < 5; ++i) {
    TVINSERTSTRUCTA insert = {};
    // Nodes 1 and 2 (installation, uninstallation) hang under node 0, which is inserted first; the
    // others are roots. Texts stay empty until ApplyLanguage.
    insert.hParent = (i == 1 || i == 2) ? nodes_[0] : TVI_ROOT;
    insert.hInsertAfter = TVI_LAST;
    insert.item.mask = TVIF_TEXT | TVIF_PARAM;
    insert.item.pszText = const_cast<char*>("");
    // lParam holds the index, but the code below finds nodes by comparing handles with nodes_.
    insert.item.lParam = i;
    nodes_[i] = reinterpret_cast<HTREEITEM>(
        SendMessageA(TreeView1, TVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&insert)));
  }
  ApplyLanguage();
  return ok;
}

void TParametersPage::Subclass(HWND control) {
  // A control that failed to be created is left alone; the page pointer travels as the subclass
  // data.
  if (control) SetWindowSubclass(control, ControlProc, 1, reinterpret_cast<DWORD_PTR>(this));
}

void TParametersPage::ApplyLanguage() {
  const LanguageTable& lang = services_.Lang();
  // ApplyTexts covers the rows with a key; the group boxes, tree nodes and state lines follow by
  // hand.
  ApplyTexts(*this, kControls, lang);
  for (const FramedText& f : kFramed)
    SetWindowTextA(this->*f.slot, (" " + lang.Text(f.key) + " ").c_str());
  for (int i = 0; i < 5; ++i) {
    TVITEMA item = {};
    item.mask = TVIF_TEXT;
    item.hItem = nodes_[i];
    item.pszText = const_cast<char*>(lang.Text(kTreeNodeKeys[i]).c_str());
    SendMessageA(TreeView1, TVM_SETITEMA, 0, reinterpret_cast<LPARAM>(&item));
  }
  // Renaming a node is no change of selection: the caption bar takes the
  // selected node's new text here.
  const HTREEITEM selected =
      reinterpret_cast<HTREEITEM>(SendMessageA(TreeView1, TVM_GETNEXTITEM, TVGN_CARET, 0));
  if (selected) Label5.SetCaption(NodeText(selected));
  RefreshAutoStartLines();
  SetWindowTextA(Label38, TranslationLine(lang, services_.Options().rLang).c_str());
  // Caption lengths changed, so they are refitted; Panel3's fitted report then re-lays the credit
  // lines.
  FitChildCaptions(hwnd());
}

// Example at 96 DPI: labels 40 and 60 pixels wide on one line go to x = 8 and x = 8 + 40 + 2 = 50.
// Each label keeps its own top and height.
void TParametersPage::PlaceCredits() {
  // Each link follows the text before it on its line, 2 pixels apart.
  const std::vector<std::vector<HWND>> lines = {{Label33, Label34, Label35},
                                                {Label36, Label37},
                                                {Label38, Label39},
                                                {Label40, Label41, Label42}};
  HDC dc = GetDC(Panel3);
  for (const std::vector<HWND>& line : lines) {
    int left = ScaleForDpi(8, DpiOf(Panel3));
    for (HWND label : line) {
      char text[512];
      const int n = GetWindowTextA(label, text, sizeof text);
      // Measured in the font the label actually uses, as set by WM_SETFONT.
      HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageA(label, WM_GETFONT, 0, 0)));
      SIZE size = {};
      GetTextExtentPoint32A(dc, text, n, &size);
      SelectObject(dc, old);
      RECT r;
      GetWindowRect(label, &r);
      // The window rectangle is in screen coordinates, while SetWindowPos wants the panel's.
      MapWindowPoints(nullptr, Panel3, reinterpret_cast<POINT*>(&r), 2);
      SetWindowPos(label, nullptr, left, r.top, size.cx, r.bottom - r.top, SWP_NOZORDER);
      left += size.cx + ScaleForDpi(2, DpiOf(Panel3));
    }
  }
  ReleaseDC(Panel3, dc);
}

// Lists the language files that LanguagePattern finds beside the program and turns them into
// selector names.
std::vector<std::string> TParametersPage::LanguageItems() const {
  WinFolderListing listing;
  return LanguageSelectorItems(
      FindLanguageFiles(listing, LanguagePattern(host_.Program().ExeDir())));
}

void TParametersPage::PrepareFirstTime() {
  tRegOption& options = services_.Options();
  languages_ = LanguageItems();
  SendMessageA(ComboBox4, CB_RESETCONTENT, 0, 0);
  for (const std::string& name : languages_)
    SendMessageA(ComboBox4, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
  // SelectedLanguageItem picks the index in languages_ for the stored rLang.
  const std::string& shown = languages_[SelectedLanguageItem(languages_, options.rLang)];
  // The box sorts its items (CBS_SORT), so its order can differ from languages_. The item is found
  // by its text, searching from the top (-1), not by index.
  SendMessageA(ComboBox4, CB_SELECTSTRING, static_cast<WPARAM>(-1),
               reinterpret_cast<LPARAM>(shown.c_str()));

  // Choosing runs the handlers, as a click would: the settings are marked
  // for writing and an unknown date format is stored back as ISO.
  const int choice = DateFormatChoice(options.rUsrDtFmt);
  HWND radios[] = {RadioButton9, RadioButton10, RadioButton11};
  for (int i = 0; i < 3; ++i) SendMessageA(radios[i], BM_SETCHECK, i == choice ? BST_CHECKED : BST_UNCHECKED, 0);
  DateFormatClick(choice);
  SendMessageA(RadioButton8, BM_SETCHECK, options.rSendMails ? BST_CHECKED : BST_UNCHECKED, 0);
  SendMessageA(RadioButton6, BM_SETCHECK, options.rSendMails ? BST_UNCHECKED : BST_CHECKED, 0);
  RadioButton8Click();
  SendMessageA(CheckBox1, BM_SETCHECK, options.rUsesSmtp ? BST_CHECKED : BST_UNCHECKED, 0);
  SendMessageA(CheckBox5, BM_SETCHECK, options.rKeepRun ? BST_CHECKED : BST_UNCHECKED, 0);
  RefreshAutoStartLines();
  // The memo wraps words itself, so the licence comes with its paragraphs joined.
  SetWindowTextA(Memo3, LicenceNotice().c_str());
  SetWindowTextA(Label15, VersionLine(host_.Program().Version()).c_str());
}

// Called with the data file's last-access date. Hiding the credits and repainting Label3 brings
// the hint box back, and the shortcut marker is cleared.
void TParametersPage::Reset(DateValue lastAccess) {
  ShowWindow(Panel3, SW_HIDE);
  InvalidateRect(Label3, nullptr, TRUE);
  SetFittedCaption(Label28, LastAccessLine(services_.Lang(), lastAccess));
  SetFittedCaption(Label16, "");
}

// The host supplies these counts; until then Label24 and Label25 hold CreateContent's
// placeholders.
void TParametersPage::SetCounts(size_t notes, int32_t knownApps) {
  SetFittedCaption(Label24, StoredNotesLine(notes));
  SetFittedCaption(Label25, KnownAppsLine(knownApps));
}

LRESULT TParametersPage::HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_DPICHANGED_AFTERPARENT) {
    // The bold and link fonts follow the new scale; the credits' lines are
    // laid out again in them.
    const HFONT oldLink = linkFont_, oldBold = boldFont_;
    MakeFonts();
    GiveFonts();
    DeleteObject(oldLink);
    DeleteObject(oldBold);
    // Text widths changed with the fonts; refitting also re-lays the credit lines.
    FitChildCaptions(hwnd());
    return 0;
  }
  // The credits' lines are laid out once their labels are back at their
  // boxes, whenever the credits are fitted.
  if (msg == CaptionsFittedMessage()) {
    // Fitted reports from other panels need nothing from the page.
    if (reinterpret_cast<HWND>(wParam) == Panel3) PlaceCredits();
    return 0;
  }
  if (msg == WM_CTLCOLORSTATIC || msg == WM_CTLCOLORBTN) {
    const HWND control = reinterpret_cast<HWND>(lParam);
    HDC dc = reinterpret_cast<HDC>(wParam);
    COLORREF ink = GetSysColor(COLOR_WINDOWTEXT);
    // Order decides the colour: links are tested first, so a link on the credits panel is blue,
    // not the panel's green. Label16 shows the marker in blue for (Ok) and red for (Ko).
    if (IsLink(control)) ink = kLinkBlue;
    else if (control == Label3 || GetParent(control) == Panel3) ink = kHintGreen;
    else if (control == Label17 || control == Label32) ink = GetSysColor(COLOR_GRAYTEXT);
    else if (control == Label16) ink = markerOk_ ? RGB(0, 0, 255) : RGB(255, 0, 0);
    else if (control == Memo3) return Default(msg, wParam, lParam);
    SetTextColor(dc, ink);
    SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
    // The brush handed back here is not freed by Windows, so it lives in faceBrush_ until the
    // destructor.
    return reinterpret_cast<LRESULT>(faceBrush_);
  }
  return TabPage::HandleMessage(msg, wParam, lParam);
}

void TParametersPage::OnCommand(int id, int code, HWND control) {
  // A new language in the selector; every other command below is a click.
  if (code == CBN_SELCHANGE && id == kComboBox4) {
    ComboBox4Change();
    return;
  }
  if (code != BN_CLICKED) return;  // STN_CLICKED is BN_CLICKED too
  switch (id) {
    case kRadio9: RadioButton9Click(); break;
    case kRadio10: RadioButton10Click(); break;
    case kRadio11: RadioButton11Click(); break;
    case kCheckBox5: CheckBox5Click(); break;
    case kLabel29: Label29Click(); break;
    case kButton6: Button6Click(); break;
    case kButton5: Button5Click(); break;
    case kButton7: Button7Click(); break;
    case kButton8: Button8Click(); break;
    case kButton9: Button9Click(); break;
    case kBitBtn2: BitBtn2Click(); break;
    case kBitBtn3: BitBtn3Click(); break;
    case kBitBtn1: BitBtn1Click(); break;
    case kRadio6: RadioButton6Click(); break;
    case kRadio8: RadioButton8Click(); break;
    case kCheckBox1: CheckBox1Click(); break;
    case kButton2: {
      // The address whole, however long: a cut address would be tested in
      // place of the one typed.
      host_.MapiTest(WindowTextOf(Edit7));
      break;
    }
    case kLabel22: case kLabel26: case kLabel35: case kLabel37: case kLabel39: case kLabel41:
      LinkClick(control);
      break;
    default: break;
  }
}

LRESULT TParametersPage::OnNotify(const NMHDR& nm) {
  // Only the tree's notifications are handled; anything else returns 0.
  if (nm.hwndFrom != TreeView1) return 0;
  // Both codes are accepted. Reading itemNew.hItem through the A layout gives the same handle for
  // either, since TVITEMA and TVITEMW put hItem at the same place and have the same size.
  if (nm.code == TVN_SELCHANGEDA || nm.code == TVN_SELCHANGEDW)
    TreeView1Change(reinterpret_cast<const NMTREEVIEWA&>(nm).itemNew.hItem);
  else if (nm.code == NM_CLICK)
    TreeView1Click();
  return 0;
}

// --- Tree ---

std::string TParametersPage::NodeText(HTREEITEM node) const {
  // Zero-filled, so a failed TVM_GETITEMA gives an empty text; longer node texts are cut to 511
  // characters.
  char text[512] = {};
  TVITEMA item = {};
  item.mask = TVIF_TEXT;
  item.hItem = node;
  item.pszText = text;
  item.cchTextMax = sizeof text;
  SendMessageA(TreeView1, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item));
  return text;
}

void TParametersPage::TreeView1Change(HTREEITEM node) {
  // A null node means the selection was cleared.
  if (!node) {
    Label5.SetCaption(kNoNodeCaption);
    return;
  }
  const std::string text = NodeText(node);
  // The credits depend on the node's text, not its handle (see ShowsCredits).
  if (ShowsCredits(services_.Lang(), text)) {
    // Raised first so the credits cover the hint box, then shown without taking activation.
    SetWindowPos(Panel3, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    ShowWindow(Panel3, SW_SHOWNA);
  } else {
    ShowWindow(Panel3, SW_HIDE);
    InvalidateRect(Label3, nullptr, TRUE);  // the hint box shows again
  }
  Label5.SetCaption(text);
}

void TParametersPage::TreeView1Click() {
  // The click lands before the tree moves its selection: take the node
  // under the pointer.
  TVHITTESTINFO hit = {};
  GetCursorPos(&hit.pt);
  ScreenToClient(TreeView1, &hit.pt);
  HTREEITEM node = reinterpret_cast<HTREEITEM>(
      SendMessageA(TreeView1, TVM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit)));
  if (node && (hit.flags & TVHT_ONITEM))
    SendMessageA(TreeView1, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(node));
  else
    node = reinterpret_cast<HTREEITEM>(SendMessageA(TreeView1, TVM_GETNEXTITEM, TVGN_CARET, 0));
  // Inner pages change only here, on a click. A selection moved by the keyboard updates the
  // caption bar through TreeView1Change but keeps the inner page.
  for (int i = 0; i < 5; ++i)
    if (node && nodes_[i] == node) ShowInnerPage(i);
}

void TParametersPage::ShowInnerPage(int index) {
  HWND inner[] = {TabSheet11, TabSheet8, TabSheet9, TabSheet7, TabSheet10};
  // activePage_ keeps the index of the inner page shown, 0 to 4 as in nodes_.
  activePage_ = index;
  for (int i = 0; i < 5; ++i) ShowWindow(inner[i], i == index ? SW_SHOW : SW_HIDE);
}

void TParametersPage::TreeView1MouseMove(POINT pt) {
  TVHITTESTINFO hit = {};
  hit.pt = pt;
  HTREEITEM node = reinterpret_cast<HTREEITEM>(
      SendMessageA(TreeView1, TVM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit)));
  // Off every node the status hint is emptied; on a node whose text matches no key it is left as
  // it was.
  if (!node || !(hit.flags & TVHT_ONITEM)) {
    services_.ShowStatusHint("");
    return;
  }
  std::string hint;
  if (TreeNodeHint(services_.Lang(), NodeText(node), hint)) services_.ShowStatusHint(hint);
}

// --- Pointer and hints ---

void TParametersPage::ControlMouseMove(HWND control) {
  // The tree is checked first, then the links, then kHints; a control in none of them changes
  // nothing.
  if (control == TreeView1) {
    POINT pt;
    GetCursorPos(&pt);
    ScreenToClient(TreeView1, &pt);
    TreeView1MouseMove(pt);
    return;
  }
  if (IsLink(control)) {
    services_.ShowStatusHint(LinkStatusText(control));
    return;
  }
  for (const HintRow& row : kHints) {
    if (this->*row.slot == control) {
      SetHint(HintText(services_.Lang(), row.hint));
      return;
    }
  }
}

void TParametersPage::ControlMouseLeave(HWND control) {
  // Leaving a link puts today's date back in the status bar in place of the link's target; leaving
  // other controls keeps the hint.
  if (IsLink(control)) ShowTodayInStatusBar();
}

void TParametersPage::EmptyAreaMouseMove(HWND innerPage, POINT pt) {
  // Group boxes let the pointer through to the page: the date formats have
  // a hint of their own; elsewhere the hints and the marker are cleared.
  RECT group;
  // Mapped from screen coordinates into those of the panel that reported, to compare with pt; only
  // the preferences panel holds GroupBox3.
  GetWindowRect(GroupBox3, &group);
  MapWindowPoints(nullptr, innerPage, reinterpret_cast<POINT*>(&group), 2);
  if (innerPage == TabSheet11 && PtInRect(&group, pt)) {
    SetHint(HintText(services_.Lang(), HintControl::GroupBox3));
    return;
  }
  SetHint("");
  SetFittedCaption(Label16, "");
  ShowTodayInStatusBar();
}

void TParametersPage::SetHint(const std::string& text) {
  // Texts are compared first so repeated pointer moves over one control do not rewrite the same
  // hint. A hint longer than 2047 characters is read back cut, so it is always rewritten.
  char current[2048];
  GetWindowTextA(Label3, current, sizeof current);
  if (text != current) SetWindowTextA(Label3, text.c_str());
}

void TParametersPage::ShowTodayInStatusBar() {
  // Today in the user's own date-format setting and locale, unlike the ISO last-access line.
  services_.ShowStatusHint(FormatDatePattern(DateDisplayFormat(services_.Options().rUsrDtFmt),
                                             host_.Time().Today(), host_.UserLocale()));
}

// --- Preferences ---

void TParametersPage::RadioButton9Click() { DateFormatClick(0); }
void TParametersPage::RadioButton10Click() { DateFormatClick(1); }
void TParametersPage::RadioButton11Click() { DateFormatClick(2); }

// Label21 previews today in the chosen format; for example, choice 2 shows it in the ISO form
// beside RadioButton11.
void TParametersPage::DateFormatClick(int choice) {
  bool dirty = false;
  ChooseDateFormat(choice, services_.Options(), dirty);
  // ChooseDateFormat always sets the flag, so every click marks the settings for writing.
  if (dirty) services_.MarkSettingsDirty();
  SetFittedCaption(Label21, FormatDatePattern(DateDisplayFormat(choice), host_.Time().Today(),
                                              host_.UserLocale()));
}

void TParametersPage::CheckBox5Click() {
  services_.Options().rKeepRun = SendMessageA(CheckBox5, BM_GETCHECK, 0, 0) == BST_CHECKED;
  services_.MarkSettingsDirty();
}

void TParametersPage::Label29Click() {
  // Clicking the label toggles the box by hand, then runs the box's own handler, so both paths
  // store the same setting.
  const bool checked = SendMessageA(CheckBox5, BM_GETCHECK, 0, 0) == BST_CHECKED;
  SendMessageA(CheckBox5, BM_SETCHECK, checked ? BST_UNCHECKED : BST_CHECKED, 0);
  CheckBox5Click();
}

void TParametersPage::ComboBox4Change() {
  const int selected = static_cast<int>(SendMessageA(ComboBox4, CB_GETCURSEL, 0, 0));
  std::string name;
  // No selection (CB_ERR, -1) or an empty item leaves name empty.
  if (selected >= 0) {
    const int length = static_cast<int>(SendMessageA(ComboBox4, CB_GETLBTEXTLEN, selected, 0));
    if (length > 0) {
      // Room for the terminator CB_GETLBTEXT writes, which resize then drops.
      name.assign(static_cast<size_t>(length) + 1, '\0');
      SendMessageA(ComboBox4, CB_GETLBTEXT, selected, reinterpret_cast<LPARAM>(&name[0]));
      name.resize(static_cast<size_t>(length));
    }
  }
  // An empty name falls back to the first listed language, or stays empty when none was found.
  if (name.empty()) name = SelectorChoice(languages_, -1);
  host_.SwitchLanguage(name);
}

// --- Installation and uninstallation ---

void TParametersPage::MakeShortcut(int folder, const char* word) {
  // The link object's error is checked before the outcome. When the object could not be made, the
  // host reports it and the marker is left as it was.
  const ShortcutResult result = UpdateShortcut(hwnd(), ShortcutMode::Create, folder, word,
                                               host_.Program().ExePath(), services_.Lang());
  if (FAILED(result.objectError)) {
    host_.ReportShortcutFailure(result.objectError);
    return;
  }
  // HandleMessage reads markerOk_ to colour Label16; invalidating makes the new colour show even
  // when the text is unchanged.
  markerOk_ = result.ok;
  SetFittedCaption(Label16, result.ok ? "(Ok)" : "(Ko)");
  InvalidateRect(Label16, nullptr, TRUE);
}

void TParametersPage::Button6Click() { MakeShortcut(kDesktopFolder, "ADDPUBLIC"); }
void TParametersPage::Button5Click() { MakeShortcut(kDesktopFolder, "SHOWPUBLIC"); }
void TParametersPage::Button7Click() { MakeShortcut(kProgramsFolder, "ADDPUBLIC"); }
void TParametersPage::Button8Click() { MakeShortcut(kProgramsFolder, "SHOWPUBLIC"); }

void TParametersPage::BitBtn2Click() {
  // Both shortcuts of the folder are removed; each object failure is reported on its own, and the
  // marker is not touched.
  for (const char* word : {"ADDPUBLIC", "SHOWPUBLIC"}) {
    const ShortcutResult r = UpdateShortcut(hwnd(), ShortcutMode::Delete, kDesktopFolder, word,
                                            host_.Program().ExePath(), services_.Lang());
    if (FAILED(r.objectError)) host_.ReportShortcutFailure(r.objectError);
  }
}

void TParametersPage::BitBtn3Click() {
  for (const char* word : {"ADDPUBLIC", "SHOWPUBLIC"}) {
    const ShortcutResult r = UpdateShortcut(hwnd(), ShortcutMode::Delete, kProgramsFolder, word,
                                            host_.Program().ExePath(), services_.Lang());
    if (FAILED(r.objectError)) host_.ReportShortcutFailure(r.objectError);
  }
  // The outcome of removing the Start-menu folders goes to the hint box, in English; nothing is
  // written when there was no folder.
  switch (RemoveStartMenuFolders(hwnd())) {
    case FolderRemoval::Removed: SetWindowTextA(Label3, "Directory removed."); break;
    case FolderRemoval::Failed: SetWindowTextA(Label3, "Failed to remove directory."); break;
    case FolderRemoval::Absent: break;
  }
}

void TParametersPage::Button9Click() {
  bool dirty = false;
  // The two registry writes are checked separately, so a failure of both gives two reports.
  const AutoStartResult r = EnableAutoStart(host_.SettingsKey(), host_.RunKey(), host_.Program(),
                                            true, services_.Options(), dirty);
  if (!r.install.ok()) host_.ReportRegistryFailure(r.install);
  if (!r.run.ok()) host_.ReportRegistryFailure(r.run);
  if (dirty) services_.MarkSettingsDirty();
  // The state lines follow whatever EnableAutoStart left in the options.
  RefreshAutoStartLines();
}

void TParametersPage::BitBtn1Click() {
  bool dirty = false;
  const uint32_t kept = DisableAutoStart(host_.RunKey(), services_.Options(), dirty);
  if (dirty) services_.MarkSettingsDirty();
  // A nonzero value from DisableAutoStart shows msg_AutoStartKept.
  if (kept != 0) services_.UserDialogs().ShowMessage(services_.Lang().Text("msg_AutoStartKept"));
  RefreshAutoStartLines();
}

void TParametersPage::RefreshAutoStartLines() {
  const tRegOption& options = services_.Options();
  // The installation and uninstallation lines follow rAutoRunREG only, while the about line is
  // True when rAutoRunREG or rAutoRunGRP is set.
  const std::string line = AutoStartStateLine(services_.Lang(), options.rAutoRunREG);
  SetFittedCaption(Label17, line);
  SetFittedCaption(Label32, line);
  SetFittedCaption(Label23, AboutAutoStartLine(options.rAutoRunREG || options.rAutoRunGRP));
}

// --- Mail settings ---

void TParametersPage::RadioButton6Click() { RadioButton8Click(); }

void TParametersPage::RadioButton8Click() {
  // Both radios come here. Auto radio buttons uncheck each other, so RadioButton8's state alone
  // gives the mode.
  services_.Options().rSendMails = SendMessageA(RadioButton8, BM_GETCHECK, 0, 0) == BST_CHECKED;
  host_.SendModeChanged();
  services_.MarkSettingsDirty();
}

void TParametersPage::CheckBox1Click() {
  services_.Options().rUsesSmtp = SendMessageA(CheckBox1, BM_GETCHECK, 0, 0) == BST_CHECKED;
  services_.MarkSettingsDirty();
}

// --- Links ---

bool TParametersPage::IsLink(HWND control) const {
  // The null test keeps a null control from matching the slot of a label that was never created.
  return control && (control == Label22 || control == Label26 || control == Label35 ||
                     control == Label37 || control == Label39 || control == Label41);
}

std::string TParametersPage::LinkStatusText(HWND link) const {
  if (link == Label22) return kHomePageUrl;
  if (link == Label26) return ContactStatusText(kContactAddress);
  // The translator's link shows its language text as it stands; LinkClick turns it into a URL.
  if (link == Label39) return services_.Lang().Text("nfo_transMail");
  if (link == Label35) return kCreditLinks[0].url;
  if (link == Label37) return kCreditLinks[1].url;
  if (link == Label41) return kCreditLinks[2].url;
  return std::string();
}

void TParametersPage::LinkClick(HWND link) {
  // The contact label's status text is not a URL, so its click builds the mail URL itself. The
  // other links pass through LinkUrl: a web address has no '@' and opens unchanged, while a mail
  // address gets the translation subject.
  if (link == Label26)
    host_.OpenUrl(ContactMailUrl(kContactAddress));
  else if (link == Label39)
    host_.OpenUrl(LinkUrl(services_.Lang().Text("nfo_transMail")));
  else if (IsLink(link))
    host_.OpenUrl(LinkUrl(LinkStatusText(link)));
}

}  // namespace pnb
