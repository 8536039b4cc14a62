/*
 * Checks the notes model helpers: registering and finding owners in KnownApps, storing and
 * removing notes in NoteList together with its change counter, the one-shot kinds, the set of
 * shown owners and the day-number dates. Each test builds its own NotesModel, so no state passes
 * between tests. Owner ids count up from the own name's 0, and the date rows tie serial 0 to 30
 * December 1899.
 */
#include "notes/note.h"

#include <gtest/gtest.h>

namespace pnb {
namespace {

constexpr DateValue kToday = 45427;  // Wednesday 15 May 2024

TEST(RegisterOwner, GivesOwnNameZeroAndOthersTheNextIds) {
  NotesModel m;
  int32_t id = -7;
  // The own name gets id 0.
  ASSERT_TRUE(RegisterOwner(m, kOwnName, kToday, id));
  EXPECT_EQ(id, -7) << "a new entry leaves the id output alone";
  ASSERT_TRUE(RegisterOwner(m, "Alpha", kToday, id));
  ASSERT_TRUE(RegisterOwner(m, "Beta", kToday, id));
  ASSERT_EQ(m.KnownApps.size(), 3u);
  EXPECT_EQ(m.KnownApps[0].id, 0);
  EXPECT_EQ(m.KnownApps[1].id, 1);
  // Other names take the next ids, 1 and 2, and each entry records the day it was registered.
  EXPECT_EQ(m.KnownApps[2].id, 2);
  EXPECT_EQ(m.KnownApps[2].lastShown, kToday);

  // Present name: its id, no new entry. Other letter case: another owner.
  ASSERT_TRUE(RegisterOwner(m, "Alpha", kToday, id));
  EXPECT_EQ(id, 1);
  EXPECT_EQ(m.KnownApps.size(), 3u);
  // Names compare with letter case, so this is a fourth owner, with id 3.
  ASSERT_TRUE(RegisterOwner(m, "pinnacleboard", kToday, id));
  EXPECT_EQ(m.KnownApps.back().id, 3);
}

TEST(RegisterOwner, RefusedAtTheIdLimit) {
  NotesModel m;
  m.KnownApps.push_back({kOwnName, 0, kToday});
  // With the largest id at 2147483647, one more id would not fit in int32_t, so registration fails
  // and touches neither the id nor the list.
  m.KnownApps.push_back({"Last", 2147483647, kToday});
  int32_t id = 42;
  EXPECT_FALSE(RegisterOwner(m, "Next", kToday, id));
  EXPECT_EQ(id, 42);
  EXPECT_EQ(m.KnownApps.size(), 2u);
}

TEST(FindOwner, ByNameExactAndByIdWithFallbackToFirst) {
  NotesModel m;
  m.KnownApps = {{kOwnName, 0, 0}, {"App", 5, 0}, {"App", 9, 0}};
  // The first exact match wins, giving 5 rather than 9, while a name that is not found gives found
  // false and id 0.
  EXPECT_EQ(FindOwnerByName(m, "App").id, 5);
  EXPECT_FALSE(FindOwnerByName(m, "app").found);
  EXPECT_EQ(FindOwnerByName(m, "app").id, 0);
  EXPECT_EQ(FindOwnerIndex(m, 9), 2);
  // An unknown id falls back to index 0.
  EXPECT_EQ(FindOwnerIndex(m, 77), 0);
}

TEST(NoteList, StoreReplaceRemoveAndCaption) {
  NotesModel m;
  tPnbNote n;
  n.title = std::string(35, 'x');
  ASSERT_TRUE(StoreNote(m, n));
  // A 35-character title is cut to 30 characters.
  EXPECT_EQ(m.NoteList[0].title, std::string(30, 'x'));
  n.title = "second";
  ASSERT_TRUE(StoreNote(m, n));
  n.title = "replaced";
  // An index within the list replaces that note instead of appending one.
  ASSERT_TRUE(StoreNote(m, n, 0));
  ASSERT_EQ(m.NoteList.size(), 2u);
  EXPECT_EQ(m.NoteList[0].title, "replaced");
  EXPECT_EQ(StoredNotesCaption(m), "Stored notes : 2");

  // Index 2 is past the end, so the removal is refused.
  EXPECT_FALSE(RemoveNote(m, 2));
  ASSERT_TRUE(RemoveNote(m, 0));
  EXPECT_EQ(m.NoteList[0].title, "second");
  ASSERT_TRUE(RemoveNote(m, 0));
  EXPECT_EQ(StoredNotesCaption(m), "Stored notes : 0");
}

TEST(NoteList, ChangeCounterMovesWithEveryMoveOrReplaceButNotWithAnAppend) {
  NotesModel m;
  tPnbNote n;
  uint64_t seen = m.NoteListChanges;
  auto changed = [&] {
    const bool moved = m.NoteListChanges != seen;
    seen = m.NoteListChanges;
    return moved;
  };
  ASSERT_TRUE(StoreNote(m, n));
  ASSERT_TRUE(StoreNote(m, n, 7));  // no such index: an append
  // Appends leave the counter alone, even when they come through an out-of-range index.
  EXPECT_FALSE(changed());
  ASSERT_TRUE(StoreNote(m, n, 1));
  EXPECT_TRUE(changed());
  EXPECT_FALSE(RemoveNote(m, 5));
  EXPECT_FALSE(changed());
  ASSERT_TRUE(RemoveNote(m, 0));
  EXPECT_TRUE(changed());
  ClearNotes(m);
  EXPECT_TRUE(changed());
  EXPECT_TRUE(m.NoteList.empty());
}

TEST(NoteList, OneShotKinds) {
  // Kinds 0 and 1 and every kind above 7 are one-shot, while 2 to 7 are not.
  for (int kind = 0; kind < 256; ++kind)
    EXPECT_EQ(IsOneShot(static_cast<uint8_t>(kind)), kind < 2 || kind > 7) << kind;
}

TEST(ShownOwners, RemembersWhatWasShown) {
  NotesModel m;
  EXPECT_FALSE(IsOwnerShown(m, 0));
  AddShownOwner(m, 0);
  AddShownOwner(m, 4);
  EXPECT_TRUE(IsOwnerShown(m, 0));
  EXPECT_TRUE(IsOwnerShown(m, 4));
  EXPECT_FALSE(IsOwnerShown(m, 1));
}

TEST(Dates, EncodeAndDecodeAroundTheEpochAndLeapDays) {
  // Serial 0 is 30 December 1899 and 1 March 1900 is 61, so 1900 has no 29 February, and dates
  // before the epoch are negative.
  struct Row { int y, m, d; DateValue v; } rows[] = {
      {1899, 12, 30, 0},   {1899, 12, 31, 1},   {1900, 1, 1, 2},     {1900, 3, 1, 61},
      {2024, 5, 15, 45427}, {2024, 2, 29, 45351}, {2000, 2, 29, 36585}, {1800, 1, 1, -36522},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(EncodeDate(r.y, r.m, r.d), r.v) << r.y << "-" << r.m << "-" << r.d;
    int y, mo, d;
    // Adding 0.75 checks that a time of day does not move the decoded date.
    DecodeDate(r.v + 0.75, y, mo, d);
    EXPECT_EQ(y * 10000 + mo * 100 + d, r.y * 10000 + r.m * 100 + r.d);
  }
}

}  // namespace
}  // namespace pnb
