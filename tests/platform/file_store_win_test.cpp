// The Windows file store against real files: what other programs holding
// the data file do to a read and to the swap of a new file.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <iostream>
#include <memory>
#include <thread>

#include "notes/notes_file.h"
#include "platform/platform_win.h"
#include "support/fault_sweep.h"
#include "support/temp_dir.h"

namespace pnb {
namespace {

using pnbtest::ReadBytes;
using pnbtest::WriteBytes;

// Holds a file open without sharing, as a virus scanner or a backup would.
class Holder {
public:
  // Opens with share mode 0, so no other open of the file can succeed while the handle lives.
  // OPEN_EXISTING makes the open fail when the file is absent, instead of creating it. held() is
  // then false, which is why each test asserts it before going on.
  explicit Holder(const std::string& path)
      : h_(CreateFileA(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr)) {}
  ~Holder() { Release(); }
  bool held() const { return h_ != INVALID_HANDLE_VALUE; }
  // Sets the handle to INVALID_HANDLE_VALUE after closing it, so a second call or the destructor
  // closes nothing. In WaitsForAShortHold a second thread calls this while the test thread is
  // still reading.
  void Release() {
    if (held()) CloseHandle(h_);
    h_ = INVALID_HANDLE_VALUE;
  }

private:
  HANDLE h_;
};

// A missing file must read as NotFound, not as empty. The content is built with an explicit length
// of 10, so the NUL in the middle is kept and the file has to hold binary data.
TEST(WinFileStore, ReadsAndReplacesWholeFiles) {
  pnbtest::TempDir dir;
  WinFileStore store;
  const std::string path = dir.File("PnbNotes.dat");
  std::string bytes;
  EXPECT_EQ(store.ReadAll(path, bytes), FileError::NotFound);
  EXPECT_FALSE(store.Exists(path));

  ASSERT_EQ(store.Replace(path, std::string("first\0file", 10), ""), FileError::None);
  ASSERT_EQ(store.ReadAll(path, bytes), FileError::None);
  EXPECT_EQ(bytes, std::string("first\0file", 10));
  ASSERT_EQ(store.Replace(path, "second", ""), FileError::None);
  EXPECT_EQ(ReadBytes(path), "second");
  // No temporary file from the swap may be left next to the data file after a replace that
  // succeeded.
  EXPECT_FALSE(store.Exists(TempPathFor(path)));

  // WriteAt overwrites in place without changing the size: writing "XY" at offset 2 of "second"
  // gives "seXYnd".
  ASSERT_EQ(store.WriteAt(path, 2, "XY"), FileError::None);
  EXPECT_EQ(ReadBytes(path), "seXYnd");
}

TEST(WinFileStore, ReadsInPiecesWhileHoldingTheFile) {
  pnbtest::TempDir dir;
  WinFileStore store(5);
  const std::string path = dir.File("PnbNotes.dat");
  std::unique_ptr<FileReader> reader;
  EXPECT_EQ(store.OpenRead(path, reader), FileError::NotFound);
  EXPECT_FALSE(reader);

  // A length of 17 copies the literal's 16 characters and its closing NUL, so the file has 17
  // bytes.
  WriteBytes(path, std::string("pieces\0of a file", 17));
  ASSERT_EQ(store.OpenRead(path, reader), FileError::None);
  ASSERT_TRUE(reader);
  EXPECT_EQ(reader->Size(), 17u);
  // Nobody replaces the file while it is being read.
  EXPECT_EQ(store.Replace(path, "new", ""), FileError::ReplaceFailed);
  std::string read;
  char piece[5];
  size_t got = 0;
  while (reader->Read(piece, sizeof piece, got) && got > 0) read.append(piece, got);
  EXPECT_EQ(read, std::string("pieces\0of a file", 17));
  // Closes the reader before the Holder opens the file. The Holder's open shares nothing, so it
  // would fail while the reader's open file handle still existed.
  reader.reset();

  Holder holder(path);
  ASSERT_TRUE(holder.held());
  // The file exists but another handle holds it, so the result is OpenFailed rather than NotFound.
  EXPECT_EQ(store.OpenRead(path, reader), FileError::OpenFailed);
}

// The third argument of Replace names the path where the old file is kept. Afterwards the new
// bytes are at the path and the old bytes are under that name.
TEST(WinFileStore, KeepsTheOldFileUnderAnotherName) {
  pnbtest::TempDir dir;
  WinFileStore store;
  const std::string path = dir.File("PnbNotes.dat");
  WriteBytes(path, "damaged");
  ASSERT_EQ(store.Replace(path, "new", path + ".unreadable"), FileError::None);
  EXPECT_EQ(ReadBytes(path), "new");
  EXPECT_EQ(ReadBytes(path + ".unreadable"), "damaged");
}

TEST(WinFileStore, AFileHeldByAnotherProgramIsNotReplaced) {
  pnbtest::TempDir dir;
  WinFileStore store(5);  // the hold outlasts every try; no need to wait long
  const std::string path = dir.File("PnbNotes.dat");
  WriteBytes(path, "previous notes");
  Holder holder(path);
  ASSERT_TRUE(holder.held());

  std::string bytes;
  // Each operation reports the hold with its own code. After the release, the old bytes must be
  // intact and no temporary file may remain.
  EXPECT_EQ(store.ReadAll(path, bytes), FileError::OpenFailed);
  EXPECT_EQ(store.Replace(path, "new notes", ""), FileError::ReplaceFailed);
  EXPECT_EQ(store.WriteAt(path, 0, "x"), FileError::OpenFailed);
  holder.Release();
  EXPECT_EQ(ReadBytes(path), "previous notes");
  EXPECT_FALSE(store.Exists(TempPathFor(path)));
}

// A store built with the default argument must wait out a hold of 300 ms. The thread releases the
// hold while ReadAll is still trying. The thread must be joined before it goes out of scope,
// because a std::thread that is still joinable ends the program when destroyed.
TEST(WinFileStore, WaitsForAShortHold) {
  pnbtest::TempDir dir;
  WinFileStore store;
  const std::string path = dir.File("PnbNotes.dat");
  WriteBytes(path, "notes");
  Holder holder(path);
  ASSERT_TRUE(holder.held());
  std::thread release([&] {
    Sleep(300);
    holder.Release();
  });
  std::string bytes;
  EXPECT_EQ(store.ReadAll(path, bytes), FileError::None);
  EXPECT_EQ(bytes, "notes");
  release.join();
}

TEST(WinFileStore, NotesSurviveAWriteThatCannotFinish) {
  // The new file is written in full but cannot be swapped in: the previous
  // bytes stay, and after a failed read they survive under the copy name.
  pnbtest::TempDir dir;
  WinFileStore store(5);
  FixedClock clock(45427);
  FixedProgramInfo program({1, 0, 0}, dir.Dir());
  NotesFile file(store, clock, program);
  const std::string path = file.DefaultPath();
  const std::string old = "ZkPq\xB5\xE4 this file is cut short";
  WriteBytes(path, old);

  NotesModel model;
  // These bytes do not make a readable notes file, so the read fails with kReadWriteError. That
  // failure is what makes the later successful write keep the old bytes under ".unreadable".
  ASSERT_EQ(file.ReadNotesFile(path, model).code, kReadWriteError);
  tPnbNote note;
  note.title = "new";
  model.NoteList.push_back(note);
  {
    Holder holder(path);
    const NotesFileResult r = file.WriteNotesFile(path, model);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.code, kIoError);
  }
  EXPECT_EQ(ReadBytes(path), old);

  ASSERT_TRUE(file.WriteNotesFile(path, model).ok);
  EXPECT_EQ(ReadBytes(path + ".unreadable"), old);
  NotesModel back;
  ASSERT_TRUE(file.ReadNotesFile(path, back).ok);
  EXPECT_EQ(back.NoteList.size(), 1u);
}

TEST(WinFileStore, EveryWriteStepFailedLeavesThePreviousFile) {
  pnbtest::TempDir dir;
  WinFileSteps real(0);
  pnbtest::SweepFiles fs;
  // The sweep takes the real Windows file steps and injects failures into them. It then uses these
  // three callbacks to check, create and remove files outside the steps.
  fs.steps = [&]() -> FileSteps& { return real; };
  fs.read = [](const std::string& p, std::string& bytes) {
    const DWORD attributes = GetFileAttributesA(p.c_str());
    // Returns false when the path does not exist, so the sweep can tell a missing file from an
    // empty one.
    if (attributes == INVALID_FILE_ATTRIBUTES) return false;
    bytes = ReadBytes(p);
    return true;
  };
  fs.write = [](const std::string& p, const std::string& bytes) { WriteBytes(p, bytes); };
  fs.remove = [](const std::string& p) { DeleteFileA(p.c_str()); };
  fs.hardError = ERROR_DISK_FULL;
  fs.transientError = ERROR_SHARING_VIOLATION;
  const pnbtest::SweepFigures f = pnbtest::SweepReplaceFaults(fs, dir.File("PnbNotes.dat"));
  std::cout << "fault points tried: " << f.points << ", survived: " << f.survived << "\n";
  EXPECT_GT(f.points, 0);
  // Requiring at least one fault point keeps a sweep that tried nothing from passing. Every point
  // tried must have left the previous file in place.
  EXPECT_EQ(f.survived, f.points);
}

TEST(WinFileStore, ADirectoryInPlaceOfTheDataFileGivesClearCodes) {
  pnbtest::TempDir dir;
  WinFileStore store(0);
  FixedClock clock(45427);
  FixedProgramInfo program({1, 0, 0}, dir.Dir());
  NotesFile file(store, clock, program);
  const std::string path = file.DefaultPath();
  // A directory sits where the data file should be, with a file inside it.
  ASSERT_TRUE(CreateDirectoryA(path.c_str(), nullptr));
  WriteBytes(path + "\\inside.txt", "kept");

  NotesModel model;
  // Exists answers false for a directory, and the read reports kOtherError rather than NotFound.
  EXPECT_FALSE(store.Exists(path));
  EXPECT_EQ(file.ReadNotesFile(path, model).code, kOtherError);
  model.NoteList.push_back(tPnbNote());
  const NotesFileResult written = file.WriteNotesFile(path, model);
  EXPECT_FALSE(written.ok);
  // The failed write gives a negative code and records a nonzero system error. StampLastAccess is
  // then called anyway. The file inside the directory must survive all of this, and no temporary
  // file may be left.
  EXPECT_LT(written.code, 0);
  EXPECT_NE(store.LastSystemError(), 0u);
  file.StampLastAccess();
  EXPECT_EQ(ReadBytes(path + "\\inside.txt"), "kept");
  EXPECT_FALSE(store.Exists(TempPathFor(path)));
}

TEST(ModulePath, IsReadWholeOrNotAtAll) {
  // The system call fills the buffer with what fits and answers its size
  // when the path is longer.
  const auto system = [](const std::string& utf8) {
    const std::wstring path = WidePath(utf8);
    return [path](wchar_t* buffer, DWORD size) -> DWORD {
      const size_t n = std::min<size_t>(path.size(), size - 1);
      std::copy(path.begin(), path.begin() + n, buffer);
      buffer[n] = '\0';
      return path.size() >= size ? size : static_cast<DWORD>(path.size());
    };
  };
  // "C:\\" has 3 characters, the folder 280 and "\\Pinnacleboard.exe" 18, which makes 301, well
  // past MAX_PATH.
  const std::string deep = "C:\\" + std::string(280, 'd') + "\\Pinnacleboard.exe";
  ASSERT_GT(deep.size(), 300u);
  EXPECT_EQ(ReadWholePath(system(deep)), deep);
  EXPECT_EQ(ReadWholePath(system("C:\\P\\x.exe")), "C:\\P\\x.exe");
  // 259 characters fit a MAX_PATH buffer of the fake together with the NUL, so the fake returns
  // 259.
  EXPECT_EQ(ReadWholePath(system(std::string(MAX_PATH - 1, 'p'))), std::string(MAX_PATH - 1, 'p'));
  EXPECT_EQ(ReadWholePath(system(std::string(70000, 'p'))), "") << "no Windows path is that long";
  EXPECT_EQ(ReadWholePath([](wchar_t*, DWORD) -> DWORD { return 0; }), "");
  const std::string cyrillic = u8"C:\\Заметки メモ\\x.exe";
  EXPECT_EQ(ReadWholePath(system(cyrillic)), cyrillic) << "a folder name outside code page 1252";

  FixedProgramInfo program({1, 0, 0}, "");
  program.SetExePath(deep);
  // Dropping the 17 characters of "Pinnacleboard.exe" leaves the directory with its trailing
  // backslash. ExeTitle is the file name without ".exe".
  EXPECT_EQ(program.ExeDir(), deep.substr(0, deep.size() - 17));
  EXPECT_EQ(program.ExeTitle(), "Pinnacleboard");
  program.SetExePath("");
  EXPECT_EQ(program.ExeDir(), "") << "an unknown path gives no directory to work in";
}

}  // namespace
}  // namespace pnb
