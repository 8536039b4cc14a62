// Program entry: the first start becomes the resident instance; a later
// start hands its arguments to it and ends at once.
#include <windows.h>

#include "app/form1_win.h"
#include "app/instance_win.h"
#include "platform/platform_win.h"
#include "settings/autostart.h"
#include "settings/registry_store_win.h"
#include "ui/dialogs_win.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  const std::vector<std::string> args = pnb::CommandLineArguments();
  if (!pnb::ClaimSingleInstance()) {
    switch (pnb::HandOverToResidentInstance(args)) {
      case pnb::HandOver::Taken: return 0;
      // A resident that neither took the command nor ended in time: the
      // caller learns by the exit code that the command was not carried out.
      case pnb::HandOver::GaveUp: return 2;
      case pnb::HandOver::BecameResident: break;  // the command runs here, as a first start
    }
  }

  int code = 1;
  try {
    pnb::WinDialogs dialogs;
    // Settings and the autostart entry are the user's own; what an earlier
    // install or an administrator left for the whole machine still counts.
    pnb::RegistrySettingsStore userSettings(HKEY_CURRENT_USER, pnb::kSettingsKey, {"rPath"});
    pnb::RegistrySettingsStore machineSettings(HKEY_LOCAL_MACHINE, pnb::kSettingsKey, {"rPath"});
    pnb::LayeredSettingsStore registry(userSettings, machineSettings);
    pnb::RegistrySettingsStore userRun(HKEY_CURRENT_USER, pnb::kRunKey, {pnb::kRunValueName});
    pnb::RegistrySettingsStore machineRun(HKEY_LOCAL_MACHINE, pnb::kRunKey, {pnb::kRunValueName});
    pnb::LayeredSettingsStore runKey(userRun, machineRun);
    pnb::WinProgramInfo program;
    pnb::TForm1 form(dialogs, registry, runKey, program, args);
    // A handler that failed is refused its effect; the user hears of it.
    pnb::WindowBase::SetFailureReporter([&dialogs](UINT) {
      dialogs.ShowMessage("Pinnacleboard could not complete an action (out of memory?).");
    });
    if (form.Create(instance)) {
      dialogs.SetOwner(form.hwnd());
      code = form.Run();
      // The run is over: the notes and settings are written, the windows
      // and the tray icon gone. The system takes the memory back at once;
      // freeing a long notes list record by record would only hold up the end.
      ExitProcess(static_cast<UINT>(code));
    }
  } catch (...) {
    MessageBoxA(nullptr, "Pinnacleboard ran out of memory and has to stop.", "Pinnacleboard",
                MB_OK | MB_ICONERROR);
  }
  return code;
}
