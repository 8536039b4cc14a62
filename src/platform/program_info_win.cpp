/*
 * Converts paths between UTF-8 and wide strings and reads module paths of any length by growing a
 * buffer. Each WinProgramInfo reads the executable's version resource once.
 */
#include <windows.h>

#include <vector>

#include "platform/platform_win.h"
#include "platform/text_codec.h"

namespace pnb {

std::wstring WidePath(const std::string& utf8) {
  const std::u16string wide = Utf8ToUtf16(utf8);
  return std::wstring(wide.begin(), wide.end());
}

std::string Utf8Path(const wchar_t* wide, size_t length) {
  return Utf16ToUtf8(std::u16string(wide, wide + length));
}

std::string Utf8Path(const std::wstring& wide) { return Utf8Path(wide.data(), wide.size()); }

std::string ReadWholePath(const std::function<DWORD(wchar_t*, DWORD)>& get) {
  // A path that does not fit comes back cut, filling the buffer: grow the
  // buffer until the path fits with room to spare.
  std::vector<wchar_t> buffer(MAX_PATH);
  for (;;) {
    const DWORD size = static_cast<DWORD>(buffer.size());
    const DWORD len = get(buffer.data(), size);
    if (len == 0) return std::string();
    // GetModuleFileNameW returns size when it cuts the path. Because len must stay below size - 1,
    // a 259-character path in 260 slots still doubles the buffer to 520.
    if (len < size - 1) return Utf8Path(buffer.data(), len);
    if (buffer.size() > 32768) return std::string();  // longer than any Windows path
    buffer.resize(buffer.size() * 2);
  }
}

std::string ModulePath(HMODULE module) {
  return ReadWholePath(
      [module](wchar_t* buffer, DWORD size) { return GetModuleFileNameW(module, buffer, size); });
}

namespace {

ProgramVersion ReadVersionResource() {
  const std::wstring path = WidePath(ModulePath(nullptr));
  DWORD handle = 0;
  const DWORD size = GetFileVersionInfoSizeW(path.c_str(), &handle);
  // No version resource gives (0,0,0); a resource that exists but cannot be read gives (-1,0,0).
  if (size == 0) return {0, 0, 0};
  std::vector<char> data(size);
  VS_FIXEDFILEINFO* info = nullptr;
  UINT infoLen = 0;
  if (!GetFileVersionInfoW(path.c_str(), 0, size, data.data()) ||
      !VerQueryValueA(data.data(), "\\", reinterpret_cast<void**>(&info), &infoLen) ||
      info == nullptr || infoLen < sizeof(VS_FIXEDFILEINFO))
    return {-1, 0, 0};
  // Major and minor are the high and low words of the first half, and release is the high word of
  // the second; its low word is dropped.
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

std::string WinProgramInfo::ExePath() const { return ModulePath(nullptr); }

}  // namespace pnb
