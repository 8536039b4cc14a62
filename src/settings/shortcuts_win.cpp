/*
 * Makes and deletes shell links to the program through the COM shell link object, and removes the
 * Start-menu directory that holds them. UpdateShortcut resolves the user's and the all-users
 * special folder with GetSpecialFolderPath and passes each to UpdateShortcutIn. UpdateShortcutIn
 * fills a link from the language table's row for the command word and saves or deletes it there,
 * below kStartMenuVendor and kStartMenuProduct for the Start menu. ShortcutResult keeps a failed
 * COM object apart from other failures, so no second folder is tried after one.
 */
#include "settings/shortcuts_win.h"

#include <objbase.h>
#include <objidl.h>
#include <shlobj.h>
#include <shobjidl.h>

#include "platform/platform_win.h"
#include "platform/text_codec.h"
#include "settings/shortcuts.h"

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
  const std::wstring wide = WidePath(path);
  // CreateDirectoryW fails when the directory already exists, so a failure still counts as success
  // when the path is an existing directory; a file of that name fails.
  if (CreateDirectoryW(wide.c_str(), nullptr)) return true;
  const DWORD attributes = GetFileAttributesW(wide.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// A text the program shows (code page 1252) as the shell wants it.
std::wstring ShownText(const std::string& text) { return WidePath(Cp1252ToUtf8(text)); }

// The all-users folder beside each of the user's own.
int CommonFolder(int folder) {
  return folder == kProgramsFolder ? CSIDL_COMMON_PROGRAMS : CSIDL_COMMON_DESKTOPDIRECTORY;
}

// The directory of path, without a trailing backslash unless it is a root.
std::string DirectoryOf(const std::string& path) {
  const size_t slash = path.find_last_of("\\/");
  if (slash == std::string::npos) return std::string();
  // A separator right after a drive colon or at the start keeps its slash: "C:\p.exe" gives "C:\",
  // "\p.exe" gives "\", "C:\Apps\p.exe" gives "C:\Apps", and a bare name gives an empty string.
  return path.substr(0, slash == 0 || path[slash - 1] == ':' ? slash + 1 : slash);
}

}  // namespace

std::string GetSpecialFolderPath(HWND owner, int folder) {
  LPITEMIDLIST list = nullptr;
  // A failed lookup or a null list leaves nothing to free and yields an empty path, which callers
  // treat as a folder without a file-system path.
  if (FAILED(SHGetSpecialFolderLocation(owner, folder, &list)) || !list) return std::string();
  wchar_t path[MAX_PATH] = {};
  const BOOL ok = SHGetPathFromIDListW(list, path);
  CoTaskMemFree(list);
  return ok ? Utf8Path(path, wcslen(path)) : std::string();
}

ShortcutResult UpdateShortcutIn(ShortcutMode mode, const std::string& folderPath, bool startMenu,
                                const std::string& commandWord, const std::string& exePath,
                                const LanguageTable& lang) {
  ShortcutResult result;
  EnsureComApartment();
  ComRef<IShellLinkW> link;
  // objectError holds the HRESULT of making, then querying, the object; on failure ok stays false
  // and UpdateShortcut stops at that folder.
  result.objectError = CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER,
                                        IID_IShellLinkW, reinterpret_cast<void**>(&link.p));
  if (FAILED(result.objectError)) return result;
  ComRef<IPersistFile> file;
  result.objectError = link.p->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file.p));
  if (FAILED(result.objectError)) return result;

  // The row's arguments, description and file name are code page 1252 texts; an empty argument or
  // description is left unset.
  const ShortcutRow row = ShortcutFor(commandWord, lang);
  if (!row.arguments.empty()) link.p->SetArguments(ShownText(row.arguments).c_str());
  link.p->SetPath(WidePath(exePath).c_str());
  link.p->SetWorkingDirectory(WidePath(DirectoryOf(exePath)).c_str());
  if (!row.description.empty()) link.p->SetDescription(ShownText(row.description).c_str());

  std::string path = WithBackslash(folderPath);
  // With no folder path there is nowhere to put the link, so ok stays false.
  if (path.empty()) return result;
  if (startMenu) {
    // Each level is made before the next because CreateDirectoryW makes only the last part of a
    // path; Delete mode makes them too.
    path += kStartMenuVendor;
    if (!EnsureDirectory(path)) return result;
    path += std::string("\\") + kStartMenuProduct + "\\";
    if (!EnsureDirectory(path)) return result;
  }
  // The link's name is a text of the language table.
  path += Cp1252ToUtf8(row.fileName);

  if (mode == ShortcutMode::Create) {
    // A link to an unknown place would start nothing: report it.
    if (exePath.empty()) return result;
    result.ok = SUCCEEDED(file.p->Save(WidePath(path).c_str(), FALSE));
  } else {
    // The outcome of DeleteFileW is ignored, so a link that never existed counts as deleted once
    // the path is built.
    DeleteFileW(WidePath(path).c_str());
    result.ok = true;
  }
  return result;
}

ShortcutResult UpdateShortcut(HWND owner, ShortcutMode mode, int folder,
                              const std::string& commandWord, const std::string& exePath,
                              const LanguageTable& lang) {
  const bool startMenu = folder == kProgramsFolder;
  const std::string common = GetSpecialFolderPath(owner, CommonFolder(folder));
  const std::string own = GetSpecialFolderPath(owner, folder);
  if (mode == ShortcutMode::Create) {
    // For every user of the machine when this one may write there, else
    // for this user alone.
    if (!common.empty()) {
      const ShortcutResult all = UpdateShortcutIn(mode, common, startMenu, commandWord, exePath, lang);
      // A failed COM object is returned at once; any other failure, such as no right to write the
      // all-users folder, falls back to the user's own.
      if (all.ok || FAILED(all.objectError)) return all;
    }
    return UpdateShortcutIn(mode, own, startMenu, commandWord, exePath, lang);
  }
  // A link may have been made in either place.
  ShortcutResult result = UpdateShortcutIn(mode, own, startMenu, commandWord, exePath, lang);
  // The user's folder goes first and its result carries any COM error; the all-users folder is
  // skipped after one or when it has no path.
  if (FAILED(result.objectError) || common.empty()) return result;
  const ShortcutResult all = UpdateShortcutIn(mode, common, startMenu, commandWord, exePath, lang);
  result.ok = result.ok || all.ok;
  return result;
}

namespace {

FolderRemoval RemoveStartMenuFolderIn(const std::string& programsFolder) {
  if (programsFolder.empty()) return FolderRemoval::Absent;
  const std::wstring path = WidePath(WithBackslash(programsFolder) + kStartMenuVendor + "\\" +
                                     kStartMenuProduct + "\\");
  const DWORD attributes = GetFileAttributesW(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_DIRECTORY))
    return FolderRemoval::Absent;
  // Only the product directory is removed, not the vendor one above it; RemoveDirectoryW removes
  // only empty directories, so one still holding links gives Failed.
  return RemoveDirectoryW(path.c_str()) ? FolderRemoval::Removed : FolderRemoval::Failed;
}

}  // namespace

FolderRemoval RemoveStartMenuFolder(const std::string& programsFolder) {
  return RemoveStartMenuFolderIn(programsFolder);
}

FolderRemoval RemoveStartMenuFolders(HWND owner) {
  const FolderRemoval own = RemoveStartMenuFolderIn(GetSpecialFolderPath(owner, kProgramsFolder));
  const FolderRemoval all =
      RemoveStartMenuFolderIn(GetSpecialFolderPath(owner, CSIDL_COMMON_PROGRAMS));
  // Failed outranks Removed, which outranks Absent: own Removed with all Failed gives Failed.
  if (own == FolderRemoval::Failed || all == FolderRemoval::Failed) return FolderRemoval::Failed;
  if (own == FolderRemoval::Removed || all == FolderRemoval::Removed) return FolderRemoval::Removed;
  return FolderRemoval::Absent;
}

}  // namespace pnb
