// The settings against the real registry of the test prefix: value types and
// bytes as other tools see them, and how stored values read back.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>

#include "settings/registry_store_win.h"
#include "settings/settings.h"

namespace pnb {
namespace {

// The results of RegDeleteKeyA are ignored, so a key that is already missing is not an error. Both
// hives are cleared because the layered test further down writes the user's key.
void DeleteKey() {
  RegDeleteKeyA(HKEY_LOCAL_MACHINE, kSettingsKey);
  RegDeleteKeyA(HKEY_CURRENT_USER, kSettingsKey);
}

// Each test starts and ends without the settings key.
class RegistryStore : public ::testing::Test {
protected:
  void SetUp() override { DeleteKey(); }
  void TearDown() override { DeleteKey(); }

  // Writes a value of any type and byte count straight through the registry API, past the store,
  // so tests can plant values the store would never write. ASSERT_EQ inside a helper returns only
  // from the helper, so a failed create skips the write but does not stop the calling test.
  static void SetRaw(const char* name, DWORD type, const void* data, DWORD size) {
    HKEY key;
    ASSERT_EQ(RegCreateKeyExA(HKEY_LOCAL_MACHINE, kSettingsKey, 0, nullptr, 0, KEY_ALL_ACCESS,
                              nullptr, &key, nullptr),
              ERROR_SUCCESS);
    EXPECT_EQ(RegSetValueExA(key, name, 0, type, static_cast<const BYTE*>(data), size),
              ERROR_SUCCESS);
    RegCloseKey(key);
  }
  static void SetText(const char* name, const std::string& text) {
    // The size counts the terminating NUL, as REG_SZ data normally carries it; callers that want
    // an unterminated or empty value use SetRaw with their own size.
    SetRaw(name, REG_SZ, text.c_str(), static_cast<DWORD>(text.size() + 1));
  }
  // The value's type and bytes (terminator included) as stored.
  static bool GetRaw(const char* name, DWORD& type, std::string& bytes) {
    // Values larger than 512 bytes make RegGetValueA fail, and GetRaw then reports false; that is
    // enough for the short settings compared here. RRF_RT_ANY accepts every type so the caller can
    // check the type itself, and RRF_NOEXPAND keeps expandable strings as stored.
    char data[512];
    DWORD size = sizeof data;
    if (RegGetValueA(HKEY_LOCAL_MACHINE, kSettingsKey, name, RRF_RT_ANY | RRF_NOEXPAND, &type,
                     data, &size) != ERROR_SUCCESS)
      return false;
    // On success size holds the bytes copied, the string's NUL included, so "1" comes back as two
    // bytes, '1' and NUL.
    bytes.assign(data, size);
    return true;
  }
  // Value names as the registry stores them.
  static std::vector<std::string> ValueNames() {
    std::vector<std::string> names;
    HKEY key;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, kSettingsKey, 0, KEY_READ, &key) != ERROR_SUCCESS)
      return names;
    // On success RegEnumValueA sets size to the name's length without its NUL. The loop ends at
    // the first failure, which is the end of the list or a name longer than the buffer.
    char name[256];
    for (DWORD i = 0;; ++i) {
      DWORD size = sizeof name;
      if (RegEnumValueA(key, i, name, &size, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS)
        break;
      names.emplace_back(name, size);
    }
    RegCloseKey(key);
    return names;
  }

  // The machine's key, where the raw helpers above look.
  RegistrySettingsStore store{HKEY_LOCAL_MACHINE, kSettingsKey, {"rPath"}};
};

// The options start away from their defaults, so equal values afterwards prove ReadSettings reset
// them rather than leaving them. KeyExists at the end shows that reading created no key.
TEST_F(RegistryStore, NoKeyGivesDefaultsAndCreatesNothing) {
  tRegOption o;
  o.rKeepRun = true;
  o.rLang = "English";
  ReadSettings(store, o);
  EXPECT_FALSE(o.rKeepRun);
  EXPECT_EQ(o.rLang, "Fran\xE7" "ais");
  EXPECT_EQ(ReadInstallRecord(store, o), "");
  EXPECT_FALSE(IsInstalled(store));
  EXPECT_FALSE(store.KeyExists(KeyAccess::Read));
}

TEST_F(RegistryStore, SettingsAreWrittenAsStrings) {
  tRegOption o;
  o.rKeepRun = true;
  o.rUsrDtFmt = 1;
  ASSERT_TRUE(WriteSettings(store, o));
  // Each expected value is the text followed by its NUL: the language name has eight characters
  // and is stored in nine bytes.
  struct Row { const char* name; std::string bytes; } rows[] = {
      {"rAutoRunREG", std::string("0", 2)},
      {"rKeepRun", std::string("1", 2)},
      {"rUsrDtFmt", std::string("1", 2)},
      {"rLang", std::string("Fran\xE7" "ais", 9)},
  };
  for (const Row& r : rows) {
    DWORD type = 0;
    std::string bytes;
    ASSERT_TRUE(GetRaw(r.name, type, bytes)) << r.name;
    EXPECT_EQ(type, static_cast<DWORD>(REG_SZ)) << r.name;
    EXPECT_EQ(bytes, r.bytes) << r.name;
  }
  // Eight values match the eight settings WriteSettings writes. The install record's values are
  // written only by WriteInstallRecord.
  EXPECT_EQ(ValueNames().size(), 8u);  // no rPath, no rNVer
  EXPECT_FALSE(IsInstalled(store));
}

TEST_F(RegistryStore, StoredValuesReadBack) {
  // "oui" is not a number, so rKeepRun reads as false.
  SetText("rKeepRun", "oui");
  SetText("rUsesMapi", "1");
  SetText("rUsrDtFmt", "7");
  SetText("rLang", "English");
  const DWORD one = 1;
  SetRaw("rSendMails", REG_DWORD, &one, sizeof one);  // not a string: the default
  SetRaw("rUsesSmtp", REG_SZ, "1", 1);                // no terminating NUL
  tRegOption o;
  ReadSettings(store, o);
  EXPECT_FALSE(o.rKeepRun);
  EXPECT_TRUE(o.rUsesMapi);
  EXPECT_EQ(o.rUsrDtFmt, 7);
  EXPECT_EQ(o.rLang, "English");
  EXPECT_FALSE(o.rSendMails);
  EXPECT_TRUE(o.rUsesSmtp);

  // A text longer than the first read buffer.
  const std::string longPath = "C:\\" + std::string(600, 'p') + "\\";
  // "C:\" plus 600 characters plus "\" makes 604 characters, more than the first read buffer
  // holds, so the read has to grow its buffer to return the whole path.
  SetText("rPath", longPath);
  EXPECT_EQ(ReadInstallRecord(store, o), longPath);
}

TEST_F(RegistryStore, ValuesOfOtherTypesOrAbsurdSizesReadAsMissing) {
  const DWORD one = 1;
  const char multi[] = "1\0English\0";
  SetRaw("rKeepRun", REG_DWORD, &one, sizeof one);
  SetRaw("rUsesMapi", REG_BINARY, "1", 2);
  SetRaw("rLang", REG_MULTI_SZ, multi, sizeof multi);
  SetRaw("rUsrDtFmt", REG_SZ, "", 0);  // no data at all
  // 32 << 20 gives 33,554,432 characters of '1'. Such a value, and a path built on it, read as
  // missing, so their settings keep their defaults.
  const std::string huge(32 << 20, '1');
  SetText("rSendMails", huge);
  SetText("rPath", "C:\\" + huge);
  tRegOption o;
  ReadSettings(store, o);
  const tRegOption defaults;
  EXPECT_EQ(o.rKeepRun, defaults.rKeepRun);
  EXPECT_EQ(o.rUsesMapi, defaults.rUsesMapi);
  EXPECT_EQ(o.rLang, defaults.rLang);
  EXPECT_EQ(o.rUsrDtFmt, defaults.rUsrDtFmt);
  EXPECT_EQ(o.rSendMails, defaults.rSendMails);
  EXPECT_EQ(ReadInstallRecord(store, o), "");
  EXPECT_FALSE(IsInstalled(store));

  // The longest setting, with its NUL, still reads whole.
  const std::string longest(kMaxSettingSize - 1, 'p');
  // kMaxSettingSize - 1 characters plus the NUL make exactly kMaxSettingSize bytes, so the limit
  // includes its own bound.
  SetText("rPath", longest);
  EXPECT_EQ(ReadInstallRecord(store, o), longest);
  // Everything still writes over them.
  ASSERT_TRUE(WriteSettings(store, defaults));
  o.rKeepRun = true;
  ReadSettings(store, o);
  EXPECT_FALSE(o.rKeepRun);
}

TEST_F(RegistryStore, InstallRecordUsesBothSpellingsOfTheVersionValue) {
  ASSERT_TRUE(WriteInstallRecord(store, "C:\\Pnb\\", {3, 4, 5}).ok());
  std::vector<std::string> names = ValueNames();
  std::sort(names.begin(), names.end());
  // The names are sorted because enumeration order is not fixed. The version is stored as rNVer,
  // while the option field is rNver.
  EXPECT_EQ(names, (std::vector<std::string>{"rNVer", "rPath"}));
  tRegOption o;
  EXPECT_EQ(ReadInstallRecord(store, o), "C:\\Pnb\\");
  EXPECT_EQ(o.rNver, "3.4.5");
  EXPECT_TRUE(IsInstalled(store));

  // The key and rNVer remain, but an empty rPath alone makes IsInstalled false.
  SetText("rPath", "");
  EXPECT_FALSE(IsInstalled(store));
}

// A folder named in letters outside code page 1252 is stored as the system
// spells it, while texts stay code page 1252 inside the program.
TEST_F(RegistryStore, PathsKeepEveryLetterAndTextsStayInCodePage1252) {
  const std::string dir = u8"C:\\Заметки メモ\\";
  ASSERT_TRUE(WriteInstallRecord(store, dir, {1, 0, 0}).ok());
  tRegOption o;
  o.rLang = "Fran\xE7" "ais";
  ASSERT_TRUE(WriteSettings(store, o));
  // 64 wide characters are 128 bytes, and RegGetValueW takes its size in bytes.
  wchar_t wide[64] = {};
  DWORD size = sizeof wide;
  // Reading through the wide API shows the text as other tools see it, not through the program's
  // code page.
  ASSERT_EQ(RegGetValueW(HKEY_LOCAL_MACHINE, L"Software\\Vexa\\PnbNotes", L"rPath", RRF_RT_REG_SZ,
                         nullptr, wide, &size),
            ERROR_SUCCESS);
  // These are the same letters as dir, as UTF-16 code units, so none was lost on the way into the
  // registry.
  EXPECT_EQ(std::wstring(wide), L"C:\\\u0417\u0430\u043c\u0435\u0442\u043a\u0438 \u30e1\u30e2\\");
  size = sizeof wide;
  ASSERT_EQ(RegGetValueW(HKEY_LOCAL_MACHINE, L"Software\\Vexa\\PnbNotes", L"rLang", RRF_RT_REG_SZ,
                         nullptr, wide, &size),
            ERROR_SUCCESS);
  EXPECT_EQ(std::wstring(wide), L"Fran\u00e7ais");
  tRegOption back;
  EXPECT_EQ(ReadInstallRecord(store, back), dir);
  ReadSettings(store, back);
  EXPECT_EQ(back.rLang, o.rLang);
}

// The program's own stores: the user's key written, the machine's read.
TEST_F(RegistryStore, TheUsersKeyIsWrittenAndTheMachinesReadUnderIt) {
  // SetText writes to the machine's key, so the user's key is still empty and the layered read
  // below can only find these values underneath it.
  SetText("rLang", "English");
  SetText("rKeepRun", "1");
  RegistrySettingsStore user(HKEY_CURRENT_USER, kSettingsKey, {"rPath"});
  LayeredSettingsStore layered(user, store);
  tRegOption o;
  ReadSettings(layered, o);
  EXPECT_EQ(o.rLang, "English");
  EXPECT_TRUE(o.rKeepRun);
  o.rKeepRun = false;
  ASSERT_TRUE(WriteSettings(layered, o));
  std::string value;
  EXPECT_TRUE(user.ReadValue(KeyAccess::Read, "rKeepRun", value));
  EXPECT_EQ(value, "0");
  DWORD type = 0;
  std::string bytes;
  ASSERT_TRUE(GetRaw("rKeepRun", type, bytes));
  EXPECT_EQ(bytes, std::string("1", 2)) << "the machine's value is left alone";
  EXPECT_EQ(ValueNames().size(), 2u);
}

}  // namespace
}  // namespace pnb
