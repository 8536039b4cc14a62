#pragma once
// Whole-file access for the notes data file. The Windows build opens files
// exclusively, retries while another program (a virus scanner, a backup)
// holds them, and swaps new content in without ever deleting the old file
// first. Tests replace it to inject faults.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace pnb {

enum class FileError {
  None,
  NotFound,       // no such file
  OpenFailed,     // exists but cannot be opened (locked, no access)
  ReadFailed,     // opened, but reading failed
  CreateFailed,   // the new file cannot be created
  WriteFailed,    // writing the new file's content failed
  ReplaceFailed,  // the new file was written but could not be swapped in
};

// A file open for reading from its start in pieces, so that a large file
// is never held whole in memory. Closed when destroyed.
class FileReader {
public:
  virtual ~FileReader() = default;
  // The file's size when it was opened: the bytes a reader goes through.
  virtual uint64_t Size() const = 0;
  // Reads up to size bytes into out; got receives how many, 0 at the end
  // of the file. False when reading failed.
  virtual bool Read(char* out, size_t size, size_t& got) = 0;
};

class FileStore {
public:
  virtual ~FileStore() = default;
  virtual bool Exists(const std::string& path) = 0;
  // Reads the whole file in one pass.
  virtual FileError ReadAll(const std::string& path, std::string& bytes) = 0;
  // Opens path for reading in pieces, shut to others as ReadAll holds it.
  // The file stays open as long as reader lives. This default reads it
  // whole with ReadAll and hands the bytes out from memory.
  virtual FileError OpenRead(const std::string& path, std::unique_ptr<FileReader>& reader);
  // Writes bytes to a file beside path, flushes it and swaps it in. With
  // keepOldAs non-empty, an existing file at path is kept under keepOldAs
  // as well. On failure the file at path is unchanged.
  virtual FileError Replace(const std::string& path, const std::string& bytes,
                            const std::string& keepOldAs) = 0;
  // Overwrites bytes at offset of an existing file.
  virtual FileError WriteAt(const std::string& path, uint64_t offset,
                            const std::string& bytes) = 0;
  // The system's error code behind the last failed Replace, 0 when unknown.
  virtual uint32_t LastSystemError() const { return 0; }
  // True when a new file can be made in the existing directory dir (ending
  // with a separator): tried by making and removing a probe file.
  virtual bool CanWriteIn(const std::string& dir) = 0;
  // Makes dir (ending with a separator) and any missing parent; true when
  // it exists afterwards.
  virtual bool MakeDirectories(const std::string& dir) = 0;
};

// The probe file CanWriteIn makes and removes at once.
extern const char* const kProbeFileName;

// The name of the file written beside path before it is swapped in.
std::string TempPathFor(const std::string& path);

// Plain C++ implementation, used by the native build.
class StdFileStore : public FileStore {
public:
  bool Exists(const std::string& path) override;
  FileError ReadAll(const std::string& path, std::string& bytes) override;
  FileError OpenRead(const std::string& path, std::unique_ptr<FileReader>& reader) override;
  FileError Replace(const std::string& path, const std::string& bytes,
                    const std::string& keepOldAs) override;
  FileError WriteAt(const std::string& path, uint64_t offset,
                    const std::string& bytes) override;
  bool CanWriteIn(const std::string& dir) override;
  bool MakeDirectories(const std::string& dir) override;
};

}  // namespace pnb
