#include "settings/registry_store_win.h"

#include <vector>

namespace pnb {

namespace {

REGSAM Rights(KeyAccess access) { return access == KeyAccess::Read ? KEY_READ : KEY_ALL_ACCESS; }

// Opens the key for the lifetime of the object.
class OpenKey {
public:
  OpenKey(const char* path, KeyAccess access)
      : error_(RegOpenKeyExA(HKEY_LOCAL_MACHINE, path, 0, Rights(access), &key_)) {}
  ~OpenKey() {
    if (error_ == ERROR_SUCCESS) RegCloseKey(key_);
  }
  OpenKey(const OpenKey&) = delete;
  OpenKey& operator=(const OpenKey&) = delete;
  bool ok() const { return error_ == ERROR_SUCCESS; }
  LONG error() const { return error_; }
  HKEY get() const { return key_; }

private:
  HKEY key_ = nullptr;
  LONG error_;
};

}  // namespace

bool RegistrySettingsStore::KeyExists(KeyAccess access) { return OpenKey(keyPath_, access).ok(); }

bool RegistrySettingsStore::ReadValue(KeyAccess access, const std::string& name,
                                      std::string& value) {
  try {
    return ReadValueOrThrow(access, name, value);
  } catch (...) {  // no memory for the value: it reads as missing
    return false;
  }
}

bool RegistrySettingsStore::ReadValueOrThrow(KeyAccess access, const std::string& name,
                                             std::string& value) {
  OpenKey key(keyPath_, access);
  if (!key.ok()) return false;
  std::vector<char> buffer(256);
  for (int attempt = 0; attempt < 4; ++attempt) {
    DWORD type = 0;
    DWORD size = static_cast<DWORD>(buffer.size());
    const LONG rc = RegQueryValueExA(key.get(), name.c_str(), nullptr, &type,
                                     reinterpret_cast<BYTE*>(buffer.data()), &size);
    if (rc == ERROR_MORE_DATA) {
      if (size > kMaxSettingSize) return false;
      // Another program may grow the value between two calls: ask again.
      buffer.resize(size + 1);
      continue;
    }
    if (rc != ERROR_SUCCESS || (type != REG_SZ && type != REG_EXPAND_SZ)) return false;
    // The stored data need not end with a NUL; the text ends at the first one.
    size_t length = 0;
    while (length < size && buffer[length] != '\0') ++length;
    value.assign(buffer.data(), length);
    return true;
  }
  return false;
}

uint32_t RegistrySettingsStore::WriteValue(const std::string& name, const std::string& value) {
  HKEY key = nullptr;
  LONG rc = RegCreateKeyExA(HKEY_LOCAL_MACHINE, keyPath_, 0, nullptr, REG_OPTION_NON_VOLATILE,
                            KEY_ALL_ACCESS, nullptr, &key, nullptr);
  if (rc != ERROR_SUCCESS) return static_cast<uint32_t>(rc);
  rc = RegSetValueExA(key, name.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                      static_cast<DWORD>(value.size() + 1));
  RegCloseKey(key);
  return static_cast<uint32_t>(rc);
}

uint32_t RegistrySettingsStore::DeleteValue(const std::string& name) {
  OpenKey key(keyPath_, KeyAccess::Full);
  if (!key.ok()) return static_cast<uint32_t>(key.error());
  return static_cast<uint32_t>(RegDeleteValueA(key.get(), name.c_str()));
}

}  // namespace pnb
