// The autostart entry over two in-memory keys: the settings key and the Run key.
#include "settings/autostart.h"
#include "support/fake_settings_store.h"

#include <gtest/gtest.h>

namespace pnb {
namespace {

// Each test gets fresh in-memory stores. settings takes the install record (rPath, rNVer), and run
// stands for the Run key. options.rAutoRunREG and dirty are the flag and the save mark that
// enabling and disabling update.
struct AutoStartTest : ::testing::Test {
  FakeSettingsStore settings, run;
  FixedProgramInfo program{{1, 2, 3}, "C:\\Program Files\\Vexa\\"};
  tRegOption options;
  bool dirty = false;
};

TEST_F(AutoStartTest, EnableWritesTheInstallRecordAndTheQuotedRunValue) {
  for (int round = 0; round < 2; ++round) {  // a second enable writes the same again
    const AutoStartResult r = EnableAutoStart(settings, run, program, true, options, dirty);
    EXPECT_TRUE(r.install.ok());
    EXPECT_TRUE(r.run.ok());
  }
  std::string value;
  ASSERT_TRUE(run.Get("PnbNotes", value));
  // The path contains a blank, so it is quoted, and SHOWPUBLIC follows it.
  EXPECT_EQ(value, "\"C:\\Program Files\\Vexa\\Pinnacleboard.exe\" SHOWPUBLIC");
  ASSERT_TRUE(settings.Get("rPath", value));
  EXPECT_EQ(value, "C:\\Program Files\\Vexa\\");
  ASSERT_TRUE(settings.Get("rNVer", value));
  EXPECT_EQ(value, "1.2.3");
  EXPECT_FALSE(settings.Get("PnbNotes", value)) << "the Run value has a key of its own";
  EXPECT_TRUE(options.rAutoRunREG);
  EXPECT_TRUE(dirty);
  EXPECT_TRUE(IsAutoStartRegistered(run));
}

// With the run flag false, only the two install values are written, and neither the option nor the
// dirty mark changes.
TEST_F(AutoStartTest, WithoutTheRunValueOnlyTheInstallRecordIsWritten) {
  EnableAutoStart(settings, run, program, false, options, dirty);
  EXPECT_EQ(run.ValueCount(), 0u);
  EXPECT_EQ(settings.ValueCount(), 2u);
  EXPECT_FALSE(options.rAutoRunREG);
  EXPECT_FALSE(dirty);
}

TEST_F(AutoStartTest, AFailedRunWriteChangesNeitherFlagNorMark) {
  // Any write of PnbNotes fails with error 5. The result carries the value name and that code.
  run.failWrites["PnbNotes"] = 5;
  const AutoStartResult r = EnableAutoStart(settings, run, program, true, options, dirty);
  EXPECT_TRUE(r.install.ok()) << "the install record goes first, whatever follows";
  EXPECT_EQ(r.run.valueName, "PnbNotes");
  EXPECT_EQ(r.run.error, 5u);
  EXPECT_FALSE(options.rAutoRunREG);
  EXPECT_FALSE(dirty);
}

TEST_F(AutoStartTest, AnUnknownExePathWritesNoRunValue) {
  // With no exe path there is no Run data to build: RunValueData of an empty path is empty, and
  // the result reports kErrorBadPathName.
  program.SetExePath("");
  const AutoStartResult r = EnableAutoStart(settings, run, program, true, options, dirty);
  EXPECT_EQ(r.run.error, kErrorBadPathName);
  EXPECT_EQ(run.ValueCount(), 0u);
  EXPECT_FALSE(options.rAutoRunREG);
  EXPECT_EQ(RunValueData(""), "");
}

// DisableAutoStart returns 0 whether or not a value existed, and in both cases clears the flag and
// sets dirty.
TEST_F(AutoStartTest, DisableClearsTheFlagEvenWithNothingToDelete) {
  for (bool registered : {true, false}) {
    SCOPED_TRACE(registered);
    if (registered) run.Set("PnbNotes", "x");
    options.rAutoRunREG = true;
    dirty = false;
    EXPECT_EQ(DisableAutoStart(run, options, dirty), 0u) << "nothing left is what was asked";
    EXPECT_FALSE(options.rAutoRunREG);
    EXPECT_TRUE(dirty);
    EXPECT_FALSE(IsAutoStartRegistered(run));
  }
}

TEST_F(AutoStartTest, RegisteredMeansAnyNonEmptyValueReadableWithFullAccess) {
  EXPECT_FALSE(IsAutoStartRegistered(run)) << "no key";
  run.Set("PnbNotes", "");
  EXPECT_FALSE(IsAutoStartRegistered(run)) << "empty value";
  run.Set("PnbNotes", "C:\\elsewhere\\other.exe");
  EXPECT_TRUE(IsAutoStartRegistered(run)) << "the data is not compared with the exe";
  run.fullAccessAllowed = false;
  EXPECT_FALSE(IsAutoStartRegistered(run)) << "a key that cannot be opened for writing";
}

}  // namespace
// The user's Run key over the machine's: an entry an earlier install left
// for all users counts, and turning autostart off removes it where the user
// may, and says when it could not.
TEST_F(AutoStartTest, OffRemovesTheEntryFromBothKeysAndSaysWhenTheMachinesStays) {
  // The machine store's fullAccessAllowed decides whether its entry can be removed. Without it,
  // the machine entry stays, DisableAutoStart returns 5, and the flag is still cleared.
  for (bool admin : {true, false}) {
    SCOPED_TRACE(admin);
    FakeSettingsStore user, machine;
    // Reads see the machine's entry through the layer. The write below lands only in user.
    LayeredSettingsStore both(user, machine);
    machine.Set("PnbNotes", "\"C:\\Old\\Pinnacleboard.exe\" SHOWPUBLIC");
    machine.fullAccessAllowed = admin;
    EXPECT_TRUE(IsAutoStartRegistered(both)) << "the machine's entry starts the program too";

    ASSERT_TRUE(EnableAutoStart(settings, both, program, true, options, dirty).run.ok());
    std::string data;
    EXPECT_TRUE(user.Get("PnbNotes", data)) << "written to the user's own key";
    EXPECT_EQ(data, RunValueData(program.ExePath()));

    const uint32_t kept = DisableAutoStart(both, options, dirty);
    EXPECT_FALSE(user.Get("PnbNotes", data));
    EXPECT_EQ(machine.Get("PnbNotes", data), !admin);
    EXPECT_EQ(kept, admin ? 0u : 5u) << "the caller tells the user";
    EXPECT_FALSE(options.rAutoRunREG);
  }
}

}  // namespace pnb
