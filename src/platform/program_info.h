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
  // The executable's directory, ending with a path separator.
  virtual std::string ExeDir() const = 0;
};

class FixedProgramInfo : public ProgramInfo {
public:
  FixedProgramInfo(ProgramVersion version, std::string exeDir)
      : version_(version), exeDir_(std::move(exeDir)) {}
  ProgramVersion Version() const override { return version_; }
  std::string ExeDir() const override { return exeDir_; }
  void SetVersion(ProgramVersion v) { version_ = v; }

private:
  ProgramVersion version_;
  std::string exeDir_;
};

}  // namespace pnb
