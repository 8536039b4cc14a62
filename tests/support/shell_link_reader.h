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

inline Link ReadLink(const std::string& file) {
  Link out;
  IShellLinkA* link = nullptr;
  if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkA,
                              reinterpret_cast<void**>(&link))))
    return out;
  IPersistFile* persist = nullptr;
  link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&persist));
  wchar_t wide[MAX_PATH];
  MultiByteToWideChar(CP_ACP, 0, file.c_str(), -1, wide, MAX_PATH);
  if (persist && SUCCEEDED(persist->Load(wide, STGM_READ))) {
    out.loaded = true;
    char buffer[1024];
    buffer[0] = 0;
    link->GetPath(buffer, sizeof buffer, nullptr, SLGP_RAWPATH);
    out.path = buffer;
    buffer[0] = 0;
    link->GetArguments(buffer, sizeof buffer);
    out.arguments = buffer;
    buffer[0] = 0;
    link->GetWorkingDirectory(buffer, sizeof buffer);
    out.directory = buffer;
    buffer[0] = 0;
    link->GetDescription(buffer, sizeof buffer);
    out.description = buffer;
  }
  if (persist) persist->Release();
  link->Release();
  return out;
}

}  // namespace pnbtest
