#pragma once
// Control ids of the note pages, for the pages themselves and for whatever
// finds their controls from outside (the end-to-end driver).

namespace pnb {

// TabSheet1, the editor, in creation order.
enum EditorControlId : int {
  kLabel1 = 1001, kEdit2, kLabel11, kButton1, kLabel2, kMemo1, kPageControl2, kTabSheet3,
  kTabSheet4, kRadioButton1, kRadioButton3, kRadioButton2, kRadioButton4, kDateTimePicker1,
  kRadioButton7, kComboBox5, kRadioButton5, kComboBox1, kSpinEdit1, kSpinEdit1Arrows, kLabel4,
  kComboBox2, kLabel12, kComboBox3, kCheckBox2, kCheckBox3, kGroupBox1, kLabel10, kEdit3,
  kLabel7, kEdit4, kLabel8, kEdit5, kLabel9, kEdit6, kLabel6, kEdit1, kCheckBox4,
};

// TabSheet2, the stored notes.
enum StoredNotesControlId : int { kPanel1 = 2001, kListView1, kSplitter1, kMemo2 };

// Command ids of PopupMenu1 (WM_COMMAND to the stored-notes page).
enum StoredNotesCommand : int {
  kCmdDuplicate = 201,  // Dupliquer1
  kCmdModify,           // Modifier1
  kCmdDelete,           // Supprimer1
  kCmdDeleteAll,        // Supprimertout1
};

}  // namespace pnb
