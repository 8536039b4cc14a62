// Where the data file lives, chosen through the file store: beside the exe
// when its folder can be written, else in the user's application data.
#include "notes/notes_place.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "notes/notes_file.h"
#include "support/temp_dir.h"

namespace pnb {
namespace {

using pnbtest::ReadBytes;
using pnbtest::WriteBytes;

// Real files, but a folder the user may not change refuses every new file,
// as Program Files does for a user without administrator rights.
struct LockedFolderStore : StdFileStore {
  // Folder prefixes that refuse changes; a path counts as locked when it starts with any of these
  // strings.
  std::vector<std::string> locked;
  bool IsLocked(const std::string& path) const {
    // True when the first dir.size() characters of path equal dir, so the folder itself and
    // anything under it match.
    for (const std::string& dir : locked)
      if (path.compare(0, dir.size(), dir) == 0) return true;
    return false;
  }
  // A locked folder reports itself unwritable without asking the disk, so no probe file is ever
  // made there.
  bool CanWriteIn(const std::string& dir) override {
    return !IsLocked(dir) && StdFileStore::CanWriteIn(dir);
  }
  bool MakeDirectories(const std::string& dir) override {
    return !IsLocked(dir) && StdFileStore::MakeDirectories(dir);
  }
  FileError Replace(const std::string& path, const std::string& bytes,
                    const std::string& keepOldAs) override {
    // The refusal comes before any real file step, so a file already in a locked folder keeps its
    // bytes.
    if (IsLocked(path)) return FileError::CreateFailed;
    return StdFileStore::Replace(path, bytes, keepOldAs);
  }
};

TEST(NotesPlace, BesideTheExeWhenItsFolderCanBeWrittenElseInApplicationData) {
  struct Case {
    const char* what;
    bool exeLocked, appDataLocked, fileBeside, fileInAppData, noAppData;
    // expectTakenOver is true only where the notes beside a locked exe are copied into the
    // application-data folder.
    bool expectBeside, expectTakenOver;
    const char* expectContent;  // of the chosen file; "" when none
  };
  const Case cases[] = {
      {"a folder of the user's own", false, false, true, true, false, true, false, "beside"},
      {"a fresh install in a locked folder", true, false, false, false, false, false, false, ""},
      {"notes beside a locked exe are taken over", true, false, true, false, false, false, true, "beside"},
      {"notes already taken over stay as they are", true, false, true, true, false, false, false, "own"},
      {"no application-data folder at all", true, false, true, false, true, true, false, "beside"},
      {"the application-data folder cannot be made", true, true, true, false, false, true, false, "beside"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Fresh folders for each case, so no file or folder made by one case leaks into the next.
    pnbtest::TempDir exe, appData;
    LockedFolderStore files;
    // The temp folder ends in a separator, so its last character gives the platform's own
    // separator for the expected path.
    const char sep = appData.Dir().back();
    const std::string ownDir = appData.Dir() + "Vexa" + sep + "Pinnacleboard" + sep;
    if (c.fileBeside) WriteBytes(exe.File(kNotesFileName), "beside");
    if (c.fileInAppData) {
      std::filesystem::create_directories(ownDir);
      WriteBytes(ownDir + kNotesFileName, "own");
    }
    // The locks only affect calls made through files, so the notes written above with WriteBytes
    // are in place whatever the case.
    if (c.exeLocked) files.locked.push_back(exe.Dir());
    if (c.appDataLocked) files.locked.push_back(appData.Dir());

    const NotesPlace place =
        ChooseNotesPlace(files, exe.Dir(), c.noAppData ? std::string() : appData.Dir());
    EXPECT_EQ(place.besideExe, c.expectBeside);
    EXPECT_EQ(place.path, c.expectBeside ? exe.File(kNotesFileName) : ownDir + kNotesFileName);
    EXPECT_EQ(place.takenOver, c.expectTakenOver);
    EXPECT_EQ(ReadBytes(place.path), c.expectContent);
    // Taking notes over copies them: the file beside the exe keeps its bytes in every case.
    if (c.fileBeside) EXPECT_EQ(ReadBytes(exe.File(kNotesFileName)), "beside") << "the original stays";
    // Checking whether the exe folder can be written must not leave its probe file behind.
    EXPECT_FALSE(std::filesystem::exists(exe.File(kProbeFileName))) << "no probe left behind";
    // When the exe folder is writable and no own file exists yet, the choice must not create the
    // application-data subfolder.
    if (c.expectBeside && !c.exeLocked && !c.fileInAppData)
      EXPECT_FALSE(std::filesystem::exists(appData.Dir() + "Vexa")) << "nothing made elsewhere";
  }
}

TEST(NotesPlace, AnUnknownExeFolderHasNoPlace) {
  LockedFolderStore files;
  // An empty exe folder gives an empty path even when an application-data folder is known.
  EXPECT_EQ(ChooseNotesPlace(files, "", "C:\\Users\\u\\AppData\\Roaming\\").path, "");
}

}  // namespace
}  // namespace pnb
