// In-process benchmarks of the core's heavy paths, each against a floor
// doing the least the same job needs: reading and writing the data file,
// selecting due notes, loading a language file.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <unistd.h>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "bench_notes.h"
#include "bench_table.h"
#include "schedule/due.h"
#include "settings/language.h"

namespace {

using namespace pnb;

// NotesFileOurs checks that each read returns exactly this many notes.
constexpr size_t kNoteCount = 100000;
// The same version writes the image and identifies the reading program.
const ProgramVersion kVersion = {1, 0, 0};

// The local date and time from the system, read at every call as the
// Windows clock does.
class SystemClock : public Clock {
public:
  DateValue Now() const override {
    const std::time_t now = std::time(nullptr);
    std::tm t;
    localtime_r(&now, &t);
    // The time of day is added as a fraction: 18:00:00 adds 64800 / 86400 = 0.75.
    return EncodeDate(t.tm_year + 1900, t.tm_mon + 1, t.tm_mday) +
           (t.tm_hour * 3600.0 + t.tm_min * 60.0 + t.tm_sec) / 86400.0;
  }
};

std::string ScratchDir() {
  // The directory is created once per process, and the process id keeps concurrent runs apart.
  static const std::string dir = [] {
    const auto path = std::filesystem::temp_directory_path() /
                      ("pnb-bench-" + std::to_string(static_cast<long>(::getpid())));
    std::filesystem::create_directories(path);
    // Appending an empty component gives the trailing separator that callers rely on when they add
    // file names.
    return (path / "").string();
  }();
  return dir;
}

bool WriteRaw(const std::string& path, const std::string& bytes) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  // The close is checked too, since buffered bytes are written there.
  return std::fclose(f) == 0 && ok;
}

bool ReadRaw(const std::string& path, std::string& bytes) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return false;
  std::fseek(f, 0, SEEK_END);
  const long size = std::ftell(f);
  std::fseek(f, 0, SEEK_SET);
  // A failed ftell (negative) gives an empty buffer.
  bytes.resize(size > 0 ? static_cast<size_t>(size) : 0);
  const bool ok = std::fread(&bytes[0], 1, bytes.size(), f) == bytes.size();
  std::fclose(f);
  return ok;
}

const SystemClock& Today() {
  static const SystemClock clock;
  return clock;
}

// --- The data file: read into the model and written back ---

const std::string& NotesFileImage() {
  // The 100,000-note image is built on first use, outside every timed loop.
  static const std::string image = pnbbench::MakeNotesFile(
      pnbbench::MakeNotes(kNoteCount, Today().Today(), pnbbench::DueMix::Mixed), kVersion,
      Today().Today());
  return image;
}

void NotesFileOurs(benchmark::State& state) {
  const std::string path = ScratchDir() + kNotesFileName;
  // Restores the image before timing, because each iteration overwrites this file.
  WriteRaw(path, NotesFileImage());
  StdFileStore files;
  const FixedProgramInfo program(kVersion, ScratchDir());
  const FixedClock clock(Today().Today());
  NotesFile file(files, clock, program);
  for (auto _ : state) {
    NotesModel model;
    const NotesFileResult read = file.ReadNotesFile(path, model);
    // Writes back to the same path, so the next iteration reads this one's output.
    const NotesFileResult written = file.WriteNotesFile(path, model);
    if (!read.ok || !written.ok || model.NoteList.size() != kNoteCount)
      state.SkipWithError("the data file did not go through");
    benchmark::DoNotOptimize(model);
  }
}

void NotesFileFloor(benchmark::State& state) {
  // A separate file, so the floor never reads what NotesFileOurs wrote.
  const std::string path = ScratchDir() + "raw.dat";
  WriteRaw(path, NotesFileImage());
  for (auto _ : state) {
    std::string bytes;
    if (!ReadRaw(path, bytes) || !WriteRaw(path, bytes)) state.SkipWithError("raw copy failed");
    benchmark::DoNotOptimize(bytes);
  }
}

// --- Due selection for owner 0 ---

const NotesModel& DueModel() {
  static const NotesModel model =
      pnbbench::MakeNotes(kNoteCount, Today().Today(), pnbbench::DueMix::Mixed);
  return model;
}

void DueOurs(benchmark::State& state) {
  const NotesModel& model = DueModel();
  size_t count = 0;
  for (auto _ : state) {
    // Uses the live system clock, unlike NotesFileOurs' fixed one.
    const std::vector<DueNote> due = SelectDueNotes(model, 0, Today());
    count = due.size();
    benchmark::DoNotOptimize(due.data());
  }
  // Reports the count from the last iteration.
  state.counters["due"] = static_cast<double>(count);
}

void DueFloor(benchmark::State& state) {
  const NotesModel& model = DueModel();
  for (auto _ : state) {
    size_t count = 0;
    // A single pass counting owner 0's notes, with the bool adding 0 or 1.
    for (const tPnbNote& note : model.NoteList) count += note.ownerId == 0;
    benchmark::DoNotOptimize(count);
  }
}

// --- A language file ---

std::string LanguagePath() {
  // The language file is written once and shared by both language benchmarks.
  static const std::string path = [] {
    const std::string p = ScratchDir() + "Benchmark.lng";
    WriteRaw(p, pnbbench::MakeLanguageFile());
    return p;
  }();
  return path;
}

void LanguageOurs(benchmark::State& state) {
  const std::string path = LanguagePath();
  // The program holds its table of built-in texts from the start; loading
  // a file replaces texts in it.
  LanguageTable table;
  for (auto _ : state) {
    // A nonzero return means the load failed.
    if (LoadLanguageFile(table, path) != 0) state.SkipWithError("the language file did not load");
    benchmark::DoNotOptimize(table);
  }
}

void LanguageFloor(benchmark::State& state) {
  const std::string path = LanguagePath();
  for (auto _ : state) {
    std::string bytes;
    if (!ReadRaw(path, bytes)) state.SkipWithError("raw read failed");
    benchmark::DoNotOptimize(bytes);
  }
}

// Each pair shares one unit, so the ratio of their medians has no unit.
BENCHMARK(NotesFileOurs)->Unit(benchmark::kMillisecond);
BENCHMARK(NotesFileFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(DueOurs)->Unit(benchmark::kMicrosecond);
BENCHMARK(DueFloor)->Unit(benchmark::kMicrosecond);
BENCHMARK(LanguageOurs)->Unit(benchmark::kMicrosecond);
BENCHMARK(LanguageFloor)->Unit(benchmark::kMicrosecond);

// Keeps the median of each benchmark's repetitions, in processor time: on
// a machine shared with other work, the wall clock mostly measures waiting.
class MedianReporter : public benchmark::BenchmarkReporter {
public:
  bool ReportContext(const Context&) override { return true; }
  // Stores the median aggregate of each benchmark under its function name, in the unit set at
  // registration, and records every run that reported an error.
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.error_occurred) failed.push_back(run.run_name.function_name);
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
        medians[run.run_name.function_name] = run.GetAdjustedCPUTime();
    }
  }
  std::map<std::string, double> medians;
  std::vector<std::string> failed;
};

}  // namespace

int main(int argc, char** argv) {
  // Repetitions interleaved at random, so that a busy moment on a shared
  // machine falls on both sides of a ratio alike.
  std::vector<char*> args(argv, argv + argc);
  std::string repetitions = "--benchmark_repetitions=12";
  std::string interleave = "--benchmark_enable_random_interleaving=true";
  std::string minTime = "--benchmark_min_time=0.05";
  // Inserted right after the program name, so flags given on the command line come later and
  // override these defaults.
  args.insert(args.begin() + 1, {&repetitions[0], &interleave[0], &minTime[0]});
  int count = static_cast<int>(args.size());
  benchmark::Initialize(&count, args.data());
  MedianReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  // Runs after every benchmark, since they all share the scratch directory.
  std::filesystem::remove_all(ScratchDir());

  struct Pair {
    const char* name;
    const char* ours;
    const char* floor;
    const char* unit;
    double goal;
  };
  const Pair pairs[] = {
      {"data file read + write, 100,000 notes", "NotesFileOurs", "NotesFileFloor", "ms", 2.0},
      {"due selection, 100,000 notes", "DueOurs", "DueFloor", "us", 3.0},
      {"language file load", "LanguageOurs", "LanguageFloor", "us", 3.0},
  };
  int missing = 0;
  for (const Pair& p : pairs) {
    const auto ours = reporter.medians.find(p.ours);
    const auto floor = reporter.medians.find(p.floor);
    // A pair whose median never arrived prints a "failed" row and makes the exit status 1.
    if (ours == reporter.medians.end() || floor == reporter.medians.end()) {
      pnbbench::PrintMissingRow(p.name, "failed", p.goal);
      ++missing;
    } else {
      pnbbench::PrintRow(p.name, ours->second, floor->second, p.unit, p.goal);
    }
  }
  for (const std::string& name : reporter.failed) std::fprintf(stderr, "%s failed\n", name.c_str());
  // Any missing pair or errored run gives exit status 1.
  return missing == 0 && reporter.failed.empty() ? 0 : 1;
}
