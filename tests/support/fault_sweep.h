#pragma once
// Fails the k-th step of a file replacement, for every k, and checks after
// each fault that the previous file is untouched and the next write works.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/file_replace.h"

namespace pnbtest {

// How the steps from the k-th on fail.
enum class Fault {
  HardOnce,          // one step fails for good (a full disk)
  TransientOnce,     // one step meets a short hold
  TransientForever,  // a hold that never ends: every try from k on fails
  TransientThenHard, // a hold, then the retry fails for good
};

// Passes steps through to inner, failing them as planned.
class FaultySteps : public pnb::FileSteps {
public:
  FaultySteps(pnb::FileSteps& inner, int failAt, Fault fault, uint32_t hard, uint32_t transient)
      : inner_(inner), failAt_(failAt), fault_(fault), hard_(hard), transient_(transient) {}

  int steps = 0;       // steps asked for so far
  bool fired = false;  // the planned fault happened

  uint32_t CreateNew(const std::string& p) override { return Step([&] { return inner_.CreateNew(p); }); }
  uint32_t Write(const char* d, size_t n) override { return Step([&] { return inner_.Write(d, n); }); }
  uint32_t Flush() override { return Step([&] { return inner_.Flush(); }); }
  uint32_t Close() override {
    // A failed close still lets go of the file, as CloseHandle does.
    const uint32_t error = Step([] { return 0u; });
    const uint32_t real = inner_.Close();
    return error ? error : real;
  }
  uint32_t Copy(const std::string& f, const std::string& t) override {
    return Step([&] { return inner_.Copy(f, t); });
  }
  uint32_t Move(const std::string& f, const std::string& t) override {
    return Step([&] { return inner_.Move(f, t); });
  }
  uint32_t Delete(const std::string& p) override { return Step([&] { return inner_.Delete(p); }); }
  ErrorKind Kind(uint32_t error) const override { return inner_.Kind(error); }
  void Pause() override {}

private:
  template <typename Real>
  uint32_t Step(Real real) {
    const int k = ++steps;
    uint32_t error = 0;
    switch (fault_) {
      case Fault::HardOnce: error = k == failAt_ ? hard_ : 0; break;
      case Fault::TransientOnce: error = k == failAt_ ? transient_ : 0; break;
      case Fault::TransientForever: error = k >= failAt_ ? transient_ : 0; break;
      case Fault::TransientThenHard:
        error = k == failAt_ ? transient_ : k == failAt_ + 1 ? hard_ : 0;
        break;
    }
    if (error == 0) return real();
    fired = true;
    return error;
  }

  pnb::FileSteps& inner_;
  int failAt_;
  Fault fault_;
  uint32_t hard_, transient_;
};

// The file system the steps work on, as the checks see it.
struct SweepFiles {
  std::function<pnb::FileSteps&()> steps;  // fresh real steps for one attempt
  std::function<bool(const std::string&, std::string&)> read;  // false: no such file
  std::function<void(const std::string&, const std::string&)> write;
  std::function<void(const std::string&)> remove;
  uint32_t hardError, transientError;
};

struct SweepFigures {
  int points = 0;    // faults injected
  int survived = 0;  // after which every check held
};

// Sweeps every fault kind over every step of replacing path, with and
// without a previous file and with and without a kept copy.
inline SweepFigures SweepReplaceFaults(const SweepFiles& fs, const std::string& path) {
  SweepFigures figures;
  const std::string keep = path + ".unreadable";
  const std::string temp = pnb::TempPathFor(path);
  const std::string oldBytes("previous notes\0\xB5\xE4", 17);
  const std::string newBytes(100000, 'n');
  struct Scenario {
    bool oldFile;
    std::string keepAs;
  } scenarios[] = {{true, ""}, {true, keep}, {false, ""}, {false, keep}};
  for (Fault fault : {Fault::HardOnce, Fault::TransientOnce, Fault::TransientForever,
                      Fault::TransientThenHard}) {
    for (const Scenario& s : scenarios) {
      for (int k = 1;; ++k) {
        for (const std::string& p : {path, keep, temp}) fs.remove(p);
        if (s.oldFile) fs.write(path, oldBytes);
        FaultySteps faulty(fs.steps(), k, fault, fs.hardError, fs.transientError);
        const pnb::ReplaceResult r = pnb::ReplaceFileContent(faulty, path, newBytes, s.keepAs);
        if (!faulty.fired) break;  // k is past the last step

        ++figures.points;
        const std::string where = "fault " + std::to_string(static_cast<int>(fault)) +
                                  " at step " + std::to_string(k) +
                                  (s.oldFile ? ", old file" : ", no file") +
                                  (s.keepAs.empty() ? "" : ", keeping a copy");
        bool ok = true;
        const auto check = [&](bool held, const char* what) {
          if (!held) ADD_FAILURE() << where << ": " << what;
          ok = ok && held;
        };
        std::string bytes, other;
        const bool exists = fs.read(path, bytes);
        if (r.error == pnb::FileError::None) {
          check(exists && bytes == newBytes, "success without the new content");
          check(fault != Fault::HardOnce, "a hard fault reported as success");
          if (s.oldFile && !s.keepAs.empty())
            check(fs.read(keep, other) && other == oldBytes, "no copy of the old file");
        } else {
          check(r.systemError != 0, "a failure without the system's code");
          check(exists == s.oldFile && (!exists || bytes == oldBytes), "the old file changed");
          // After a single fault nothing is left behind; a second one may
          // hit the clean-up.
          if (fault == Fault::HardOnce || fault == Fault::TransientOnce)
            check(!fs.read(keep, other) && !fs.read(temp, other), "files left behind");
        }
        // The next write, without faults, goes through.
        const pnb::ReplaceResult again = pnb::ReplaceFileContent(fs.steps(), path, "next", "");
        check(again.error == pnb::FileError::None && fs.read(path, bytes) && bytes == "next",
              "the next write failed");
        if (ok) ++figures.survived;
      }
    }
  }
  for (const std::string& p : {path, keep, temp}) fs.remove(p);
  return figures;
}

}  // namespace pnbtest
