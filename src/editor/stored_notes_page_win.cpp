/*
 * Builds and runs the stored-notes tab: a panel holding a virtual report list over NoteList, a
 * drag splitter and a read-only text box showing the clicked note. The list keeps no data;
 * LVN_GETDISPINFO asks the stored-notes logic for each cell's text and mail mark, and
 * FillNoteListView only resets the count and selection. Popup-menu commands and the Delete key
 * reach the ...Click handlers, which let the logic change NoteList and EditState, then have the
 * page services mark storage changed, refill the list and reset the main window.
 */
#include "editor/stored_notes_page_win.h"

#include <commctrl.h>

#include "notes/shell_state.h"
#include "ui/window_win.h"
#include "ui/panel_win.h"

namespace pnb {

namespace {

// Registered below, so windows of this class get SplitterHandler's behaviour.
const char* const kSplitterClass = "TSplitter";
constexpr int kListHeight = 184;
constexpr int kSplitterHeight = 4;
// kMinPane and kColumnWidth are DPI-scaled where used; kSplitterHeight is used as is by the drag
// handler.
constexpr int kMinPane = 30;
constexpr int kColumnWidth = 200;

using P = StoredNotesPage;
// The three children fill Panel1's 393 height: list 184, splitter 4, Memo2 393 - 184 - 4 = 205.
// The splitter finds its neighbours by sibling order, so ListView1 must stay just before Splitter1
// and Memo2 just after.
const ControlDef<StoredNotesPage> kControls[] = {
    {"Panel1", kPanelClass, WS_CLIPCHILDREN, WS_EX_CONTROLPARENT, 8, 16, 465, 393, kPanel1,
     nullptr, &P::Panel1, nullptr},
    {"ListView1", WC_LISTVIEWA,
     WS_TABSTOP | LVS_REPORT | LVS_OWNERDATA | LVS_SINGLESEL | LVS_SHOWSELALWAYS |
         LVS_NOSORTHEADER,
     WS_EX_CLIENTEDGE, 0, 0, 465, kListHeight, kListView1, nullptr, &P::ListView1, &P::Panel1},
    {"Splitter1", kSplitterClass, 0, 0, 0, kListHeight, 465, kSplitterHeight, kSplitter1, nullptr,
     &P::Splitter1, &P::Panel1},
    {"Memo2", "EDIT", WS_TABSTOP | WS_VSCROLL | ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL,
     WS_EX_CLIENTEDGE, 0, kListHeight + kSplitterHeight, 465,
     393 - kListHeight - kSplitterHeight, kMemo2, nullptr, &P::Memo2, &P::Panel1},
};

// Column headers and the menu's items, by language key.
const char* const kColumnKeys[] = {"cpn_title", "cpn_mess"};
const struct {
  // Ids double as the WM_COMMAND ids OnCommand switches on and the ids ApplyLanguage renames by.
  int id;  // 0 for a separator
  const char* key;
} kMenuItems[] = {
    {kCmdDuplicate, "mnu_duplicate"}, {kCmdModify, "mnu_modify"}, {0, nullptr},
    {kCmdDelete, "mnu_del"},          {0, nullptr},               {kCmdDeleteAll, "mnu_delAll"},
};

// The splitter lays out its two neighbours: the window above it keeps the
// height the user drags to, the one below takes the rest of the panel.
class SplitterHandler : public WindowBase {
protected:
  LRESULT HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) override {
    HWND hwnd = CurrentWindow();
    switch (msg) {
      case WM_SETCURSOR:
        SetCursor(LoadCursorA(nullptr, IDC_SIZENS));
        return TRUE;
      case WM_LBUTTONDOWN:
        // Capturing on press keeps WM_MOUSEMOVE coming even off the thin bar; the GetCapture test
        // below ignores moves while no drag is on.
        SetCapture(hwnd);
        return 0;
      case WM_LBUTTONUP:
        ReleaseCapture();
        return 0;
      case WM_MOUSEMOVE: {
        if (GetCapture() != hwnd) return 0;
        HWND panel = GetParent(hwnd);
        HWND above = GetWindow(hwnd, GW_HWNDPREV);
        HWND below = GetWindow(hwnd, GW_HWNDNEXT);
        if (!above || !below) return 0;
        // Coordinates are signed 16-bit, so a drag above the bar gives a negative y; they are
        // mapped into panel coordinates before clamping.
        POINT pt = {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
        MapWindowPoints(hwnd, panel, &pt, 1);
        RECT client;
        GetClientRect(panel, &client);
        int top = pt.y;
        const int kMinPaneHeight = ScaleForDpi(kMinPane, DpiOf(panel));
        // The maximum is applied before the minimum, so in a panel too short for both the minimum
        // wins. With a pane minimum of 30 and a client height of 393, top stays within 30..359.
        if (top > client.bottom - kSplitterHeight - kMinPaneHeight)
          top = client.bottom - kSplitterHeight - kMinPaneHeight;
        if (top < kMinPaneHeight) top = kMinPaneHeight;
        // List from 0 to top, splitter from top to top + 4, Memo2 the rest, all at the panel's
        // full width.
        MoveWindow(above, 0, 0, client.right, top, TRUE);
        MoveWindow(hwnd, 0, top, client.right, kSplitterHeight, TRUE);
        MoveWindow(below, 0, top + kSplitterHeight, client.right,
                   client.bottom - top - kSplitterHeight, TRUE);
        return 0;
      }
      default:
        return Default(msg, wParam, lParam);
    }
  }
};

bool RegisterSplitterClass() {
  // One static handler serves every splitter window, taking the handle from CurrentWindow on each
  // message.
  static SplitterHandler handler;
  return WindowBase::RegisterSharedClass(GetModuleHandleA(nullptr), kSplitterClass, handler, 0,
                                         reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1), nullptr);
}

// The mail mark, 17 x 13: a small envelope drawn in code.
HIMAGELIST MakeMailMark() {
  constexpr int w = 17, h = 13;
  // One masked 17 x 13 image, drawn off-screen; the magenta key colour becomes the transparent
  // part when added.
  HIMAGELIST list = ImageList_Create(w, h, ILC_COLOR24 | ILC_MASK, 1, 0);
  if (!list) return nullptr;
  HDC screen = GetDC(nullptr);
  HDC dc = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, w, h);
  // The screen DC is only needed to make the memory DC and bitmap compatible, so it is released at
  // once.
  ReleaseDC(nullptr, screen);
  HGDIOBJ old = SelectObject(dc, bitmap);
  const COLORREF transparent = RGB(255, 0, 255);
  RECT all = {0, 0, w, h};
  HBRUSH clear = CreateSolidBrush(transparent);
  FillRect(dc, &all, clear);
  DeleteObject(clear);
  RECT body = {1, 2, 16, 12};
  HBRUSH paper = CreateSolidBrush(RGB(255, 255, 230));
  FillRect(dc, &body, paper);
  DeleteObject(paper);
  HBRUSH edge = CreateSolidBrush(RGB(0, 0, 160));
  FrameRect(dc, &body, edge);
  DeleteObject(edge);
  HPEN pen = CreatePen(PS_SOLID, 1, RGB(0, 0, 160));
  HGDIOBJ oldPen = SelectObject(dc, pen);
  // The flap: lines from the top-left corner down to the middle and back up to the top right.
  MoveToEx(dc, 1, 2, nullptr);
  LineTo(dc, 8, 8);
  LineTo(dc, 16, 1);
  SelectObject(dc, oldPen);
  DeleteObject(pen);
  // The bitmap leaves the memory DC before it is added; the image list takes its own copy, so the
  // bitmap is deleted after.
  SelectObject(dc, old);
  DeleteDC(dc);
  ImageList_AddMasked(list, bitmap, transparent);
  DeleteObject(bitmap);
  return list;
}

// The list tells its page of released keys (the Delete key deletes once
// per press, never on the key's auto-repeat).
constexpr UINT kMsgListKeyUp = WM_APP + 1;

LRESULT CALLBACK ListKeys(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, UINT_PTR,
                          DWORD_PTR page) {
  // The page's HWND rides in the subclass reference data; each released key's virtual-key code
  // goes to it.
  if (msg == WM_KEYUP) SendMessageA(reinterpret_cast<HWND>(page), kMsgListKeyUp, wParam, 0);
  if (msg == WM_NCDESTROY) RemoveWindowSubclass(hwnd, ListKeys, 0);
  return DefSubclassProc(hwnd, msg, wParam, lParam);
}

}  // namespace

StoredNotesPage::~StoredNotesPage() {
  if (PopupMenu1) DestroyMenu(PopupMenu1);
  if (ImageList2) ImageList_Destroy(ImageList2);
}

// Classes must be registered before CreateControls makes their windows; columns, image list and
// subclass then need ListView1, and ApplyLanguage needs the columns and menu items to exist before
// it renames them.
bool StoredNotesPage::CreateContent() {
  INITCOMMONCONTROLSEX icc = {sizeof icc, ICC_LISTVIEW_CLASSES};
  InitCommonControlsEx(&icc);
  if (!RegisterPanelClass() || !RegisterSplitterClass()) return false;
  if (!CreateControls(*this, hwnd(), kControls, services_.Lang())) return false;

  SendMessageA(ListView1, LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_FULLROWSELECT,
               LVS_EX_FULLROWSELECT);
  for (int i = 0; i < 2; ++i) {
    LVCOLUMNA column = {};
    column.mask = LVCF_WIDTH | LVCF_TEXT;
    column.cx = ScaleForDpi(kColumnWidth, DpiOf(ListView1));
    // Columns start without captions; ApplyLanguage supplies them.
    column.pszText = const_cast<char*>("");
    SendMessageA(ListView1, LVM_INSERTCOLUMNA, i, reinterpret_cast<LPARAM>(&column));
  }
  ImageList2 = MakeMailMark();
  if (ImageList2)
    SendMessageA(ListView1, LVM_SETIMAGELIST, LVSIL_STATE, reinterpret_cast<LPARAM>(ImageList2));
  // The rows' state images come from the page on demand, as their texts do.
  SendMessageA(ListView1, LVM_SETCALLBACKMASK, LVIS_STATEIMAGEMASK, 0);
  // kMsgListKeyUp thus comes back to this page's HandleMessage.
  SetWindowSubclass(ListView1, ListKeys, 0, reinterpret_cast<DWORD_PTR>(hwnd()));
  PassTabOn(Memo2);

  PopupMenu1 = CreatePopupMenu();
  for (const auto& item : kMenuItems) {
    if (item.id)
      AppendMenuA(PopupMenu1, MF_STRING, static_cast<UINT_PTR>(item.id), "");
    else
      AppendMenuA(PopupMenu1, MF_SEPARATOR, 0, nullptr);
  }
  ApplyLanguage();
  FillNoteListView();
  return true;
}

void StoredNotesPage::ApplyLanguage() {
  const LanguageTable& lang = services_.Lang();
  for (int i = 0; i < 2; ++i) {
    LVCOLUMNA column = {};
    column.mask = LVCF_TEXT;
    column.pszText = const_cast<char*>(lang.Text(kColumnKeys[i]).c_str());
    SendMessageA(ListView1, LVM_SETCOLUMNA, i, reinterpret_cast<LPARAM>(&column));
  }
  for (const auto& item : kMenuItems) {
    if (item.id)
      ModifyMenuA(PopupMenu1, static_cast<UINT>(item.id), MF_BYCOMMAND | MF_STRING,
                  static_cast<UINT_PTR>(item.id), lang.Text(item.key).c_str());
  }
  // The placeholder row speaks the new language.
  InvalidateRect(ListView1, nullptr, TRUE);
}

void StoredNotesPage::FillNoteListView() {
  LVITEMA none = {};
  none.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
  // Index -1 clears selection and focus from every row, so no stale selection survives a change of
  // NoteList.
  SendMessageA(ListView1, LVM_SETITEMSTATE, static_cast<WPARAM>(-1),
               reinterpret_cast<LPARAM>(&none));
  // With no notes ListRowCount gives 1, the placeholder row.
  SendMessageA(ListView1, LVM_SETITEMCOUNT, ListRowCount(services_.Model()), 0);
  InvalidateRect(ListView1, nullptr, TRUE);
  // No row is selected any more, so the preview is emptied too.
  SetWindowTextA(Memo2, "");
}

int StoredNotesPage::SelectedRow() const {
  // First selected row from the top, or -1; LVS_SINGLESEL allows at most one.
  return static_cast<int>(
      SendMessageA(ListView1, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
}

void StoredNotesPage::SelectRow(int row) {
  LVITEMA item = {};
  item.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
  item.state = LVIS_SELECTED | LVIS_FOCUSED;
  SendMessageA(ListView1, LVM_SETITEMSTATE, static_cast<WPARAM>(row),
               reinterpret_cast<LPARAM>(&item));
  // FALSE asks that the row be entirely visible, not just partly.
  SendMessageA(ListView1, LVM_ENSUREVISIBLE, static_cast<WPARAM>(row), FALSE);
}

void StoredNotesPage::GetDispInfo(NMLVDISPINFOA& info) {
  const NotesModel& model = services_.Model();
  const size_t row = static_cast<size_t>(info.item.iItem);
  if (info.item.mask & LVIF_TEXT) {
    // Kept in the member cell_ because the list reads pszText after this returns; a local string
    // would be gone by then.
    cell_ = ListCellText(model, services_.Lang(), row, info.item.iSubItem);
    info.item.pszText = const_cast<char*>(cell_.c_str());
  }
  if (info.item.mask & LVIF_STATE) {
    // Only the state-image bits are rewritten; image index 1 is the envelope, 0 shows none.
    info.item.state &= ~LVIS_STATEIMAGEMASK;
    if (ListRowHasMailMark(model, row)) info.item.state |= INDEXTOSTATEIMAGEMASK(1);
    info.item.stateMask |= LVIS_STATEIMAGEMASK;
  }
}

LRESULT StoredNotesPage::OnNotify(const NMHDR& nm) {
  if (nm.hwndFrom != ListView1) return 0;
  switch (nm.code) {
    case LVN_GETDISPINFOA:
      // The NMHDR is the first member of NMLVDISPINFOA, so the cast reaches the whole structure;
      // const is cast away because the answer is written into it.
      GetDispInfo(*reinterpret_cast<NMLVDISPINFOA*>(const_cast<NMHDR*>(&nm)));
      return 0;
    case NM_CLICK:
      ListView1Click();
      return 0;
    case NM_DBLCLK:
      ListView1DblClick();
      return 0;
    default:
      return 0;
  }
}

LRESULT StoredNotesPage::HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_CONTEXTMENU:
      if (reinterpret_cast<HWND>(wParam) == ListView1) {
        int x = static_cast<short>(LOWORD(lParam)), y = static_cast<short>(HIWORD(lParam));
        // A keyboard-raised menu comes with (-1, -1), so it opens 8 pixels inside the list's
        // top-left corner, in screen coordinates.
        if (x == -1 && y == -1) {  // from the keyboard
          RECT r;
          GetWindowRect(ListView1, &r);
          x = r.left + 8;
          y = r.top + 8;
        }
        ShowPopupMenu(x, y);
        return 0;
      }
      break;
    case kMsgListKeyUp:
      ListView1KeyUp(wParam);
      return 0;
    case WM_MEASUREITEM:
    case WM_DRAWITEM:
      // Measuring and drawing of owner-drawn items go to painter_; anything it does not take goes
      // on to TabPage.
      if (painter_.OnMenuMessage(msg, lParam)) return TRUE;
      break;
    default:
      break;
  }
  return TabPage::HandleMessage(msg, wParam, lParam);
}

void StoredNotesPage::ShowPopupMenu(int x, int y) {
  // Enabling is computed just before tracking, so the menu matches the current selection and popup
  // flags.
  PopupMenu1Popup();
  TrackPopupMenu(PopupMenu1, TPM_RIGHTBUTTON, x, y, 0, hwnd(), nullptr);
}

void StoredNotesPage::OnCommand(int id, int /*code*/, HWND control) {
  if (control) return;  // only the menu's commands come without a control
  switch (id) {
    case kCmdDuplicate: Dupliquer1Click(); break;
    case kCmdModify: Modifier1Click(); break;
    case kCmdDelete: Supprimer1Click(); break;
    case kCmdDeleteAll: Supprimertout1Click(); break;
    default: break;
  }
}

void StoredNotesPage::ListView1Click() {
  // A click on the placeholder or on empty space leaves Memo2 as it was.
  const int32_t index = NoteIndexOfRow(services_.Model(), SelectedRow());
  if (index < 0) return;
  SetWindowTextA(Memo2, services_.Model().NoteList[index].text.c_str());
}

void StoredNotesPage::ListView1KeyUp(WPARAM key) {
  // Delete takes the same path as the menu command, refusal message included.
  if (key == VK_DELETE) Supprimer1Click();
}

void StoredNotesPage::PopupMenu1Popup() {
  const MenuEnabling m =
      PopupMenuEnabling(services_.Model(), SelectedRow(), services_.CurrentShellFlags());
  auto enable = [this](int id, bool on) {
    EnableMenuItem(PopupMenu1, static_cast<UINT>(id), MF_BYCOMMAND | (on ? MF_ENABLED : MF_GRAYED));
  };
  enable(kCmdDuplicate, m.duplicate);
  enable(kCmdModify, m.modify);
  enable(kCmdDelete, m.remove);
  enable(kCmdDeleteAll, m.removeAll);
  MakeListMenuOwnerDrawn(PopupMenu1);
}

void StoredNotesPage::Modifier1Click() {
  const LanguageTable& lang = services_.Lang();
  // Refusal and failure end with a message or status hint; on Load the Escape hint comes first,
  // then the editor loads NoteList[editIndex].
  switch (StartModify(services_.Model(), services_.Edit(), SelectedRow(), services_.CurrentShellFlags())) {
    case ModifyStart::Refused:
      services_.UserDialogs().ShowMessage(lang.Text("msg_chgNotAllowed"));
      return;
    case ModifyStart::NoSelection:
      return;
    case ModifyStart::Failed:
      services_.ShowStatusHint(lang.Text("msg_UpdateFailed"));
      return;
    case ModifyStart::Load:
      break;
  }
  services_.ShowStatusHint(lang.Text("nfo_EscapeBtn"));
  if (!services_.LoadNoteInEditor(services_.Edit().editIndex)) {
    // A failed load resets EditState to its defaults and replaces the hint with msg_UpdateFailed.
    services_.Edit() = EditState();
    services_.ShowStatusHint(lang.Text("msg_UpdateFailed"));
  }
}

void StoredNotesPage::Dupliquer1Click() {
  const DuplicateResult result = DuplicateSelected(services_.Model(), services_.Edit(), SelectedRow());
  if (result == DuplicateResult::NoSelection) return;
  if (result == DuplicateResult::Stored) {
    // A stored copy marks storage changed, refills the list, resets the main window without full
    // and shows the rule sub-page.
    services_.StoredNotesChanged();
    FillNoteListView();
    services_.ResetMainWindow(false);
    services_.ShowRuleSubPage();
  } else {
    services_.UserDialogs().ShowMessage(services_.Lang().Text("msg_dupFailed"));
  }
  // The copy (or, when none was made, the last note) opens in the editor.
  const int last = static_cast<int>(services_.Model().NoteList.size()) - 1;
  if (last >= 0) {
    // Selecting the last row and calling Modifier1Click reuses the whole Modify path, refusal
    // check included; the remark below is appended whatever that path did.
    SelectRow(last);
    Modifier1Click();
  }
  services_.AppendEditorRemark(services_.Lang().Text("nfo_duplicating"));
}

void StoredNotesPage::Supprimer1Click() {
  // The size before deletion decides whether storage is marked changed, since Done also comes back
  // when the row stood for no note.
  const size_t before = services_.Model().NoteList.size();
  if (DeleteSelected(services_.Model(), services_.Edit(), SelectedRow(), services_.CurrentShellFlags()) ==
      DeleteResult::Refused) {
    services_.UserDialogs().ShowMessage(services_.Lang().Text("msg_chgNotAllowed"));
    return;
  }
  if (services_.Model().NoteList.size() != before) services_.StoredNotesChanged();
  // Refilled and reset even when nothing was removed, because modify mode was left.
  FillNoteListView();
  services_.ResetMainWindow(false);
}

void StoredNotesPage::Supprimertout1Click() {
  const LanguageTable& lang = services_.Lang();
  // Tested before asking, so no confirmation appears while popups are shown; a No leaves
  // everything as it is.
  if (ChangesRefused(services_.CurrentShellFlags())) {
    services_.UserDialogs().ShowMessage(lang.Text("msg_chgNotAllowed"));
    return;
  }
  if (!services_.UserDialogs().Confirm(lang.Text("msg_delAllConf"))) return;
  DeleteAll(services_.Model(), services_.Edit());
  // Marked changed even when NoteList was already empty.
  services_.StoredNotesChanged();
  FillNoteListView();
}

}  // namespace pnb
