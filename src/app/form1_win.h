#pragma once
// The main window TForm1: the start-up work, the close, painting, the
// private messages of popups and tray icon, and the switching of its pages.
// The command words' services, the tray menu and the pages live in files of
// their own.
#include <windows.h>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/commands.h"
#include "platform/dialogs.h"
#include "app/main_command_host_win.h"
#include "app/main_parameters_host_win.h"
#include "app/main_window_logic.h"
#include "ui/menu_paint_win.h"
#include "ui/page_services.h"
#include "ui/tab_page_win.h"
#include "app/tray_icon_win.h"
#include "app/tray_menu_win.h"
#include "ui/window_win.h"
#include "display/note_display_win.h"
#include "editor/editor_page_win.h"
#include "editor/stored_notes_page_win.h"
#include "mail/mapi_mail_win.h"
#include "notes/notes_file.h"
#include "platform/platform_win.h"
#include "schedule/locale_win.h"
#include "settings/language.h"
#include "parameters/parameters_page_win.h"
#include "settings/settings.h"

namespace pnb {

constexpr UINT MsgPopupClosed = WM_USER + 50;
constexpr UINT MsgShowMain = WM_USER + 51;
constexpr UINT MsgTrayIcon = WM_USER + 52;

class TForm1 : public WindowBase, private PageServices {
public:
  // settings: the registry key of the program's settings; runKey: the key
  // of the autostart entry; program: the executable's version and place
  // (fakes in tests).
  TForm1(Dialogs& dialogs, SettingsStore& settings, SettingsStore& runKey,
         const ProgramInfo& program, std::vector<std::string> args);
  ~TForm1() override;

  // Creates the window and does the start-up work. False when the window
  // cannot be created.
  bool Create(HINSTANCE instance);
  // The message loop; returns the code the program ends with.
  int Run();
  // What the loop does with a message before dispatching it: Escape for the
  // form, Tab and the other dialog keys for the window that has the focus.
  // True when the message was used up.
  bool PreTranslate(MSG& msg);

  HWND ApplicationWindow() const { return application_; }
  NotesModel& model() { return model_; }
  // The note popups; made with the window, so null only before Create.
  NoteDisplay* display() { return display_.get(); }
  const LanguageTable& lang() const { return lang_; }
  uint8_t ShellFlags = 0;
  // Hands due notes with a mail request to the mail system; its MAPI
  // sender also serves the parameters page's MAPI test.
  WinNoteMailer& Mailer() { return mailer_; }

  void ShowStatusHint(const std::string& text) override;
  void UpdateTrayTip();
  // The note list changed: the counters of the about page follow.
  void NoteListChanged();

private:
  friend class MainCommandHost;
  friend class MainParametersHost;
  // Posted to itself: run the next forwarded command; end the program;
  // open the tray menu at the screen point (wParam, lParam).
  static constexpr UINT kMsgRunForwarded = WM_APP + 1;
  static constexpr UINT kMsgEndApplication = WM_APP + 2;
  static constexpr UINT kMsgShowTrayMenu = WM_APP + 3;

  // A second start's arguments, taken from their atoms at once.
  struct ForwardedCommand {
    bool hasFirst = false, hasSecond = false;
    std::string first, second;
  };

  LRESULT HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) override;
  // Builds the status bar, the tab control and the pages the first time the
  // window is to be seen, and gives them what the run did meanwhile. A run
  // that never shows the window never builds them. False when a control
  // could not be created.
  bool EnsurePages();
  bool CreateControls();
  // Puts the tab control above the status bar; returns its pages' area.
  RECT LayOutPageControl();
  void FormCreate();
  bool FormClose();  // true: the close goes ahead
  void FormDestroy();
  void FormKeyUp(WPARAM key);
  void FormPaint();
  void PageControl1Change();
  void OnClose();
  // True when the command was taken; a program on its way out takes none.
  bool OnInstanceMessage(WPARAM first, LPARAM second);
  void OnEndSession();
  // Writes the notes of a run that ended without its close, telling the
  // user when they could not be written.
  void SaveNotesAtLoopEnd();
  void RunForwardedCommand();
  void OnPopupClosed();
  void OnShowMain();
  void OnTrayIcon(LPARAM mouseMessage);
  void OnTrayCommand(UINT id);
  void ApplyLanguage();
  void ShowMainWindow();
  void ShowReadFailure(int32_t code);
  void EndApplication();
  void EndFromCommand();
  void ReShowPopups();
  void SelectOwnerInCombo(const std::string& name);
  // Waits ms milliseconds while messages keep flowing.
  void WaitProcessingMessages(DWORD ms);
  // Dispatches what waits in the queue; false when the program is ending.
  bool ProcessPendingMessages();

  // PageServices
  const LanguageTable& Lang() const override { return lang_; }
  NotesModel& Model() override { return model_; }
  EditState& Edit() override { return edit_; }
  tRegOption& Options() override { return options_; }
  void MarkSettingsDirty() override { settingsDirty_ = true; }
  Dialogs& UserDialogs() override { return dialogs_; }
  uint8_t CurrentShellFlags() const override { return ShellFlags; }

  // The note pages' side of the main window (form1_pages_win.cpp): the
  // refresh, turning the pages, and what one page asks of another.
  void ResetMainWindow(bool full) override;
  // The pages' share of ResetMainWindow; lastAccess is the about page's
  // date.
  void ResetPages(bool full, DateValue lastAccess);
  void FillNoteListView() override;
  void StoredNotesChanged() override { NoteListChanged(); }
  bool LoadNoteInEditor(int32_t index) override;
  void AppendEditorRemark(const std::string& text) override;
  void ShowRuleSubPage() override;
  // Makes page index of PageControl1 the one shown, as a click on its tab
  // does but without the tab's hints.
  void ShowPage(int index);

  Dialogs& dialogs_;
  std::vector<std::string> args_;
  HWND application_ = nullptr;  // hidden; stands for the program on the taskbar
  HWND PageControl1 = nullptr;
  HWND StatusBar1 = nullptr;
  EditorPage TabSheet1;
  StoredNotesPage TabSheet2;
  MainParametersHost paramsHost_{*this};
  TParametersPage TabSheet5;
  HICON icon_ = nullptr;       // the title bar's and Alt+Tab's
  HICON smallIcon_ = nullptr;  // the caption's and the tray's

  WinClock clock_;
  WinLocale locale_;  // day and month names of title macros and date formats
  const ProgramInfo& program_;
  WinFileStore files_;
  SettingsStore& registry_;
  SettingsStore& runKey_;
  NotesFile notesFile_;
  std::string notesPath_;
  NotesModel model_;
  std::unique_ptr<NoteDisplay> display_;
  SavedCommandState saved_;
  MainCommandHost host_;
  CommandContext commands_;
  std::deque<ForwardedCommand> forwarded_;
  tRegOption options_;
  WinNoteMailer mailer_{options_, clock_};
  LanguageTable lang_;
  TrayIcon tray_;
  TrayMenu TrayPopMenu;
  MenuPainter menuPainter_{lang_};  // measures and draws the tray menu's items
  EditState edit_;

  UINT instanceMessage_ = 0;
  UINT taskbarCreated_ = 0;
  bool starting_ = true;         // until the message loop runs
  bool commandRunning_ = false;  // a command word is being carried out
  bool closePending_ = false;    // a close asked for during start-up
  bool loopRunning_ = false;
  bool quitRequested_ = false;
  bool settingsDirty_ = false;
  bool pagesPending_ = true;
  bool pagesBuilt_ = false;  // the status bar, tab control and pages exist
  // What the pages are to show when they are built, kept while they are
  // not, as they would have shown it.
  struct UnbuiltPages {
    bool fullPrepared = false;   // the full preparation ran
    DateValue lastAccess = 0;    // the about page's date at the last reset
    bool ownerCombo = false;     // the owner list enabled at the last reset
    std::vector<std::string> owners;      // the owner list of the start-up
    std::vector<std::string> selections;  // names selected in it since, in order
    bool counted = false;
    size_t notes = 0;            // the about page's counters
    int32_t knownApps = 0;
    bool hinted = false;
    std::string hint;            // the status bar's last hint
  } unbuilt_;
  bool showMainAtStart_ = false;
  bool endRequested_ = false;
  bool blinking_ = false;
  bool closing_ = false;
  bool ending_ = false;         // on its way out: second starts are not taken
  bool notesSettled_ = false;   // this run's notes are written, rescued or left on purpose
};

}  // namespace pnb
