#pragma once
// Windows-side helpers for the mail tests: the stand-in MAPI32.DLL's log,
// the mail-system registry value and the mailto: handler of the test
// prefix.
#include <windows.h>

#include <string>
#include <vector>

namespace pnbtest {

// Makes Wine load the MAPI32.DLL beside exeName (a file name) instead of
// its own, for processes of that exe started from now on (on = false
// undoes it). Wine reads the DLL load order when a process starts.
bool UseTestMapiFor(const std::string& exeName, bool on);

// Unless this process already runs with the stand-in MAPI32.DLL, starts
// this same command line again with it and returns true with the child's
// exit code in exitCode.
bool RelaunchWithTestMapi(int& exitCode);

// One line of the stand-in DLL's log, split at '|' and unescaped; "~"
// (a null text) stays "~".
std::vector<std::string> SplitLogLine(const std::string& line);
// The whole log, one entry per line; empty when there is none.
std::vector<std::vector<std::string>> ReadMapiLog(const std::string& path);

// Sets or removes (value null) HKLM "SOFTWARE\Microsoft\Windows Messaging
// Subsystem" "MAPI"; restores what was there when it goes.
class MapiRegistryValue {
public:
  MapiRegistryValue();
  ~MapiRegistryValue();
  void Set(const char* value);

private:
  bool existed_ = false;
  std::string saved_;
};

// Moves the prefix's mailto: handler aside for the test's lifetime and
// puts it back afterwards. RegisterRecorder installs the recorder, which
// appends every URL it is opened with to logPath.
class MailtoHandler {
public:
  MailtoHandler();
  ~MailtoHandler();
  bool RegisterRecorder(const std::string& recorderExe, const std::string& logPath);
  void Unregister();

private:
  bool saved_ = false;
};

std::string TempPath(const std::string& name);
std::string ReadAll(const std::string& path);
// Waits until path exists and is not empty (a started program writes it).
bool WaitForFile(const std::string& path, DWORD timeoutMs = 10000);

}  // namespace pnbtest
