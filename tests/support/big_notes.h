#pragma once
// A large notes list in two versions that differ in every note, to tell
// which of them a data file holds.
#include <string>

#include "notes/note.h"

namespace pnbtest {

inline pnb::NotesModel BigNotesModel(int version, int notes = 20000) {
  pnb::NotesModel model;
  model.KnownApps.push_back({pnb::kOwnName, 0, 45000});
  model.KnownApps.push_back({"Agenda", 1, 45000});
  model.NoteList.reserve(static_cast<size_t>(notes));
  for (int i = 0; i < notes; ++i) {
    pnb::tPnbNote n;
    n.ownerId = i % 2;
    n.kind = static_cast<uint8_t>(2 + i % 6);
    n.period = static_cast<uint16_t>(1 + i % 28);
    n.dueDate = 45000 + i % 400;
    n.title = "Note " + std::to_string(i) + (version ? " B" : " A");
    n.text = "Version " + std::to_string(version) + " of note " + std::to_string(i) +
             "\r\nwith a second line";
    if (i % 10 == 0) n.mailTo = "someone" + std::to_string(i) + "@example.org";
    model.NoteList.push_back(n);
  }
  return model;
}

}  // namespace pnbtest
