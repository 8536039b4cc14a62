// What closing, re-opening and quitting do to the popups and their notes.
#include "display/popup_set.h"

#include <gtest/gtest.h>

#include "display/fake_popup.h"
#include "schedule/due.h"
#include "schedule/test_dates.h"

namespace pnb {
namespace {

// Holds a clock fixed at WorkedToday(), a notes model, and the popups over it, built the way the
// show-due run leaves them.
struct Popups {
  FixedClock clock{WorkedToday()};
  NotesModel model;
  OpenPopups<FakeWindow> set;

  // One popup per note, as the show-due run fills them.
  explicit Popups(size_t notes) {
    for (size_t i = 0; i < notes; ++i) {
      tPnbNote n;
      n.title = "note " + std::to_string(i);
      model.NoteList.push_back(n);
      // Each popup records its note's index and the list's change counter as they were when it was
      // filled.
      PopupEntry<FakeWindow> p{std::make_unique<FakePopup>(), PopupState()};
      p.state.noteIndex = static_cast<int32_t>(i);
      p.state.listChanges = model.NoteListChanges;
      set.popups.push_back(std::move(p));
      // The open count is kept by hand here, one per popup, as the run would.
      ++set.OpenPopupCount;
    }
  }
  // Only flags the window. Nothing changes in the model until Handle runs.
  void Close(size_t i, bool showAgain = false) {
    set.popups[i].window->closeRequested = true;
    set.popups[i].window->showAgain = showAgain;
  }
  bool Handle() {
    // The callback dismisses the note at the fixed clock. The result is true once no popup is left
    // open.
    return ProcessClosedPopups(set, model, [this](tPnbNote& note, bool again) {
      MarkDismissed(note, again, clock);
    });
  }
};

TEST(PopupClosed, DismissesTheNoteWithTheBoxAndAsksForTheCloseWhenNoneIsLeft) {
  Popups p(3);
  // A mail-enabled note should keep its state when its popup is closed.
  p.model.NoteList[2].mailEnabled = 1;
  p.Close(0, true);
  EXPECT_FALSE(p.Handle());
  EXPECT_EQ(p.model.NoteList[0].state, StateShowAgain);
  EXPECT_TRUE(p.set.popups[0].state.handled);
  EXPECT_EQ(p.set.OpenPopupCount, 2);
  // Once a popup is handled, later runs skip it, so the state and the count stay as they are.
  EXPECT_FALSE(p.Handle()) << "nothing new: the note is not dismissed twice";
  EXPECT_EQ(p.model.NoteList[0].state, StateShowAgain);
  EXPECT_EQ(p.set.OpenPopupCount, 2);

  p.Close(1);
  p.Close(2);
  // Both closes are taken in one pass. The count reaches 0, so true is returned.
  EXPECT_TRUE(p.Handle()) << "one message may handle several closes";
  EXPECT_EQ(p.model.NoteList[1].state, StateDone);
  // Done notes get a purge date of the next day.
  EXPECT_EQ(p.model.NoteList[1].purgeDate, WorkedToday() + 1);
  EXPECT_EQ(p.model.NoteList[2].state, StatePending) << "a mailed note is left as mailed";
  EXPECT_TRUE(p.Handle()) << "a later message finds nothing new";
  EXPECT_EQ(p.set.OpenPopupCount, 0);
}

TEST(PopupClosed, AStaleIndexChangesNoNote) {
  // Closed, then the list moves, then all popups are re-opened and closed
  // again: the note now at a popup's index is not the popup's note.
  struct Row {
    const char* what;
    void (*move)(NotesModel&);
  } rows[] = {
      {"a note deleted", [](NotesModel& m) { RemoveNote(m, 0); }},
      {"a note replaced", [](NotesModel& m) { StoreNote(m, m.NoteList[1], 0); }},
      {"all deleted", [](NotesModel& m) { ClearNotes(m); }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    Popups p(3);
    for (size_t i = 0; i < 3; ++i) p.Close(i, true);
    ASSERT_TRUE(p.Handle());
    // Resetting every state makes any change by the second round of closes show up in the
    // comparison.
    for (tPnbNote& n : p.model.NoteList) n.state = StatePending;
    row.move(p.model);
    const std::vector<tPnbNote> before = p.model.NoteList;

    // Re-opening returns the index of every popup, handled ones included.
    EXPECT_EQ(ReopenAllPopups(p.set).size(), 3u);
    EXPECT_EQ(p.set.OpenPopupCount, 3);
    for (size_t i = 0; i < 3; ++i) p.Close(i);
    EXPECT_TRUE(p.Handle()) << "they close as handled all the same";
    EXPECT_EQ(p.model.NoteList, before);
    EXPECT_EQ(p.set.OpenPopupCount, 0);
  }
}

TEST(PopupClosed, AnAppendedNoteLeavesTheClosesWorking) {
  Popups p(2);
  // Appending leaves the existing indexes in place, so popup 1 still dismisses note 1 and the new
  // note stays pending.
  ASSERT_TRUE(StoreNote(p.model, tPnbNote()));
  p.Close(1);
  p.Handle();
  EXPECT_EQ(p.model.NoteList[1].state, StateDone);
  EXPECT_EQ(p.model.NoteList[2].state, StatePending);
}

TEST(TrayPopupCommands, ReopenOpenedAndQuit) {
  Popups p(3);
  p.Close(1);
  p.Handle();
  // Only popups that are not handled are listed.
  EXPECT_EQ(OpenedPopups(p.set), (std::vector<size_t>{0, 2}));

  // At quit, each open popup is set to show again, so its note comes back on the next start.
  EXPECT_EQ(PopupsToCloseAtQuit(p.set), (std::vector<size_t>{0, 2}));
  EXPECT_TRUE(p.set.popups[0].window->showAgain);
  EXPECT_FALSE(p.set.popups[1].window->showAgain) << "a handled popup is left alone";

  // Re-opening clears handled and closeRequested and resets the open count to the number of
  // popups.
  EXPECT_EQ(ReopenAllPopups(p.set), (std::vector<size_t>{0, 1, 2}));
  EXPECT_FALSE(p.set.popups[1].state.handled);
  EXPECT_FALSE(p.set.popups[1].window->closeRequested);
  EXPECT_EQ(p.set.OpenPopupCount, 3);
  p.Close(1);
  p.Handle();
  EXPECT_EQ(p.set.OpenPopupCount, 2) << "a re-opened popup closes again";
}

}  // namespace
}  // namespace pnb
