/*
 * Checks the notes file reader and writer against byte images built field by field with FileImage,
 * using either the real file store in a temporary directory or store subclasses that fail on
 * purpose. A successful read returns the number of notes as its code, and a failed read returns an
 * error code and leaves the model empty. Writes go through a temporary file that then replaces the
 * notes file. The fixture holds the clock at midday of kToday and the program version at 1.0.0, so
 * every written header carries kToday and 1.0.0. Later tests cover the date stamp, refusal by
 * version and the copy kept of a file that could not be read.
 */
#include "notes/notes_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

#include <filesystem>

#include "support/file_image.h"
#include "support/temp_dir.h"

namespace pnb {
namespace {

using pnbtest::FileImage;
using pnbtest::ReadBytes;
using pnbtest::WriteBytes;

constexpr DateValue kToday = 45427;  // Wednesday 15 May 2024

tPnbNote MakeNote(int32_t owner, uint8_t kind, const std::string& title) {
  tPnbNote n;
  n.ownerId = owner;
  n.kind = kind;
  n.title = title;
  return n;
}

// Three owners (one with an empty name) and a note of every kind, one of
// them with every mail field and a 30-character title.
NotesModel SampleModel() {
  // Owners get ids 0, 1 and 2 by kind modulo 3, kinds 0 to 2 get due dates, kinds 3 to 7 get a
  // period equal to their kind, and only kind 2 is in StateShowAgain.
  NotesModel m;
  m.KnownApps = {{kOwnName, 0, 45400}, {"", 1, 45401}, {"Agenda", 2, 45402}};
  for (uint8_t kind = 0; kind <= 7; ++kind) {
    tPnbNote n = MakeNote(kind % 3, kind, "Kind " + std::to_string(kind));
    n.text = "Line one\r\nLine \xE9t\xE9";
    n.state = kind == 2 ? StateShowAgain : StatePending;
    n.dueDate = kind <= 2 ? kToday + kind : 0;
    n.period = kind >= 3 ? kind : 0;
    n.fromStart = kind == 5 ? 0 : 1;
    m.NoteList.push_back(n);
  }
  tPnbNote mail = MakeNote(2, EveryMonth, std::string(30, 'T'));
  mail.period = 31;
  mail.fromStart = 0;
  mail.state = StateDone;
  // The purge date is tomorrow, so the done note survives being written and read back.
  mail.purgeDate = kToday + 1;
  mail.mailEnabled = 1;
  mail.mailPrepareOnly = 1;
  mail.mailConfirm = 1;
  mail.mailSender = "me@example.org";
  mail.mailTo = "a@example.org; b@example.org";
  mail.mailCc = "c@example.org";
  mail.mailBcc = "d@example.org";
  mail.mailAttach = "C:\\temp\\report.txt";
  m.NoteList.push_back(mail);
  return m;
}

// The expected file image, built from the format's table alone.
std::string ExpectedImage(const NotesModel& m, DateValue today) {
  FileImage img;
  // The header carries the version 1.0.0, the last-access day and the owner count, and then come
  // the owners and each note's fields in file order. A Title is a length byte followed by 30
  // bytes, while a Str carries its own length.
  img.Header(1, 0, 0, today, static_cast<int32_t>(m.KnownApps.size()));
  for (const tNotesOwner& o : m.KnownApps) img.Owner(o.name, o.id, o.lastShown);
  for (const tPnbNote& n : m.NoteList) {
    img.I32(n.ownerId).U8(n.state).F64(n.purgeDate).F64(n.dueDate).I32(n.kind).U16(n.period);
    img.U8(n.fromStart).Title(n.title).Str(n.text);
    img.U8(n.mailEnabled).U8(n.mailPrepareOnly).U8(n.mailConfirm);
    img.Str(n.mailSender).Str(n.mailTo).Str(n.mailCc).Str(n.mailBcc).Str(n.mailAttach);
  }
  return img.bytes;
}

class NotesFileTest : public ::testing::Test {
protected:
  // Members are built in declaration order, so dir exists before program takes its path, and
  // store, clock and program all exist before file is given them.
  NotesFileTest() : program({1, 0, 0}, dir.Dir()), file(store, clock, program) {}

  std::string Path() const { return dir.File(kNotesFileName); }

  pnbtest::TempDir dir;
  StdFileStore store;
  // At midday of kToday, the last-access date that gets written is the day alone, kToday.
  FixedClock clock{kToday + 0.5};
  FixedProgramInfo program;
  NotesFile file;
};

TEST_F(NotesFileTest, WritesTheExactFormatAndReadsItBack) {
  const NotesModel model = SampleModel();
  const NotesFileResult w = file.WriteNotesFile(Path(), model);
  ASSERT_TRUE(w.ok);
  const std::string bytes = ReadBytes(Path());
  EXPECT_EQ(bytes, ExpectedImage(model, kToday));

  NotesModel back;
  const NotesFileResult r = file.ReadNotesFile(Path(), back);
  ASSERT_TRUE(r.ok);
  // On success the code is the number of notes read: the 8 kinds plus the mail note.
  EXPECT_EQ(r.code, 9);
  EXPECT_EQ(back.KnownApps, model.KnownApps);
  EXPECT_EQ(back.NoteList, model.NoteList);
  EXPECT_EQ(file.header.lastAccess, kToday);

  // Writing what was read gives the same bytes again.
  ASSERT_TRUE(file.WriteNotesFile(Path(), back).ok);
  EXPECT_EQ(ReadBytes(Path()), bytes);
  // No temporary file is left behind after a successful write.
  EXPECT_FALSE(std::filesystem::exists(TempPathFor(Path())));
}

// A file many times the reader's buffer, with texts of every length up to
// one longer than the buffer, read from disk as it is read from memory:
// fields that straddle the buffer's edge, a cut anywhere, a disk that
// fails half way.
TEST_F(NotesFileTest, LargeFileReadsInPiecesAsFromMemory) {
  NotesModel model = SampleModel();
  // The expression i * 7 % 500 gives every text length from 0 to 499, since 7 and 500 share no
  // factor, and every 50th note also gets a mailTo.
  for (int i = 0; i < 3000; ++i) {
    tPnbNote n = MakeNote(i % 3, static_cast<uint8_t>(i % 8), "Note " + std::to_string(i));
    n.text = std::string(static_cast<size_t>(i * 7 % 500), static_cast<char>('a' + i % 26));
    if (i % 50 == 0) n.mailTo = "x@example.org";
    model.NoteList.push_back(n);
  }
  // One text far longer than any other field in the file.
  model.NoteList[1500].text = std::string(300000, 'L');
  const std::string image = ExpectedImage(model, kToday);
  WriteBytes(Path(), image);

  NotesModel back;
  const NotesFileResult r = file.ReadNotesFile(Path(), back);
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(back.NoteList, model.NoteList);
  EXPECT_EQ(back.KnownApps, model.KnownApps);
  ASSERT_TRUE(file.WriteNotesFile(Path(), back).ok);
  EXPECT_EQ(ReadBytes(Path()), image);

  // The cuts fall just below and just past 65536 bytes, further in, and one byte short of the end.
  // Each cut file must give the same code from disk as from memory, with no notes.
  for (size_t cut : {size_t(65535), size_t(65536 + 7), size_t(400000), image.size() - 1}) {
    const std::string part = image.substr(0, cut);
    WriteBytes(Path(), part);
    FileHeader header;
    NotesModel fromMemory, fromDisk;
    const int32_t expected = ParseNotesFile(part, program.Version(), header, fromMemory);
    EXPECT_EQ(file.ReadNotesFile(Path(), fromDisk).code, expected) << cut;
    EXPECT_TRUE(fromDisk.NoteList.empty()) << cut;
  }

  // The disk gives out after a third of the file: an input/output error,
  // not damage, and no notes.
  struct FailingDisk : StdFileStore {
    struct Reader : FileReader {
      const std::string* bytes = nullptr;
      size_t pos = 0;
      uint64_t Size() const override { return bytes->size(); }
      bool Read(char* out, size_t n, size_t& got) override {
        // Hands out bytes only up to a third of the image, so at that point got is 0 and Read
        // fails, although Size reported the whole image.
        got = std::min(n, bytes->size() / 3 - std::min(pos, bytes->size() / 3));
        if (got == 0) return false;
        std::memcpy(out, bytes->data() + pos, got);
        pos += got;
        return true;
      }
    };
    FileError OpenRead(const std::string&, std::unique_ptr<FileReader>& reader) override {
      auto r = std::make_unique<Reader>();
      // The store ignores the path and serves the image from memory.
      r->bytes = image;
      reader = std::move(r);
      return FileError::None;
    }
    const std::string* image = nullptr;
  } failing;
  failing.image = &image;
  NotesFile f(failing, clock, program);
  const NotesFileResult failed = f.ReadNotesFile(Path(), back);
  EXPECT_EQ(failed.code, kIoError);
  EXPECT_TRUE(back.NoteList.empty());
}

TEST_F(NotesFileTest, EmptyNoteTakes86Bytes) {
  NotesModel m;
  m.NoteList.push_back(tPnbNote());
  ASSERT_TRUE(file.WriteNotesFile(Path(), m).ok);
  // 86 bytes are 28 bytes of fixed fields, the 31-byte title, three flag bytes and six empty
  // strings of 4 bytes each.
  EXPECT_EQ(ReadBytes(Path()).size(), kHeaderSize + 86);
}

TEST_F(NotesFileTest, DoneNotesAreDroppedFromTheirPurgeDayOn) {
  NotesModel m;
  // A purge date with a time of day counts by its calendar day.
  for (DateValue purge : {kToday - 3, kToday, kToday + 0.75, kToday + 1}) {
    tPnbNote n = MakeNote(0, NextStart, "done");
    n.state = StateDone;
    n.purgeDate = purge;
    m.NoteList.push_back(n);
  }
  m.NoteList.push_back(MakeNote(0, NextStart, "pending, old purge date"));
  m.NoteList.back().purgeDate = kToday - 10;
  ASSERT_TRUE(file.WriteNotesFile(Path(), m).ok);
  NotesModel back;
  ASSERT_TRUE(file.ReadNotesFile(Path(), back).ok);
  // Only the note purged tomorrow and the pending note remain, because done notes with purge dates
  // kToday - 3, kToday and kToday + 0.75 are dropped.
  ASSERT_EQ(back.NoteList.size(), 2u);
  EXPECT_EQ(back.NoteList[0].purgeDate, kToday + 1);
  EXPECT_EQ(back.NoteList[1].title, "pending, old purge date");
}

TEST_F(NotesFileTest, TitleLengthAndFillerBytes) {
  // Filler past the length is ignored; a length above 30 reads as 30; the
  // writer zeroes the filler; a kind is kept as its low byte.
  FileImage img;
  img.Header(1, 0, 0, 1, 0);
  // Kind 0x109 must come back as its low byte, 9, and the title's filler bytes are '#'.
  img.I32(0).U8(0).F64(0).F64(0).I32(0x109).U16(0).U8(1).Title("abc", '#');
  img.Str("").U8(0).U8(0).U8(0).Str("").Str("").Str("").Str("").Str("");
  // A title length byte of 200 followed by 30 title bytes.
  img.I32(0).U8(0).F64(0).F64(0).I32(0).U16(0).U8(1).U8(200).Raw(std::string(30, 'Z'));
  img.Str("").U8(0).U8(0).U8(0).Str("").Str("").Str("").Str("").Str("");
  WriteBytes(Path(), img.bytes);

  NotesModel back;
  ASSERT_TRUE(file.ReadNotesFile(Path(), back).ok);
  EXPECT_EQ(back.NoteList[0].title, "abc");
  EXPECT_EQ(back.NoteList[0].kind, 9);
  EXPECT_TRUE(IsOneShot(back.NoteList[0].kind));
  EXPECT_EQ(back.NoteList[1].title, std::string(30, 'Z'));

  ASSERT_TRUE(file.WriteNotesFile(Path(), back).ok);
  const std::string bytes = ReadBytes(Path());
  // The title field starts 28 bytes into the note and holds the length 3, then "abc", then 27 zero
  // bytes.
  EXPECT_EQ(bytes.substr(kHeaderSize + 28, 31), std::string("\x03" "abc") + std::string(27, '\0'));
}

TEST_F(NotesFileTest, ReadCodes) {
  const std::string good = ExpectedImage(SampleModel(), kToday);
  FileImage hugeCount;
  // The header claims 2147483647 owners in a file far too short to hold them.
  hugeCount.Header(1, 0, 0, 1, 0x7FFFFFFF).Owner("x", 1, 0);
  FileImage hugeString;
  // The first owner's name claims a length near 2^31 with only 3 bytes behind it.
  hugeString.Header(1, 0, 0, 1, 1).I32(0x7FFFFFF0).Raw("abc");
  FileImage negativeCount;
  negativeCount.Header(1, 0, 0, 1, -1);
  std::string badSignature = good;
  badSignature[3] = 'x';
  FileImage older;
  // A file of version 0.9.99, read by program 1.0.0.
  older.Header(0, 9, 99, 1, 0);
  // Dates that no calendar day can have.
  const auto noteDueOn = [](double due) {
    FileImage img;
    img.Header(1, 0, 0, 1, 1).Owner("x", 0, 1);
    img.I32(0).U8(0).F64(0).F64(due).I32(1).U16(0).U8(1).Title("t");
    img.Str("").U8(0).U8(0).U8(0).Str("").Str("").Str("").Str("").Str("");
    return img.bytes;
  };

  // Every kind of damage, dates outside the calendar included, gives kReadWriteError, while a
  // foreign or empty file gives kBadSignature.
  struct Row { const char* name; std::string bytes; int32_t code; } rows[] = {
      {"cut inside a note", good.substr(0, good.size() - 5), kReadWriteError},
      {"cut inside the header", good.substr(0, 20), kReadWriteError},
      {"owner count past the end", hugeCount.bytes, kReadWriteError},
      {"string length past the end", hugeString.bytes, kReadWriteError},
      {"negative owner count", negativeCount.bytes, kReadWriteError},
      {"wrong signature", badSignature, kBadSignature},
      {"empty file", "", kBadSignature},
      {"older version", older.bytes, kOlderVersion},
      {"last access 1e300", FileImage().Header(1, 0, 0, 1e300, 0).bytes, kReadWriteError},
      {"owner seen on NaN", FileImage().Header(1, 0, 0, 1, 1).Owner("x", 0, NAN).bytes,
       kReadWriteError},
      {"due at infinity", noteDueOn(INFINITY), kReadWriteError},
      {"due in the year 10000", noteDueOn(2958466.0), kReadWriteError},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    WriteBytes(Path(), row.bytes);
    NotesModel back;
    // The note already in the model shows that a failed read empties it rather than keeping the
    // old contents.
    back.NoteList.push_back(tPnbNote());
    const NotesFileResult r = file.ReadNotesFile(Path(), back);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.code, row.code);
    EXPECT_TRUE(back.NoteList.empty());
    EXPECT_TRUE(back.KnownApps.empty());
  }
}

TEST_F(NotesFileTest, ReadCodesFromTheFileLayer) {
  struct FailingRead : StdFileStore {
    FileError error;
    // Every open fails with the chosen error before any byte is read.
    FileError OpenRead(const std::string&, std::unique_ptr<FileReader>&) override { return error; }
  } failing;
  NotesFile f(failing, clock, program);
  NotesModel m;
  failing.error = FileError::ReadFailed;
  // ReadFailed maps to kIoError and OpenFailed to kOtherError.
  EXPECT_EQ(f.ReadNotesFile(Path(), m).code, kIoError);
  failing.error = FileError::OpenFailed;
  EXPECT_EQ(f.ReadNotesFile(Path(), m).code, kOtherError);
}

TEST_F(NotesFileTest, VersionRule) {
  // A file of 1.4.x is read by 1.3 and by 1.4 of any release, refused by 1.5
  // and 2.0.
  WriteBytes(Path(), FileImage().Header(1, 4, 7, 1, 0).bytes);
  struct Row { ProgramVersion program; bool ok; } rows[] = {
      {{1, 3, 0}, true}, {{1, 4, 0}, true}, {{1, 4, 99}, true},
      {{1, 5, 0}, false}, {{2, 0, 0}, false},
  };
  for (const Row& row : rows) {
    // The same 1.4.7 file is read again under each program version.
    program.SetVersion(row.program);
    NotesModel m;
    const NotesFileResult r = file.ReadNotesFile(Path(), m);
    EXPECT_EQ(r.ok, row.ok) << row.program.major << "." << row.program.minor;
    if (!row.ok) {
      // A refusal uses the same code as a file of an older version.
      EXPECT_EQ(r.code, kOlderVersion);
    }
  }
}

TEST_F(NotesFileTest, FrozenFileIsNeitherWrittenNorStamped) {
  const std::string old = FileImage().Header(0, 1, 0, 3, 0).bytes;
  WriteBytes(Path(), old);
  NotesModel m;
  ASSERT_EQ(file.ReadNotesFile(Path(), m).code, kOlderVersion);
  // NotesFileFrozen is set by hand here, and with it set the write fails and the stamp leaves the
  // file as it was.
  file.NotesFileFrozen = true;
  EXPECT_FALSE(file.WriteNotesFile(Path(), m).ok);
  file.StampLastAccess();
  EXPECT_EQ(ReadBytes(Path()), old);
}

TEST_F(NotesFileTest, StampRewritesOnlyTheDate) {
  file.StampLastAccess();  // no file: nothing happens
  EXPECT_FALSE(std::filesystem::exists(Path()));

  // The header's other fields and the spare byte 0x5A must stay exactly as written.
  const std::string before = FileImage().Header(1, 7, 3, 100, 1, 0x5A).Owner("A", 0, 2).bytes;
  WriteBytes(Path(), before);
  NotesModel m;
  ASSERT_TRUE(file.ReadNotesFile(Path(), m).ok);
  file.StampLastAccess();
  std::string expected = before;
  FileImage date;
  date.F64(kToday);
  // Only the 8 bytes at kLastAccessOffset change, and they now hold kToday.
  expected.replace(kLastAccessOffset, 8, date.bytes);
  EXPECT_EQ(ReadBytes(Path()), expected);
}

TEST_F(NotesFileTest, StampLeavesAFileItCouldNotReadAsItIs) {
  const std::string good = FileImage().Header(1, 0, 0, 100, 1).Owner("A", 0, 2).bytes;
  struct Row { const char* name; std::string bytes; } rows[] = {
      {"damaged", good.substr(0, 20)},
      {"foreign", std::string(10, 'x')},
      {"a date that is no date", FileImage().Header(1, 0, 0, NAN, 0).bytes},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    WriteBytes(Path(), row.bytes);
    NotesModel m;
    ASSERT_FALSE(file.ReadNotesFile(Path(), m).ok);
    file.StampLastAccess();
    // A file that failed to read is never stamped.
    EXPECT_EQ(ReadBytes(Path()), row.bytes);
  }
}

TEST_F(NotesFileTest, SpareByteIsWrittenBack) {
  WriteBytes(Path(), FileImage().Header(1, 0, 0, 1, 0, 0x77).bytes);
  NotesModel m;
  ASSERT_TRUE(file.ReadNotesFile(Path(), m).ok);
  ASSERT_TRUE(file.WriteNotesFile(Path(), m).ok);
  // Byte 6 holds the spare byte, which is kept from the read through to the write.
  EXPECT_EQ(static_cast<uint8_t>(ReadBytes(Path())[6]), 0x77);
}

TEST_F(NotesFileTest, FailedWriteLeavesThePreviousFile) {
  struct FailingReplace : StdFileStore {
    FileError error;
    FileError Replace(const std::string& path, const std::string& bytes,
                      const std::string&) override {
      // Half of the new content lands in the temporary file, then it fails.
      pnbtest::WriteBytes(TempPathFor(path), bytes.substr(0, bytes.size() / 2));
      return error;
    }
  } failing;
  const std::string old = ExpectedImage(SampleModel(), kToday - 1);
  WriteBytes(Path(), old);
  NotesFile f(failing, clock, program);
  // CreateFailed maps to kOtherError, WriteFailed to kReadWriteError and ReplaceFailed to
  // kIoError, and the old file stays as it was in every case.
  struct Row { FileError error; int32_t code; } rows[] = {
      {FileError::CreateFailed, kOtherError},
      {FileError::WriteFailed, kReadWriteError},
      {FileError::ReplaceFailed, kIoError},
  };
  for (const Row& row : rows) {
    failing.error = row.error;
    const NotesFileResult r = f.WriteNotesFile(Path(), NotesModel());
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.code, row.code);
    EXPECT_EQ(ReadBytes(Path()), old);
  }
  // The next good write takes over the stray temporary file.
  ASSERT_TRUE(file.WriteNotesFile(Path(), NotesModel()).ok);
  // This write uses the fixture's real store, which clears the half-written temporary file.
  EXPECT_FALSE(std::filesystem::exists(TempPathFor(Path())));
}

TEST_F(NotesFileTest, RealStoreCannotCreateTheNewFile) {
  const std::string old = ExpectedImage(SampleModel(), kToday - 1);
  WriteBytes(Path(), old);
  // A directory where the temporary file should go makes creating that file fail.
  std::filesystem::create_directory(TempPathFor(Path()));
  const NotesFileResult r = file.WriteNotesFile(Path(), NotesModel());
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.code, kOtherError);
  EXPECT_EQ(ReadBytes(Path()), old);
}

TEST_F(NotesFileTest, UnreadableFileSurvivesTheNextWrites) {
  const std::string damaged = ExpectedImage(SampleModel(), kToday).substr(0, 200);
  WriteBytes(Path(), damaged);
  WriteBytes(Path() + ".unreadable", "an earlier copy");
  NotesModel m;
  ASSERT_EQ(file.ReadNotesFile(Path(), m).code, kReadWriteError);

  // Before writing, the damaged file is kept as a copy, and since ".unreadable" already exists the
  // copy goes to ".unreadable2", leaving the earlier copy untouched.
  ASSERT_TRUE(file.WriteNotesFile(Path(), m).ok);
  EXPECT_EQ(ReadBytes(Path() + ".unreadable"), "an earlier copy");
  EXPECT_EQ(ReadBytes(Path() + ".unreadable2"), damaged);
  const std::string fresh = ReadBytes(Path());

  // Only the first write of the run keeps a copy.
  ASSERT_TRUE(file.WriteNotesFile(Path(), m).ok);
  EXPECT_FALSE(std::filesystem::exists(Path() + ".unreadable3"));
  EXPECT_EQ(ReadBytes(Path()), fresh);
}

TEST(ParseNotesFile, JunkNeverAllocatesBeyondItsSize) {
  // Every prefix of a good file and some bit flips: no crash, a code. A
  // prefix that ends between two notes is a good file with fewer notes.
  std::string good = ExpectedImage(SampleModel(), kToday);
  for (size_t len = 0; len <= good.size(); ++len) {
    FileHeader h;
    NotesModel m;
    const int32_t code = ParseNotesFile(good.substr(0, len), {1, 0, 0}, h, m);
    // A prefix holds at most the first 8 notes, and only the whole file yields all 9.
    EXPECT_LE(code, len == good.size() ? 9 : 8) << len;
    // A non-negative code equals the number of notes read, and any failure leaves none.
    EXPECT_EQ(code < 0 ? 0u : static_cast<size_t>(code), m.NoteList.size());
  }
  // Flips the top bit of every seventh byte after the header.
  for (size_t i = kHeaderSize; i < good.size(); i += 7) {
    std::string flipped = good;
    flipped[i] = static_cast<char>(flipped[i] ^ 0x80);
    FileHeader h;
    NotesModel m;
    ParseNotesFile(flipped, {1, 0, 0}, h, m);
    // The list's capacity stays within four entries per byte of input, so a huge count in the file
    // cannot force a huge reservation.
    EXPECT_LE(m.NoteList.capacity() * sizeof(tPnbNote), 4 * flipped.size() * sizeof(tPnbNote));
  }
}

}  // namespace
}  // namespace pnb
