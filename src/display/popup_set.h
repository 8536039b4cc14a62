#pragma once
// The popups of this program run, one record per popup holding its window
// and what the main window knows of it, and the decisions over them: what a
// close does to its note, what the tray menu's popup commands show, what
// quitting closes.
//
// Window is anything used through "->" (a pointer to the popup window, or
// to a plain stand-in in tests) that offers:
//   bool CloseRequested() const;   the user closed it since it was filled
//   void ClearCloseRequest();      it is open again
//   bool ShowAgainTicked() const;  its show-again box
//   void TickShowAgain();
#include <cstddef>
#include <cstdint>
#include <vector>

#include "notes/note.h"

namespace pnb {

struct PopupState {
  int32_t noteIndex = -1;
  // NotesModel::NoteListChanges when the popup was filled: the index names
  // the note only while the list has not moved since.
  uint64_t listChanges = 0;
  bool handled = false;  // the main window processed its close
};

template <class Window>
struct PopupEntry {
  Window window;
  PopupState state;
};

template <class Window>
struct OpenPopups {
  std::vector<PopupEntry<Window>> popups;  // every popup of this run, in order
  int32_t OpenPopupCount = 0;               // those not yet handled
};

// Whether a closing popup may still change the note it was filled with.
inline bool PopupNoteStillThere(const PopupState& state, const NotesModel& model) {
  return state.listChanges == model.NoteListChanges && state.noteIndex >= 0 &&
         static_cast<size_t>(state.noteIndex) < model.NoteList.size();
}

// Handles the popups closed since the last call: the note of each, when it
// is still where the popup found it and has no mail request, goes to
// dismiss(note, showAgain). A popup whose note moved or went away counts as
// handled and changes nothing. True when no popup is left open, so the main
// window should be asked to close.
template <class Window, class Dismiss>
bool ProcessClosedPopups(OpenPopups<Window>& set, NotesModel& model, Dismiss dismiss) {
  for (PopupEntry<Window>& p : set.popups) {
    if (p.state.handled || !p.window->CloseRequested()) continue;
    if (PopupNoteStillThere(p.state, model)) {
      tPnbNote& note = model.NoteList[static_cast<size_t>(p.state.noteIndex)];
      if (!note.mailEnabled) dismiss(note, p.window->ShowAgainTicked());
    }
    p.state.handled = true;
    --set.OpenPopupCount;
  }
  return set.OpenPopupCount == 0;
}

// Tray menu "all notes": handled popups are open again. Returns the indexes
// of the popups to show (all of them).
template <class Window>
std::vector<size_t> ReopenAllPopups(OpenPopups<Window>& set) {
  std::vector<size_t> show;
  for (size_t i = 0; i < set.popups.size(); ++i) {
    PopupEntry<Window>& p = set.popups[i];
    if (p.state.handled) {
      p.state.handled = false;
      p.window->ClearCloseRequest();
      ++set.OpenPopupCount;
    }
    show.push_back(i);
  }
  return show;
}

// Tray menu "opened notes", and a second start: the popups not yet handled.
template <class Window>
std::vector<size_t> OpenedPopups(const OpenPopups<Window>& set) {
  std::vector<size_t> open;
  for (size_t i = 0; i < set.popups.size(); ++i) {
    if (!set.popups[i].state.handled) open.push_back(i);
  }
  return open;
}

// Tray menu "quit": every popup not yet handled gets its box ticked, so its
// note comes back at the next start. Returns those to close.
template <class Window>
std::vector<size_t> PopupsToCloseAtQuit(OpenPopups<Window>& set) {
  std::vector<size_t> close = OpenedPopups(set);
  for (size_t i : close) set.popups[i].window->TickShowAgain();
  return close;
}

}  // namespace pnb
