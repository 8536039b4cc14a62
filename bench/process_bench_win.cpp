// Times whole runs of Pinnacleboard.exe under one warm Wine server (or on
// Windows), against the floor program or against a smaller run of itself:
// alternating pairs after a warm-up, medians. Measures the peak working
// set of the large-file run. Prints table rows (bench_table.h).
//   PnbBench.exe [pairs]
#include <windows.h>
#include <commctrl.h>
#include <psapi.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "bench_notes.h"
#include "bench_table.h"

namespace {

using namespace pnb;
using pnbbench::DueMix;

// Paths of the built programs as Windows paths (Wine maps the Unix root to
// Z:).
std::string WindowsPath(std::string path) {
  if (!path.empty() && path[0] == '/') path = "Z:" + path;
  for (char& c : path)
    if (c == '/') c = '\\';
  return path;
}

const ProgramVersion kVersion = {PNB_VERSION_MAJOR, PNB_VERSION_MINOR, PNB_VERSION_PATCH};
constexpr size_t kLargeCount = 100000;
constexpr DWORD kRunTimeoutMs = 60000;

DateValue TodayValue() {
  SYSTEMTIME t;
  GetLocalTime(&t);
  return EncodeDate(t.wYear, t.wMonth, t.wDay);
}

bool WriteBytes(const std::string& path, const std::string& bytes) {
  HANDLE h = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                         FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) return false;
  DWORD written = 0;
  const bool ok = WriteFile(h, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
                  written == bytes.size();
  CloseHandle(h);
  return ok;
}

double Now() {
  static const double frequency = [] {
    LARGE_INTEGER f;
    QueryPerformanceFrequency(&f);
    return static_cast<double>(f.QuadPart);
  }();
  LARGE_INTEGER c;
  QueryPerformanceCounter(&c);
  return c.QuadPart * 1000.0 / frequency;
}

double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// A directory with its own copy of the program and its data file.
struct Setup {
  std::string dir;   // with a trailing separator
  std::string exe;   // the program's copy in dir
  std::string data;  // dir + "PnbNotes.dat"
};

Setup MakeSetup(const std::string& root, const char* name, const std::string& notesFile) {
  Setup s;
  s.dir = root + name + "\\";
  CreateDirectoryA(s.dir.c_str(), nullptr);
  s.exe = s.dir + "Pinnacleboard.exe";
  s.data = s.dir + "PnbNotes.dat";
  if (!CopyFileA(WindowsPath(PNB_EXE_PATH).c_str(), s.exe.c_str(), FALSE) ||
      !WriteBytes(s.data, notesFile)) {
    std::fprintf(stderr, "cannot prepare %s\n", s.dir.c_str());
    std::exit(2);
  }
  return s;
}

struct Process {
  HANDLE handle = nullptr;
  DWORD id = 0;
  double started = 0;
};

Process Start(const std::string& exe, const std::string& args, const std::string& dir) {
  std::string line = "\"" + exe + "\"" + (args.empty() ? "" : " " + args);
  STARTUPINFOA si = {};
  si.cb = sizeof si;
  PROCESS_INFORMATION pi = {};
  Process p;
  p.started = Now();
  if (!CreateProcessA(nullptr, &line[0], nullptr, nullptr, FALSE, 0, nullptr, dir.c_str(), &si,
                      &pi)) {
    std::fprintf(stderr, "cannot start %s\n", line.c_str());
    return p;
  }
  CloseHandle(pi.hThread);
  p.handle = pi.hProcess;
  p.id = pi.dwProcessId;
  return p;
}

void End(Process& p) {
  if (!p.handle) return;
  if (WaitForSingleObject(p.handle, 0) == WAIT_TIMEOUT) {
    TerminateProcess(p.handle, 1);
    WaitForSingleObject(p.handle, kRunTimeoutMs);
  }
  CloseHandle(p.handle);
  p.handle = nullptr;
}

// Milliseconds from the start to the end of a run; a negative value when
// it did not end in time.
double TimeRun(const std::string& exe, const std::string& args, const std::string& dir) {
  Process p = Start(exe, args, dir);
  if (!p.handle) return -1;
  const bool ended = WaitForSingleObject(p.handle, kRunTimeoutMs) == WAIT_OBJECT_0;
  const double ms = Now() - p.started;
  End(p);
  return ended ? ms : -1;
}

// The peak working set of a run in bytes: read while it runs (Wine
// answers only for a live process) and once more at its end.
double PeakWorkingSet(const std::string& exe, const std::string& args, const std::string& dir) {
  Process p = Start(exe, args, dir);
  if (!p.handle) return -1;
  SIZE_T peak = 0;
  const double deadline = Now() + kRunTimeoutMs;
  for (;;) {
    PROCESS_MEMORY_COUNTERS counters = {};
    counters.cb = sizeof counters;
    if (GetProcessMemoryInfo(p.handle, &counters, sizeof counters))
      peak = std::max(peak, counters.PeakWorkingSetSize);
    if (WaitForSingleObject(p.handle, 2) != WAIT_TIMEOUT || Now() > deadline) break;
  }
  const bool ended = WaitForSingleObject(p.handle, 0) == WAIT_OBJECT_0;
  End(p);
  return ended && peak > 0 ? static_cast<double>(peak) : -1;
}

// The medians of a series of timed pairs and of their ratios.
struct PairMedians {
  double a = 0, b = 0, ratio = 0;
};

PairMedians MediansOf(const std::vector<double>& as, const std::vector<double>& bs) {
  std::vector<double> ratios;
  for (size_t i = 0; i < as.size(); ++i) ratios.push_back(as[i] / bs[i]);
  return {Median(as), Median(bs), Median(ratios)};
}

// Runs a and b in turn, warm-up first. False when a run failed.
bool Pairs(int pairs, const std::function<double()>& a, const std::function<double()>& b,
           PairMedians& result) {
  for (int i = 0; i < 2; ++i)
    if (a() < 0 || b() < 0) return false;
  std::vector<double> as, bs;
  for (int i = 0; i < pairs; ++i) {
    const double ta = a(), tb = b();
    if (ta < 0 || tb < 0) return false;
    as.push_back(ta);
    bs.push_back(tb);
  }
  result = MediansOf(as, bs);
  return true;
}

struct Found {
  DWORD process;
  const char* cls;
  bool visibleOnly;
  std::vector<HWND> windows;
};

BOOL CALLBACK CollectWindow(HWND hwnd, LPARAM param) {
  Found& f = *reinterpret_cast<Found*>(param);
  DWORD pid = 0;
  GetWindowThreadProcessId(hwnd, &pid);
  char cls[64];
  if (pid == f.process && GetClassNameA(hwnd, cls, sizeof cls) && lstrcmpiA(cls, f.cls) == 0 &&
      (!f.visibleOnly || IsWindowVisible(hwnd)))
    f.windows.push_back(hwnd);
  return TRUE;
}

std::vector<HWND> TopWindows(DWORD process, const char* cls, bool visibleOnly) {
  Found f{process, cls, visibleOnly, {}};
  EnumWindows(CollectWindow, reinterpret_cast<LPARAM>(&f));
  return f.windows;
}

HWND ChildOfClass(HWND parent, DWORD process, const char* cls) {
  Found f{process, cls, false, {}};
  EnumChildWindows(parent, CollectWindow, reinterpret_cast<LPARAM>(&f));
  return f.windows.empty() ? nullptr : f.windows.front();
}

// What a run that waits for windows saw.
enum class Seen { Ready, EndedFirst, TimedOut };

// Starts the program and polls until ready() says so; the time to that
// moment, then the program is ended.
Seen TimeUntil(const Setup& s, const std::string& args, const std::function<bool(DWORD)>& ready,
               double& ms) {
  Process p = Start(s.exe, args, s.dir);
  if (!p.handle) return Seen::EndedFirst;
  Seen seen = Seen::TimedOut;
  const double deadline = p.started + kRunTimeoutMs;
  while (Now() < deadline) {
    if (ready(p.id)) {
      ms = Now() - p.started;
      seen = Seen::Ready;
      break;
    }
    if (WaitForSingleObject(p.handle, 1) != WAIT_TIMEOUT) {
      seen = ready(p.id) ? Seen::Ready : Seen::EndedFirst;
      ms = Now() - p.started;
      break;
    }
  }
  // A run left running would take the single-instance mutex from the next.
  End(p);
  return seen;
}

// Pairs of runs that wait for windows, b first after a warm-up of each.
// Missing when the program never showed what the runs wait for.
enum class PairResult { Ok, Missing, Failed };

PairResult WindowPairs(int pairs, const std::function<Seen(double&)>& a,
                       const std::function<Seen(double&)>& b, PairMedians& result) {
  std::vector<double> as, bs;
  for (int i = 0; i < pairs + 1; ++i) {
    double ta = 0, tb = 0;
    const Seen sb = b(tb);
    if (sb == Seen::EndedFirst) return PairResult::Missing;
    const Seen sa = a(ta);
    if (sa == Seen::EndedFirst) return PairResult::Missing;
    if (sa != Seen::Ready || sb != Seen::Ready) return PairResult::Failed;
    if (i == 0) continue;  // warm-up
    as.push_back(ta);
    bs.push_back(tb);
  }
  result = MediansOf(as, bs);
  return PairResult::Ok;
}

void ReportWindowPairs(PairResult r, const char* name, const PairMedians& m, double goal,
                       const char* needs) {
  if (r == PairResult::Ok)
    pnbbench::PrintRow(name, m.a, m.b, "ms", goal, m.ratio);
  else
    pnbbench::PrintMissingRow(name, r == PairResult::Missing ? needs : "failed", goal);
}

}  // namespace

int main(int argc, char** argv) {
  const int pairs = argc >= 2 ? std::max(1, std::atoi(argv[1])) : 15;
  // A window of ours keeps the desktop and its tray up between runs, as the
  // shell is at a logon; otherwise Wine starts them anew for every run.
  HWND holder = CreateWindowExA(0, "STATIC", "PnbBench", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                                GetModuleHandleA(nullptr), nullptr);
  const DateValue today = TodayValue();

  char temp[MAX_PATH];
  GetTempPathA(MAX_PATH, temp);
  const std::string root =
      std::string(temp) + "pnb-bench-" + std::to_string(GetCurrentProcessId()) + "\\";
  CreateDirectoryA(root.c_str(), nullptr);
  const std::string floorExe = WindowsPath(PNB_FLOOR_PATH);

  const std::string emptyFile =
      pnbbench::MakeNotesFile(pnbbench::MakeNotes(0, today, DueMix::NoneDue), kVersion, today);
  const std::string largeFile = pnbbench::MakeNotesFile(
      pnbbench::MakeNotes(kLargeCount, today, DueMix::NoneDue), kVersion, today);
  const Setup empty = MakeSetup(root, "empty", emptyFile);
  const Setup large = MakeSetup(root, "large", largeFile);
  int failures = 0;
  Setup due1;  // one due note; its popup keeps a logon run resident

  // The logon run with nothing due, against the floor.
  PairMedians m;
  if (Pairs(pairs, [&] { return TimeRun(empty.exe, "SHOWPUBLIC", empty.dir); },
            [&] { return TimeRun(floorExe, "", empty.dir); }, m)) {
    pnbbench::PrintRow("logon run, nothing due", m.a, m.b, "ms", 1.3, m.ratio);
  } else {
    pnbbench::PrintMissingRow("logon run, nothing due", "failed", 1.3);
    ++failures;
  }

  // The same over 100,000 notes, against the floor reading the same bytes.
  const std::string floorArgs = "\"" + large.data + "\"";
  if (Pairs(pairs, [&] { return TimeRun(large.exe, "SHOWPUBLIC", large.dir); },
            [&] { return TimeRun(floorExe, floorArgs, large.dir); }, m)) {
    pnbbench::PrintRow("logon run, 100,000 notes", m.a, m.b, "ms", 1.5, m.ratio);
  } else {
    pnbbench::PrintMissingRow("logon run, 100,000 notes", "failed", 1.5);
    ++failures;
  }

  // Peak working set: the growth from the empty file to the large one,
  // against the large file's size.
  {
    std::vector<double> emptyPeaks, largePeaks;
    for (int i = 0; i < 5; ++i) {
      emptyPeaks.push_back(PeakWorkingSet(empty.exe, "SHOWPUBLIC", empty.dir));
      largePeaks.push_back(PeakWorkingSet(large.exe, "SHOWPUBLIC", large.dir));
    }
    const double emptyPeak = Median(emptyPeaks), largePeak = Median(largePeaks);
    const double mb = 1024.0 * 1024.0;
    if (*std::min_element(emptyPeaks.begin(), emptyPeaks.end()) > 0 &&
        *std::min_element(largePeaks.begin(), largePeaks.end()) > 0) {
      pnbbench::PrintRow("peak working set growth, 100,000 notes", (largePeak - emptyPeak) / mb,
                         largeFile.size() / mb, "MB", 2.0);
      std::printf("NOTE\tpeak working set %.1f MB with the empty file, %.1f MB with 100,000 "
                  "notes\n", emptyPeak / mb, largePeak / mb);
    } else {
      pnbbench::PrintMissingRow("peak working set growth, 100,000 notes", "failed", 2.0);
      ++failures;
    }
  }

  // 40 due notes against 1, to the moment the last popup is visible.
  {
    const Setup due40 = MakeSetup(
        root, "due40",
        pnbbench::MakeNotesFile(pnbbench::MakeNotes(40, today, DueMix::AllDue), kVersion, today));
    due1 = MakeSetup(
        root, "due1",
        pnbbench::MakeNotesFile(pnbbench::MakeNotes(1, today, DueMix::AllDue), kVersion, today));
    const auto popups = [](size_t n) {
      return [n](DWORD pid) { return TopWindows(pid, "TNotesWin", true).size() >= n; };
    };
    const PairResult r = WindowPairs(
        std::max(3, pairs / 2),
        [&](double& ms) { return TimeUntil(due40, "SHOWPUBLIC", popups(40), ms); },
        [&](double& ms) { return TimeUntil(due1, "SHOWPUBLIC", popups(1), ms); }, m);
    ReportWindowPairs(r, "40 due notes to the last popup, against 1", m, 2.0,
                      "n/a (needs the note popups)");
    if (r == PairResult::Failed) ++failures;
  }

  // The main window ready with the stored-notes list filled, 100,000 notes
  // against 1.
  {
    const Setup main1 = MakeSetup(
        root, "main1",
        pnbbench::MakeNotesFile(pnbbench::MakeNotes(1, today, DueMix::Mixed), kVersion, today));
    const Setup mainLarge = MakeSetup(root, "mainlarge", largeFile);
    bool listSeen = true;
    const auto filled = [&listSeen](LRESULT rows) {
      return [rows, &listSeen](DWORD pid) {
        const std::vector<HWND> forms = TopWindows(pid, "TForm1", true);
        if (forms.empty()) return false;
        HWND list = ChildOfClass(forms.front(), pid, "SysListView32");
        if (!list) {
          listSeen = false;
          return false;
        }
        DWORD_PTR count = 0;
        return SendMessageTimeoutA(list, LVM_GETITEMCOUNT, 0, 0, SMTO_ABORTIFHUNG, 5000, &count) &&
               static_cast<LRESULT>(count) == rows;
      };
    };
    // Without the stored-notes page the window shows but never fills: give
    // it a few seconds, then say so.
    const auto run = [&](const Setup& s, LRESULT rows, double& ms) {
      listSeen = true;
      Process p = Start(s.exe, "", s.dir);
      if (!p.handle) return Seen::EndedFirst;
      const auto ready = filled(rows);
      Seen seen = Seen::TimedOut;
      double formSeenAt = 0;
      while (Now() < p.started + kRunTimeoutMs) {
        if (ready(p.id)) {
          ms = Now() - p.started;
          seen = Seen::Ready;
          break;
        }
        if (!listSeen && formSeenAt == 0) formSeenAt = Now();
        if (!listSeen && Now() - formSeenAt > 5000) {
          seen = Seen::EndedFirst;
          break;
        }
        if (WaitForSingleObject(p.handle, 1) != WAIT_TIMEOUT) {
          seen = Seen::EndedFirst;
          break;
        }
      }
      End(p);
      return seen;
    };
    const PairResult r = WindowPairs(
        std::max(3, pairs / 2), [&](double& ms) { return run(mainLarge, kLargeCount, ms); },
        [&](double& ms) { return run(main1, 1, ms); }, m);
    ReportWindowPairs(r, "main window ready, 100,000 notes against 1", m, 1.5,
                      "n/a (needs the stored-notes page)");
    if (r == PairResult::Failed) ++failures;

    // The first showing of the main window in a run that started without
    // it (a logon run kept by its popup, asked for the window as a popup's
    // button asks), against a plain start to its visible main window.
    const auto visibleForm = [](DWORD pid) { return !TopWindows(pid, "TForm1", true).empty(); };
    const auto firstShowing = [&](double& ms) {
      Process p = Start(due1.exe, "SHOWPUBLIC", due1.dir);
      if (!p.handle) return Seen::EndedFirst;
      Seen seen = Seen::TimedOut;
      const double deadline = p.started + kRunTimeoutMs;
      while (Now() < deadline && TopWindows(p.id, "TNotesWin", true).empty())
        if (WaitForSingleObject(p.handle, 1) != WAIT_TIMEOUT) break;
      const std::vector<HWND> forms = TopWindows(p.id, "TForm1", false);
      if (!forms.empty()) {
        const double asked = Now();
        PostMessageA(forms.front(), WM_USER + 51, 0, 0);
        while (Now() < deadline) {
          if (visibleForm(p.id)) {
            ms = Now() - asked;
            seen = Seen::Ready;
            break;
          }
          if (WaitForSingleObject(p.handle, 1) != WAIT_TIMEOUT) {
            seen = Seen::EndedFirst;
            break;
          }
        }
      } else {
        seen = Seen::EndedFirst;
      }
      End(p);
      return seen;
    };
    const Setup plain = MakeSetup(root, "plain", emptyFile);
    const PairResult shown = WindowPairs(
        std::max(3, pairs / 2), firstShowing,
        [&](double& ms) { return TimeUntil(plain, "", visibleForm, ms); }, m);
    if (shown == PairResult::Ok)
      pnbbench::PrintInfoRow("first showing of the main window, against a plain start's", m.a,
                             m.b, "ms", m.ratio);
    else
      pnbbench::PrintMissingRow("first showing of the main window, against a plain start's",
                                "failed", 0);
    if (shown == PairResult::Failed) ++failures;
  }

  // The scratch directories go; what a run left open is ended above.
  const std::string command = "cmd /c rd /s /q \"" + root.substr(0, root.size() - 1) + "\"";
  STARTUPINFOA si = {};
  si.cb = sizeof si;
  PROCESS_INFORMATION pi = {};
  std::string line = command;
  if (CreateProcessA(nullptr, &line[0], nullptr, nullptr, FALSE, CREATE_NO_WINDOW, nullptr,
                     nullptr, &si, &pi)) {
    WaitForSingleObject(pi.hProcess, kRunTimeoutMs);
    CloseHandle(pi.hProcess);
    CloseHandle(pi.hThread);
  }
  DestroyWindow(holder);
  return failures == 0 ? 0 : 1;
}
