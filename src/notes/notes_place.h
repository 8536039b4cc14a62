#pragma once
// Where the data file lives. Beside the executable when the program may
// write there (a copy in a folder of the user's own); otherwise, as for a
// program installed in a folder only administrators may change, in the
// user's application-data folder, under "Vexa\Pinnacleboard". Decided once
// at start, by trying.
#include <string>

#include "platform/file_store.h"

namespace pnb {

struct NotesPlace {
  std::string path;        // the data file; empty when the exe's folder is unknown
  bool besideExe = true;   // false: in the application-data folder
  bool takenOver = false;  // the file beside the exe was copied there at this start
};

// exeDir and appDataDir end with a separator; appDataDir may be empty when
// the user has none. A data file beside the exe in a folder that cannot be
// written is copied to the application-data folder when that holds none
// yet; the original stays. When the folder cannot be made or the copy
// fails, the file beside the exe is used as it is.
NotesPlace ChooseNotesPlace(FileStore& files, const std::string& exeDir,
                            const std::string& appDataDir);

}  // namespace pnb
