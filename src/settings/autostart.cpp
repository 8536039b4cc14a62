/*
 * The install record is written whatever follows. The Run value is written only when asked for,
 * and its error is reported in the result rather than thrown. On enable, the option and the dirty
 * flag change only after the Run value has been written. On disable they change whatever the
 * delete returns.
 */
#include "settings/autostart.h"

namespace pnb {

const char* const kRunKey = "Software\\Microsoft\\Windows\\CurrentVersion\\Run";
const char* const kRunValueName = "PnbNotes";

std::string RunValueData(const std::string& exePath) {
  if (exePath.empty()) return std::string();
  // For a path a b.exe, the data is "a b.exe" in double quotes, followed by SHOWPUBLIC.
  return "\"" + exePath + "\" SHOWPUBLIC";
}

AutoStartResult EnableAutoStart(SettingsStore& settings, SettingsStore& runKey,
                                const ProgramInfo& program, bool writeRunValue,
                                tRegOption& options, bool& settingsDirty) {
  AutoStartResult result;
  result.install = WriteInstallRecord(settings, program.ExeDir(), program.Version());
  // result.run keeps its default values when no Run value is wanted.
  if (!writeRunValue) return result;
  const std::string data = RunValueData(program.ExePath());
  // A cut or missing path would start nothing, or something else.
  const uint32_t error = data.empty() ? kErrorBadPathName : runKey.WriteValue(kRunValueName, data);
  if (error != 0) {
    result.run.valueName = kRunValueName;
    result.run.error = error;
    return result;
  }
  options.rAutoRunREG = true;
  settingsDirty = true;
  return result;
}

uint32_t DisableAutoStart(SettingsStore& runKey, tRegOption& options, bool& settingsDirty) {
  const uint32_t error = runKey.DeleteValue(kRunValueName);
  // The flag is cleared and the settings marked dirty even when the delete fails.
  options.rAutoRunREG = false;
  settingsDirty = true;
  // A value that was not there is what the user asked for.
  return error == kErrorFileNotFound ? 0 : error;
}

bool IsAutoStartRegistered(SettingsStore& runKey) {
  // The key is checked with read access first and the value read with full access. Either failure
  // gives false.
  if (!runKey.KeyExists(KeyAccess::Read)) return false;
  std::string data;
  return runKey.ReadValue(KeyAccess::Full, kRunValueName, data) && !data.empty();
}

}  // namespace pnb
