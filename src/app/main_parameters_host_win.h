#pragma once
// What the parameters page asks of the main window: its registry keys, its
// clock and data file, the shell, and the switch of language across every
// page.
#include "parameters/parameters_host.h"

namespace pnb {

class TForm1;

class MainParametersHost : public ParametersHost {
public:
  explicit MainParametersHost(TForm1& form) : form_(form) {}

  SettingsStore& SettingsKey() override;
  SettingsStore& RunKey() override;
  const ProgramInfo& Program() const override;
  const Clock& Time() const override;
  const Locale& UserLocale() const override;
  DateValue LastAccess() const override;
  void OpenUrl(const std::string& url) override;
  void SwitchLanguage(const std::string& name) override;
  void SendModeChanged() override;
  void MapiTest(const std::string& testAddress) override;
  void ReportRegistryFailure(const RegistryWriteResult& result) override;
  void ReportShortcutFailure(long error) override;

private:
  TForm1& form_;
};

}  // namespace pnb
