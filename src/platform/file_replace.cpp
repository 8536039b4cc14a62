#include "platform/file_replace.h"

namespace pnb {

namespace {

// Runs step until it succeeds, fails for good or runs out of tries.
template <typename Step>
uint32_t Retry(FileSteps& steps, Step step) {
  for (int i = 1;; ++i) {
    const uint32_t error = step();
    if (error == 0 || i >= kReplaceTries || steps.Kind(error) != FileSteps::ErrorKind::Transient)
      return error;
    steps.Pause();
  }
}

}  // namespace

ReplaceResult ReplaceFileContent(FileSteps& steps, const std::string& path,
                                 const std::string& bytes, const std::string& keepOldAs) {
  const std::string temp = TempPathFor(path);
  // Creating afresh also takes over a stray temporary file left by a crash.
  uint32_t error = Retry(steps, [&] { return steps.CreateNew(temp); });
  if (error != 0) return {FileError::CreateFailed, error};

  error = steps.Write(bytes.data(), bytes.size());
  if (error == 0) error = steps.Flush();
  // Closing reports late write errors (a full disk, a network share).
  const uint32_t closeError = steps.Close();
  if (error == 0) error = closeError;
  if (error != 0) {
    steps.Delete(temp);
    return {FileError::WriteFailed, error};
  }

  // A copy rather than a rename: the file at path stays until the move.
  bool kept = false;
  if (!keepOldAs.empty()) {
    error = Retry(steps, [&] { return steps.Copy(path, keepOldAs); });
    if (error != 0 && steps.Kind(error) != FileSteps::ErrorKind::NotFound) {
      steps.Delete(temp);
      return {FileError::ReplaceFailed, error};
    }
    kept = error == 0;
  }

  error = Retry(steps, [&] { return steps.Move(temp, path); });
  if (error != 0) {
    steps.Delete(temp);
    if (kept) steps.Delete(keepOldAs);
    return {FileError::ReplaceFailed, error};
  }
  return {};
}

}  // namespace pnb
