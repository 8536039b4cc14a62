#pragma once
// What the parameters page needs of the main window besides PageServices:
// the registry keys, the program's own facts, the shell and the calls that
// reach beyond the page (switching language everywhere, the editor's mail
// fields, the MAPI test).
#include <cstdint>
#include <string>

#include "platform/clock.h"
#include "platform/program_info.h"
#include "schedule/locale.h"
#include "settings/settings.h"

namespace pnb {

class ParametersHost {
public:
  virtual ~ParametersHost() = default;
  virtual SettingsStore& SettingsKey() = 0;
  // The key of the autostart entry ("...\CurrentVersion\Run", the
  // user's over the machine's).
  virtual SettingsStore& RunKey() = 0;
  virtual const ProgramInfo& Program() const = 0;
  virtual const Clock& Time() const = 0;
  virtual const Locale& UserLocale() const = 0;
  // The data file's last-access date.
  virtual DateValue LastAccess() const = 0;
  // Asks the shell to open url (verb "open"); the outcome is ignored.
  virtual void OpenUrl(const std::string& url) = 0;
  // Loads the language name, stores it as rLang and applies it to every
  // page, menu and message of the main window.
  virtual void SwitchLanguage(const std::string& name) = 0;
  // rSendMails changed: the editor's attachment field follows it.
  virtual void SendModeChanged() = 0;
  // The MAPI test, with the address typed on the mail settings page.
  virtual void MapiTest(const std::string& testAddress) = 0;
  // A registry value could not be written: the one error report.
  virtual void ReportRegistryFailure(const RegistryWriteResult& result) = 0;
  // The shell link object could not be made.
  virtual void ReportShortcutFailure(long error) = 0;
};

}  // namespace pnb
