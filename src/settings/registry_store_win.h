#pragma once
// The settings key in the registry: HKEY_LOCAL_MACHINE "Software\Vexa\PnbNotes",
// every value a REG_SZ.
#include <windows.h>

#include "settings/settings.h"

namespace pnb {

class RegistrySettingsStore : public SettingsStore {
public:
  // Full access asks for KEY_ALL_ACCESS, read access for KEY_READ.
  bool KeyExists(KeyAccess access) override;
  // Reads REG_SZ and REG_EXPAND_SZ values (unexpanded), up to their first NUL.
  bool ReadValue(KeyAccess access, const std::string& name, std::string& value) override;
  uint32_t WriteValue(const std::string& name, const std::string& value) override;

private:
  bool ReadValueOrThrow(KeyAccess access, const std::string& name, std::string& value);
};

}  // namespace pnb
