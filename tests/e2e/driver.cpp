/*
 * Sets up and drives each test run of the program. A Scenario builds a temp directory with a
 * random name, copies the built exe into it and wipes the program's registry settings and Run
 * values, which are shared by every scenario. Start records each process handle so the destructor
 * can end any still running (exit code 99), delete the directory's files and remove it. Window,
 * menu and message-box lookups poll by process id and class until a match, the process's exit or a
 * timeout.
 */
#include "e2e/driver.h"

#include "notes/notes_file.h"

#include <fstream>
#include <iterator>
#include <random>

namespace pnbtest {

const char* const kSettingsKey = "Software\\Vexa\\PnbNotes";

namespace {

// The autostart key; only its "PnbNotes" value is removed.
const char* const kRunKey = "Software\\Microsoft\\Windows\\CurrentVersion\\Run";

// The build's exe as a Windows path.
std::string BuiltExe() { return WindowsPath(PNB_EXE_PATH); }

// Carries the search into FindProc through the LPARAM; found stays null until a window matches.
struct FindData {
  DWORD pid;
  const char* cls;
  bool visibleOnly;
  HWND found;
};

// Returning FALSE stops EnumWindows at the first match. Class names longer than 63 characters are
// cut before the comparison.
BOOL CALLBACK FindProc(HWND hwnd, LPARAM param) {
  FindData* data = reinterpret_cast<FindData*>(param);
  DWORD pid = 0;
  GetWindowThreadProcessId(hwnd, &pid);
  char cls[64];
  GetClassNameA(hwnd, cls, sizeof cls);
  if (pid == data->pid && lstrcmpA(cls, data->cls) == 0 &&
      (!data->visibleOnly || IsWindowVisible(hwnd))) {
    data->found = hwnd;
    return FALSE;
  }
  return TRUE;
}

}  // namespace

// RRF_RT_REG_SZ accepts only string values. A missing value, another type or more than 1023 bytes
// all give an empty string and *exists false.
std::string ReadRegistryString(const char* key, const char* value, bool* exists, HKEY root) {
  char data[1024] = {};
  DWORD size = sizeof data - 1;
  const LONG status = RegGetValueA(root, key, value, RRF_RT_REG_SZ, nullptr, data, &size);
  if (exists) *exists = status == ERROR_SUCCESS;
  return status == ERROR_SUCCESS ? std::string(data) : std::string();
}

// The size counts the terminating zero, as REG_SZ expects.
void WriteRegistryString(const char* key, const char* value, const std::string& data, HKEY root) {
  RegSetKeyValueA(root, key, value, REG_SZ, data.c_str(),
                  static_cast<DWORD>(data.size() + 1));
}

// Failures, such as no write access under HKEY_LOCAL_MACHINE, are ignored, so this never stops a
// test.
void ForgetInstallation() {
  for (HKEY root : {HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE}) {
    RegDeleteTreeA(root, kSettingsKey);
    HKEY run;
    if (RegOpenKeyExA(root, kRunKey, 0, KEY_ALL_ACCESS, &run) == ERROR_SUCCESS) {
      RegDeleteValueA(run, "PnbNotes");
      RegCloseKey(run);
    }
  }
}

Scenario::Scenario() {
  char temp[MAX_PATH];
  GetTempPathA(MAX_PATH, temp);
  std::random_device random;
  // The random number keeps concurrent scenarios out of each other's directories.
  dir_ = std::string(temp) + "pnb-e2e-" + std::to_string(random()) + "\\";
  CreateDirectoryA(dir_.c_str(), nullptr);
  CopyFileA(BuiltExe().c_str(), ExePath().c_str(), FALSE);
  ForgetInstallation();
}

Scenario::~Scenario() {
  for (HANDLE p : processes_) {
    // Only live processes are terminated; the 5 s wait lets the exe and data file be released
    // before deletion.
    if (WaitForSingleObject(p, 0) == WAIT_TIMEOUT) {
      TerminateProcess(p, 99);
      WaitForSingleObject(p, 5000);
    }
    CloseHandle(p);
  }
  WIN32_FIND_DATAA fd;
  HANDLE find = FindFirstFileA((dir_ + "*").c_str(), &fd);
  if (find != INVALID_HANDLE_VALUE) {
    do {
      DeleteFileA((dir_ + fd.cFileName).c_str());
    } while (FindNextFileA(find, &fd));
    FindClose(find);
  }
  RemoveDirectoryA(dir_.c_str());
}

HANDLE StartProcess(const std::string& commandLine, const std::string& dir, DWORD flags) {
  STARTUPINFOA si = {};
  si.cb = sizeof si;
  PROCESS_INFORMATION pi = {};
  // With many starts close together, Wine now and then refuses one for a
  // moment; a user's double click would simply be tried again too.
  for (int attempt = 0; attempt < 10; ++attempt) {
    if (attempt) Sleep(200);
    std::string line = commandLine;  // CreateProcessA may write into it
    if (CreateProcessA(nullptr, &line[0], nullptr, nullptr, FALSE, flags, nullptr,
                       dir.empty() ? nullptr : dir.c_str(), &si, &pi)) {
      // Only the process handle is returned, so the thread handle is closed here; the caller owns
      // the process handle.
      CloseHandle(pi.hThread);
      return pi.hProcess;
    }
  }
  return nullptr;
}

HANDLE Scenario::Start(const std::vector<std::string>& args) {
  // An empty argument or one with a blank is quoted: {"SHOWPRIVATE", "My App"} gives ..."
  // SHOWPRIVATE "My App"".
  std::string line = "\"" + ExePath() + "\"";
  for (const std::string& a : args)
    line += a.find(' ') == std::string::npos && !a.empty() ? " " + a : " \"" + a + "\"";
  HANDLE process = StartProcess(line, dir_, 0);
  if (process) processes_.push_back(process);
  return process;
}

int Scenario::WaitExit(HANDLE process, DWORD timeoutMs) {
  // A time-out and a failed wait both give -1.
  if (WaitForSingleObject(process, timeoutMs) != WAIT_OBJECT_0) return -1;
  DWORD code = 0;
  GetExitCodeProcess(process, &code);
  return static_cast<int>(code);
}

// A timeout of 0 still makes one pass, since the loop checks the time only after a 50 ms wait on
// the process, which also ends the search early if the process exits.
HWND Scenario::WaitWindow(HANDLE process, const char* cls, DWORD timeoutMs, bool visibleOnly) {
  FindData data = {GetProcessId(process), cls, visibleOnly, nullptr};
  const DWORD start = GetTickCount();
  do {
    EnumWindows(FindProc, reinterpret_cast<LPARAM>(&data));
    if (data.found) return data.found;
    if (WaitForSingleObject(process, 50) == WAIT_OBJECT_0) break;
  } while (GetTickCount() - start < timeoutMs);
  return nullptr;
}

std::string Scenario::WindowText(HWND hwnd) {
  char text[2048] = {};
  GetWindowTextA(hwnd, text, sizeof text);
  return text;
}

std::string Scenario::AnswerMessageBox(HANDLE process, DWORD timeoutMs, int button) {
  // #32770 is the system dialog class that message boxes use.
  HWND box = WaitWindow(process, "#32770", timeoutMs, true);
  if (!box) return "(no message box)";
  // The message text is the box's static control 0xFFFF.
  const std::string text = WindowText(GetDlgItem(box, 0xFFFF));
  PostMessageA(box, WM_COMMAND, static_cast<WPARAM>(button), 0);
  // Gone before anyone looks for the next box.
  WaitUntil([box] { return !IsWindow(box); }, timeoutMs);
  return text;
}

// EnumChildWindows walks every descendant, so the first match in its order wins.
HWND FindControl(HWND root, int id) {
  struct Find {
    int id;
    HWND found;
    static BOOL CALLBACK Proc(HWND hwnd, LPARAM param) {
      Find* f = reinterpret_cast<Find*>(param);
      if (GetDlgCtrlID(hwnd) != f->id) return TRUE;
      f->found = hwnd;
      return FALSE;
    }
  } find{id, nullptr};
  EnumChildWindows(root, Find::Proc, reinterpret_cast<LPARAM>(&find));
  return find.found;
}

HWND WaitMenu(HANDLE process, DWORD timeoutMs) {
  HWND found = nullptr;
  WaitUntil([&] {
    // #32768 is the system pop-up menu class; !found stops at the first visible one.
    for (HWND m = FindWindowExA(nullptr, nullptr, "#32768", nullptr); m && !found;
         m = FindWindowExA(nullptr, m, "#32768", nullptr)) {
      DWORD pid = 0;
      GetWindowThreadProcessId(m, &pid);
      if (pid == GetProcessId(process) && IsWindowVisible(m)) found = m;
    }
    return found != nullptr;
  }, timeoutMs);
  return found;
}

std::string WindowsPath(std::string path) {
  // "/tmp/a/b.exe" becomes "Z:\tmp\a\b.exe"; any other path only has its slashes turned.
  if (!path.empty() && path[0] == '/') path = "Z:" + path;
  for (char& c : path) {
    if (c == '/') c = '\\';
  }
  return path;
}

std::string ReadFileBytes(const std::string& path) {
  // A missing or unreadable file gives an empty string.
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFileBytes(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), bytes.size());
}

bool FileExists(const std::string& path) {
  return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

double TodayValue() {
  SYSTEMTIME t;
  GetLocalTime(&t);
  FILETIME ft;
  SystemTimeToFileTime(&t, &ft);
  ULARGE_INTEGER v;
  v.LowPart = ft.dwLowDateTime;
  v.HighPart = ft.dwHighDateTime;
  // FILETIME counts 100 ns from 1 January 1601, which is day -109205.
  return static_cast<double>(v.QuadPart / 864000000000ULL) - 109205.0;
}

void SaveScreen(const std::string& path) {
  HDC screen = GetDC(nullptr);
  const int w = GetSystemMetrics(SM_CXSCREEN), h = GetSystemMetrics(SM_CYSCREEN);
  HDC mem = CreateCompatibleDC(screen);
  HBITMAP bmp = CreateCompatibleBitmap(screen, w, h);
  HGDIOBJ old = SelectObject(mem, bmp);
  BitBlt(mem, 0, 0, w, h, screen, 0, 0, SRCCOPY);
  // The bitmap is deselected before GetDIBits reads it.
  SelectObject(mem, old);
  BITMAPINFOHEADER info = {};
  info.biSize = sizeof info;
  info.biWidth = w;
  info.biHeight = -h;  // top row first
  info.biPlanes = 1;
  info.biBitCount = 24;
  // Each 24-bit row is padded to a multiple of 4 bytes: 1281 pixels take 3843 bytes, stored as
  // 3844.
  std::string pixels(static_cast<size_t>((w * 3 + 3) & ~3) * h, '\0');
  GetDIBits(mem, bmp, 0, h, &pixels[0], reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS);
  BITMAPFILEHEADER file = {0x4D42, static_cast<DWORD>(sizeof file + sizeof info + pixels.size()), 0,
                           0, sizeof file + sizeof info};
  WriteFileBytes(path, std::string(reinterpret_cast<char*>(&file), sizeof file) +
                           std::string(reinterpret_cast<char*>(&info), sizeof info) + pixels);
  DeleteObject(bmp);
  DeleteDC(mem);
  ReleaseDC(nullptr, screen);
}


std::vector<std::string> OwnerNames(const std::string& fileBytes) {
  pnb::FileHeader header;
  pnb::NotesModel model;
  std::vector<std::string> names;
  // Parses with version {0, 0, 0}; a negative result means the reader refused the image.
  if (pnb::ParseNotesFile(fileBytes, {0, 0, 0}, header, model) < 0) return names;
  for (const pnb::tNotesOwner& owner : model.KnownApps) names.push_back(owner.name);
  return names;
}

}  // namespace pnbtest
