#pragma once
// The main window TForm1: start-up work, the close logic, the private
// messages of popups and tray icon, the tray menu and second starts.
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "app/commands.h"
#include "app/dialogs.h"
#include "app/main_window_logic.h"
#include "app/tray_icon_win.h"
#include "notes/notes_file.h"
#include "platform/platform_win.h"
#include "settings/language.h"
#include "settings/settings.h"

namespace pnb {

constexpr UINT MsgPopupClosed = WM_USER + 50;
constexpr UINT MsgShowMain = WM_USER + 51;
constexpr UINT MsgTrayIcon = WM_USER + 52;

class TForm1 : private CommandHost {
public:
  // Shows the due notes of one owner and returns the number of popups open.
  using ShowDueFn = std::function<int32_t(TForm1&, int32_t ownerId)>;

  // settings: the registry key of the program's settings (a fake in tests).
  TForm1(Dialogs& dialogs, SettingsStore& settings, std::vector<std::string> args);
  ~TForm1();

  // Creates the window and does the start-up work. False when the window
  // cannot be created.
  bool Create(HINSTANCE instance);
  // The message loop; returns when the program ends.
  int Run();

  HWND hwnd() const { return hwnd_; }
  NotesModel& model() { return model_; }
  PopupSet& popups() { return popups_; }
  const LanguageTable& lang() const { return lang_; }
  uint8_t ShellFlags = 0;
  void SetShowDue(ShowDueFn fn) { showDue_ = std::move(fn); }

  void ShowStatusHint(const std::string& text);
  void UpdateTrayTip();

private:
  void RegisterClasses(HINSTANCE instance);
  static LRESULT CALLBACK WndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
  LRESULT HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam);

  void CreateControls();
  void FormCreate();
  bool FormClose();  // true: the close goes ahead
  void FormDestroy();
  void FormKeyUp(WPARAM key);
  void FormPaint();
  void OnInstanceMessage(WPARAM first, LPARAM second);
  void OnPopupClosed();
  void OnShowMain();
  void OnTrayIcon(LPARAM mouseMessage);
  void OnTrayCommand(UINT id);
  void TrayPopMenuPopup();
  void ResetMainWindow(bool full);
  void ApplyLanguage();
  void ShowMainWindow();
  void ShowReadFailure(int32_t code);
  void ReportRegistryFailure(const RegistryWriteResult& result);
  bool PreviewKey(const MSG& msg);
  void ShowPopup(size_t index);
  void ClosePopup(size_t index);
  // Waits ms milliseconds while messages keep flowing.
  void WaitProcessingMessages(DWORD ms);
  // Dispatches what waits in the queue; false when the program is ending.
  bool ProcessPendingMessages();

  // CommandHost
  void ReadInstallRecord() override;
  bool IsInstalled() override;
  bool IsAutoStartRegistered() override;
  std::string InstalledVersion() override { return options_.rNver; }
  bool KeepRun() override { return options_.rKeepRun; }
  void WriteInstallRecord() override;
  void EnableAutoStart() override;
  int32_t ShowDueNotes(int32_t ownerId) override;
  void ReShowPopups() override;
  void StampLastAccess() override { notesFile_.StampLastAccess(); }
  void EndApplication() override;
  void RequestMainWindow() override { showMainAtStart_ = true; }
  void SetToolWindowStyle() override;
  void SelectOwnerInCombo(const std::string& name) override;
  bool PagesPending() override { return pagesPending_; }
  DateValue Today() override { return clock_.Today(); }

  Dialogs& dialogs_;
  std::vector<std::string> args_;
  HWND hwnd_ = nullptr;
  HWND application_ = nullptr;  // hidden; carries the taskbar style
  HWND PageControl1 = nullptr;
  HWND TabSheet1 = nullptr, TabSheet2 = nullptr, TabSheet5 = nullptr;
  HWND StatusBar1 = nullptr;
  HWND Label12 = nullptr;
  HWND ComboBox3 = nullptr;
  HMENU TrayPopMenu = nullptr;
  HICON icon_ = nullptr;

  WinClock clock_;
  WinProgramInfo program_;
  WinFileStore files_;
  SettingsStore& registry_;
  NotesFile notesFile_;
  std::string notesPath_;
  NotesModel model_;
  PopupSet popups_;
  std::vector<HWND> popupWindows_;  // parallel to popups_.popups
  SavedCommandState saved_;
  CommandContext commands_;
  tRegOption options_;
  LanguageTable lang_;
  TrayIcon tray_;
  ShowDueFn showDue_;

  UINT instanceMessage_ = 0;
  UINT taskbarCreated_ = 0;
  bool quitRequested_ = false;
  bool settingsDirty_ = false;
  bool pagesPending_ = true;
  bool showMainAtStart_ = false;
  bool endRequested_ = false;
  bool blinking_ = false;
  bool closing_ = false;
  bool captionHighlighted_ = false;
  bool editMode_ = false;
  int32_t editIndex_ = -1;
};

}  // namespace pnb
