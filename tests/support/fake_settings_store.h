#pragma once
// An in-memory settings key for tests. Value names compare without regard to
// case and keep the spelling of their first creation, as the registry does.
#include <cctype>
#include <map>
#include <string>
#include <vector>

#include "settings/settings.h"

namespace pnb {

class FakeSettingsStore : public SettingsStore {
public:
  bool KeyExists(KeyAccess access) override;
  bool ReadValue(KeyAccess access, const std::string& name, std::string& value) override;
  uint32_t WriteValue(const std::string& name, const std::string& value) override;

  // Test controls.
  bool keyExists = false;
  bool fullAccessAllowed = true;  // false: a user who may only read the key
  std::map<std::string, uint32_t> failWrites;  // value name (exact) -> error code
  // Every call, as "exists:R", "read:F:rLang", "write:rLang".
  std::vector<std::string> calls;

  void Set(const std::string& name, const std::string& value);
  // The stored value and the name it was created under; false when absent.
  bool Get(const std::string& name, std::string& value, std::string* storedName = nullptr) const;
  size_t ValueCount() const { return values_.size(); }

private:
  struct Entry {
    std::string name;
    std::string value;
  };
  std::map<std::string, Entry> values_;  // by lower-case name
  bool CanOpen(KeyAccess access) const;
};


namespace fake_settings {

inline std::string Lower(const std::string& s) {
  std::string out = s;
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

inline const char* AccessTag(KeyAccess access) { return access == KeyAccess::Read ? "R" : "F"; }

}  // namespace fake_settings

inline bool FakeSettingsStore::CanOpen(KeyAccess access) const {
  return keyExists && (access == KeyAccess::Read || fullAccessAllowed);
}

inline bool FakeSettingsStore::KeyExists(KeyAccess access) {
  calls.push_back(std::string("exists:") + fake_settings::AccessTag(access));
  return CanOpen(access);
}

inline bool FakeSettingsStore::ReadValue(KeyAccess access, const std::string& name, std::string& value) {
  calls.push_back(std::string("read:") + fake_settings::AccessTag(access) + ":" + name);
  if (!CanOpen(access)) return false;
  return Get(name, value);
}

inline uint32_t FakeSettingsStore::WriteValue(const std::string& name, const std::string& value) {
  calls.push_back("write:" + name);
  if (!fullAccessAllowed) return 5;  // ERROR_ACCESS_DENIED
  auto fail = failWrites.find(name);
  if (fail != failWrites.end()) return fail->second;
  keyExists = true;
  Set(name, value);
  return 0;
}

inline void FakeSettingsStore::Set(const std::string& name, const std::string& value) {
  auto inserted = values_.emplace(fake_settings::Lower(name), Entry{name, value});
  if (!inserted.second) inserted.first->second.value = value;
  keyExists = true;
}

inline bool FakeSettingsStore::Get(const std::string& name, std::string& value,
                            std::string* storedName) const {
  auto it = values_.find(fake_settings::Lower(name));
  if (it == values_.end()) return false;
  value = it->second.value;
  if (storedName) *storedName = it->second.name;
  return true;
}

}  // namespace pnb
