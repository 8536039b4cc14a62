// The show-due run over a notes model, with stand-in popups and mailer.
#include "display/show_due.h"

#include <gtest/gtest.h>

#include "display/fake_popup.h"
#include "schedule/test_dates.h"

namespace pnb {
namespace {

TEST(Cascade, SlotsThenTheCornerForTheRestOfTheRun) {
  struct Row {
    int32_t width, height;
    int slots;  // slots that fit before the popups stack at (25, 25)
  } rows[] = {
      {1024, 768, 6},   // a <= 156: 25 .. 150
      {1280, 1024, 16}, // a <= 412: 25 .. 400
      {892, 2000, 0},   // below 893 wide nothing fits
      {893, 425, 1},    // exactly the first slot
      {2000, 424, 0},
  };
  // A position past the screen sets CascadeFull. From then on every call returns the corner,
  // whatever slot is asked, until Start begins a new run.
  for (const Row& r : rows) {
    SCOPED_TRACE(std::to_string(r.width) + "x" + std::to_string(r.height));
    Cascade c;
    c.Start(r.width, r.height);
    for (int k = 0; k < r.slots; ++k)
      EXPECT_EQ(c.CascadePosition(k), (ScreenPoint{25 * (k + 1), 25 * (k + 1)})) << k;
    EXPECT_EQ(c.CascadePosition(r.slots), (ScreenPoint{25, 25}));
    EXPECT_TRUE(c.CascadeFull);
    EXPECT_EQ(c.CascadePosition(0), (ScreenPoint{25, 25})) << "full for the rest of the run";
    c.Start(r.width, r.height);
    EXPECT_FALSE(c.CascadeFull) << "a new run starts over";
  }
  Cascade c;
  c.Start(1280, 1024);
  // A slot index whose 25 * (k + 1) would overflow int32 must still give the corner.
  EXPECT_EQ(c.CascadePosition(INT32_MAX), (ScreenPoint{25, 25}));
}

TEST(PopupTextPattern, ReplacesEachPlaceholderInOrder) {
  // Each %s takes the next value. Other % sequences, and a lone %, are copied unchanged.
  EXPECT_EQ(FormatText("a %s b %s.", {"1", "2"}), "a 1 b 2.");
  EXPECT_EQ(FormatText("%s%s", {"x"}), "x") << "missing values leave nothing";
  EXPECT_EQ(FormatText("100% sure %d", {"x"}), "100% sure %d");
  EXPECT_EQ(FormatText("%", {"x"}), "%");
}

struct FakeMailer : NoteMailer {
  // Every call returns this answer and is counted, so tests can check that a note was mailed
  // exactly once.
  MailNoteResult answer;
  int calls = 0;
  MailNoteResult MailNote(const tPnbNote&) override {
    ++calls;
    return answer;
  }
};

// The text is derived from the title, so the texts shown in popups can be told apart.
tPnbNote Note(const char* title, uint8_t kind = NextStart, int32_t owner = 0) {
  tPnbNote n;
  n.title = title;
  n.text = std::string("text of ") + title;
  n.kind = kind;
  n.ownerId = owner;
  return n;
}

struct DueRun {
  // At noon, a mail confirmation shows the sending time as 12:00:00.
  FixedClock clock{WorkedToday() + 0.5};  // Wednesday 15 May 2024, noon
  EnglishLocale locale;
  LanguageTable lang;
  FakeMailer mailer;
  NotesModel model;
  uint8_t flags = 0;
  OpenPopups<FakeWindow> set;
  Cascade cascade;
  FakeHost host;

  // Both apps start with lastShown on 1 May, so a stamp by the run is visible as a change to
  // WorkedToday().
  DueRun() { model.KnownApps = {{kOwnName, 0, D(2024, 5, 1)}, {"App", 1, D(2024, 5, 1)}}; }
  int32_t Show(int32_t owner) {
    ShowDueContext ctx{model, flags, clock, locale, lang, mailer, 0};
    // The final 0 in the context, the owner id, and the cascade and host carried over between
    // calls let later runs continue from earlier ones.
    return ShowDueNotes(owner, ctx, set, cascade, host);
  }
};

TEST(ShowDueNotes, OnePopupPerDueNoteInCascadeWithItsIndexAndRule) {
  DueRun r;
  tPnbNote late = Note("Late", OnDate);
  late.dueDate = D(2024, 5, 13);
  tPnbNote future = Note("Future", OnDate);
  future.dueDate = D(2024, 6, 1);
  // Three notes are due for owner 0: "First", "Late" (due 13 May, so not on time) and "$DT".
  // "Future" is not yet due, and "Other" belongs to owner 1.
  r.model.NoteList = {Note("First"), future, Note("Other", NextStart, 1), late, Note("$DT")};

  EXPECT_EQ(r.Show(0), 3);
  ASSERT_EQ(r.set.popups.size(), 3u);
  const int32_t indexes[] = {0, 3, 4};
  const bool onTime[] = {true, false, true};
  for (size_t i = 0; i < 3; ++i) {
    const FakePopup& p = *r.set.popups[i].window;
    EXPECT_EQ(p.fill.noteIndex, indexes[i]);
    EXPECT_EQ(r.set.popups[i].state.noteIndex, indexes[i]);
    EXPECT_EQ(p.fill.onTime, onTime[i]);
    const int32_t at = 25 * static_cast<int32_t>(i + 1);
    EXPECT_EQ(p.fill.position, (ScreenPoint{at, at}));
    EXPECT_TRUE(p.visible);
    EXPECT_TRUE(p.fill.texts.showAgainAvailable);
  }
  // Titles are padded with two spaces on each side.
  EXPECT_EQ(r.set.popups[0].window->fill.texts.title, "  First  ");
  EXPECT_EQ(r.set.popups[0].window->fill.texts.text, "text of First");
  // A "$DT" title is replaced by the long date of the clock, padded with three spaces.
  EXPECT_EQ(r.set.popups[2].window->fill.texts.title, "   Wednesday 15 May 2024   ");
  EXPECT_EQ(r.set.OpenPopupCount, 3);
  EXPECT_TRUE(r.flags & PopupsShown);
  EXPECT_EQ(r.host.tip, "Pinnacleboard (3 notes ouvertes)");
  EXPECT_EQ(r.model.KnownApps[0].lastShown, WorkedToday());
  // Only the owner of the run gets its lastShown stamped.
  EXPECT_EQ(r.model.KnownApps[1].lastShown, D(2024, 5, 1));
  EXPECT_EQ(r.mailer.calls, 0);
}

TEST(ShowDueNotes, MailedNotesAreMarkedAndShownOnlyToConfirmOrWhenTheMailFailed) {
  struct Row {
    const char* what;
    bool confirm, prepareOnly, ok;
    bool popup;
    const char* title;
    const char* text;
    bool tooLong = false;  // too long for a mailto: link
  } rows[] = {
      {"sent, no confirmation", false, false, true, false, "", ""},
      {"failed, no confirmation", false, false, false, true, "  Mail  ", "body"},
      {"prepared, confirmed", true, true, true, true, "  Envoi automatisé d'un mail  ",
       "Le message suivant est prêt : \r\n\r\nbody"},
      {"sent, confirmed", true, false, true, true, "  Envoi automatisé d'un mail  ",
       "Le message suivant a été envoyé (12:00:00) : \r\n\r\nbody"},
      {"failed, confirmed", true, false, false, true, "  ECHEC de l'envoi automatisé d'un mail  ",
       "Le message suivant n'a pas pu être envoyé.\r\n\r\n"
       "La fonction d'envoi a renvoyé : \" Invalid recipients \" (25).\r\n\r\nbody"},
      {"too long, no confirmation", false, false, false, true, "  Mail  ",
       "Ce message est trop long pour un lien \"mailto:\" : il n'a pas été confié à votre "
       "messagerie.\r\n\r\nbody", true},
      {"too long, confirmed", true, false, false, true, "  ECHEC de l'envoi automatisé d'un mail  ",
       "Le message suivant n'a pas pu être envoyé.\r\n\r\n"
       "Ce message est trop long pour un lien \"mailto:\" : il n'a pas été confié à votre "
       "messagerie.\r\n\r\nbody", true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    DueRun r;
    tPnbNote n = Note("Mail");
    n.text = "body";
    n.mailEnabled = 1;
    n.mailConfirm = row.confirm;
    n.mailPrepareOnly = row.prepareOnly;
    r.model.NoteList = {n};
    r.mailer.answer.ok = row.ok;
    // A failure replaces the whole answer. tooLongForLink is set after it, so the failure case
    // cannot clear it.
    if (!row.ok) r.mailer.answer = {false, "25", "Invalid recipients"};
    r.mailer.answer.tooLongForLink = row.tooLong;

    // A popup appears when the mail failed or a confirmation was asked. A sent mail with no
    // confirmation shows nothing.
    EXPECT_EQ(r.Show(0), row.popup ? 1 : 0);
    EXPECT_EQ(r.mailer.calls, 1);
    EXPECT_EQ(r.model.NoteList[0].state, StateDone) << "marked whatever the result";
    ASSERT_EQ(r.set.popups.size(), row.popup ? 1u : 0u);
    EXPECT_EQ(r.model.KnownApps[0].lastShown, WorkedToday());
    if (!row.popup) continue;
    const PopupTexts& t = r.set.popups[0].window->fill.texts;
    EXPECT_EQ(t.title, row.title);
    EXPECT_EQ(t.text, row.text);
    // A confirmation popup offers no show-again box.
    EXPECT_EQ(t.showAgainAvailable, !row.confirm);
  }
}

TEST(ShowDueNotes, ALaterRunGoesOnFromTheOpenCountAndShowsEveryPopupAgain) {
  DueRun r;
  r.model.NoteList = {Note("a"), Note("b"), Note("c", NextStart, 1)};
  ASSERT_EQ(r.Show(0), 2);
  r.set.popups[0].state.handled = true;  // closed and handled meanwhile
  r.set.popups[0].window->visible = false;
  --r.set.OpenPopupCount;

  // 2 here is the one popup left open plus the new note "c". "c" takes slot 1 because the cascade
  // continues from that open count.
  EXPECT_EQ(r.Show(1), 2);
  ASSERT_EQ(r.set.popups.size(), 3u);
  EXPECT_EQ(r.set.popups[2].window->fill.position, (ScreenPoint{50, 50})) << "slot 1, not 0";
  EXPECT_TRUE(r.set.popups[0].window->visible) << "a handled popup comes back too";
  // The tip counts all three popups, the handled one included, because the run shows every popup
  // again.
  EXPECT_EQ(r.host.tip, "Pinnacleboard (3 notes ouvertes)") << "every popup of the run";
  EXPECT_EQ(r.model.KnownApps[1].lastShown, WorkedToday());
}

TEST(ShowDueNotes, NothingDueStillStampsTheOwnerAndTheTip) {
  DueRun r;
  r.model.NoteList = {Note("other", NextStart, 1)};
  // Nothing is due, yet the owner's lastShown is still stamped and the tip is still written with
  // 0.
  EXPECT_EQ(r.Show(0), 0);
  EXPECT_TRUE(r.set.popups.empty());
  EXPECT_FALSE(r.flags & PopupsShown);
  EXPECT_EQ(r.host.tip, "Pinnacleboard (0 notes ouvertes)");
  EXPECT_EQ(r.model.KnownApps[0].lastShown, WorkedToday());
}

TEST(ShowDueNotes, TheClockIsReadAsOftenForAThousandNotesNotDueAsForOne) {
  int reads[2] = {};
  const size_t counts[2] = {1, 1000};
  for (int k = 0; k < 2; ++k) {
    DueRun r;
    tPnbNote future = Note("Future", OnDate);
    future.dueDate = D(2024, 6, 1);
    r.model.NoteList.assign(counts[k], future);
    r.model.NoteList.push_back(Note("Now"));
    // CountingClock counts each time the time is read, starting from the same noon as the fixed
    // clock.
    CountingClock clock(r.clock.Now());
    ShowDueContext ctx{r.model, r.flags, clock, r.locale, r.lang, r.mailer, 0};
    ASSERT_EQ(ShowDueNotes(0, ctx, r.set, r.cascade, r.host), 1);
    EXPECT_EQ(r.set.popups[0].window->fill.noteIndex, static_cast<int32_t>(counts[k]));
    reads[k] = clock.reads;
  }
  // Equal counts show that the clock is read a set number of times per run, not once per note.
  EXPECT_EQ(reads[1], reads[0]);
}

TEST(ShowDueNotes, AFailedPopupEndsTheRunWithNothingShown) {
  DueRun r;
  r.model.NoteList = {Note("a"), Note("b"), Note("c")};
  // The host fails when asked for the second popup.
  r.host.failAt = 1;
  EXPECT_EQ(r.Show(0), 0);
  ASSERT_EQ(r.set.popups.size(), 1u) << "what was made stays";
  EXPECT_FALSE(r.set.popups[0].window->visible);
  EXPECT_FALSE(r.flags & PopupsShown);
  // lastShown is not stamped, so notes that were missed are still found as late by the next run.
  EXPECT_EQ(r.model.KnownApps[0].lastShown, D(2024, 5, 1)) << "late notes stay late";
}

TEST(ShowDueNotes, FortyDueNotesFillTheSlotsThenStackInTheCorner) {
  DueRun r;
  r.host.width = 1280;
  r.host.height = 1024;
  for (int i = 0; i < 40; ++i) r.model.NoteList.push_back(Note("n"));
  ASSERT_EQ(r.Show(0), 40);
  for (size_t i = 0; i < 40; ++i) {
    // A 1280 x 1024 screen has 16 slots. The remaining 24 popups all stack at (25, 25).
    const int32_t at = i < 16 ? 25 * static_cast<int32_t>(i + 1) : 25;
    EXPECT_EQ(r.set.popups[i].window->fill.position, (ScreenPoint{at, at})) << i;
  }
}

TEST(ReShowPlan, OpenPopupsAndTheMenuNearTheBottomRight) {
  OpenPopups<FakeWindow> set;
  for (int i = 0; i < 3; ++i) set.popups.push_back({std::make_unique<FakePopup>(), PopupState()});
  set.popups[1].state.handled = true;
  std::vector<size_t> show;
  ScreenPoint menu;
  // With neither flag set, no plan is made and show stays empty.
  EXPECT_FALSE(ReShowPlan(set, 0, 1280, 1024, show, menu));
  EXPECT_TRUE(show.empty());
  for (uint8_t flags : {uint8_t(TrayIconAdded), uint8_t(PopupsShown)}) {
    ASSERT_TRUE(ReShowPlan(set, flags, 1280, 1024, show, menu));
    EXPECT_EQ(show, (std::vector<size_t>{0, 2}));
    // The menu point is 300 left of and 100 above the bottom-right corner of the 1280 x 1024
    // screen. Only the popups that are not handled are shown again.
    EXPECT_EQ(menu, (ScreenPoint{980, 924}));
  }
}

}  // namespace
}  // namespace pnb
