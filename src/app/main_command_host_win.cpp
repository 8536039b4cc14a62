/*
 * Answers the command words' requests from the main window's private state, as its friend:
 * registry keys, options, clock, locale and popups. Most methods forward to a free function or a
 * TForm1 member, passing it the window's fields. A registry write that fails gives one message,
 * and the command goes on.
 */
#include "app/main_command_host_win.h"

#include "ui/dialogs_win.h"
#include "app/form1_win.h"
#include "settings/autostart.h"

namespace pnb {

void MainCommandHost::ReadInstallRecord() { pnb::ReadInstallRecord(form_.registry_, form_.options_); }

bool MainCommandHost::IsInstalled() { return pnb::IsInstalled(form_.registry_); }

bool MainCommandHost::IsAutoStartRegistered() { return pnb::IsAutoStartRegistered(form_.runKey_); }

std::string MainCommandHost::InstalledVersion() { return form_.options_.rNver; }

bool MainCommandHost::KeepRun() { return form_.options_.rKeepRun; }

void MainCommandHost::ReportRegistryFailure(const RegistryWriteResult& result) {
  // A successful write shows nothing.
  if (result.ok()) return;
  // The registry's own wording for a value it could not set.
  ShowSystemError(form_.dialogs_, "Echec à la définition des données pour '" + result.valueName + "'",
                  result.error);
}

void MainCommandHost::WriteInstallRecord() {
  ReportRegistryFailure(
      pnb::WriteInstallRecord(form_.registry_, form_.program_.ExeDir(), form_.program_.Version()));
}

void MainCommandHost::EnableAutoStart() {
  const AutoStartResult r = pnb::EnableAutoStart(form_.registry_, form_.runKey_, form_.program_,
                                                 true, form_.options_, form_.settingsDirty_);
  // The install record and the run entry are reported separately, so each failed write gives its
  // own message.
  ReportRegistryFailure(r.install);
  ReportRegistryFailure(r.run);
  // Pages built later read the state when they are prepared.
  if (form_.pagesBuilt_) form_.TabSheet5.RefreshAutoStartLines();
}

int32_t MainCommandHost::ShowDueNotes(int32_t ownerId) {
  ShowDueContext ctx{form_.model_, form_.ShellFlags, form_.clock_,           form_.locale_,
                     form_.lang_,  form_.mailer_,    form_.options_.rUsrDtFmt};
  // Relies on the popups existing, which holds once Create has run.
  return form_.display_->ShowDueNotes(ownerId, ctx);
}

void MainCommandHost::ReShowPopups() { form_.ReShowPopups(); }

void MainCommandHost::StampLastAccess() { form_.notesFile_.StampLastAccess(); }

void MainCommandHost::EndApplication() { form_.EndApplication(); }

// Only records the request; nothing is shown here.
void MainCommandHost::RequestMainWindow() { form_.showMainAtStart_ = true; }

void MainCommandHost::SetToolWindowStyle() {
  // Replaces the hidden window's whole extended style with the tool-window style, which keeps it
  // off the taskbar and Alt+Tab.
  SetWindowLongPtrA(form_.application_, GWL_EXSTYLE, WS_EX_TOOLWINDOW);
  // The main window loses the taskbar button it asked for at a plain start.
  const LONG_PTR ex = GetWindowLongPtrA(form_.hwnd(), GWL_EXSTYLE);
  SetWindowLongPtrA(form_.hwnd(), GWL_EXSTYLE, ex & ~static_cast<LONG_PTR>(WS_EX_APPWINDOW));
}

void MainCommandHost::SelectOwnerInCombo(const std::string& name) {
  form_.SelectOwnerInCombo(name);
}

bool MainCommandHost::PagesPending() { return form_.pagesPending_; }

DateValue MainCommandHost::Today() { return form_.clock_.Today(); }

}  // namespace pnb
