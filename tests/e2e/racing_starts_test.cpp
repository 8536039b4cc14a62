// Many starts at once: second starts in parallel hand their commands to the
// one resident instance and end, and two first starts leave one resident.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <set>

#include "notes/shell_state.h"
#include "e2e/driver.h"
#include "notes/notes_file.h"

namespace pnbtest {
namespace {

int CountRunning(const std::vector<HANDLE>& processes) {
  int running = 0;
  for (HANDLE p : processes) running += WaitForSingleObject(p, 0) == WAIT_TIMEOUT;
  return running;
}

// Fifty owners registered by second starts, mixed with show commands (which
// end a resident without keep-running when nothing is due) and plain starts.
std::vector<std::vector<std::string>> BurstCommands() {
  std::vector<std::vector<std::string>> commands;
  for (int i = 1; i <= 50; ++i) {
    commands.push_back({"ADDPRIVATE", "App" + std::to_string(i)});
    if (i % 5 == 0) commands.push_back({"SHOWPUBLIC"});
    if (i % 5 == 2) commands.push_back({});
  }
  return commands;
}

// The owners App1..App50 of the data file, each counted once.
std::set<std::string> BurstOwners(const std::string& notesPath) {
  pnb::FileHeader header;
  pnb::NotesModel model;
  EXPECT_GE(pnb::ParseNotesFile(ReadFileBytes(notesPath), {0, 0, 0}, header, model), 0);
  std::set<std::string> names;
  for (const pnb::tNotesOwner& o : model.KnownApps)
    if (o.name.compare(0, 3, "App") == 0) names.insert(o.name);
  return names;
}

TEST(RacingStarts, SecondStartsInParallelReachTheOneResident) {
  Scenario s;
  // Keep-running: a show command with nothing to show leaves the resident.
  WriteRegistryString(kSettingsKey, "rKeepRun", "1");
  HANDLE resident = s.Start({});
  HWND main = Scenario::WaitWindow(resident, "TForm1", 20000, true);
  ASSERT_NE(main, nullptr);

  const std::vector<std::vector<std::string>> commands = BurstCommands();
  std::vector<HANDLE> seconds;
  std::vector<DWORD> launched, ended;
  for (const auto& args : commands) {
    HANDLE p = s.Start(args);
    ASSERT_NE(p, nullptr) << "error " << GetLastError();
    seconds.push_back(p);
    launched.push_back(GetTickCount());
    ended.push_back(0);
  }
  // Each end is seen within a few milliseconds; the slowest start counts.
  const DWORD deadline = GetTickCount() + 60000;
  size_t endedCount = 0;
  while (endedCount < seconds.size() && GetTickCount() < deadline) {
    for (size_t i = 0; i < seconds.size(); ++i) {
      if (ended[i] || WaitForSingleObject(seconds[i], 0) != WAIT_OBJECT_0) continue;
      ended[i] = GetTickCount();
      ++endedCount;
    }
    Sleep(10);
  }
  DWORD slowest = 0;
  for (size_t i = 0; i < seconds.size(); ++i)
    if (ended[i]) slowest = std::max(slowest, ended[i] - launched[i]);
  EXPECT_EQ(endedCount, seconds.size());
  EXPECT_LE(slowest, 10000u) << "every second start ends within 10 s";
  const int residents = CountRunning({resident});
  EXPECT_EQ(residents, 1);

  PostMessageA(main, WM_COMMAND, pnb::kCmdQuit, 0);
  EXPECT_EQ(Scenario::WaitExit(resident, 20000), 0);
  pnb::FileHeader header;
  pnb::NotesModel model;
  ASSERT_GE(pnb::ParseNotesFile(ReadFileBytes(s.NotesPath()), {0, 0, 0}, header, model), 0);
  std::set<int32_t> ids;
  for (const pnb::tNotesOwner& o : model.KnownApps) ids.insert(o.id);
  EXPECT_EQ(ids.size(), model.KnownApps.size());
  int owners = 0;
  for (const pnb::tNotesOwner& o : model.KnownApps) owners += o.name.compare(0, 3, "App") == 0;
  const std::set<std::string> names = BurstOwners(s.NotesPath());
  EXPECT_EQ(owners, 50);
  EXPECT_EQ(names.size(), 50u);
  std::cout << "second starts: " << seconds.size() << ", ended: " << endedCount
            << ", the slowest in " << slowest << " ms, residents left: " << residents
            << ", owners saved: " << owners << " (" << names.size() << " distinct)\n";
}

TEST(RacingStarts, ASecondStartMeetingAResidentOnItsWayOutCarriesItsCommandOut) {
  Scenario s;
  // Without keep-running each show command with nothing due ends the
  // resident while other starts are handing over theirs: those wait for it
  // to end, and one of them becomes the next resident.
  WriteRegistryString(kSettingsKey, "rKeepRun", "0");
  HANDLE first = s.Start({});
  ASSERT_NE(Scenario::WaitWindow(first, "TForm1", 20000, true), nullptr);
  std::vector<HANDLE> all = {first};
  for (const auto& args : BurstCommands()) {
    HANDLE p = s.Start(args);
    ASSERT_NE(p, nullptr) << "error " << GetLastError();
    all.push_back(p);
  }
  // The burst settles on the last resident, which a plain start made or an
  // owner's registration kept. A start still waiting for its predecessor to
  // end becomes that resident within its wait.
  auto settled = [&] {
    HANDLE last = nullptr;
    for (HANDLE p : all) {
      if (WaitForSingleObject(p, 0) != WAIT_TIMEOUT) continue;
      if (last) return false;
      last = p;
    }
    return !last || Scenario::WaitWindow(last, "TForm1", 0) != nullptr;
  };
  EXPECT_TRUE(WaitUntil(settled, 90000)) << CountRunning(all) << " still running";
  for (HANDLE p : all) {
    if (WaitForSingleObject(p, 0) != WAIT_TIMEOUT) continue;
    HWND main = Scenario::WaitWindow(p, "TForm1", 5000);
    ASSERT_NE(main, nullptr);
    PostMessageA(main, WM_COMMAND, pnb::kCmdQuit, 0);
    EXPECT_EQ(Scenario::WaitExit(p, 20000), 0);
  }
  int gaveUp = 0;
  for (HANDLE p : all) {
    DWORD code = 0;
    GetExitCodeProcess(p, &code);
    gaveUp += code != 0;
  }
  EXPECT_EQ(gaveUp, 0) << "no start gives its command up";
  const std::set<std::string> names = BurstOwners(s.NotesPath());
  EXPECT_EQ(names.size(), 50u) << "every owner is in the file written last";
}

TEST(RacingStarts, TwoFirstStartsAtOnceLeaveOneResident) {
  for (int round = 0; round < 5; ++round) {
    Scenario s;
    // Both made ready, then let go together.
    std::vector<HANDLE> both;
    std::vector<HANDLE> threads;
    for (int i = 0; i < 2; ++i) {
      std::string line = "\"" + s.ExePath() + "\"";
      STARTUPINFOA si = {};
      si.cb = sizeof si;
      PROCESS_INFORMATION pi = {};
      ASSERT_TRUE(CreateProcessA(nullptr, &line[0], nullptr, nullptr, FALSE, CREATE_SUSPENDED,
                                 nullptr, s.Dir().c_str(), &si, &pi));
      both.push_back(pi.hProcess);
      threads.push_back(pi.hThread);
    }
    for (HANDLE t : threads) ResumeThread(t);
    for (HANDLE t : threads) CloseHandle(t);

    // One becomes the resident and shows its window; the other hands its
    // start over to it, even while the resident is still starting, and ends.
    const DWORD start = GetTickCount();
    while (CountRunning(both) > 1 && GetTickCount() - start < 10000) Sleep(20);
    EXPECT_EQ(CountRunning(both), 1) << "round " << round;
    for (HANDLE p : both) {
      if (WaitForSingleObject(p, 0) != WAIT_TIMEOUT) continue;
      HWND main = Scenario::WaitWindow(p, "TForm1", 20000, true);
      EXPECT_NE(main, nullptr);
      // The other start handed its plain start over, so the resident opened
      // its tray menu, as it does for a second start without arguments.
      HWND menu = WaitMenu(p, 5000);
      EXPECT_NE(menu, nullptr) << "the other start reached the resident, round " << round;
      if (menu && main) {
        PostMessageA(menu, WM_KEYDOWN, VK_ESCAPE, 0);
        PostMessageA(main, WM_CANCELMODE, 0, 0);
        WaitUntil([&] { return !IsWindowVisible(menu); });
      }
      if (main) PostMessageA(main, WM_CLOSE, 0, 0);
      EXPECT_EQ(Scenario::WaitExit(p, 20000), 0);
    }
    for (HANDLE p : both) CloseHandle(p);
  }
}

}  // namespace
}  // namespace pnbtest
