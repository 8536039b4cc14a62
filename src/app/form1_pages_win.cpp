// The main window's side of its note pages: the refresh that puts the
// pages back to a clean state, the turning of PageControl1, and the calls
// one page makes to another.
#include "app/form1_win.h"

#include <commctrl.h>

#include "notes/shell_state.h"
#include "editor/editor_logic.h"
#include "schedule/date_macros.h"
#include "parameters/parameters.h"

namespace pnb {

void TForm1::ResetMainWindow(bool full) {
  if (full) {
    // From now on Escape reaches FormKeyUp, and later showings of the
    // window only reset the editor.
    pagesPending_ = false;
    // The first preparation checks the preference choices, which marks the
    // settings for writing back at the end of the run, and stores an
    // unknown date format back as ISO.
    settingsDirty_ = true;
    model_.ShownOwners.clear();
    bool dirty = false;
    ChooseDateFormat(DateFormatChoice(options_.rUsrDtFmt), options_, dirty);
    if (!(ShellFlags & PopupsShown)) TrayPopMenu.Prepare(lang_, false);
  }
  if (pagesBuilt_) {
    ResetPages(full, notesFile_.header.lastAccess);
  } else {
    // Not built yet: what the reset would have shown waits for the pages.
    unbuilt_.fullPrepared = unbuilt_.fullPrepared || full;
    unbuilt_.lastAccess = notesFile_.header.lastAccess;
    unbuilt_.ownerCombo = EditorEnablingFor(model_, options_).ownerCombo;
    if (full) ShowStatusHint(lang_.Text("nfo_waiting"));
  }
  edit_ = EditState();
}

void TForm1::ResetPages(bool full, DateValue lastAccess) {
  // Hides the credits; the about page's last-access line and shortcut
  // marker do not depend on the full preparation.
  TabSheet5.Reset(lastAccess);
  if (full) {
    TabSheet5.PrepareFirstTime();
    ShowStatusHint(lang_.Text("nfo_waiting"));
  }
  // The editor's reset: on full also the date, the mail options and the
  // greyed owner caption.
  TabSheet1.Reset(full);
  // Refills the unit, counting and weekday lists and the dated caption.
  ApplyLanguage();
  TabSheet2.FillNoteListView();
}

void TForm1::FillNoteListView() { TabSheet2.FillNoteListView(); }

bool TForm1::LoadNoteInEditor(int32_t index) {
  if (!TabSheet1.LoadNote(index)) return false;
  ShowPage(0);
  // The text box could not take the focus while its page was hidden.
  SetFocus(TabSheet1.Memo1);
  return true;
}

void TForm1::AppendEditorRemark(const std::string& text) { TabSheet1.AppendRemark(text); }

void TForm1::ShowRuleSubPage() { TabSheet1.ShowRuleSubPage(); }

void TForm1::ShowPage(int index) {
  SendMessageA(PageControl1, TCM_SETCURSEL, static_cast<WPARAM>(index), 0);
  TabPage* pages[] = {&TabSheet1, &TabSheet2, &TabSheet5};
  for (int i = 0; i < 3; ++i) ShowWindow(pages[i]->hwnd(), i == index ? SW_SHOW : SW_HIDE);
}

void TForm1::PageControl1Change() {
  const int index = static_cast<int>(SendMessageA(PageControl1, TCM_GETCURSEL, 0, 0));
  ShowPage(index);
  if (index == 1) {
    ShowStatusHint(lang_.Text("nfo_rightClick"));
  } else if (!edit_.editMode) {
    // A modification keeps its Escape hint.
    ShowStatusHint(FormatDatePattern(DateDisplayFormat(options_.rUsrDtFmt), clock_.Today(), locale_));
  }
}

}  // namespace pnb
