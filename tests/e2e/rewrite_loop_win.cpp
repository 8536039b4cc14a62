// Rewrites a large data file for ever, in two versions by turns, through the
// program's own writer and Windows file store, for a test to kill it at any
// moment. Arguments: the data file's path, a file to create once the first
// write is done.
#include <windows.h>

#include <cstdio>

#include "notes/notes_file.h"
#include "platform/platform_win.h"
#include "support/big_notes.h"

int main(int argc, char** argv) {
  if (argc < 3) return 2;
  pnb::WinFileStore store;
  pnb::WinClock clock;
  pnb::FixedProgramInfo program({PNB_VERSION_MAJOR, PNB_VERSION_MINOR, PNB_VERSION_PATCH}, "");
  pnb::NotesFile file(store, clock, program);
  const pnb::NotesModel models[2] = {pnbtest::BigNotesModel(0), pnbtest::BigNotesModel(1)};
  for (unsigned i = 0;; ++i) {
    if (!file.WriteNotesFile(argv[1], models[i % 2]).ok) return 1;
    if (i == 0) std::fclose(std::fopen(argv[2], "wb"));
  }
}
