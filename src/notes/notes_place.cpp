/*
 * Picks the data file's path once at start: beside the executable when its folder can be written
 * or no application-data folder is given, else under application data, copying a file found beside
 * the executable there first.
 */
#include "notes/notes_place.h"

#include "notes/notes_file.h"

namespace pnb {

NotesPlace ChooseNotesPlace(FileStore& files, const std::string& exeDir,
                            const std::string& appDataDir) {
  NotesPlace place;
  if (exeDir.empty()) return place;
  const std::string beside = exeDir + kNotesFileName;
  place.path = beside;
  if (appDataDir.empty() || files.CanWriteIn(exeDir)) return place;

  // The subfolders reuse the separator appDataDir ends with.
  const char sep = appDataDir.back();
  const std::string dir = appDataDir + "Vexa" + sep + "Pinnacleboard" + sep;
  if (!files.MakeDirectories(dir)) return place;
  const std::string own = dir + kNotesFileName;
  // The copy is made only when the target is missing, so a file already there is never
  // overwritten.
  if (!files.Exists(own) && files.Exists(beside)) {
    std::string bytes;
    if (files.ReadAll(beside, bytes) != FileError::None ||
        files.Replace(own, bytes, std::string()) != FileError::None)
      return place;
    place.takenOver = true;
  }
  place.path = own;
  place.besideExe = false;
  return place;
}

}  // namespace pnb
