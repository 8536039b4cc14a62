#pragma once
// A shell link read back through the shell link object, as the shell reads
// it. COM must be initialised on the calling thread.
#include <windows.h>
#include <objbase.h>
#include <objidl.h>
#include <shlobj.h>
#include <shobjidl.h>

#include <string>

namespace pnbtest {

struct Link {
  bool loaded = false;
  std::string path, arguments, directory, description;
};

// file is UTF-8; the link's path and directory come back in UTF-8, its
// arguments and description in code page 1252, as the program keeps them.
inline Link ReadLink(const std::string& file) {
  Link out;
  IShellLinkW* link = nullptr;
  if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                              reinterpret_cast<void**>(&link))))
    return out;
  IPersistFile* persist = nullptr;
  link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&persist));
  const auto text = [](const wchar_t* w, UINT codePage) {
    char buffer[4096];
    const int n = WideCharToMultiByte(codePage, 0, w, -1, buffer, sizeof buffer, nullptr, nullptr);
    return n > 0 ? std::string(buffer, n - 1) : std::string();
  };
  wchar_t wide[MAX_PATH];
  MultiByteToWideChar(CP_UTF8, 0, file.c_str(), -1, wide, MAX_PATH);
  if (persist && SUCCEEDED(persist->Load(wide, STGM_READ))) {
    out.loaded = true;
    wchar_t buffer[1024];
    buffer[0] = 0;
    link->GetPath(buffer, 1024, nullptr, SLGP_RAWPATH);
    out.path = text(buffer, CP_UTF8);
    buffer[0] = 0;
    link->GetArguments(buffer, 1024);
    out.arguments = text(buffer, 1252);
    buffer[0] = 0;
    link->GetWorkingDirectory(buffer, 1024);
    out.directory = text(buffer, CP_UTF8);
    buffer[0] = 0;
    link->GetDescription(buffer, 1024);
    out.description = text(buffer, 1252);
  }
  if (persist) persist->Release();
  link->Release();
  return out;
}

}  // namespace pnbtest
