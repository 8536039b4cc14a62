/*
 * Implements the Windows file store. Reads and in-place writes open files with share mode 0 and
 * retry through Retry while the error looks transient, pausing retryPauseMs between tries. ReadAll
 * and WinFileReader share OpenForReading, which also bounds the size. Replace hands the work to
 * ReplaceFileContent, driven by WinFileSteps. Those steps report raw system codes through Result
 * (0 on success) and hold at most one open handle, released by Close or the destructor.
 */
#include <windows.h>

#include <algorithm>
#include <shlobj.h>

#include "platform/platform_win.h"

namespace pnb {

namespace {

// Virus scanners and backup programs hold fresh files for a moment; these
// errors are worth a few more tries over about a second.
bool IsTransient(DWORD error) {
  return error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION ||
         error == ERROR_ACCESS_DENIED;
}

// Calls attempt until it succeeds, at most kReplaceTries times, sleeping pauseMs between tries. A
// failure whose error is not transient ends the loop at once. Nothing runs between the failed
// attempt and the return, so the caller can still read its error with GetLastError.
template <typename Attempt>
bool Retry(DWORD pauseMs, Attempt attempt) {
  for (int i = 0;; ++i) {
    if (attempt()) return true;
    if (i + 1 >= kReplaceTries || !IsTransient(GetLastError())) return false;
    Sleep(pauseMs);
  }
}

// Share mode 0 keeps other programs out while h is held. When every try fails, the result is
// INVALID_HANDLE_VALUE and the last CreateFileW error is left for the caller.
HANDLE OpenExclusive(const std::string& path, DWORD access, DWORD disposition, DWORD pauseMs) {
  HANDLE h = INVALID_HANDLE_VALUE;
  Retry(pauseMs, [&] {
    h = CreateFileW(WidePath(path).c_str(), access, 0, nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
    return h != INVALID_HANDLE_VALUE;
  });
  return h;
}

// Opens a file for reading alone and tells its size; on failure nothing is
// left open (ReadFailed: a size the program cannot hold).
FileError OpenForReading(const std::string& path, DWORD pauseMs, HANDLE& h, uint64_t& size) {
  h = OpenExclusive(path, GENERIC_READ, OPEN_EXISTING, pauseMs);
  if (h == INVALID_HANDLE_VALUE) {
    const DWORD error = GetLastError();
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ? FileError::NotFound
                                                                          : FileError::OpenFailed;
  }
  LARGE_INTEGER bytes;
  // The bound is the largest signed 32-bit value, so the size fits the DWORD counts ReadAll casts
  // to. The handle is closed here because callers close it only on success.
  if (!GetFileSizeEx(h, &bytes) || bytes.QuadPart < 0 || bytes.QuadPart > 0x7FFFFFFF) {
    CloseHandle(h);
    return FileError::ReadFailed;
  }
  size = static_cast<uint64_t>(bytes.QuadPart);
  return FileError::None;
}

bool WriteAll(HANDLE h, const char* data, size_t size) {
  size_t done = 0;
  while (done < size) {
    // WriteFile takes a DWORD count, so large buffers go in pieces of at most 1 GiB. A call that
    // succeeds but writes nothing would loop forever, so it becomes ERROR_WRITE_FAULT for Result
    // to report.
    const DWORD chunk = static_cast<DWORD>(std::min<size_t>(size - done, 1u << 30));
    DWORD written = 0;
    if (!WriteFile(h, data + done, chunk, &written, nullptr)) return false;
    if (written == 0) {
      SetLastError(ERROR_WRITE_FAULT);
      return false;
    }
    done += written;
  }
  return true;
}

// Success gives 0; a failure gives the last error, or ERROR_GEN_FAILURE when the system set none,
// so a failure never reads as 0.
uint32_t Result(BOOL ok) {
  if (ok) return 0;
  const DWORD error = GetLastError();
  return error ? error : ERROR_GEN_FAILURE;
}

// The notes file opened shut to others, read in pieces with the same
// retries as a whole read.
class WinFileReader : public FileReader {
public:
  WinFileReader(HANDLE file, uint64_t size, DWORD pauseMs) : file_(file), size_(size), pauseMs_(pauseMs) {}
  ~WinFileReader() override { CloseHandle(file_); }
  uint64_t Size() const override { return size_; }
  bool Read(char* out, size_t size, size_t& got) override {
    // At the end of the file ReadFile succeeds with done 0, which yields the got of 0 that
    // FileReader promises.
    const DWORD want = static_cast<DWORD>(std::min<size_t>(size, 1u << 30));
    DWORD done = 0;
    const bool ok = Retry(pauseMs_, [&] { return ReadFile(file_, out, want, &done, nullptr) != 0; });
    got = ok ? done : 0;
    return ok;
  }

private:
  HANDLE file_;
  uint64_t size_;
  DWORD pauseMs_;
};

}  // namespace

// WinFileSteps

WinFileSteps::~WinFileSteps() { Close(); }

uint32_t WinFileSteps::CreateNew(const std::string& path) {
  // Closing first keeps an earlier handle from leaking; CREATE_ALWAYS empties a file already at
  // path.
  Close();
  file_ = CreateFileW(WidePath(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                      nullptr);
  return Result(file_ != INVALID_HANDLE_VALUE);
}

uint32_t WinFileSteps::Write(const char* data, size_t size) { return Result(WriteAll(file_, data, size)); }

uint32_t WinFileSteps::Flush() { return Result(FlushFileBuffers(file_)); }

uint32_t WinFileSteps::Close() {
  if (file_ == INVALID_HANDLE_VALUE) return 0;
  // file_ is cleared before closing, so a second Close, such as the destructor's, returns 0 rather
  // than closing the handle again.
  const HANDLE h = file_;
  file_ = INVALID_HANDLE_VALUE;
  return Result(CloseHandle(h));
}

uint32_t WinFileSteps::Copy(const std::string& from, const std::string& to) {
  // TRUE makes the copy fail when to already exists.
  return Result(CopyFileW(WidePath(from).c_str(), WidePath(to).c_str(), TRUE));
}

// REPLACE_EXISTING lets the move land over an existing target; WRITE_THROUGH returns only once the
// move has reached the disk.
uint32_t WinFileSteps::Move(const std::string& from, const std::string& to) {
  return Result(
      MoveFileExW(WidePath(from).c_str(), WidePath(to).c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH));
}

uint32_t WinFileSteps::Delete(const std::string& path) { return Result(DeleteFileW(WidePath(path).c_str())); }

FileSteps::ErrorKind WinFileSteps::Kind(uint32_t error) const {
  if (IsTransient(error)) return ErrorKind::Transient;
  if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) return ErrorKind::NotFound;
  return ErrorKind::Other;
}

void WinFileSteps::Pause() { Sleep(pauseMs_); }

bool WinFileStore::Exists(const std::string& path) {
  const DWORD attr = GetFileAttributesW(WidePath(path).c_str());
  return attr != INVALID_FILE_ATTRIBUTES && !(attr & FILE_ATTRIBUTE_DIRECTORY);
}

FileError WinFileStore::ReadAll(const std::string& path, std::string& bytes) {
  bytes.clear();
  HANDLE h;
  uint64_t size;
  FileError result = OpenForReading(path, retryPauseMs_, h, size);
  if (result != FileError::None) return result;
  bytes.resize(static_cast<size_t>(size));
  size_t done = 0;
  // A zero-byte read before size bytes have arrived means the file ended early. The loop fails
  // instead of spinning, and bytes is cleared so no caller sees part of a file.
  while (done < bytes.size()) {
    DWORD got = 0;
    const DWORD want = static_cast<DWORD>(bytes.size() - done);
    const bool ok = Retry(retryPauseMs_, [&] { return ReadFile(h, &bytes[done], want, &got, nullptr) != 0; });
    if (!ok || got == 0) {
      result = FileError::ReadFailed;
      break;
    }
    done += got;
  }
  CloseHandle(h);
  if (result != FileError::None) bytes.clear();
  return result;
}

FileError WinFileStore::OpenRead(const std::string& path, std::unique_ptr<FileReader>& reader) {
  reader.reset();
  HANDLE h;
  uint64_t size;
  const FileError opened = OpenForReading(path, retryPauseMs_, h, size);
  if (opened != FileError::None) return opened;
  // The reader takes over the handle and closes it when destroyed, so the file stays shut to
  // others until then.
  reader.reset(new WinFileReader(h, size, retryPauseMs_));
  return FileError::None;
}

FileError WinFileStore::Replace(const std::string& path, const std::string& bytes,
                                const std::string& keepOldAs) {
  WinFileSteps steps(retryPauseMs_);
  const ReplaceResult result = ReplaceFileContent(steps, path, bytes, keepOldAs);
  lastError_ = result.systemError;
  return result.error;
}

FileError WinFileStore::WriteAt(const std::string& path, uint64_t offset,
                                const std::string& bytes) {
  HANDLE h = OpenExclusive(path, GENERIC_WRITE, OPEN_EXISTING, retryPauseMs_);
  // Any open failure, a missing file included, is reported as OpenFailed.
  if (h == INVALID_HANDLE_VALUE) return FileError::OpenFailed;
  LARGE_INTEGER pos;
  pos.QuadPart = static_cast<LONGLONG>(offset);
  const bool ok = SetFilePointerEx(h, pos, nullptr, FILE_BEGIN) && WriteAll(h, bytes.data(), bytes.size());
  CloseHandle(h);
  return ok ? FileError::None : FileError::WriteFailed;
}

bool WinFileStore::CanWriteIn(const std::string& dir) {
  const std::wstring probe = WidePath(dir + kProbeFileName);
  // Deleted when closed, so that nothing stays behind even if the program
  // is stopped here.
  const HANDLE h = CreateFileW(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                               FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
  if (h == INVALID_HANDLE_VALUE) {
    // A probe left by a program stopped at the wrong moment still shows
    // that the folder can be written once it goes.
    if (GetLastError() != ERROR_FILE_EXISTS || !DeleteFileW(probe.c_str())) return false;
    return CanWriteIn(dir);
  }
  CloseHandle(h);
  return true;
}

bool WinFileStore::MakeDirectories(const std::string& dir) {
  // Each missing level in turn, from the root down.
  for (size_t i = dir.find_first_of("\\/", 3); i != std::string::npos;
       i = dir.find_first_of("\\/", i + 1)) {
    // The search starts at index 3 to pass over a drive root such as "C:\". For "C:\a\b\" it
    // creates "C:\a", then "C:\a\b". Any failure other than an existing level stops the loop, and
    // the check below decides the result.
    const std::wstring level = WidePath(dir.substr(0, i));
    if (!CreateDirectoryW(level.c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS)
      break;
  }
  const DWORD attr = GetFileAttributesW(WidePath(dir).c_str());
  return attr != INVALID_FILE_ATTRIBUTES && (attr & FILE_ATTRIBUTE_DIRECTORY);
}

std::string UserAppDataDir() {
  // CSIDL_FLAG_CREATE makes the folder when it is missing. The empty check keeps dir.back() from
  // reading an empty string.
  wchar_t path[MAX_PATH] = {};
  if (FAILED(SHGetFolderPathW(nullptr, CSIDL_APPDATA | CSIDL_FLAG_CREATE, nullptr, 0, path)) ||
      path[0] == L'\0')
    return std::string();
  std::string dir = Utf8Path(path, wcslen(path));
  if (dir.back() != '\\') dir += '\\';
  return dir;
}

}  // namespace pnb
