// Any bytes as a notes data file: a code, never a crash, and never more
// memory than a small multiple of the input.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "notes/notes_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  pnb::FileHeader header;
  pnb::NotesModel model;
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const int32_t code = pnb::ParseNotesFile(bytes, {1, 0, 0}, header, model);
  if (code >= 0) {
    // What was read writes back to a file that reads the same, less the
    // done notes whose purge day (a calendar day) has come.
    const pnb::DateValue today = 45427;
    int32_t kept = 0;
    for (const pnb::tPnbNote& n : model.NoteList)
      kept += !(n.state == pnb::StateDone && std::floor(n.purgeDate) <= today);
    const std::string again = pnb::SerializeNotesFile(header, model, today);
    pnb::NotesModel back;
    if (pnb::ParseNotesFile(again, {1, 0, 0}, header, back) != kept) __builtin_trap();
  }
  return 0;
}
