// Replacing a whole file over in-memory steps: every step failed in turn.
#include "platform/file_replace.h"

#include <gtest/gtest.h>

#include <iostream>
#include <map>

#include "support/fault_sweep.h"

namespace pnb {
namespace {

// These codes are only compared: Kind maps kHeld to Transient and kNotFound to NotFound, and every
// other code, kExists and kDiskFull included, to Other.
constexpr uint32_t kNotFound = 2, kExists = 80, kHeld = 32, kDiskFull = 112;

// Files as a map of path to bytes.
class MemorySteps : public FileSteps {
public:
  std::map<std::string, std::string> files;

  // Empties any existing entry and remembers the path, since Write appends to whichever file was
  // opened last.
  uint32_t CreateNew(const std::string& path) override {
    open_ = path;
    files[path].clear();
    return 0;
  }
  uint32_t Write(const char* data, size_t size) override {
    files[open_].append(data, size);
    return 0;
  }
  uint32_t Flush() override { return 0; }
  uint32_t Close() override {
    open_.clear();
    return 0;
  }
  // Copy refuses an existing target with kExists, while Move below overwrites it.
  uint32_t Copy(const std::string& from, const std::string& to) override {
    if (!files.count(from)) return kNotFound;
    if (files.count(to)) return kExists;
    files[to] = files[from];
    return 0;
  }
  uint32_t Move(const std::string& from, const std::string& to) override {
    if (!files.count(from)) return kNotFound;
    files[to] = files[from];
    files.erase(from);
    return 0;
  }
  uint32_t Delete(const std::string& path) override {
    return files.erase(path) ? 0 : kNotFound;
  }
  ErrorKind Kind(uint32_t error) const override {
    return error == kHeld ? ErrorKind::Transient
                          : error == kNotFound ? ErrorKind::NotFound : ErrorKind::Other;
  }
  // Pause only counts calls, so the retries add no waiting to the test.
  void Pause() override { ++pauses; }
  int pauses = 0;

private:
  std::string open_;
};

TEST(FileReplace, EveryStepFailedLeavesThePreviousFile) {
  MemorySteps memory;
  // The sweep reaches the in-memory files only through these callbacks.
  pnbtest::SweepFiles fs;
  fs.steps = [&]() -> FileSteps& { return memory; };
  fs.read = [&](const std::string& p, std::string& bytes) {
    auto it = memory.files.find(p);
    if (it == memory.files.end()) return false;
    bytes = it->second;
    return true;
  };
  fs.write = [&](const std::string& p, const std::string& bytes) { memory.files[p] = bytes; };
  fs.remove = [&](const std::string& p) { memory.files.erase(p); };
  // The sweep injects these two codes, one that ends the replace at once and one that is retried.
  fs.hardError = kDiskFull;
  fs.transientError = kHeld;
  const pnbtest::SweepFigures f = pnbtest::SweepReplaceFaults(fs, "PnbNotes.dat");
  std::cout << "fault points tried: " << f.points << ", survived: " << f.survived << "\n";
  EXPECT_GT(f.points, 0);
  // Every fault point tried must leave the previous file readable.
  EXPECT_EQ(f.survived, f.points);
}

TEST(FileReplace, AHoldThatLastsEndsTheTries) {
  MemorySteps memory;
  memory.files["PnbNotes.dat"] = "old";
  // From the move on, every step meets a hold that never ends.
  pnbtest::FaultySteps held(memory, 5, pnbtest::Fault::TransientForever, kDiskFull, kHeld);
  ReplaceResult r = ReplaceFileContent(held, "PnbNotes.dat", "new", "");
  EXPECT_EQ(r.error, FileError::ReplaceFailed);
  // The code reported is that of the last hold, not the hard error.
  EXPECT_EQ(r.systemError, kHeld);
  EXPECT_EQ(held.steps, 4 + kReplaceTries + 1);  // create..close, the tries, the clean-up
  EXPECT_EQ(memory.files["PnbNotes.dat"], "old");
}

}  // namespace
}  // namespace pnb
