// The settings logic over an in-memory key: defaults, how texts read as
// booleans and numbers, which access each operation asks for, and what a
// failed write reports.
#include "settings/settings.h"
#include "support/fake_settings_store.h"

#include <gtest/gtest.h>

namespace pnb {
namespace {

using Calls = std::vector<std::string>;

// Moves every setting away from its default, so a read that returns these values can only have
// taken them from the store.
tRegOption Changed() {
  tRegOption o;
  o.rAutoRunREG = true;
  o.rAutoRunGRP = true;
  o.rUsesMapi = true;
  o.rUsesSmtp = true;
  o.rSendMails = true;
  o.rKeepRun = true;
  o.rUsrDtFmt = 2;
  o.rLang = "English";
  return o;
}

void ExpectDefaults(const tRegOption& o) {
  EXPECT_FALSE(o.rAutoRunREG);
  EXPECT_FALSE(o.rAutoRunGRP);
  EXPECT_FALSE(o.rUsesMapi);
  EXPECT_FALSE(o.rUsesSmtp);
  EXPECT_FALSE(o.rSendMails);
  EXPECT_FALSE(o.rKeepRun);
  EXPECT_EQ(o.rUsrDtFmt, 0);
  EXPECT_EQ(o.rLang, "Fran\xE7" "ais");
}

TEST(Settings, NoKeyGivesDefaultsAndNotInstalled) {
  FakeSettingsStore store;
  tRegOption o = Changed();
  o.rPath = "C:\\old\\";
  o.rNver = "1.0.0";
  ReadSettings(store, o);
  ExpectDefaults(o);
  EXPECT_EQ(ReadInstallRecord(store, o), "");
  EXPECT_EQ(o.rPath, "");
  EXPECT_EQ(o.rNver, "");
  EXPECT_FALSE(IsInstalled(store));
  EXPECT_EQ(store.ValueCount(), 0u);  // reading creates nothing
}

// Only a whole decimal integer with an optional sign inside the int32 range parses. Anything else
// reads as 0 or false: spaces, trailing letters, a bare sign, or 2147483648. A boolean is true for
// any nonzero number, so "-1" and "007" give true.
TEST(Settings, TextsReadAsNumbers) {
  struct Row { const char* text; bool asBool; int32_t asInt; } rows[] = {
      {"0", false, 0},         {"1", true, 1},          {"2", true, 2},
      {"7", true, 7},          {"-1", true, -1},        {"+3", true, 3},
      {"007", true, 7},        {"oui", false, 0},       {"", false, 0},
      {"1x", false, 0},        {" 1", false, 0},        {"1 ", false, 0},
      {"-", false, 0},         {"2147483647", true, 2147483647},
      {"-2147483648", true, INT32_MIN},   {"2147483648", false, 0},
      {"99999999999999999999", false, 0},
  };
  for (const Row& r : rows) {
    FakeSettingsStore store;
    store.Set("rKeepRun", r.text);
    store.Set("rUsesMapi", r.text);
    store.Set("rUsrDtFmt", r.text);
    tRegOption o;
    ReadSettings(store, o);
    EXPECT_EQ(o.rKeepRun, r.asBool) << r.text;
    EXPECT_EQ(o.rUsesMapi, r.asBool) << r.text;
    EXPECT_EQ(o.rUsrDtFmt, r.asInt) << r.text;
    ReadInstallRecord(store, o);
    EXPECT_EQ(o.rKeepRun, r.asBool) << r.text;
  }
}

TEST(Settings, WriteThenReadGivesTheSameSettingsAndLeavesTheInstallRecordAlone) {
  FakeSettingsStore store;
  store.Set("rPath", "C:\\Pnb\\");
  store.Set("rNVer", "1.2.3");
  const tRegOption written = Changed();
  ASSERT_TRUE(WriteSettings(store, written));
  // The order of the writes is part of the contract: the fake records every call, and this list
  // pins the order down.
  EXPECT_EQ(store.calls, (Calls{"write:rAutoRunREG", "write:rAutoRunGRP", "write:rUsesMapi",
                                "write:rUsesSmtp", "write:rSendMails", "write:rUsrDtFmt",
                                "write:rLang", "write:rKeepRun"}));
  std::string v;
  ASSERT_TRUE(store.Get("rKeepRun", v));
  EXPECT_EQ(v, "1");
  ASSERT_TRUE(store.Get("rUsesSmtp", v));
  EXPECT_EQ(v, "1");
  ASSERT_TRUE(store.Get("rUsrDtFmt", v));
  EXPECT_EQ(v, "2");
  ASSERT_TRUE(store.Get("rPath", v));
  EXPECT_EQ(v, "C:\\Pnb\\");

  store.calls.clear();
  tRegOption read;
  read.rPath = "kept";
  read.rNver = "kept";
  ReadSettings(store, read);
  // Each read uses the access marked F, the same access that fails when fullAccessAllowed is false
  // in AUserWhoMayOnlyReadTheKey.
  EXPECT_EQ(store.calls, (Calls{"read:F:rAutoRunREG", "read:F:rAutoRunGRP", "read:F:rUsesMapi",
                                "read:F:rUsesSmtp", "read:F:rSendMails", "read:F:rUsrDtFmt",
                                "read:F:rLang", "read:F:rKeepRun"}));
  // ReadSettings leaves the install record's fields alone; only ReadInstallRecord sets them.
  EXPECT_EQ(read.rPath, "kept");
  EXPECT_EQ(read.rNver, "kept");
  EXPECT_TRUE(read.rAutoRunREG && read.rAutoRunGRP && read.rUsesMapi && read.rUsesSmtp &&
              read.rSendMails && read.rKeepRun);
  EXPECT_EQ(read.rUsrDtFmt, 2);
  EXPECT_EQ(read.rLang, "English");

  // Falses are written as "0".
  ASSERT_TRUE(WriteSettings(store, tRegOption()));
  ASSERT_TRUE(store.Get("rAutoRunREG", v));
  EXPECT_EQ(v, "0");
}

TEST(Settings, VersionIsCreatedAsRNVerAndReadAsRNver) {
  FakeSettingsStore store;
  ASSERT_TRUE(WriteInstallRecord(store, "C:\\Program Files\\Pnb\\", {2, 10, 7}).ok());
  EXPECT_EQ(store.calls, (Calls{"write:rPath", "write:rNVer"}));
  std::string value, storedName;
  // The fake looks names up without regard to case: "rnver" finds the value and reports the
  // spelling it was created with, rNVer.
  ASSERT_TRUE(store.Get("rnver", value, &storedName));
  EXPECT_EQ(storedName, "rNVer");
  EXPECT_EQ(value, "2.10.7");

  store.Set("rKeepRun", "1");
  store.calls.clear();
  tRegOption o;
  EXPECT_EQ(ReadInstallRecord(store, o), "C:\\Program Files\\Pnb\\");
  // The version is asked for as rNver and still finds rNVer, because names compare without case.
  // All three reads use the access marked R.
  EXPECT_EQ(store.calls, (Calls{"read:R:rPath", "read:R:rNver", "read:R:rKeepRun"}));
  EXPECT_EQ(o.rNver, "2.10.7");
  EXPECT_TRUE(o.rKeepRun);
  EXPECT_TRUE(IsInstalled(store));
}

TEST(Settings, IsInstalledNeedsANonEmptyPath) {
  FakeSettingsStore store;
  store.keyExists = true;
  EXPECT_FALSE(IsInstalled(store));  // key without rPath
  store.Set("rPath", "");
  EXPECT_FALSE(IsInstalled(store));
  store.Set("rPath", "C:\\Pnb\\");
  store.calls.clear();
  EXPECT_TRUE(IsInstalled(store));
  // IsInstalled first checks that the key exists, then reads rPath, and needs that read to give a
  // non-empty text.
  EXPECT_EQ(store.calls, (Calls{"exists:R", "read:F:rPath"}));
}

TEST(Settings, AUserWhoMayOnlyReadTheKey) {
  FakeSettingsStore store;
  store.Set("rPath", "C:\\Pnb\\");
  store.Set("rNVer", "1.0.0");
  store.Set("rKeepRun", "1");
  store.Set("rLang", "English");
  store.fullAccessAllowed = false;

  tRegOption o;
  ReadSettings(store, o);
  ExpectDefaults(o);
  EXPECT_EQ(ReadInstallRecord(store, o), "C:\\Pnb\\");
  EXPECT_EQ(o.rNver, "1.0.0");
  EXPECT_TRUE(o.rKeepRun);
  // IsInstalled reads rPath with the access marked F, so it fails for this user even though
  // ReadInstallRecord found the path.
  EXPECT_FALSE(IsInstalled(store));
  EXPECT_FALSE(WriteSettings(store, o));
  const RegistryWriteResult r = WriteInstallRecord(store, "D:\\", {1, 0, 0});
  EXPECT_FALSE(r.ok());
  EXPECT_EQ(r.valueName, "rPath");
  // The failure names the first value that could not be written, rPath, so no later value was
  // reported.
  EXPECT_EQ(r.error, 5u);
}

// The user's key over the machine's, the machine's refusing every write as
// HKEY_LOCAL_MACHINE does for a user without administrator rights.
TEST(Settings, TheUsersKeyOverTheMachinesDefaults) {
  FakeSettingsStore user, machine;
  machine.Set("rPath", "C:\\Program Files\\Pnb\\");
  machine.Set("rNVer", "1.0.0");
  machine.Set("rLang", "English");
  machine.Set("rUsrDtFmt", "2");
  machine.Set("rKeepRun", "1");
  machine.fullAccessAllowed = false;
  LayeredSettingsStore store(user, machine);

  tRegOption o;
  ReadSettings(store, o);
  EXPECT_EQ(o.rLang, "English") << "the machine's value when the user has none";
  EXPECT_EQ(o.rUsrDtFmt, 2);
  EXPECT_TRUE(o.rKeepRun);
  EXPECT_FALSE(o.rUsesMapi) << "the default when neither has it";
  EXPECT_TRUE(IsInstalled(store));
  EXPECT_EQ(ReadInstallRecord(store, o), "C:\\Program Files\\Pnb\\");

  o.rLang = "Deutsch";
  o.rKeepRun = false;
  // This succeeds even though the machine's key refuses every write, because the layered store
  // sends all writes to the user's key.
  EXPECT_TRUE(WriteSettings(store, o)) << "written to the user's key alone";
  EXPECT_TRUE(WriteInstallRecord(store, "D:\\Pnb\\", {1, 1, 0}).ok());
  tRegOption again;
  ReadSettings(store, again);
  EXPECT_EQ(again.rLang, "Deutsch") << "the user's value wins";
  EXPECT_FALSE(again.rKeepRun);
  EXPECT_EQ(again.rUsrDtFmt, 2);
  EXPECT_EQ(ReadInstallRecord(store, again), "D:\\Pnb\\");
  std::string value;
  ASSERT_TRUE(machine.Get("rLang", value));
  EXPECT_EQ(value, "English") << "the machine's key is left alone";
  // No call the machine's store received may begin with "write:".
  for (const std::string& call : machine.calls)
    EXPECT_EQ(call.rfind("write:", 0), std::string::npos) << call;
}

TEST(Settings, FailedWritesSayWhichValueAndWhy) {
  FakeSettingsStore store;
  store.failWrites["rNVer"] = 1018;  // ERROR_KEY_DELETED
  const RegistryWriteResult r = WriteInstallRecord(store, "C:\\Pnb\\", {1, 2, 3});
  EXPECT_FALSE(r.ok());
  EXPECT_EQ(r.valueName, "rNVer");
  EXPECT_EQ(r.error, 1018u);

  // The settings are all tried even after one fails.
  store.failWrites = {{"rAutoRunREG", 5}};
  store.calls.clear();
  EXPECT_FALSE(WriteSettings(store, Changed()));
  // All eight writes were attempted even though the first one failed, and rLang holds its new
  // text.
  EXPECT_EQ(store.calls.size(), 8u);
  std::string v;
  ASSERT_TRUE(store.Get("rLang", v));
  EXPECT_EQ(v, "English");
}

}  // namespace
}  // namespace pnb
