/*
 * Maps the settings record to named string values in a SettingsStore and back. ReadSettings and
 * WriteSettings carry the user's options, and ReadInstallRecord and WriteInstallRecord carry the
 * program's path and version. Booleans are stored as "1" or "0" and numbers as decimal text, and
 * both are parsed back through SettingToInt. LayeredSettingsStore asks the user's store first and
 * falls back to a machine store that it only ever opens for reading; writes go to the user's store
 * alone.
 */
#include "settings/settings.h"

#include <cstdint>

#include "notes/program_version.h"

namespace pnb {

const char* const kSettingsKey = "Software\\Vexa\\PnbNotes";

int32_t SettingToInt(const std::string& text, int32_t fallback) {
  int32_t value = fallback;
  ParseDecimalInt32(text, value);
  return value;
}

namespace {

void ReadBool(SettingsStore& store, KeyAccess access, const char* name, bool& field) {
  std::string text;
  // The fallback is the field's current value, so unparsable text keeps it; any nonzero number is
  // true, so "2" gives true.
  if (store.ReadValue(access, name, text)) field = SettingToInt(text, field ? 1 : 0) != 0;
}

void ReadInt(SettingsStore& store, KeyAccess access, const char* name, int32_t& field) {
  std::string text;
  if (store.ReadValue(access, name, text)) field = SettingToInt(text, field);
}

void ReadText(SettingsStore& store, KeyAccess access, const char* name, std::string& field) {
  std::string text;
  if (store.ReadValue(access, name, text)) field = text;
}

const char* BoolText(bool b) { return b ? "1" : "0"; }

}  // namespace

void ReadSettings(SettingsStore& store, tRegOption& options) {
  // A value that cannot be read keeps the record's default.
  const tRegOption defaults;
  // Resetting first means a value missing from the store yields the default rather than whatever a
  // previous read left; rPath and rNver are not touched.
  options.rAutoRunREG = defaults.rAutoRunREG;
  options.rAutoRunGRP = defaults.rAutoRunGRP;
  options.rUsesMapi = defaults.rUsesMapi;
  options.rUsesSmtp = defaults.rUsesSmtp;
  options.rSendMails = defaults.rSendMails;
  options.rUsrDtFmt = defaults.rUsrDtFmt;
  options.rLang = defaults.rLang;
  options.rKeepRun = defaults.rKeepRun;

  // Through LayeredSettingsStore, Full access applies only to the user's key; the machine's key is
  // still read with Read.
  const KeyAccess a = KeyAccess::Full;
  ReadBool(store, a, "rAutoRunREG", options.rAutoRunREG);
  ReadBool(store, a, "rAutoRunGRP", options.rAutoRunGRP);
  ReadBool(store, a, "rUsesMapi", options.rUsesMapi);
  ReadBool(store, a, "rUsesSmtp", options.rUsesSmtp);
  ReadBool(store, a, "rSendMails", options.rSendMails);
  ReadInt(store, a, "rUsrDtFmt", options.rUsrDtFmt);
  ReadText(store, a, "rLang", options.rLang);
  ReadBool(store, a, "rKeepRun", options.rKeepRun);
}

bool WriteSettings(SettingsStore& store, const tRegOption& options) {
  const std::pair<const char*, std::string> values[] = {
      {"rAutoRunREG", BoolText(options.rAutoRunREG)},
      {"rAutoRunGRP", BoolText(options.rAutoRunGRP)},
      {"rUsesMapi", BoolText(options.rUsesMapi)},
      {"rUsesSmtp", BoolText(options.rUsesSmtp)},
      {"rSendMails", BoolText(options.rSendMails)},
      {"rUsrDtFmt", std::to_string(options.rUsrDtFmt)},
      {"rLang", options.rLang},
      {"rKeepRun", BoolText(options.rKeepRun)},
  };
  bool ok = true;
  // The write comes before && so that every value is tried even after a failure; "ok && write"
  // would skip the later writes.
  for (const auto& v : values) ok = store.WriteValue(v.first, v.second) == 0 && ok;
  return ok;
}

std::string ReadInstallRecord(SettingsStore& store, tRegOption& options) {
  const tRegOption defaults;
  options.rPath = defaults.rPath;
  options.rNver = defaults.rNver;
  // rKeepRun is reset and read here as well as in ReadSettings.
  options.rKeepRun = defaults.rKeepRun;
  const KeyAccess a = KeyAccess::Read;
  ReadText(store, a, "rPath", options.rPath);
  // Created as "rNVer"; the registry finds it under either spelling.
  ReadText(store, a, "rNver", options.rNver);
  ReadBool(store, a, "rKeepRun", options.rKeepRun);
  return options.rPath;
}

RegistryWriteResult WriteInstallRecord(SettingsStore& store, const std::string& exeDir,
                                       const ProgramVersion& version) {
  const std::pair<const char*, std::string> values[] = {
      {"rPath", exeDir},
      {"rNVer", ProgramVersionText(version)},
  };
  RegistryWriteResult result;
  for (const auto& v : values) {
    const uint32_t error = store.WriteValue(v.first, v.second);
    // Stops at the first failure, so rNVer is not written when rPath fails, and the result names
    // the value that failed.
    if (error != 0) {
      result.valueName = v.first;
      result.error = error;
      break;
    }
  }
  return result;
}

bool IsInstalled(SettingsStore& store) {
  if (!store.KeyExists(KeyAccess::Read)) return false;
  std::string path;
  // The key test uses Read and the value read uses Full; on a layered store the machine's key is
  // still only read.
  return store.ReadValue(KeyAccess::Full, "rPath", path) && !path.empty();
}

bool LayeredSettingsStore::KeyExists(KeyAccess access) {
  return user_.KeyExists(access) || machine_.KeyExists(KeyAccess::Read);
}

bool LayeredSettingsStore::ReadValue(KeyAccess access, const std::string& name,
                                     std::string& value) {
  // The machine's key is only ever read: asking it for more would fail for
  // every user who is not an administrator.
  return user_.ReadValue(access, name, value) || machine_.ReadValue(KeyAccess::Read, name, value);
}

uint32_t LayeredSettingsStore::WriteValue(const std::string& name, const std::string& value) {
  return user_.WriteValue(name, value);
}

uint32_t LayeredSettingsStore::DeleteValue(const std::string& name) {
  // The user's result is ignored, so a value already missing there is no error. When the machine's
  // key lacks the value, or cannot be read, the result is 0. Otherwise the machine's delete, which
  // needs write rights, decides the result.
  user_.DeleteValue(name);
  std::string left;
  if (!machine_.ReadValue(KeyAccess::Read, name, left)) return 0;
  return machine_.DeleteValue(name);
}

}  // namespace pnb
