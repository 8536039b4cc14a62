#pragma once
// Swapping new content in for a whole file, written over the few platform
// steps it takes, so that tests can fail any one of them. The previous file
// stays byte for byte as it was until the final move succeeds.
#include <cstdint>
#include <string>

#include "platform/file_store.h"

namespace pnb {

// The platform steps of a replacement. Each returns 0 or the system's error
// code. One file is open at a time: CreateNew opens it, Close ends it.
class FileSteps {
public:
  enum class ErrorKind { Transient, NotFound, Other };

  virtual ~FileSteps() = default;
  // Creates (or truncates) path for writing, shared with nobody.
  virtual uint32_t CreateNew(const std::string& path) = 0;
  // Writes all of data to the open file, or fails.
  virtual uint32_t Write(const char* data, size_t size) = 0;
  virtual uint32_t Flush() = 0;
  virtual uint32_t Close() = 0;
  // Copies from to a new file to; fails when to exists.
  virtual uint32_t Copy(const std::string& from, const std::string& to) = 0;
  // Renames from to to, replacing an existing file at to.
  virtual uint32_t Move(const std::string& from, const std::string& to) = 0;
  virtual uint32_t Delete(const std::string& path) = 0;

  // Transient errors (another program holds the file for a moment) are
  // worth another try after Pause.
  virtual ErrorKind Kind(uint32_t error) const = 0;
  virtual void Pause() = 0;
};

// Tries per step before a transient error counts.
constexpr int kReplaceTries = 8;

struct ReplaceResult {
  FileError error = FileError::None;
  uint32_t systemError = 0;  // the step's own code when error is not None
};

// Writes bytes to TempPathFor(path), flushes and closes it, then moves it
// over path. With keepOldAs non-empty an existing file at path is first
// copied there. Any failure leaves path as it was and removes what the
// attempt made.
ReplaceResult ReplaceFileContent(FileSteps& steps, const std::string& path,
                                 const std::string& bytes, const std::string& keepOldAs);

}  // namespace pnb
