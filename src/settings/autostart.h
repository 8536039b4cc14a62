#pragma once
// The autostart entry, the Run value "PnbNotes" under the user's
// "Software\Microsoft\Windows\CurrentVersion\Run" (one left by an earlier
// install in the machine-wide key counts too), and the install record it
// goes with. Both keys are reached through SettingsStore, so tests never
// touch the machine's own Run key.
#include <string>

#include "settings/settings.h"

namespace pnb {

// The Run key (below HKEY_CURRENT_USER and HKEY_LOCAL_MACHINE) and the
// program's value in it.
extern const char* const kRunKey;
extern const char* const kRunValueName;

// The Run value's data: the executable's path in double quotes, so that a
// path with blanks cannot start another program, then " SHOWPUBLIC". Empty
// when the path is unknown.
std::string RunValueData(const std::string& exePath);

// What EnableAutoStart did.
struct AutoStartResult {
  RegistryWriteResult install;  // the install record
  RegistryWriteResult run;      // the Run value (untouched when not asked for)
};

// Writes the install record, then, when writeRunValue, the Run value; on
// success of the latter sets rAutoRunREG and settingsDirty. An unknown exe
// path writes no Run value and gives ERROR_BAD_PATHNAME (161) for it.
AutoStartResult EnableAutoStart(SettingsStore& settings, SettingsStore& runKey,
                                const ProgramInfo& program, bool writeRunValue,
                                tRegOption& options, bool& settingsDirty);

// Deletes the Run value, clears rAutoRunREG and sets settingsDirty. Returns
// 0, or the system's error when a value stays that the user may not delete
// (one written for all users): the caller says so.
uint32_t DisableAutoStart(SettingsStore& runKey, tRegOption& options, bool& settingsDirty);

// True when the Run key opens with full access and holds a non-empty
// "PnbNotes"; the data is not compared with the exe's path. Never fails.
bool IsAutoStartRegistered(SettingsStore& runKey);

// The error code given for an unknown executable path.
constexpr uint32_t kErrorBadPathName = 161;
// The system's code for a missing key or value.
constexpr uint32_t kErrorFileNotFound = 2;

}  // namespace pnb
