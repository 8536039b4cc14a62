#pragma once
// A registry key, every value a REG_SZ: by default the settings key
// "Software\Vexa\PnbNotes" of the current user; the autostart entry uses the
// Run key. Values go through the wide functions: texts are code page 1252
// inside the program, and the values named as paths are UTF-8.
#include <windows.h>

#include <set>
#include <string>

#include "settings/settings.h"

namespace pnb {

class RegistrySettingsStore : public SettingsStore {
public:
  explicit RegistrySettingsStore(HKEY root = HKEY_CURRENT_USER, const char* keyPath = kSettingsKey,
                                 std::set<std::string> pathValues = {})
      : root_(root), keyPath_(keyPath), pathValues_(std::move(pathValues)) {}
  // Full access asks for KEY_ALL_ACCESS, read access for KEY_READ.
  bool KeyExists(KeyAccess access) override;
  // Reads REG_SZ and REG_EXPAND_SZ values (unexpanded), up to their first NUL.
  bool ReadValue(KeyAccess access, const std::string& name, std::string& value) override;
  uint32_t WriteValue(const std::string& name, const std::string& value) override;
  uint32_t DeleteValue(const std::string& name) override;

private:
  HKEY root_;
  const char* keyPath_;
  std::set<std::string> pathValues_;  // values held in UTF-8 inside the program
  bool ReadValueOrThrow(KeyAccess access, const std::string& name, std::string& value);
  std::wstring ToWide(const std::string& name, const std::string& value) const;
  std::string FromWide(const std::string& name, const std::wstring& value) const;
};

}  // namespace pnb
