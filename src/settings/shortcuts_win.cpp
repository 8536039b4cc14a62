#include "settings/shortcuts_win.h"

#include <objbase.h>
#include <objidl.h>
#include <shlobj.h>
#include <shobjidl.h>

#include "settings/parameters.h"

namespace pnb {

namespace {

// Releases a COM interface at the end of the scope.
template <class T>
struct ComRef {
  T* p = nullptr;
  ~ComRef() {
    if (p) p->Release();
  }
};

bool EnsureDirectory(const std::string& path) {
  if (CreateDirectoryA(path.c_str(), nullptr)) return true;
  const DWORD attributes = GetFileAttributesA(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

std::wstring Wide(const std::string& text) {
  const int n = MultiByteToWideChar(CP_ACP, 0, text.c_str(), -1, nullptr, 0);
  if (n <= 0) return std::wstring();
  std::wstring out(static_cast<size_t>(n), L'\0');
  MultiByteToWideChar(CP_ACP, 0, text.c_str(), -1, &out[0], n);
  out.resize(static_cast<size_t>(n - 1));
  return out;
}

// The directory of path, without a trailing backslash unless it is a root.
std::string DirectoryOf(const std::string& path) {
  const size_t slash = path.find_last_of("\\/");
  if (slash == std::string::npos) return std::string();
  return path.substr(0, slash == 0 || path[slash - 1] == ':' ? slash + 1 : slash);
}

}  // namespace

std::string GetSpecialFolderPath(HWND owner, int folder) {
  LPITEMIDLIST list = nullptr;
  if (FAILED(SHGetSpecialFolderLocation(owner, folder, &list)) || !list) return std::string();
  char path[MAX_PATH] = {};
  const BOOL ok = SHGetPathFromIDListA(list, path);
  CoTaskMemFree(list);
  return ok ? std::string(path) : std::string();
}

ShortcutResult UpdateShortcutIn(ShortcutMode mode, const std::string& folderPath, bool startMenu,
                                const std::string& commandWord, const std::string& exePath,
                                const LanguageTable& lang) {
  ShortcutResult result;
  ComRef<IShellLinkA> link;
  result.objectError = CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER,
                                        IID_IShellLinkA, reinterpret_cast<void**>(&link.p));
  if (FAILED(result.objectError)) return result;
  ComRef<IPersistFile> file;
  result.objectError = link.p->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file.p));
  if (FAILED(result.objectError)) return result;

  const ShortcutRow row = ShortcutFor(commandWord, lang);
  if (!row.arguments.empty()) link.p->SetArguments(row.arguments.c_str());
  link.p->SetPath(exePath.c_str());
  link.p->SetWorkingDirectory(DirectoryOf(exePath).c_str());
  if (!row.description.empty()) link.p->SetDescription(row.description.c_str());

  std::string path = WithBackslash(folderPath);
  if (path.empty()) return result;
  if (startMenu) {
    path += kStartMenuVendor;
    if (!EnsureDirectory(path)) return result;
    path += std::string("\\") + kStartMenuProduct + "\\";
    if (!EnsureDirectory(path)) return result;
  }
  path += row.fileName;

  if (mode == ShortcutMode::Create) {
    // A link to an unknown place would start nothing: report it.
    if (exePath.empty()) return result;
    const std::wstring wide = Wide(path);
    result.ok = !wide.empty() && SUCCEEDED(file.p->Save(wide.c_str(), FALSE));
  } else {
    DeleteFileA(path.c_str());
    result.ok = true;
  }
  return result;
}

ShortcutResult UpdateShortcut(HWND owner, ShortcutMode mode, int folder,
                              const std::string& commandWord, const std::string& exePath,
                              const LanguageTable& lang) {
  return UpdateShortcutIn(mode, GetSpecialFolderPath(owner, folder), folder == kProgramsFolder,
                          commandWord, exePath, lang);
}

FolderRemoval RemoveStartMenuFolder(const std::string& programsFolder) {
  if (programsFolder.empty()) return FolderRemoval::Absent;
  const std::string path = WithBackslash(programsFolder) + kStartMenuVendor + "\\" +
                           kStartMenuProduct + "\\";
  const DWORD attributes = GetFileAttributesA(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_DIRECTORY))
    return FolderRemoval::Absent;
  return RemoveDirectoryA(path.c_str()) ? FolderRemoval::Removed : FolderRemoval::Failed;
}

}  // namespace pnb
