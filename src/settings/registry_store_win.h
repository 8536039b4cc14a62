#pragma once
// A key under HKEY_LOCAL_MACHINE, every value a REG_SZ: by default the
// settings key "Software\Vexa\PnbNotes"; the autostart entry uses the Run key.
#include <windows.h>

#include "settings/settings.h"

namespace pnb {

class RegistrySettingsStore : public SettingsStore {
public:
  explicit RegistrySettingsStore(const char* keyPath = kSettingsKey) : keyPath_(keyPath) {}
  // Full access asks for KEY_ALL_ACCESS, read access for KEY_READ.
  bool KeyExists(KeyAccess access) override;
  // Reads REG_SZ and REG_EXPAND_SZ values (unexpanded), up to their first NUL.
  bool ReadValue(KeyAccess access, const std::string& name, std::string& value) override;
  uint32_t WriteValue(const std::string& name, const std::string& value) override;
  uint32_t DeleteValue(const std::string& name) override;

private:
  const char* keyPath_;
  bool ReadValueOrThrow(KeyAccess access, const std::string& name, std::string& value);
};

}  // namespace pnb
