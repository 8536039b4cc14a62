#pragma once
// Drives the real Pinnacleboard.exe as a user or another program would: a
// fresh directory per scenario, processes started with command words,
// windows found by class and process, pressed with messages.
#include <windows.h>

#include <string>
#include <vector>

namespace pnbtest {

// The registry key of the program's settings, the user's own over the
// machine's.
extern const char* const kSettingsKey;

std::string ReadRegistryString(const char* key, const char* value, bool* exists = nullptr,
                               HKEY root = HKEY_CURRENT_USER);
void WriteRegistryString(const char* key, const char* value, const std::string& data,
                         HKEY root = HKEY_CURRENT_USER);
// Removes the settings keys and the Run values of user and machine, as on a
// machine where the program never ran.
void ForgetInstallation();

class Scenario {
public:
  Scenario();   // copies the exe into a fresh directory
  ~Scenario();  // ends what is still running, removes the directory

  std::string Dir() const { return dir_; }
  std::string NotesPath() const { return dir_ + "PnbNotes.dat"; }
  std::string ExePath() const { return dir_ + "Pinnacleboard.exe"; }

  // Starts the program with args (each quoted when it holds a blank).
  HANDLE Start(const std::vector<std::string>& args);
  // Waits for the process to end; its exit code, or -1 on time-out.
  static int WaitExit(HANDLE process, DWORD timeoutMs = 10000);
  // The first top-level window of the process with this class (and, when
  // visibleOnly, visible), waited for up to timeoutMs.
  static HWND WaitWindow(HANDLE process, const char* cls, DWORD timeoutMs = 10000,
                         bool visibleOnly = false);
  // Waits for a message box of the process, returns its text, presses
  // button and waits for the box to go.
  static std::string AnswerMessageBox(HANDLE process, DWORD timeoutMs = 10000, int button = IDOK);
  static std::string WindowText(HWND hwnd);

private:
  std::string dir_;
  std::vector<HANDLE> processes_;
};

// The descendant of root with this control id, or null.
HWND FindControl(HWND root, int id);
// Polls done until it holds or timeoutMs passes; its last answer.
template <typename Done>
bool WaitUntil(Done done, DWORD timeoutMs = 5000) {
  const DWORD start = GetTickCount();
  while (!done()) {
    if (GetTickCount() - start > timeoutMs) return false;
    Sleep(20);
  }
  return true;
}
// Starts a process (trying again a few times when the system refuses at
// first); its handle, or null with GetLastError set.
HANDLE StartProcess(const std::string& commandLine, const std::string& dir, DWORD flags);
// The process's visible pop-up menu, waited for up to timeoutMs.
HWND WaitMenu(HANDLE process, DWORD timeoutMs = 5000);
// A Unix path of the build as Wine sees it (Z:).
std::string WindowsPath(std::string path);

std::string ReadFileBytes(const std::string& path);
void WriteFileBytes(const std::string& path, const std::string& bytes);
bool FileExists(const std::string& path);
// The owners a data file image names, in its order; none for a file the
// program's reader refuses.
std::vector<std::string> OwnerNames(const std::string& fileBytes);
// The whole screen into a BMP file, for looking at a window by eye (the
// tests that take pictures do so when PNB_SCREENSHOT_DIR names a folder).
void SaveScreen(const std::string& path);
// Today's date as the program counts it (days since 30 December 1899).
double TodayValue();

}  // namespace pnbtest
