#pragma once
// The notes data file "PnbNotes.dat" beside the executable: a 31-byte
// header (signature, writer version, last-access date, owner count), the
// known applications and the notes, little-endian, without padding.
#include <cstdint>
#include <string>

#include "notes/note.h"
#include "platform/clock.h"
#include "platform/file_store.h"
#include "platform/program_info.h"

namespace pnb {

extern const char* const kNotesFileName;  // "PnbNotes.dat"
constexpr size_t kHeaderSize = 31;
constexpr size_t kLastAccessOffset = 19;

struct FileHeader {
  uint8_t signature[6] = {};
  uint8_t spare = 0;  // not interpreted; written back as read
  int32_t major = 0;
  int32_t minor = 0;
  int32_t release = 0;
  DateValue lastAccess = 0;
  int32_t knownCount = 0;
};

// Read codes: -1 input/output error, -2 the file ends inside a field,
// -3 the file cannot be opened, -4 wrong signature, -5 written by an older
// program version. Write codes: -1 input/output error, -2 write error,
// -3 the file cannot be created, -4 the header could not be prepared.
enum NotesFileCode : int32_t {
  kIoError = -1,
  kReadWriteError = -2,
  kOtherError = -3,
  kBadSignature = -4,
  kOlderVersion = -5,
};

struct NotesFileResult {
  bool ok = false;
  int32_t code = 0;  // on a successful read, the number of notes read
};

// Decodes a whole file image into header and model. Returns the number of
// notes (>= 0) or a read code. Lengths and counts from the file are checked
// against what remains, so no input allocates much beyond its own size. The
// model holds no notes after a failure.
int32_t ParseNotesFile(const std::string& bytes, const ProgramVersion& program,
                       FileHeader& header, NotesModel& model);

// The file image for header and model, leaving out done notes whose purge
// day is today or earlier.
std::string SerializeNotesFile(const FileHeader& header, const NotesModel& model,
                               DateValue today);

class NotesFile {
public:
  NotesFile(FileStore& files, const Clock& clock, const ProgramInfo& program);

  // A file of an older program version (code -5) freezes the file at once.
  NotesFileResult ReadNotesFile(const std::string& path, NotesModel& model);
  // Replaces the file; on failure the previous file stays as it was. After
  // a read failure of this run the first successful write keeps the old
  // file beside the new one under UnreadableCopyPath.
  NotesFileResult WriteNotesFile(const std::string& path, const NotesModel& model);
  // Rewrites only the last-access date of the program's data file (see
  // DefaultPath), when this run read that file successfully and it is not
  // frozen.
  void StampLastAccess();
  bool RefreshHeader();
  bool CheckSignature() const;

  // The path of the program's data file: the one chosen at start, else the
  // one beside the executable.
  std::string DefaultPath() const;
  void SetDataPath(std::string path) { dataPath_ = std::move(path); }
  // A name for keeping an unreadable file that no earlier copy uses.
  std::string UnreadableCopyPath(const std::string& path);

  FileHeader header;
  // Set after a version refusal: the file is never written in this run.
  bool NotesFileFrozen = false;

private:
  FileStore& files_;
  const Clock& clock_;
  const ProgramInfo& program_;
  bool keepUnreadable_ = false;
  std::string readPath_;  // the file this run read successfully
  std::string dataPath_;  // the data file's place chosen at start
};

}  // namespace pnb
