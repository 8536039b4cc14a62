/*
 * Keeps the notes model that lives for the whole run: owners are looked up by exact name and given
 * increasing ids, notes are stored, replaced and removed by their index, and the owners already
 * shown are recorded. Because notes are addressed only by position, each call that replaces or
 * shifts notes bumps NoteListChanges so that a held index can be seen to be stale, while an append
 * leaves it alone.
 */
#include "notes/note.h"

#include <limits>
#include <new>

namespace pnb {

const char* const kOwnName = "Pinnacleboard";

bool tPnbNote::operator==(const tPnbNote& o) const {
  return ownerId == o.ownerId && state == o.state && purgeDate == o.purgeDate &&
         dueDate == o.dueDate && kind == o.kind && period == o.period &&
         fromStart == o.fromStart && title == o.title && text == o.text &&
         mailEnabled == o.mailEnabled && mailPrepareOnly == o.mailPrepareOnly &&
         mailConfirm == o.mailConfirm && mailSender == o.mailSender &&
         mailTo == o.mailTo && mailCc == o.mailCc && mailBcc == o.mailBcc &&
         mailAttach == o.mailAttach;
}

OwnerLookup FindOwnerByName(const NotesModel& model, const std::string& name) {
  for (const tNotesOwner& owner : model.KnownApps) {
    if (owner.name == name) return {true, owner.id};
  }
  return {};
}

int32_t FindOwnerIndex(const NotesModel& model, int32_t id) {
  for (size_t i = 0; i < model.KnownApps.size(); ++i) {
    if (model.KnownApps[i].id == id) return static_cast<int32_t>(i);
  }
  return 0;
}

bool RegisterOwner(NotesModel& model, const std::string& name, DateValue today,
                   int32_t& id) {
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  auto& apps = model.KnownApps;
  // This is checked before the name lookup, so once the last id reaches the int32 maximum even a
  // name already known is refused; it also keeps the +1 below from overflowing.
  if (apps.size() >= static_cast<size_t>(kMax) || (!apps.empty() && apps.back().id >= kMax))
    return false;
  const OwnerLookup found = FindOwnerByName(model, name);
  if (found.found) {
    id = found.id;
    return true;
  }
  tNotesOwner owner;
  owner.name = name;
  owner.lastShown = today;
  // The program's own name always gets 0; other ids follow the last entry rather than the largest,
  // so with a last id of 4 a new name gets 5.
  owner.id = (name == kOwnName || apps.empty()) ? 0 : apps.back().id + 1;
  try {
    apps.push_back(std::move(owner));
  } catch (const std::bad_alloc&) {
    id = 0;
    return false;
  }
  return true;
}

bool StoreNote(NotesModel& model, tPnbNote note, int32_t editIndex) {
  // The title is cut before either branch, so a replaced note and an appended one obey the same
  // limit.
  if (note.title.size() > kMaxTitleLength) note.title.resize(kMaxTitleLength);
  try {
    if (editIndex >= 0 && static_cast<size_t>(editIndex) < model.NoteList.size()) {
      model.NoteList[editIndex] = std::move(note);
      ++model.NoteListChanges;
    } else {
      model.NoteList.push_back(std::move(note));
    }
  } catch (const std::bad_alloc&) {
    return false;
  }
  return true;
}

bool RemoveNote(NotesModel& model, int32_t index) {
  if (index < 0 || static_cast<size_t>(index) >= model.NoteList.size()) return false;
  model.NoteList.erase(model.NoteList.begin() + index);
  ++model.NoteListChanges;
  return true;
}

void ClearNotes(NotesModel& model) {
  model.NoteList.clear();
  ++model.NoteListChanges;
}

std::string StoredNotesCaption(const NotesModel& model) {
  return "Stored notes : " + std::to_string(model.NoteList.size());
}

void AddShownOwner(NotesModel& model, int32_t id) { model.ShownOwners.push_back(id); }

bool IsOwnerShown(const NotesModel& model, int32_t id) {
  for (int32_t shown : model.ShownOwners) {
    if (shown == id) return true;
  }
  return false;
}

}  // namespace pnb
