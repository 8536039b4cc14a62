/*
 * Reads and writes whole files through standard streams and std::filesystem. The base
 * FileStore::OpenRead serves any store by reading the file whole with ReadAll and handing it out
 * from memory, while StdFileStore streams from an open FILE instead. Replace writes
 * TempPathFor(path) first, renames an existing old file aside when asked, then renames the
 * temporary file over path. CanWriteIn tests a directory by creating and removing a probe file.
 */
#include "platform/file_store.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace pnb {

const char* const kProbeFileName = "PnbNotes.probe";

// ReplaceFileContent uses the same name, so a leftover temporary from either is one file:
// notes.dat becomes notes.dat.new.
std::string TempPathFor(const std::string& path) { return path + ".new"; }

namespace {

// A file read whole beforehand, handed out in pieces.
class MemoryReader : public FileReader {
public:
  explicit MemoryReader(std::string bytes) : bytes_(std::move(bytes)) {}
  uint64_t Size() const override { return bytes_.size(); }
  bool Read(char* out, size_t size, size_t& got) override {
    // Clamps to what is left: with 10 bytes, pos_ at 8 and size 5, got is 2; at the end got is 0
    // and the result is still true.
    got = std::min(size, bytes_.size() - pos_);
    if (got > 0) std::memcpy(out, bytes_.data() + pos_, got);
    pos_ += got;
    return true;
  }

private:
  std::string bytes_;
  size_t pos_ = 0;
};

class StdFileReader : public FileReader {
public:
  StdFileReader(std::FILE* file, uint64_t size) : file_(file), size_(size) {}
  ~StdFileReader() override { std::fclose(file_); }
  uint64_t Size() const override { return size_; }
  bool Read(char* out, size_t size, size_t& got) override {
    got = std::fread(out, 1, size, file_);
    // A short read counts as success unless the stream reports an error, so reaching end of file
    // gives got below size and true.
    return got == size || !std::ferror(file_);
  }

private:
  std::FILE* file_;
  uint64_t size_;
};

}  // namespace

FileError FileStore::OpenRead(const std::string& path, std::unique_ptr<FileReader>& reader) {
  reader.reset();
  std::string bytes;
  const FileError error = ReadAll(path, bytes);
  if (error == FileError::None) reader.reset(new MemoryReader(std::move(bytes)));
  return error;
}

bool StdFileStore::Exists(const std::string& path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

FileError StdFileStore::ReadAll(const std::string& path, std::string& bytes) {
  bytes.clear();
  if (!Exists(path)) return FileError::NotFound;
  std::ifstream in(path, std::ios::binary);
  if (!in) return FileError::OpenFailed;
  in.seekg(0, std::ios::end);
  // The size comes from seeking to the end; tellg gives -1 on failure, which is reported as
  // ReadFailed.
  const std::streamoff size = in.tellg();
  if (size < 0) return FileError::ReadFailed;
  in.seekg(0, std::ios::beg);
  bytes.resize(static_cast<size_t>(size));
  if (size > 0 && !in.read(&bytes[0], size)) {
    bytes.clear();
    return FileError::ReadFailed;
  }
  return FileError::None;
}

FileError StdFileStore::OpenRead(const std::string& path, std::unique_ptr<FileReader>& reader) {
  reader.reset();
  if (!Exists(path)) return FileError::NotFound;
  std::error_code ec;
  const uintmax_t size = std::filesystem::file_size(path, ec);
  if (ec) return FileError::ReadFailed;
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return FileError::OpenFailed;
  reader.reset(new StdFileReader(file, size));
  return FileError::None;
}

FileError StdFileStore::Replace(const std::string& path, const std::string& bytes,
                                const std::string& keepOldAs) {
  const std::string temp = TempPathFor(path);
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out) return FileError::CreateFailed;
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.flush();
    if (!out) {
      out.close();
      std::remove(temp.c_str());
      return FileError::WriteFailed;
    }
  }
  std::error_code ec;
  // Only an existing old file is moved aside; a missing one is no error.
  const bool keepOld = !keepOldAs.empty() && Exists(path);
  if (keepOld) {
    std::filesystem::rename(path, keepOldAs, ec);
    if (ec) {
      std::remove(temp.c_str());
      return FileError::ReplaceFailed;
    }
  }
  std::filesystem::rename(temp, path, ec);
  if (ec) {
    // Tries to put the old file back under path; the outcome is not checked, and ReplaceFailed is
    // returned either way.
    if (keepOld) std::filesystem::rename(keepOldAs, path, ec);
    std::remove(temp.c_str());
    return FileError::ReplaceFailed;
  }
  return FileError::None;
}

FileError StdFileStore::WriteAt(const std::string& path, uint64_t offset,
                                const std::string& bytes) {
  if (!Exists(path)) return FileError::NotFound;
  std::fstream f(path, std::ios::binary | std::ios::in | std::ios::out);
  if (!f) return FileError::OpenFailed;
  // Overwrites in place at offset without truncating; the stream state after the flush decides
  // between None and WriteFailed.
  f.seekp(static_cast<std::streamoff>(offset));
  f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  f.flush();
  return f ? FileError::None : FileError::WriteFailed;
}

bool StdFileStore::CanWriteIn(const std::string& dir) {
  // dir is joined with the name directly, so it must end with its separator.
  const std::string probe = dir + kProbeFileName;
  {
    std::ofstream out(probe, std::ios::binary | std::ios::trunc);
    if (!out) return false;
  }
  // The directory counts as writable only if the probe can also be removed.
  return std::remove(probe.c_str()) == 0;
}

bool StdFileStore::MakeDirectories(const std::string& dir) {
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  // Checks the result rather than ec, so an already existing directory counts as success.
  return std::filesystem::is_directory(dir, ec);
}

}  // namespace pnb
