#include "notes/notes_file.h"

#include <cmath>
#include <cstring>
#include <memory>
#include <new>

namespace pnb {

const char* const kNotesFileName = "PnbNotes.dat";

namespace {

constexpr uint8_t kSignature[6] = {'Z', 'k', 'P', 'q', 0xB5, 0xE4};
// The smallest possible note: every string empty.
constexpr size_t kMinNoteSize = 86;
// The smallest possible owner: empty name, id and date.
constexpr size_t kMinOwnerSize = 16;

// Little-endian fields at a byte pointer.
uint16_t GetU16(const uint8_t* b) { return static_cast<uint16_t>(b[0] | b[1] << 8); }
int32_t GetI32(const uint8_t* b) {
  return static_cast<int32_t>(static_cast<uint32_t>(b[0]) | static_cast<uint32_t>(b[1]) << 8 |
                              static_cast<uint32_t>(b[2]) << 16 | static_cast<uint32_t>(b[3]) << 24);
}
double GetF64(const uint8_t* b) {
  uint64_t bits = 0;
  for (int i = 7; i >= 0; --i) bits = bits << 8 | b[i];
  double v;
  std::memcpy(&v, &bits, 8);
  return v;
}

// Reads fixed-width little-endian fields from a file image in memory or
// from a file in pieces, and stops for good at the first field that runs
// past the end. A file is read through a small buffer, so that the whole
// image and the notes made from it are never in memory together.
class Reader {
public:
  explicit Reader(const std::string& bytes)
      : p_(reinterpret_cast<const uint8_t*>(bytes.data())), end_(p_ + bytes.size()),
        size_(bytes.size()) {}
  explicit Reader(FileReader& file)
      : file_(&file), size_(file.Size()), buffer_(new uint8_t[kPiece]) {
    p_ = end_ = buffer_.get();
  }

  bool ok() const { return ok_; }
  // True when the file could not be read to its end (not damage inside).
  bool ioFailed() const { return ioFailed_; }
  bool AtEnd() const { return taken_ >= size_; }
  uint64_t Remaining() const { return size_ - taken_; }

  // The next n bytes, or nullptr (and the reader stopped) when fewer remain.
  // From a file n is at most kPiece.
  const uint8_t* Take(size_t n) {
    if (!ok_ || n > Remaining() || (n > Buffered() && !Fill(n))) {
      Fail();
      return nullptr;
    }
    const uint8_t* b = p_;
    p_ += n;
    taken_ += n;
    return b;
  }

  void Bytes(void* out, size_t n) {
    const uint8_t* b = Take(n);
    if (b)
      std::memcpy(out, b, n);
    else
      std::memset(out, 0, n);
  }
  uint8_t U8() {
    const uint8_t* b = Take(1);
    return b ? b[0] : 0;
  }
  int32_t I32() {
    const uint8_t* b = Take(4);
    return b ? GetI32(b) : 0;
  }
  double F64() {
    const uint8_t* b = Take(8);
    return b ? GetF64(b) : 0;
  }
  // A counted string: int32 length, then that many bytes (none for <= 0).
  std::string Counted() {
    const int32_t len = I32();
    if (!ok_ || len <= 0) return {};
    const size_t n = static_cast<size_t>(len);
    if (n > Buffered() && n > kPiece && n <= Remaining()) return Long(n);
    const uint8_t* b = Take(n);
    if (!b) return {};
    return std::string(reinterpret_cast<const char*>(b), n);
  }

  // Marks the input damaged: every later read gives zeros.
  void Fail() {
    ok_ = false;
    taken_ = size_;
    p_ = end_;
  }

private:
  static constexpr size_t kPiece = 64 * 1024;

  size_t Buffered() const { return static_cast<size_t>(end_ - p_); }

  // Tops the buffer up to at least n bytes, keeping the unread ones.
  bool Fill(size_t n) {
    if (!file_ || n > kPiece) return false;
    uint8_t* const base = buffer_.get();
    size_t have = Buffered();
    std::memmove(base, p_, have);
    p_ = base;
    end_ = base + have;
    while (have < n) {
      size_t got = 0;
      if (!file_->Read(reinterpret_cast<char*>(base + have), kPiece - have, got) || got == 0) {
        ioFailed_ = true;
        return false;
      }
      have += got;
      end_ = base + have;
    }
    return true;
  }

  // A text longer than the buffer, straight from the file into its string.
  std::string Long(size_t n) {
    std::string s(n, '\0');
    size_t done = Buffered();
    std::memcpy(&s[0], p_, done);
    p_ = end_;
    while (done < n) {
      size_t got = 0;
      if (!file_->Read(&s[done], n - done, got) || got == 0) {
        ioFailed_ = true;
        Fail();
        return {};
      }
      done += got;
    }
    taken_ += n;
    return s;
  }

  FileReader* file_ = nullptr;
  const uint8_t* p_;
  const uint8_t* end_;
  uint64_t size_;
  uint64_t taken_ = 0;
  std::unique_ptr<uint8_t[]> buffer_;
  bool ok_ = true;
  bool ioFailed_ = false;
};

// Writes fixed-width little-endian fields into a buffer sized beforehand
// (FileSize): a save of a large list appends nothing byte by byte.
class Writer {
public:
  explicit Writer(char* out) : p_(out) {}
  void Bytes(const void* p, size_t n) {
    if (n == 0) return;
    std::memcpy(p_, p, n);
    p_ += n;
  }
  void U8(uint8_t v) { *p_++ = static_cast<char>(v); }
  void U16(uint16_t v) {
    U8(static_cast<uint8_t>(v));
    U8(static_cast<uint8_t>(v >> 8));
  }
  void I32(int32_t v) {
    const uint32_t u = static_cast<uint32_t>(v);
    for (int i = 0; i < 4; ++i) U8(static_cast<uint8_t>(u >> (8 * i)));
  }
  void F64(double v) {
    uint64_t bits;
    std::memcpy(&bits, &v, 8);
    for (int i = 0; i < 8; ++i) U8(static_cast<uint8_t>(bits >> (8 * i)));
  }
  void Counted(const std::string& s) {
    I32(static_cast<int32_t>(s.size()));
    Bytes(s.data(), s.size());
  }
  const char* end() const { return p_; }

private:
  char* p_;
};

// Day numbers of 1 January 100 and 31 December 9999: a stored date outside
// them (or not a number at all) can only come from damage.
constexpr double kFirstDay = -657434.0;
constexpr double kLastDay = 2958465.0;

// Marks the reader failed when a date cannot be one.
DateValue CheckedDate(Reader& in, double value) {
  if (!(value >= kFirstDay && value < kLastDay + 1.0)) in.Fail();
  return value;
}

void ReadHeader(Reader& in, FileHeader& h) {
  in.Bytes(h.signature, 6);
  h.spare = in.U8();
  h.major = in.I32();
  h.minor = in.I32();
  h.release = in.I32();
  h.lastAccess = CheckedDate(in, in.F64());
  h.knownCount = in.I32();
}

bool HasSignature(const FileHeader& h) {
  return std::memcmp(h.signature, kSignature, sizeof kSignature) == 0;
}

// The fields of a note before its text, 59 bytes.
constexpr size_t kNoteFixedSize = 4 + 1 + 8 + 8 + 4 + 2 + 1 + 31;

// Reads a note into n, a fresh record. A note cut short anywhere fails the
// whole file, so its fixed fields are taken at once.
void ReadNote(Reader& in, tPnbNote& n) {
  const uint8_t* f = in.Take(kNoteFixedSize);
  if (!f) return;
  n.ownerId = GetI32(f);
  n.state = f[4];
  n.purgeDate = CheckedDate(in, GetF64(f + 5));
  n.dueDate = CheckedDate(in, GetF64(f + 13));
  n.kind = static_cast<uint8_t>(GetI32(f + 21) & 0xFF);
  n.period = GetU16(f + 25);
  n.fromStart = f[27];
  const uint8_t* title = f + 28;
  const size_t len = title[0] > kMaxTitleLength ? kMaxTitleLength : title[0];
  n.title.assign(reinterpret_cast<const char*>(title + 1), len);
  n.text = in.Counted();
  const uint8_t* flags = in.Take(3);
  if (!flags) return;
  n.mailEnabled = flags[0];
  n.mailPrepareOnly = flags[1];
  n.mailConfirm = flags[2];
  n.mailSender = in.Counted();
  n.mailTo = in.Counted();
  n.mailCc = in.Counted();
  n.mailBcc = in.Counted();
  n.mailAttach = in.Counted();
}

void WriteNote(Writer& out, const tPnbNote& n) {
  out.I32(n.ownerId);
  out.U8(n.state);
  out.F64(n.purgeDate);
  out.F64(n.dueDate);
  out.I32(n.kind);
  out.U16(n.period);
  out.U8(n.fromStart);
  uint8_t title[31] = {};
  const size_t len = n.title.size() > kMaxTitleLength ? kMaxTitleLength : n.title.size();
  title[0] = static_cast<uint8_t>(len);
  std::memcpy(title + 1, n.title.data(), len);
  out.Bytes(title, sizeof title);
  out.Counted(n.text);
  out.U8(n.mailEnabled);
  out.U8(n.mailPrepareOnly);
  out.U8(n.mailConfirm);
  out.Counted(n.mailSender);
  out.Counted(n.mailTo);
  out.Counted(n.mailCc);
  out.Counted(n.mailBcc);
  out.Counted(n.mailAttach);
}

int32_t ParseInto(Reader& in, const ProgramVersion& program, FileHeader& header,
                  NotesModel& model) {
  ReadHeader(in, header);
  if (!in.ok()) return HasSignature(header) ? kReadWriteError : kBadSignature;
  if (!HasSignature(header)) return kBadSignature;
  if (header.major < program.major ||
      (header.major == program.major && header.minor < program.minor))
    return kOlderVersion;

  // A count beyond what the rest of the file could hold is damage, not a
  // reason to allocate.
  if (header.knownCount < 0 ||
      static_cast<size_t>(header.knownCount) > in.Remaining() / kMinOwnerSize)
    return kReadWriteError;
  model.KnownApps.reserve(static_cast<size_t>(header.knownCount));
  for (int32_t i = 0; i < header.knownCount; ++i) {
    tNotesOwner owner;
    owner.name = in.Counted();
    owner.id = in.I32();
    owner.lastShown = CheckedDate(in, in.F64());
    if (!in.ok()) return kReadWriteError;
    model.KnownApps.push_back(std::move(owner));
  }

  model.NoteList.reserve(in.Remaining() / kMinNoteSize);
  while (!in.AtEnd()) {
    // Read in place: a moved note costs seven string moves.
    model.NoteList.emplace_back();
    ReadNote(in, model.NoteList.back());
    if (!in.ok()) return kReadWriteError;
  }
  return static_cast<int32_t>(model.NoteList.size());
}

// The model holds no notes after a failure; a file that could not be read
// to its end is an input/output error, whatever the bytes before it said.
int32_t Parse(Reader& in, const ProgramVersion& program, FileHeader& header, NotesModel& model) {
  model.NoteList.clear();
  model.KnownApps.clear();
  int32_t code;
  try {
    code = ParseInto(in, program, header, model);
  } catch (const std::bad_alloc&) {
    code = kOtherError;
  }
  if (code < 0 && in.ioFailed()) code = kIoError;
  if (code < 0) {
    model.NoteList.clear();
    model.NoteList.shrink_to_fit();
    model.KnownApps.clear();
  }
  return code;
}

}  // namespace

int32_t ParseNotesFile(const std::string& bytes, const ProgramVersion& program,
                       FileHeader& header, NotesModel& model) {
  Reader in(bytes);
  return Parse(in, program, header, model);
}

std::string SerializeNotesFile(const FileHeader& header, const NotesModel& model,
                               DateValue today) {
  // Done notes disappear on their purge day, compared as calendar days: a
  // purge date with a time of day still falls on its day.
  const double todayDay = std::floor(today);
  const auto kept = [todayDay](const tPnbNote& n) {
    return !(n.state == StateDone && std::floor(n.purgeDate) <= todayDay);
  };
  // The exact size first, so the writer never grows the image.
  size_t size = kHeaderSize;
  for (const tNotesOwner& owner : model.KnownApps) size += kMinOwnerSize + owner.name.size();
  for (const tPnbNote& n : model.NoteList)
    if (kept(n))
      size += kMinNoteSize + n.text.size() + n.mailSender.size() + n.mailTo.size() +
              n.mailCc.size() + n.mailBcc.size() + n.mailAttach.size();
  std::string bytes(size, '\0');

  Writer out(&bytes[0]);
  out.Bytes(header.signature, 6);
  out.U8(header.spare);
  out.I32(header.major);
  out.I32(header.minor);
  out.I32(header.release);
  out.F64(header.lastAccess);
  out.I32(static_cast<int32_t>(model.KnownApps.size()));
  for (const tNotesOwner& owner : model.KnownApps) {
    out.Counted(owner.name);
    out.I32(owner.id);
    out.F64(owner.lastShown);
  }
  for (const tPnbNote& n : model.NoteList)
    if (kept(n)) WriteNote(out, n);
  return bytes;
}

NotesFile::NotesFile(FileStore& files, const Clock& clock, const ProgramInfo& program)
    : files_(files), clock_(clock), program_(program) {}

std::string NotesFile::DefaultPath() const {
  return dataPath_.empty() ? program_.ExeDir() + kNotesFileName : dataPath_;
}

std::string NotesFile::UnreadableCopyPath(const std::string& path) {
  const std::string base = path + ".unreadable";
  std::string candidate = base;
  for (int i = 2; files_.Exists(candidate); ++i) candidate = base + std::to_string(i);
  return candidate;
}

bool NotesFile::CheckSignature() const { return HasSignature(header); }

bool NotesFile::RefreshHeader() {
  const ProgramVersion v = program_.Version();
  std::memcpy(header.signature, kSignature, sizeof kSignature);
  header.major = v.major;
  header.minor = v.minor;
  header.release = v.release;
  header.lastAccess = clock_.Today();
  return true;
}

NotesFileResult NotesFile::ReadNotesFile(const std::string& path, NotesModel& model) {
  model.NoteList.clear();
  model.KnownApps.clear();
  int32_t code;
  {
    std::unique_ptr<FileReader> file;
    switch (files_.OpenRead(path, file)) {
      case FileError::None: {
        Reader in(*file);
        code = Parse(in, program_.Version(), header, model);
        break;
      }
      case FileError::ReadFailed:
        code = kIoError;
        break;
      default:
        code = kOtherError;
        break;
    }
  }
  // Whatever the user had stays on disk beside the file the next write
  // makes. A refused version is never rewritten, so needs no copy.
  keepUnreadable_ = code < 0 && code != kOlderVersion;
  // Set before anyone tells the user: a close while the message is up must
  // not write over a file of a newer program.
  if (code == kOlderVersion) NotesFileFrozen = true;
  readPath_ = code < 0 ? std::string() : path;
  if (code < 0) return {false, code};
  return {true, code};
}

NotesFileResult NotesFile::WriteNotesFile(const std::string& path, const NotesModel& model) {
  if (NotesFileFrozen) return {false, 0};
  if (!RefreshHeader()) return {false, -4};
  std::string bytes;
  try {
    bytes = SerializeNotesFile(header, model, clock_.Today());
  } catch (const std::bad_alloc&) {
    return {false, kOtherError};
  }
  const std::string keepAs = keepUnreadable_ ? UnreadableCopyPath(path) : std::string();
  switch (files_.Replace(path, bytes, keepAs)) {
    case FileError::None:
      keepUnreadable_ = false;
      return {true, 0};
    case FileError::CreateFailed:
      return {false, kOtherError};
    case FileError::WriteFailed:
      return {false, kReadWriteError};
    default:
      return {false, kIoError};
  }
}

void NotesFile::StampLastAccess() {
  // Only a file this run read whole is ours to touch in place; any other is
  // kept aside as it is at the first full write.
  if (NotesFileFrozen || readPath_.empty() || readPath_ != DefaultPath()) return;
  const std::string path = readPath_;
  if (!files_.Exists(path) || !RefreshHeader()) return;
  char date[8];
  Writer(date).F64(header.lastAccess);
  files_.WriteAt(path, kLastAccessOffset, std::string(date, sizeof date));
}

}  // namespace pnb
