#pragma once
// The Windows implementations of the platform interfaces.
#include <windows.h>

#include <functional>
#include <string>

#include "platform/clock.h"
#include "platform/file_replace.h"
#include "platform/file_store.h"
#include "platform/program_info.h"

namespace pnb {

// Paths are UTF-8 inside the program and UTF-16 at the system's wide
// functions, so any folder name works.
std::wstring WidePath(const std::string& utf8);
std::string Utf8Path(const wchar_t* wide, size_t length);
std::string Utf8Path(const std::wstring& wide);

// The full path of a module (nullptr: the executable) in UTF-8, read whole
// however long; empty when the system cannot give it.
std::string ModulePath(HMODULE module);
// The path that get (which behaves as GetModuleFileNameW: fills the buffer,
// cutting what does not fit) gives, whole, in UTF-8; empty on failure.
std::string ReadWholePath(const std::function<DWORD(wchar_t*, DWORD)>& get);

// The user's roaming application-data folder in UTF-8, ending with a
// backslash; empty when the user has none.
std::string UserAppDataDir();

// Joins a single-threaded COM apartment on the calling thread the first
// time it is asked, for the shell links and the shell's open command; runs
// that use neither never load COM.
void EnsureComApartment();

// The local date and time.
class WinClock : public Clock {
public:
  DateValue Now() const override;
};

// Version from the executable's own version resource; directory from its
// module path.
class WinProgramInfo : public ProgramInfo {
public:
  // Read from the version resource once, at the first call.
  ProgramVersion Version() const override;
  std::string ExePath() const override;

private:
  mutable bool versionRead_ = false;
  mutable ProgramVersion version_;
};

// The steps of a file replacement on Win32 files: CreateFileW without
// sharing, WriteFile, FlushFileBuffers, CopyFileW, MoveFileExW.
class WinFileSteps : public FileSteps {
public:
  explicit WinFileSteps(DWORD pauseMs) : pauseMs_(pauseMs) {}
  ~WinFileSteps() override;
  uint32_t CreateNew(const std::string& path) override;
  uint32_t Write(const char* data, size_t size) override;
  uint32_t Flush() override;
  uint32_t Close() override;
  uint32_t Copy(const std::string& from, const std::string& to) override;
  uint32_t Move(const std::string& from, const std::string& to) override;
  uint32_t Delete(const std::string& path) override;
  ErrorKind Kind(uint32_t error) const override;
  void Pause() override;

private:
  HANDLE file_ = INVALID_HANDLE_VALUE;
  DWORD pauseMs_;
};

// Exclusive opens with retries while another program holds the file, and
// replacement by write-beside, flush and MoveFileEx.
class WinFileStore : public FileStore {
public:
  // retryPauseMs: the pause between the tries on a file held elsewhere.
  explicit WinFileStore(unsigned long retryPauseMs = 150) : retryPauseMs_(retryPauseMs) {}
  bool Exists(const std::string& path) override;
  FileError ReadAll(const std::string& path, std::string& bytes) override;
  FileError OpenRead(const std::string& path, std::unique_ptr<FileReader>& reader) override;
  FileError Replace(const std::string& path, const std::string& bytes,
                    const std::string& keepOldAs) override;
  FileError WriteAt(const std::string& path, uint64_t offset,
                    const std::string& bytes) override;
  uint32_t LastSystemError() const override { return lastError_; }
  bool CanWriteIn(const std::string& dir) override;
  bool MakeDirectories(const std::string& dir) override;

private:
  unsigned long retryPauseMs_;
  uint32_t lastError_ = 0;
};

}  // namespace pnb
