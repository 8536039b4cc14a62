/*
 * Runs command words through ExecuteCommand and HandleForwardedCommand against a host that only
 * appends a tag for each call to a log, so each test checks which host actions ran, in what order,
 * and what came back. The model starts with two owners, the program's own and Agenda, and one
 * note. ctx ties the host, model, saved state and flags together with the program version 1.2.0,
 * against which the installed versions in the tests are compared.
 */
#include "app/commands.h"

#include <gtest/gtest.h>

namespace pnb {
namespace {

// Records what the commands asked for, as a call log.
class FakeHost : public CommandHost {
public:
  // Answers to the host's questions; each test sets them before a run.
  bool installed = false, autoStart = false, keepRun = false, pagesPending = false;
  std::string installedVersion;
  int32_t popupsToShow = 0;
  std::string log;

  void ReadInstallRecord() override { log += "read;"; }
  bool IsInstalled() override { return installed; }
  bool IsAutoStartRegistered() override { return autoStart; }
  std::string InstalledVersion() override { return installedVersion; }
  bool KeepRun() override { return keepRun; }
  void WriteInstallRecord() override { log += "install;"; }
  void EnableAutoStart() override { log += "autostart;"; }
  int32_t ShowDueNotes(int32_t owner) override {
    log += "show" + std::to_string(owner) + ";";
    // The count of popups shown is the test's choice and is not derived from the model.
    return popupsToShow;
  }
  void ReShowPopups() override { log += "reshow;"; }
  void StampLastAccess() override { log += "stamp;"; }
  void EndApplication() override { log += "end;"; }
  void RequestMainWindow() override { log += "main;"; }
  void SetToolWindowStyle() override { log += "tool;"; }
  void SelectOwnerInCombo(const std::string& name) override { log += "select " + name + ";"; }
  bool PagesPending() override { return pagesPending; }
  DateValue Today() override { return 45427; }
};

class CommandsTest : public ::testing::Test {
protected:
  CommandsTest() {
    int32_t id;
    RegisterOwner(model, kOwnName, 45000, id);
    RegisterOwner(model, "Agenda", 45000, id);
    model.NoteList.push_back(tPnbNote());
  }
  int32_t Run(std::vector<std::string> args) { return ExecuteCommand(ctx, true, args); }

  FakeHost host;
  NotesModel model;
  SavedCommandState saved;
  uint8_t flags = 0;
  // Declared after every member it refers to, so they exist when it is built.
  CommandContext ctx{host, model, saved, flags, {1, 2, 0}};
};

TEST_F(CommandsTest, WordsAtStartup) {
  struct Row {
    std::vector<std::string> args;
    bool installed, autoStart;
    const char* version;
    const char* log;
    uint8_t flags;
  } rows[] = {
      {{}, false, false, "", "read;main;", MainWindowShown},
      {{"SELFREGISTER"}, false, false, "", "read;install;end;", 0},
      {{"selfregister"}, true, false, "1.2.0", "read;end;", 0},
      {{"SelfRegister", "x", "y"}, true, false, "1.1.9", "read;install;end;", 0},
      {{"SELFREG_AUTO"}, true, true, "1.2.5", "read;end;", 0},
      {{"SELFREG_AUTO"}, true, false, "1.2.5", "read;autostart;end;", 0},
      {{"SELFREG_AUTO"}, true, true, "garbage", "read;end;", 0},
      {{"ADDPUBLIC"}, true, true, "", "read;main;", MainWindowShown},
      {{"addpublic"}, true, false, "", "read;autostart;main;", MainWindowShown},
      {{"ADDPRIVATE"}, false, true, "", "read;autostart;main;", MainWindowShown},
      {{"ADDPRIVATE", "Agenda"}, true, false, "", "read;select Agenda;main;", MainWindowShown},
      {{"ADDTEMP"}, false, false, "", "read;main;", MainWindowShown},
      {{""}, false, false, "", "read;main;", MainWindowShown},
  };
  // Each row resets the log and flags so nothing carries over between rows. An installed 1.2.0,
  // the same as ctx's version, skips the install, while an older 1.1.9 reinstalls. With autostart
  // already set, SELFREG_AUTO only ends, whether the version is newer or unreadable. Words match
  // in any case, extra arguments are ignored, and an unknown or empty word acts as a plain start
  // that requests the main window.
  for (const Row& r : rows) {
    SCOPED_TRACE(r.args.empty() ? "(none)" : r.args[0]);
    host.installed = r.installed;
    host.autoStart = r.autoStart;
    host.installedVersion = r.version;
    host.log.clear();
    flags = 0;
    EXPECT_EQ(Run(r.args), kNoFollowUp);
    EXPECT_EQ(host.log, r.log);
    EXPECT_EQ(flags, r.flags);
  }
}

TEST_F(CommandsTest, AddPrivateRegistersANewOwner) {
  Run({"ADDPRIVATE", "NewApp"});
  EXPECT_EQ(host.log, "read;install;select NewApp;main;");
  // Registering a name not yet known also logs an install record write; the new owner takes id 2,
  // after the fixture's two.
  ASSERT_EQ(model.KnownApps.size(), 3u);
  EXPECT_EQ(model.KnownApps[2].name, "NewApp");
  EXPECT_EQ(model.KnownApps[2].id, 2);
  // The name keeps its case and is compared exactly.
  Run({"addprivate", "newapp"});
  EXPECT_EQ(model.KnownApps.size(), 4u);
}

TEST_F(CommandsTest, ShowPublicFollowUps) {
  host.popupsToShow = 0;
  // When no popups show, the last access is stamped and, unless KeepRun is set, the program ends.
  // When popups do show, the tool-window style is set instead of the stamp, and owner 0 is marked
  // shown.
  EXPECT_EQ(Run({"showpublic"}), kNothingShown);
  EXPECT_EQ(host.log, "read;show0;stamp;end;");

  host.keepRun = true;
  host.log.clear();
  EXPECT_EQ(Run({"SHOWPUBLIC"}), kNothingShown);
  EXPECT_EQ(host.log, "read;show0;stamp;");

  host.popupsToShow = 2;
  host.log.clear();
  EXPECT_EQ(Run({"SHOWPUBLIC"}), kNotesShown);
  EXPECT_EQ(host.log, "read;show0;tool;");
  EXPECT_TRUE(IsOwnerShown(model, 0));

  // Asked again (from a second start): the open popups come back.
  host.log.clear();
  const std::string word = "ShowPublic";
  HandleForwardedCommand(ctx, &word, nullptr);
  EXPECT_EQ(host.log, "read;reshow;");
}

TEST_F(CommandsTest, ShowPublicWithNoNotesShowsNothing) {
  // Without notes ShowDueNotes is never called, whatever count the host would return.
  model.NoteList.clear();
  host.popupsToShow = 3;
  EXPECT_EQ(Run({"SHOWPUBLIC"}), kNothingShown);
  EXPECT_EQ(host.log, "read;stamp;end;");
}

TEST_F(CommandsTest, ShowPrivate) {
  host.popupsToShow = 1;
  EXPECT_EQ(Run({"SHOWPRIVATE"}), kNothingShown);
  // Neither a missing name nor a case mismatch finds the owner.
  EXPECT_EQ(Run({"SHOWPRIVATE", "agenda"}), kNothingShown) << "names are case-sensitive";
  host.log.clear();
  host.pagesPending = true;
  EXPECT_EQ(Run({"SHOWPRIVATE", "Agenda"}), kNotesShown);
  // Here the log has the tool-window style set before the owner's notes are shown, the reverse of
  // the SHOWPUBLIC order.
  EXPECT_EQ(host.log, "read;tool;show1;");
  EXPECT_TRUE(IsOwnerShown(model, 1));
  EXPECT_FALSE(IsOwnerShown(model, 0));
  host.log.clear();
  // Asking again for an owner already shown brings back the open popups and returns kAlreadyShown.
  EXPECT_EQ(Run({"SHOWPRIVATE", "Agenda"}), kAlreadyShown);
  EXPECT_EQ(host.log, "read;reshow;");
}

TEST_F(CommandsTest, ForwardedCommands) {
  // No arguments: the popups come back, nothing else.
  HandleForwardedCommand(ctx, nullptr, nullptr);
  EXPECT_EQ(host.log, "reshow;");

  // From a second start the main window is not requested.
  host.log.clear();
  std::string word = "addprivate", name = "Other";
  // A forwarded command keeps its arguments in the saved state and registers the owner, but logs
  // no main-window request.
  HandleForwardedCommand(ctx, &word, &name);
  EXPECT_EQ(host.log, "read;install;select Other;");
  EXPECT_EQ(saved.SavedArgCount, 2);
  EXPECT_EQ(saved.SavedArgument, "Other");
  EXPECT_TRUE(FindOwnerByName(model, "Other").found);

  // Only a second argument (the first was too long to hand over).
  host.log.clear();
  // With only the second atom, just the install record is read, and MainWindowShown is expected in
  // flags afterwards.
  HandleForwardedCommand(ctx, nullptr, &name);
  EXPECT_EQ(host.log, "read;");
  EXPECT_EQ(flags & MainWindowShown, MainWindowShown);
}

}  // namespace
}  // namespace pnb
