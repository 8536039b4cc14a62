#pragma once
// What the program knows about its own executable: its version (from the
// version resource in the Windows build) and the directory it runs from.
#include <cstdint>
#include <string>

namespace pnb {

struct ProgramVersion {
  int32_t major = 0;
  int32_t minor = 0;
  int32_t release = 0;
};

class ProgramInfo {
public:
  virtual ~ProgramInfo() = default;
  // (0,0,0) when the executable has no version information, (-1,0,0) when
  // it could not be read.
  virtual ProgramVersion Version() const = 0;
  // The executable's full path; empty when the system cannot give it whole.
  virtual std::string ExePath() const = 0;
  // The executable's directory, ending with a path separator; empty when
  // the path is unknown.
  std::string ExeDir() const;
  // The executable's file name without its extension (the application title).
  std::string ExeTitle() const;
};

class FixedProgramInfo : public ProgramInfo {
public:
  // exeDir ends with a separator; the exe is exeDir + "Pinnacleboard.exe".
  FixedProgramInfo(ProgramVersion version, std::string exeDir)
      : version_(version), exePath_(exeDir.empty() ? exeDir : exeDir + "Pinnacleboard.exe") {}
  ProgramVersion Version() const override { return version_; }
  std::string ExePath() const override { return exePath_; }
  void SetVersion(ProgramVersion v) { version_ = v; }
  void SetExePath(std::string path) { exePath_ = std::move(path); }

private:
  ProgramVersion version_;
  std::string exePath_;
};

}  // namespace pnb
