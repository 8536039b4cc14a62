#pragma once
// TabSheet2, the stored notes: a virtual report list of NoteList (title,
// first line of the text, mail mark), a splitter, and a read-only box with
// the selected note's whole text. Its pop-up menu duplicates, modifies and
// deletes notes; the editor is reached through the main window.
#include <windows.h>
#include <commctrl.h>

#include <string>

#include "ui/controls_win.h"
#include "ui/menu_paint_win.h"
#include "ui/tab_page_win.h"
#include "editor/page_control_ids.h"
#include "editor/stored_notes_logic.h"

namespace pnb {


class StoredNotesPage : public TabPage {
public:
  explicit StoredNotesPage(PageServices& services) : TabPage(services) {}
  ~StoredNotesPage() override;

  void ApplyLanguage() override;

  // Rebuilds the list from NoteList (only its row count: rows are drawn on
  // demand) and clears Memo2.
  void FillNoteListView();
  // The selected row, or -1.
  int SelectedRow() const;
  void SelectRow(int row);

  void ListView1Click();
  void ListView1DblClick() { Modifier1Click(); }
  void ListView1KeyUp(WPARAM key);
  // Enables the menu's commands as it opens.
  void PopupMenu1Popup();
  void Dupliquer1Click();
  void Modifier1Click();
  void Supprimer1Click();
  void Supprimertout1Click();

  HMENU PopupMenu() const { return PopupMenu1; }

  HWND Panel1 = nullptr;
  HWND ListView1 = nullptr;
  HWND Splitter1 = nullptr;  // moves the border between the list and Memo2
  HWND Memo2 = nullptr;

protected:
  bool CreateContent() override;
  void OnCommand(int id, int code, HWND control) override;
  LRESULT OnNotify(const NMHDR& nm) override;
  LRESULT HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) override;

private:
  void GetDispInfo(NMLVDISPINFOA& info);
  void ShowPopupMenu(int x, int y);

  HMENU PopupMenu1 = nullptr;
  MenuPainter painter_{services_.Lang()};  // draws PopupMenu1's items
  HIMAGELIST ImageList2 = nullptr;  // the mail mark of a row
  std::string cell_;                // the text handed to the list for one cell
};

}  // namespace pnb
