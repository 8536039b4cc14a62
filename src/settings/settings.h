#pragma once
// The settings record and the install record, kept as string values in the
// registry key "Software\Vexa\PnbNotes": written to the user's own branch,
// read from there or else from the machine-wide one. The logic here
// is portable; it reaches the registry through SettingsStore, which the
// Windows build implements in registry_store_win.h and tests replace with
// a fake.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/program_info.h"

namespace pnb {

// Registry-backed settings, one record for the whole run.
struct tRegOption {
  std::string rPath;          // program directory at the last registration, with trailing backslash
  std::string rNver;          // program version at the last registration ("major.minor.release")
  bool rAutoRunREG = false;   // autostart through the Run value
  bool rAutoRunGRP = false;   // autostart through the startup group (shown and kept, never changed)
  bool rUsesMapi = false;     // the MAPI test succeeded
  bool rUsesSmtp = false;     // put "smtp:" before every mail address
  bool rSendMails = false;    // send mails directly; false = only prepare them
  bool rKeepRun = false;      // stay in the tray with no note to show
  int32_t rUsrDtFmt = 0;      // date display format: 0 European, 1 American, 2 ISO
  std::string rLang = "Français";  // language to load
};

// No setting is longer (a path has at most 32767 characters): a larger value
// was not written by us and reads as missing, whatever its size.
constexpr uint32_t kMaxSettingSize = 64 * 1024;

// How the settings key is opened for one operation.
enum class KeyAccess { Read, Full };

// One registry key: the program's settings key, or the Run key of the
// autostart entry. Each call opens the key with the access asked for, works
// and closes it again.
class SettingsStore {
public:
  virtual ~SettingsStore() = default;
  // True when the key exists and can be opened with the access asked for.
  virtual bool KeyExists(KeyAccess access) = 0;
  // Reads a string value. False, with value untouched, when the key cannot be
  // opened with that access or the value is missing or not a string.
  virtual bool ReadValue(KeyAccess access, const std::string& name, std::string& value) = 0;
  // Writes a string value, creating the key when needed. Returns 0 or the
  // system error code.
  virtual uint32_t WriteValue(const std::string& name, const std::string& value) = 0;
  // Deletes a value without creating the key. Returns 0 or the system error
  // code (a missing key or value is an error too).
  virtual uint32_t DeleteValue(const std::string& name) = 0;
};

// A key the user may write, read over one the user may only read: each value
// comes from the user's key when it holds it, else from the machine's (an
// earlier install's or an administrator's defaults). Writes go to the
// user's key; a delete removes the value from both where it can.
class LayeredSettingsStore : public SettingsStore {
public:
  LayeredSettingsStore(SettingsStore& user, SettingsStore& machine)
      : user_(user), machine_(machine) {}
  bool KeyExists(KeyAccess access) override;
  bool ReadValue(KeyAccess access, const std::string& name, std::string& value) override;
  uint32_t WriteValue(const std::string& name, const std::string& value) override;
  // 0 when the value is in neither key afterwards; else the error that kept
  // it (in the machine's key, for a user without the rights).
  uint32_t DeleteValue(const std::string& name) override;

private:
  SettingsStore& user_;
  SettingsStore& machine_;
};

// The settings key, below HKEY_CURRENT_USER and HKEY_LOCAL_MACHINE.
extern const char* const kSettingsKey;

// Reads the settings (not rPath, rNver) into options; a missing or unreadable
// value leaves its default, a failure shows nothing.
void ReadSettings(SettingsStore& store, tRegOption& options);

// Writes the settings (not rPath, rNver). False when any value failed; every
// value is still tried.
bool WriteSettings(SettingsStore& store, const tRegOption& options);

// Reads rPath, rNver and rKeepRun with read access only; returns rPath.
std::string ReadInstallRecord(SettingsStore& store, tRegOption& options);

// Which value of a write failed and the system's error code for it.
struct RegistryWriteResult {
  std::string valueName;  // empty when everything was written
  uint32_t error = 0;     // 0 when everything was written
  bool ok() const { return error == 0; }
};

// Writes "rPath" = exeDir (with its trailing backslash) and "rNVer" = the
// version text, in this order; stops at the first failure.
RegistryWriteResult WriteInstallRecord(SettingsStore& store, const std::string& exeDir,
                                       const ProgramVersion& version);

// True when the key exists and its "rPath" is a non-empty string.
bool IsInstalled(SettingsStore& store);

// A setting's text read as an integer: an optional sign and decimal digits
// that fit in 32 bits. Any other text (empty, blanks, "1x") gives fallback.
int32_t SettingToInt(const std::string& text, int32_t fallback);

}  // namespace pnb
