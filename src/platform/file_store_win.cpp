#include <windows.h>

#include <algorithm>

#include "platform/platform_win.h"

namespace pnb {

namespace {

// Virus scanners and backup programs hold fresh files for a moment; these
// errors are worth a few more tries over about a second.
bool IsTransient(DWORD error) {
  return error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION ||
         error == ERROR_ACCESS_DENIED;
}

constexpr int kTries = 8;

template <typename Attempt>
bool Retry(DWORD pauseMs, Attempt attempt) {
  for (int i = 0;; ++i) {
    if (attempt()) return true;
    if (i + 1 >= kTries || !IsTransient(GetLastError())) return false;
    Sleep(pauseMs);
  }
}

HANDLE OpenExclusive(DWORD pauseMs, const std::string& path, DWORD access, DWORD disposition) {
  HANDLE h = INVALID_HANDLE_VALUE;
  Retry(pauseMs, [&] {
    h = CreateFileA(path.c_str(), access, 0, nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
    return h != INVALID_HANDLE_VALUE;
  });
  return h;
}

bool WriteAll(HANDLE h, const std::string& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    const DWORD chunk = static_cast<DWORD>(std::min<size_t>(bytes.size() - done, 1u << 30));
    DWORD written = 0;
    if (!WriteFile(h, bytes.data() + done, chunk, &written, nullptr) || written == 0) return false;
    done += written;
  }
  return true;
}

bool Move(DWORD pauseMs, const std::string& from, const std::string& to, DWORD flags) {
  return Retry(pauseMs, [&] { return MoveFileExA(from.c_str(), to.c_str(), flags) != 0; });
}

}  // namespace

bool WinFileStore::Exists(const std::string& path) {
  const DWORD attr = GetFileAttributesA(path.c_str());
  return attr != INVALID_FILE_ATTRIBUTES && !(attr & FILE_ATTRIBUTE_DIRECTORY);
}

FileError WinFileStore::ReadAll(const std::string& path, std::string& bytes) {
  bytes.clear();
  HANDLE h = OpenExclusive(retryPauseMs_, path, GENERIC_READ, OPEN_EXISTING);
  if (h == INVALID_HANDLE_VALUE) {
    const DWORD error = GetLastError();
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ? FileError::NotFound
                                                                          : FileError::OpenFailed;
  }
  LARGE_INTEGER size;
  FileError result = FileError::None;
  if (!GetFileSizeEx(h, &size) || size.QuadPart < 0 || size.QuadPart > 0x7FFFFFFF) {
    result = FileError::ReadFailed;
  } else {
    bytes.resize(static_cast<size_t>(size.QuadPart));
    size_t done = 0;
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
  }
  CloseHandle(h);
  if (result != FileError::None) bytes.clear();
  return result;
}

FileError WinFileStore::Replace(const std::string& path, const std::string& bytes,
                                const std::string& keepOldAs) {
  // CREATE_ALWAYS also takes over a stray temporary file left by a crash.
  const std::string temp = TempPathFor(path);
  HANDLE h = OpenExclusive(retryPauseMs_, temp, GENERIC_WRITE, CREATE_ALWAYS);
  if (h == INVALID_HANDLE_VALUE) return FileError::CreateFailed;
  const bool written = WriteAll(h, bytes);
  const bool flushed = written && FlushFileBuffers(h);
  CloseHandle(h);
  if (!written || !flushed) {
    DeleteFileA(temp.c_str());
    return written ? FileError::ReplaceFailed : FileError::WriteFailed;
  }

  const bool keepOld = !keepOldAs.empty() && Exists(path);
  if (keepOld && !Move(retryPauseMs_, path, keepOldAs, MOVEFILE_WRITE_THROUGH)) {
    DeleteFileA(temp.c_str());
    return FileError::ReplaceFailed;
  }
  if (!Move(retryPauseMs_, temp, path, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    if (keepOld) Move(retryPauseMs_, keepOldAs, path, MOVEFILE_WRITE_THROUGH);
    DeleteFileA(temp.c_str());
    return FileError::ReplaceFailed;
  }
  return FileError::None;
}

FileError WinFileStore::WriteAt(const std::string& path, uint64_t offset,
                                const std::string& bytes) {
  HANDLE h = OpenExclusive(retryPauseMs_, path, GENERIC_WRITE, OPEN_EXISTING);
  if (h == INVALID_HANDLE_VALUE) return FileError::OpenFailed;
  LARGE_INTEGER pos;
  pos.QuadPart = static_cast<LONGLONG>(offset);
  const bool ok = SetFilePointerEx(h, pos, nullptr, FILE_BEGIN) && WriteAll(h, bytes);
  CloseHandle(h);
  return ok ? FileError::None : FileError::WriteFailed;
}

}  // namespace pnb
