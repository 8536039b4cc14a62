#pragma once
// A fresh directory per test, removed afterwards.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

namespace pnbtest {

class TempDir {
public:
  TempDir() {
    // Tests run in parallel processes: a random name, created exclusively.
    namespace fs = std::filesystem;
    std::random_device random;
    do {
      path_ = fs::temp_directory_path() / ("pnbtest-" + std::to_string(random()) + std::to_string(random()));
    } while (!fs::create_directories(path_));
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  // The directory with a trailing separator, as the program's own ExeDir.
  std::string Dir() const { return (path_ / "").string(); }
  // Plain concatenation: a path object would read a code-page name as UTF-8.
  std::string File(const std::string& name) const { return Dir() + name; }

private:
  std::filesystem::path path_;
};

inline std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), bytes.size());
}

}  // namespace pnbtest
