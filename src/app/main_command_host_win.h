#pragma once
// What the command words ask of the running program, answered by the main
// window's state: the registry, the popups, the end of the program.
#include "app/commands.h"
#include "settings/settings.h"

namespace pnb {

class TForm1;

class MainCommandHost : public CommandHost {
public:
  explicit MainCommandHost(TForm1& form) : form_(form) {}

  void ReadInstallRecord() override;
  bool IsInstalled() override;
  bool IsAutoStartRegistered() override;
  std::string InstalledVersion() override;
  bool KeepRun() override;
  void WriteInstallRecord() override;
  void EnableAutoStart() override;
  int32_t ShowDueNotes(int32_t ownerId) override;
  void ReShowPopups() override;
  void StampLastAccess() override;
  void EndApplication() override;
  void RequestMainWindow() override;
  void SetToolWindowStyle() override;
  void SelectOwnerInCombo(const std::string& name) override;
  bool PagesPending() override;
  DateValue Today() override;

private:
  // A registry value that could not be written: one message, and the
  // command goes on.
  void ReportRegistryFailure(const RegistryWriteResult& result);

  TForm1& form_;
};

}  // namespace pnb
