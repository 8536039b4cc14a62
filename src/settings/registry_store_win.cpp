/*
 * Implements SettingsStore over one registry key through the wide registry functions. Each call
 * opens the key afresh: OpenKey closes it at the end of the scope, and WriteValue creates the key
 * when it is missing. Every value passes through ToWide or FromWide, which convert code page 1252
 * texts by way of UTF-8. Names in pathValues_ are already UTF-8 and skip that step. ReadValue
 * wraps ReadValueOrThrow, so a failed allocation reads as a missing value.
 */
#include "settings/registry_store_win.h"

#include <vector>

#include "platform/platform_win.h"
#include "platform/text_codec.h"

namespace pnb {

namespace {

// KEY_ALL_ACCESS is refused on a key the user may not write, so a Full open fails there even when
// the key exists.
REGSAM Rights(KeyAccess access) { return access == KeyAccess::Read ? KEY_READ : KEY_ALL_ACCESS; }

std::wstring Ascii(const std::string& name) { return WidePath(name); }

// Opens the key for the lifetime of the object.
class OpenKey {
public:
  OpenKey(HKEY root, const char* path, KeyAccess access)
      : error_(RegOpenKeyExW(root, Ascii(path).c_str(), 0, Rights(access), &key_)) {}
  ~OpenKey() {
    // Only a key that was actually opened is closed.
    if (error_ == ERROR_SUCCESS) RegCloseKey(key_);
  }
  OpenKey(const OpenKey&) = delete;
  OpenKey& operator=(const OpenKey&) = delete;
  bool ok() const { return error_ == ERROR_SUCCESS; }
  LONG error() const { return error_; }
  HKEY get() const { return key_; }

private:
  // Declared before error_, so this nullptr is set before the constructor's RegOpenKeyExW call
  // fills it in; in the other order the opened handle would be overwritten.
  HKEY key_ = nullptr;
  LONG error_;
};

}  // namespace

std::wstring RegistrySettingsStore::ToWide(const std::string& name, const std::string& value) const {
  return WidePath(pathValues_.count(name) ? value : Cp1252ToUtf8(value));
}

std::string RegistrySettingsStore::FromWide(const std::string& name,
                                            const std::wstring& value) const {
  const std::string utf8 = Utf8Path(value);
  return pathValues_.count(name) ? utf8 : Utf8ToCp1252(utf8);
}

bool RegistrySettingsStore::KeyExists(KeyAccess access) {
  return OpenKey(root_, keyPath_, access).ok();
}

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
  OpenKey key(root_, keyPath_, access);
  if (!key.ok()) return false;
  std::vector<wchar_t> buffer(256);
  // Four tries at most. On ERROR_MORE_DATA, size holds the bytes needed, and the buffer grows to
  // that many characters plus two for a terminator. For example, 600 bytes gives 302 characters,
  // and the second try succeeds. Data larger than kMaxSettingSize characters (131072 bytes) is
  // refused at once.
  for (int attempt = 0; attempt < 4; ++attempt) {
    DWORD type = 0;
    DWORD size = static_cast<DWORD>(buffer.size() * sizeof(wchar_t));
    const LONG rc = RegQueryValueExW(key.get(), Ascii(name).c_str(), nullptr, &type,
                                     reinterpret_cast<BYTE*>(buffer.data()), &size);
    if (rc == ERROR_MORE_DATA) {
      if (size > kMaxSettingSize * sizeof(wchar_t)) return false;
      // Another program may grow the value between two calls: ask again.
      buffer.resize(size / sizeof(wchar_t) + 2);
      continue;
    }
    // A value of any other type, such as REG_DWORD, reads as missing.
    if (rc != ERROR_SUCCESS || (type != REG_SZ && type != REG_EXPAND_SZ)) return false;
    // The stored data need not end with a NUL; the text ends at the first one.
    const size_t count = size / sizeof(wchar_t);
    size_t length = 0;
    while (length < count && buffer[length] != L'\0') ++length;
    value = FromWide(name, std::wstring(buffer.data(), length));
    return true;
  }
  return false;
}

uint32_t RegistrySettingsStore::WriteValue(const std::string& name, const std::string& value) {
  HKEY key = nullptr;
  LONG rc = RegCreateKeyExW(root_, Ascii(keyPath_).c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                            KEY_ALL_ACCESS, nullptr, &key, nullptr);
  if (rc != ERROR_SUCCESS) return static_cast<uint32_t>(rc);
  const std::wstring data = ToWide(name, value);
  rc = RegSetValueExW(key, Ascii(name).c_str(), 0, REG_SZ,
                      reinterpret_cast<const BYTE*>(data.c_str()),
                      static_cast<DWORD>((data.size() + 1) * sizeof(wchar_t)));
  RegCloseKey(key);
  return static_cast<uint32_t>(rc);
}

uint32_t RegistrySettingsStore::DeleteValue(const std::string& name) {
  OpenKey key(root_, keyPath_, KeyAccess::Full);
  if (!key.ok()) return static_cast<uint32_t>(key.error());
  return static_cast<uint32_t>(RegDeleteValueW(key.get(), Ascii(name).c_str()));
}

}  // namespace pnb
