#include "mail_test_win.h"

#include "platform/platform_win.h"

#include <cstring>
#include <fstream>
#include <sstream>

namespace pnbtest {

namespace {
const char* const kMessagingKey = "SOFTWARE\\Microsoft\\Windows Messaging Subsystem";
// While a test runs, the existing HKCR mailto tree is copied here under HKCU.
const char* const kSavedMailto = "Software\\PnbTestSaved\\mailto";
}  // namespace

bool UseTestMapiFor(const std::string& exeName, bool on) {
  const std::string key = "Software\\Wine\\AppDefaults\\" + exeName + "\\DllOverrides";
  // Turning it off deletes the whole DllOverrides key of this exe, not just the mapi32 value.
  if (!on) return RegDeleteTreeA(HKEY_CURRENT_USER, key.c_str()) == ERROR_SUCCESS;
  HKEY handle;
  if (RegCreateKeyExA(HKEY_CURRENT_USER, key.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                      &handle, nullptr) != ERROR_SUCCESS)
    return false;
  const char native[] = "native";
  // sizeof native counts the closing NUL that a REG_SZ value is stored with.
  const bool ok = RegSetValueExA(handle, "mapi32", 0, REG_SZ, reinterpret_cast<const BYTE*>(native),
                                 sizeof native) == ERROR_SUCCESS;
  RegCloseKey(handle);
  return ok;
}

bool RelaunchWithTestMapi(int& exitCode) {
  char overrides[2048] = {};
  const DWORD n = GetEnvironmentVariableA("WINEDLLOVERRIDES", overrides, sizeof overrides);
  // A return of sizeof overrides or more means the buffer was too small and holds no value, so the
  // text is only searched when it fit.
  if (n && n < sizeof overrides && std::string(overrides).find("mapi32=n") != std::string::npos)
    return false;
  // The variable set before starting the child stops that child from relaunching once more.
  if (GetEnvironmentVariableA("PNB_MAPI_RELAUNCHED", nullptr, 0)) return false;

  // Wine hands a child the loader settings of its own start, not a changed
  // WINEDLLOVERRIDES: the override goes through the registry for this exe.
  const std::string path = pnb::ModulePath(nullptr);
  // When the path has no separator, npos + 1 wraps to 0 and the whole path is the name.
  const std::string exeName = path.substr(path.find_last_of("\\/") + 1);
  UseTestMapiFor(exeName, true);
  // Set before CreateProcessA so the child, given no environment block of its own, inherits it.
  SetEnvironmentVariableA("PNB_MAPI_RELAUNCHED", "1");
  // A writable copy, since CreateProcessA takes a non-const command-line buffer.
  std::string commandLine = GetCommandLineA();
  STARTUPINFOA si = {};
  si.cb = sizeof si;
  PROCESS_INFORMATION pi = {};
  // Stays 1 when the child cannot be started; true is still returned in that case.
  exitCode = 1;
  if (CreateProcessA(nullptr, &commandLine[0], nullptr, nullptr, TRUE, 0, nullptr, nullptr, &si,
                     &pi)) {
    WaitForSingleObject(pi.hProcess, INFINITE);
    DWORD code = 1;
    GetExitCodeProcess(pi.hProcess, &code);
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    exitCode = static_cast<int>(code);
  }
  UseTestMapiFor(exeName, false);
  return true;
}

std::vector<std::string> SplitLogLine(const std::string& line) {
  std::vector<std::string> fields;
  std::string field;
  // Running to i == size flushes the last field, so "a|" gives "a" and "". A '%' with fewer than
  // two characters after it is copied as it is.
  for (size_t i = 0; i <= line.size(); ++i) {
    if (i == line.size() || line[i] == '|') {
      fields.push_back(field);
      field.clear();
    } else if (line[i] == '%' && i + 2 < line.size()) {
      field += static_cast<char>(std::stoi(line.substr(i + 1, 2), nullptr, 16));
      i += 2;
    } else {
      field += line[i];
    }
  }
  return fields;
}

std::vector<std::vector<std::string>> ReadMapiLog(const std::string& path) {
  std::vector<std::vector<std::string>> entries;
  std::istringstream in(ReadAll(path));
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) entries.push_back(SplitLogLine(line));
  return entries;
}

MapiRegistryValue::MapiRegistryValue() {
  HKEY key;
  if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, kMessagingKey, 0, KEY_READ, &key) == ERROR_SUCCESS) {
    char value[64] = {};
    // One byte is held back so the value stays NUL-terminated even if the stored one fills the
    // buffer.
    DWORD size = sizeof value - 1;
    existed_ = RegQueryValueExA(key, "MAPI", nullptr, nullptr, reinterpret_cast<BYTE*>(value),
                                &size) == ERROR_SUCCESS;
    saved_ = value;
    RegCloseKey(key);
  }
}

// A value that was absent (or unreadable) when built is deleted rather than written back.
MapiRegistryValue::~MapiRegistryValue() { Set(existed_ ? saved_.c_str() : nullptr); }

void MapiRegistryValue::Set(const char* value) {
  HKEY key;
  if (RegCreateKeyExA(HKEY_LOCAL_MACHINE, kMessagingKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                      &key, nullptr) != ERROR_SUCCESS)
    return;
  // The written length counts the closing NUL.
  if (value)
    RegSetValueExA(key, "MAPI", 0, REG_SZ, reinterpret_cast<const BYTE*>(value),
                   static_cast<DWORD>(strlen(value) + 1));
  else
    RegDeleteValueA(key, "MAPI");
  RegCloseKey(key);
}

MailtoHandler::MailtoHandler() {
  HKEY existing;
  if (RegOpenKeyExA(HKEY_CLASSES_ROOT, "mailto", 0, KEY_READ, &existing) == ERROR_SUCCESS) {
    HKEY saved;
    // A leftover copy is removed first so the new copy is not merged into it.
    RegDeleteTreeA(HKEY_CURRENT_USER, kSavedMailto);
    if (RegCreateKeyExA(HKEY_CURRENT_USER, kSavedMailto, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                        &saved, nullptr) == ERROR_SUCCESS) {
      // saved_ is set only when the copy succeeds; without it the destructor restores nothing.
      saved_ = RegCopyTreeA(existing, nullptr, saved) == ERROR_SUCCESS;
      RegCloseKey(saved);
    }
    RegCloseKey(existing);
  }
  // Every test starts with no mailto handler at all.
  Unregister();
}

MailtoHandler::~MailtoHandler() {
  // The test's handler goes before the saved tree is copied back, so none of its keys remain.
  Unregister();
  if (!saved_) return;
  HKEY saved, restored;
  if (RegOpenKeyExA(HKEY_CURRENT_USER, kSavedMailto, 0, KEY_READ, &saved) != ERROR_SUCCESS) return;
  if (RegCreateKeyExA(HKEY_CLASSES_ROOT, "mailto", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                      &restored, nullptr) == ERROR_SUCCESS) {
    RegCopyTreeA(saved, nullptr, restored);
    RegCloseKey(restored);
  }
  RegCloseKey(saved);
  // Deletes the parent of kSavedMailto, leaving no save key behind.
  RegDeleteTreeA(HKEY_CURRENT_USER, "Software\\PnbTestSaved");
}

bool MailtoHandler::RegisterRecorder(const std::string& recorderExe, const std::string& logPath) {
  HKEY key;
  if (RegCreateKeyExA(HKEY_CLASSES_ROOT, "mailto", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key,
                      nullptr) != ERROR_SUCCESS)
    return false;
  const std::string name = "URL:MailTo Protocol";
  // The default value and the empty "URL Protocol" value mark the key as a URL protocol handler.
  RegSetValueExA(key, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(name.c_str()),
                 static_cast<DWORD>(name.size() + 1));
  RegSetValueExA(key, "URL Protocol", 0, REG_SZ, reinterpret_cast<const BYTE*>(""), 1);
  HKEY command;
  const LONG status = RegCreateKeyExA(key, "shell\\open\\command", 0, nullptr, 0, KEY_ALL_ACCESS,
                                      nullptr, &command, nullptr);
  RegCloseKey(key);
  if (status != ERROR_SUCCESS) return false;
  // Quotes keep paths with blanks whole; the shell puts the URL in place of %1.
  const std::string line = "\"" + recorderExe + "\" \"" + logPath + "\" \"%1\"";
  const bool ok = RegSetValueExA(command, nullptr, 0, REG_SZ,
                                 reinterpret_cast<const BYTE*>(line.c_str()),
                                 static_cast<DWORD>(line.size() + 1)) == ERROR_SUCCESS;
  RegCloseKey(command);
  return ok;
}

void MailtoHandler::Unregister() { RegDeleteTreeA(HKEY_CLASSES_ROOT, "mailto"); }

std::string TempPath(const std::string& name) {
  char dir[MAX_PATH] = {};
  GetTempPathA(MAX_PATH, dir);
  // The process id keeps a relaunched child's files apart from its parent's.
  return std::string(dir) + "pnb_" + std::to_string(GetCurrentProcessId()) + "_" + name;
}

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

bool WaitForFile(const std::string& path, DWORD timeoutMs) {
  const DWORD start = GetTickCount();
  for (;;) {
    WIN32_FILE_ATTRIBUTE_DATA data;
    // Only the low 32 bits of the size are checked, so a file must have data within them to count.
    if (GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data) && data.nFileSizeLow > 0)
      return true;
    // The unsigned subtraction stays right when the tick counter wraps; the file is checked again
    // every 50 ms.
    if (GetTickCount() - start > timeoutMs) return false;
    Sleep(50);
  }
}

}  // namespace pnbtest
