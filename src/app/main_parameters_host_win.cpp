#include "app/main_parameters_host_win.h"

#include <windows.h>
#include <shellapi.h>

#include "ui/dialogs_win.h"
#include "app/form1_win.h"
#include "mail/mail_note.h"
#include "platform/platform_win.h"
#include "parameters/parameters.h"

namespace pnb {

SettingsStore& MainParametersHost::SettingsKey() { return form_.registry_; }

SettingsStore& MainParametersHost::RunKey() { return form_.runKey_; }

const ProgramInfo& MainParametersHost::Program() const { return form_.program_; }

const Clock& MainParametersHost::Time() const { return form_.clock_; }

const Locale& MainParametersHost::UserLocale() const { return form_.locale_; }

DateValue MainParametersHost::LastAccess() const { return form_.notesFile_.header.lastAccess; }

void MainParametersHost::OpenUrl(const std::string& url) {
  // Whatever the shell makes of it, nothing is shown.
  EnsureComApartment();
  ShellExecuteA(form_.hwnd(), "open", url.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

void MainParametersHost::SwitchLanguage(const std::string& name) {
  pnb::SwitchLanguage(form_.lang_, form_.options_, form_.program_.ExeDir(), name,
                      form_.settingsDirty_);
  // Every page and the tab captions; the tray menu and the messages read
  // the table when they are next shown.
  form_.ApplyLanguage();
}

void MainParametersHost::SendModeChanged() {
  // The editor's attachment field follows rSendMails.
  form_.TabSheet1.ApplyMailOptions();
}

void MainParametersHost::MapiTest(const std::string& testAddress) {
  // The editor's prepare-only box follows the outcome: usable after a
  // success, ticked and locked after a failure, until the editor's next
  // reset sets it from rUsesMapi again.
  HWND prepareOnly = form_.TabSheet1.CheckBox3;
  Button2Click(
      testAddress, form_.dialogs_, form_.lang_, form_.options_, form_.mailer_.Mapi(),
      [prepareOnly](bool usable) {
        if (!usable) SendMessageA(prepareOnly, BM_SETCHECK, BST_CHECKED, 0);
        EnableWindow(prepareOnly, usable);
      },
      [this] { form_.settingsDirty_ = true; });
}

void MainParametersHost::ReportRegistryFailure(const RegistryWriteResult& result) {
  form_.host_.ReportRegistryFailure(result);
}

void MainParametersHost::ReportShortcutFailure(long error) {
  ShowSystemError(form_.dialogs_, "Pinnacleboard could not create a shell link.",
                  static_cast<uint32_t>(error));
}

}  // namespace pnb
