#include <windows.h>

#include <vector>

#include "platform/platform_win.h"

namespace pnb {

namespace {
std::string ModulePath() {
  char path[MAX_PATH];
  const DWORD len = GetModuleFileNameA(nullptr, path, MAX_PATH);
  if (len == 0 || len >= MAX_PATH) return std::string();
  return std::string(path, len);
}

ProgramVersion ReadVersionResource() {
  const std::string path = ModulePath();
  DWORD handle = 0;
  const DWORD size = GetFileVersionInfoSizeA(path.c_str(), &handle);
  if (size == 0) return {0, 0, 0};
  std::vector<char> data(size);
  VS_FIXEDFILEINFO* info = nullptr;
  UINT infoLen = 0;
  if (!GetFileVersionInfoA(path.c_str(), 0, size, data.data()) ||
      !VerQueryValueA(data.data(), "\\", reinterpret_cast<void**>(&info), &infoLen) ||
      info == nullptr || infoLen < sizeof(VS_FIXEDFILEINFO))
    return {-1, 0, 0};
  return {static_cast<int32_t>(HIWORD(info->dwFileVersionMS)),
          static_cast<int32_t>(LOWORD(info->dwFileVersionMS)),
          static_cast<int32_t>(HIWORD(info->dwFileVersionLS))};
}
}  // namespace

ProgramVersion WinProgramInfo::Version() const {
  if (!versionRead_) {
    version_ = ReadVersionResource();
    versionRead_ = true;
  }
  return version_;
}

std::string WinProgramInfo::ExeDir() const {
  const std::string path = ModulePath();
  const size_t slash = path.find_last_of("\\/");
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace pnb
