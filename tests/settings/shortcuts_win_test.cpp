// Shell links written into a temporary folder and read back through the
// shell link object, as the shell would read them.
#include "settings/shortcuts_win.h"

#include <objbase.h>

#include <gtest/gtest.h>

#include "support/shell_link_reader.h"
#include "support/temp_dir.h"

namespace pnb {
namespace {

// Any path whose attributes can be read counts, so a directory counts as existing too.
bool Exists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

struct ShortcutsTest : ::testing::Test {
  // Shell link objects are COM objects, so COM is started on the test thread for each test and
  // stopped afterwards. The return value is not checked.
  void SetUp() override { CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED); }
  void TearDown() override { CoUninitialize(); }
  pnbtest::TempDir folder, exeDir;
  // The exe lives in its own temporary folder, so the link's working directory can be checked
  // against exeDir rather than against folder.
  std::string exe = exeDir.File("Pinnacleboard.exe");
  LanguageTable lang;
};

TEST_F(ShortcutsTest, LinksCarryTheExeItsFolderTheArgumentsAndTheDescription) {
  struct Row {
    bool startMenu;
    const char* word;
    const char* file;
    const char* arguments;
    const char* description;
  } rows[] = {
      {false, "ADDPUBLIC", "Pinnacleboard (principal).lnk", "", "Ecran principal (Gestion des notes)"},
      {false, "showpublic", "Notes du jour.lnk", "SHOWPUBLIC", "Affichage des notes du jour"},
      {true, "ADDPUBLIC", "Vexa\\Pinnacleboard\\Pinnacleboard (principal).lnk", "",
       "Ecran principal (Gestion des notes)"},
      {true, "SHOWPUBLIC", "Vexa\\Pinnacleboard\\Notes du jour.lnk", "SHOWPUBLIC",
       "Affichage des notes du jour"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.file);
    for (int round = 0; round < 2; ++round) {  // a second save replaces the first
      const ShortcutResult result = UpdateShortcutIn(ShortcutMode::Create, folder.Dir(),
                                                     r.startMenu, r.word, exe, lang);
      EXPECT_TRUE(result.ok);
      EXPECT_EQ(result.objectError, S_OK);
    }
    const pnbtest::Link link = pnbtest::ReadLink(folder.File(r.file));
    ASSERT_TRUE(link.loaded);
    EXPECT_EQ(link.path, exe);
    // The link's stored directory has no closing backslash, while TempDir::Dir ends with one, so
    // the test appends it before comparing.
    EXPECT_EQ(link.directory + "\\", exeDir.Dir()) << "the directory, without a closing backslash";
    EXPECT_EQ(link.arguments, r.arguments);
    EXPECT_EQ(link.description, r.description);
  }
  // Removing takes the links away; removing again still succeeds.
  for (int round = 0; round < 2; ++round) {
    for (const Row& r : rows) {
      EXPECT_TRUE(UpdateShortcutIn(ShortcutMode::Delete, folder.Dir(), r.startMenu, r.word, exe,
                                   lang).ok);
      EXPECT_FALSE(Exists(folder.File(r.file))) << r.file;
    }
  }
  // Removing the product folder leaves the vendor folder Vexa in place. A second call finds
  // nothing to remove and reports Absent.
  EXPECT_EQ(RemoveStartMenuFolder(folder.Dir()), FolderRemoval::Removed);
  EXPECT_TRUE(Exists(folder.File("Vexa"))) << "the vendor folder stays";
  EXPECT_EQ(RemoveStartMenuFolder(folder.Dir()), FolderRemoval::Absent);
}

TEST_F(ShortcutsTest, FailuresGiveFalse) {
  // A link file that cannot be saved: a directory holds its name.
  ASSERT_TRUE(CreateDirectoryA(folder.File("Notes du jour.lnk").c_str(), nullptr));
  EXPECT_FALSE(UpdateShortcutIn(ShortcutMode::Create, folder.Dir(), false, "SHOWPUBLIC", exe, lang).ok);
  // No folder, or a file where the vendor directory should be.
  EXPECT_FALSE(UpdateShortcutIn(ShortcutMode::Create, "", false, "ADDPUBLIC", exe, lang).ok);
  // A plain file named Vexa stands where the vendor directory should be, so deleting a start menu
  // link beneath it fails.
  pnbtest::WriteBytes(folder.File("Vexa"), "x");
  EXPECT_FALSE(UpdateShortcutIn(ShortcutMode::Delete, folder.Dir(), true, "ADDPUBLIC", exe, lang).ok);
  // An unknown exe makes no link.
  EXPECT_FALSE(UpdateShortcutIn(ShortcutMode::Create, folder.Dir(), false, "ADDPUBLIC", "", lang).ok);
  EXPECT_FALSE(Exists(folder.File("Pinnacleboard (principal).lnk")));
}

TEST_F(ShortcutsTest, AFolderThatStillHoldsALinkIsNotRemoved) {
  // ADDTEMP puts a link into the start menu folder. Because the folder still holds that link,
  // RemoveStartMenuFolder reports Failed.
  ASSERT_TRUE(UpdateShortcutIn(ShortcutMode::Create, folder.Dir(), true, "ADDTEMP", exe, lang).ok);
  EXPECT_EQ(RemoveStartMenuFolder(folder.Dir()), FolderRemoval::Failed);
}

TEST_F(ShortcutsTest, SpecialFoldersHaveAPath) {
  EXPECT_FALSE(GetSpecialFolderPath(nullptr, CSIDL_DESKTOP).empty());
  EXPECT_FALSE(GetSpecialFolderPath(nullptr, CSIDL_PROGRAMS).empty());
}

}  // namespace
}  // namespace pnb
