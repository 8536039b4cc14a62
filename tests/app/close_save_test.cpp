/*
 * Drives the close-time save of the notes through a file store that fails on chosen paths, and
 * checks what each outcome leaves on disk and what the user is told. The fixture writes "previous
 * file" over the default path so a test can show the old file survives a failed write. It also
 * registers one owner with one note, so a written or rescued file can be read back and compared
 * with the model.
 */
#include "app/close_save.h"

#include <gtest/gtest.h>

#include <set>

#include "support/recording_dialogs.h"
#include "support/temp_dir.h"

namespace pnb {
namespace {

using pnbtest::ReadBytes;
using pnbtest::WriteBytes;

// Real files, except that replacing a listed path fails as a full disk.
struct FailingStore : StdFileStore {
  // Paths whose Replace fails; any other path goes through to the real files.
  std::set<std::string> failing;
  // Counts down with each failed write, so a test can let the first N writes fail and the next one
  // succeed; the default is large enough that every attempt on a listed path fails.
  int failuresLeft = 1 << 30;  // how many more writes fail
  FileError Replace(const std::string& path, const std::string& bytes,
                    const std::string& keepOldAs) override {
    if (failing.count(path) && failuresLeft > 0) {
      --failuresLeft;
      return FileError::WriteFailed;
    }
    return StdFileStore::Replace(path, bytes, keepOldAs);
  }
  // Every failure reports the same system error, so through ErrorText the expected dialog text
  // ends in "system text 112".
  uint32_t LastSystemError() const override { return 112; }
};

std::string ErrorText(uint32_t error) { return "system text " + std::to_string(error); }

class CloseSaveTest : public ::testing::Test {
protected:
  // program and file are built from dir and store, which are declared earlier and so are
  // constructed first.
  CloseSaveTest() : program({1, 0, 0}, dir.Dir()), file(store, clock, program) {
    path = file.DefaultPath();
    int32_t id;
    RegisterOwner(model, kOwnName, 45000, id);
    tPnbNote note;
    note.title = "written this run";
    model.NoteList.push_back(note);
    WriteBytes(path, "previous file");
  }
  CloseSaveResult Save() {
    return SaveNotesAtClose(file, store, path, model, dialogs, lang, ErrorText);
  }
  // The notes a file holds, read as the program reads them.
  NotesModel Read(const std::string& p) {
    NotesModel back;
    EXPECT_TRUE(file.ReadNotesFile(p, back).ok) << p;
    return back;
  }

  pnbtest::TempDir dir;
  FailingStore store;
  FixedClock clock{45427};
  FixedProgramInfo program;
  NotesFile file;
  LanguageTable lang;
  RecordingDialogs dialogs;
  NotesModel model;
  std::string path;
};

TEST_F(CloseSaveTest, RetryWritesAgain) {
  store.failing = {path};
  // Two failures, each answered with retry: the third attempt goes through, with one failure
  // dialog per failed write and no closing message.
  store.failuresLeft = 2;
  dialogs.retryAnswers = {true, true};
  const CloseSaveResult r = Save();
  EXPECT_EQ(r.outcome, CloseSave::Written);
  ASSERT_EQ(dialogs.failures.size(), 2u);
  EXPECT_EQ(dialogs.failures[0],
            lang.Text("err_NFileWrite") + "\r\n" + path + "\r\nsystem text 112");
  EXPECT_TRUE(dialogs.messages.empty());
  EXPECT_EQ(Read(path).NoteList, model.NoteList);
}

TEST_F(CloseSaveTest, CancelSavesARescueFileBesideItWithoutOverwriting) {
  store.failing = {path};
  WriteBytes(path + ".unsaved", "an earlier rescue");
  // With .unsaved taken and .unsaved2 half-written under a .new name, the rescue goes to
  // .unsaved3, and neither the data file nor the earlier rescue is touched.
  WriteBytes(path + ".unsaved2.new", "");  // a rescue that was being written
  const CloseSaveResult r = Save();
  EXPECT_EQ(r.outcome, CloseSave::Rescued);
  EXPECT_EQ(r.rescuePath, path + ".unsaved3");
  EXPECT_EQ(dialogs.failures.size(), 1u);
  EXPECT_EQ(dialogs.messages,
            std::vector<std::string>{lang.Text("msg_NFileRescued") + "\r\n" + path + ".unsaved3"});
  EXPECT_EQ(Read(r.rescuePath).NoteList, model.NoteList);
  EXPECT_EQ(ReadBytes(path), "previous file");
  EXPECT_EQ(ReadBytes(path + ".unsaved"), "an earlier rescue");
}

TEST_F(CloseSaveTest, ARescueThatFailsTooIsReported) {
  // Both the data file and the first rescue name fail, so the outcome is RescueFailed and the
  // message names the .unsaved path.
  store.failing = {path, path + ".unsaved"};
  const CloseSaveResult r = Save();
  EXPECT_EQ(r.outcome, CloseSave::RescueFailed);
  EXPECT_EQ(dialogs.messages, std::vector<std::string>{lang.Text("err_NFileRescue") + "\r\n" +
                                                       path + ".unsaved\r\nsystem text 112"});
  EXPECT_EQ(ReadBytes(path), "previous file");
}

TEST_F(CloseSaveTest, AFrozenFileIsLeftAloneWithoutAWord) {
  store.failing = {path};
  // A frozen file is not written at all: there is no dialog, and the old bytes stay.
  file.NotesFileFrozen = true;
  EXPECT_EQ(Save().outcome, CloseSave::NotWritten);
  EXPECT_TRUE(dialogs.failures.empty());
  EXPECT_TRUE(dialogs.messages.empty());
  EXPECT_EQ(ReadBytes(path), "previous file");
}

TEST_F(CloseSaveTest, AtTheSessionEndAFailedWriteGoesStraightToTheRescueFile) {
  EXPECT_EQ(SaveNotesSilently(file, store, path, model).outcome, CloseSave::Written);
  EXPECT_EQ(Read(path).NoteList, model.NoteList);

  WriteBytes(path, "previous file");
  store.failing = {path};
  const CloseSaveResult rescued = SaveNotesSilently(file, store, path, model);
  EXPECT_EQ(rescued.outcome, CloseSave::Rescued);
  EXPECT_EQ(Read(rescued.rescuePath).NoteList, model.NoteList);
  EXPECT_EQ(ReadBytes(path), "previous file");

  // RescuePath gives the name the silent save would rescue to, so failing it as well forces
  // RescueFailed; across all three silent saves no dialog is opened.
  store.failing = {path, RescuePath(store, path)};
  EXPECT_EQ(SaveNotesSilently(file, store, path, model).outcome, CloseSave::RescueFailed);
  EXPECT_TRUE(dialogs.failures.empty());
  EXPECT_TRUE(dialogs.messages.empty());
}

}  // namespace
}  // namespace pnb
