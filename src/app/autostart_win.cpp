/*
 * Writes and checks the autostart Run value under HKEY_LOCAL_MACHINE. WriteAutoStartValue returns
 * a RegistryWriteResult that stays default-constructed on success. IsAutoStartRegistered reduces
 * the registry read to a yes or no.
 */
#include "app/autostart_win.h"

#include <windows.h>

namespace pnb {

namespace {
const char* const kRunKey = "Software\\Microsoft\\Windows\\CurrentVersion\\Run";
const char* const kRunValue = "PnbNotes";
}  // namespace

RegistryWriteResult WriteAutoStartValue() {
  char path[MAX_PATH];
  // GetModuleFileNameA returns the number of characters copied, without the terminator, so
  // std::string(path, len) takes exactly the path.
  const DWORD len = GetModuleFileNameA(nullptr, path, MAX_PATH);
  const std::string data = std::string(path, len) + " SHOWPUBLIC";
  HKEY key = nullptr;
  // RegCreateKeyExA opens the Run key when it exists and creates it otherwise.
  LONG status = RegCreateKeyExA(HKEY_LOCAL_MACHINE, kRunKey, 0, nullptr, 0, KEY_ALL_ACCESS,
                                nullptr, &key, nullptr);
  if (status == ERROR_SUCCESS) {
    status = RegSetValueExA(key, kRunValue, 0, REG_SZ, reinterpret_cast<const BYTE*>(data.c_str()),
                            static_cast<DWORD>(data.size() + 1));
    RegCloseKey(key);
  }
  RegistryWriteResult result;
  // The status checked here is the create call's, or the set call's when the key opened.
  if (status != ERROR_SUCCESS) {
    result.valueName = kRunValue;
    result.error = static_cast<uint32_t>(status);
  }
  return result;
}

bool IsAutoStartRegistered() {
  HKEY key = nullptr;
  if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, kRunKey, 0, KEY_ALL_ACCESS, &key) != ERROR_SUCCESS)
    return false;
  char data[1024];
  DWORD size = sizeof data - 1, type = 0;
  const LONG status =
      RegQueryValueExA(key, kRunValue, nullptr, &type, reinterpret_cast<BYTE*>(data), &size);
  RegCloseKey(key);
  // A value too long for the buffer is certainly not empty.
  return status == ERROR_MORE_DATA || (status == ERROR_SUCCESS && size > 1);
}

}  // namespace pnb
