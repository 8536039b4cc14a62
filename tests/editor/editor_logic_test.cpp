/*
 * Checks the editor's logic without any window: cleaning address lists, building a note from the
 * editor's values, the refusal messages, saving into a NotesModel, and which controls each rule or
 * setting enables. Most tests fill an EditorValues (often through Titled), call one function and
 * compare what it returns or changes in place. SaveFixture gives the save tests a model with two
 * owners and three finished notes, so indices, owner ids and stored counts can be checked. The
 * round-trip tests load a note into values and rebuild it, expecting the same note back.
 */
#include "editor/editor_logic.h"

#include <gtest/gtest.h>

#include "schedule/test_dates.h"

namespace pnb {
namespace {

TEST(CleanAddressList, AcceptsSpacesOnlyAfterASeparator) {
  struct Case {
    const char* in;
    bool ok;
    const char* out;  // the list afterwards
  } cases[] = {
      {"", true, ""},
      {"a@b.c; d@e.f;", true, "a@b.c;d@e.f;"},
      {"  a;  b; c", true, "a;b;c"},
      {"a; ", true, "a;"},  // after the final ';'
      {"a@b.c, d@e.f", false, "a@b.c, d@e.f"},
      {"a ;b", false, "a ;b"},
      {"a;b ", false, "a;b "},
      {"a b", false, "a b"},
  };
  // Both the result and the list itself are checked, so a refusal must leave the caller's string
  // untouched.
  for (const Case& c : cases) {
    std::string list = c.in;
    EXPECT_EQ(CleanAddressList(list), c.ok) << c.in;
    EXPECT_EQ(list, c.out) << c.in;
  }
}

TEST(StripTrailingSeparator, RemovesOneFinalSeparator) {
  // Two final separators leave one behind, which shows the strip is not repeated.
  EXPECT_EQ(StripTrailingSeparator("a;;"), "a;");
  EXPECT_EQ(StripTrailingSeparator("a;b"), "a;b");
  EXPECT_EQ(StripTrailingSeparator(""), "");
  EXPECT_EQ(StripTrailingSeparator(";"), "");
}

// The body text is always "body", so the build tests can check note.text whatever the rule; every
// other field keeps its default, the mail box included.
EditorValues Titled(const std::string& title, RuleChoice rule = RuleChoice::NextStart) {
  EditorValues v;
  v.title = title;
  v.text = "body";
  v.rule = rule;
  return v;
}

// Each row traces one rule choice. For example Each with unit 1, count 92 and counting 1 gives
// EveryTrimester, period 92 and fromStart 0, while counting 0 gives fromStart 1; Weekly with
// weekday index 6 stores period 7.
TEST(BuildNoteFromEditor, EachRuleGivesItsKindDateAndPeriod) {
  const DateValue today = WorkedToday();
  struct Case {
    RuleChoice rule;
    int unit, count, counting, weekday;
    uint8_t kind;
    DateValue due;
    uint16_t period;
    uint8_t fromStart;
  } cases[] = {
      {RuleChoice::NextStart, 0, 5, 0, 3, NextStart, today, 0, 1},
      {RuleChoice::EachStart, 0, 5, 0, 3, EachStart, today, 0, 1},
      {RuleChoice::Tomorrow, 0, 5, 0, 3, OnDate, today + 1, 0, 1},
      {RuleChoice::OnDay, 0, 5, 0, 3, OnDate, D(2024, 12, 24), 0, 1},
      {RuleChoice::Weekly, 0, 5, 0, 6, Weekly, 0, 7, 1},  // Sunday
      {RuleChoice::Each, 0, 31, 0, 0, EveryMonth, 0, 31, 1},
      {RuleChoice::Each, 1, 92, 1, 0, EveryTrimester, 0, 92, 0},
      {RuleChoice::Each, 2, 3, 1, 0, EverySemester, 0, 3, 0},
      {RuleChoice::Each, 3, 366, 0, 0, EveryYear, 0, 366, 1},
      {RuleChoice::Each, -1, 2, 0, 0, EveryYear, 0, 2, 1},  // no unit reads as year
  };
  for (const Case& c : cases) {
    EditorValues v = Titled("T", c.rule);
    v.pickedDate = D(2024, 12, 24) + 0.75;  // the picker's time of day is dropped
    v.unitIndex = c.unit;
    v.count = c.count;
    v.countingIndex = c.counting;
    v.weekdayIndex = c.weekday;
    tPnbNote note;
    // The time passed is noon of the worked day; NextStart and EachStart store that day and
    // Tomorrow the next one, and dates are compared through Day so the half day does not count.
    const BuildResult r = BuildNoteFromEditor(v, 3, today + 0.5, note);
    SCOPED_TRACE(static_cast<int>(c.rule));
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.code, kBuildOk);
    EXPECT_EQ(note.kind, c.kind);
    EXPECT_EQ(Day(note.dueDate), Day(c.due));
    EXPECT_EQ(note.period, c.period);
    EXPECT_EQ(note.fromStart, c.fromStart);
    EXPECT_EQ(note.ownerId, 3);
    EXPECT_EQ(note.state, StatePending);
    EXPECT_EQ(note.purgeDate, 0);
    EXPECT_EQ(note.text, "body");
  }
}

// An empty title becomes "$DT", a known macro is upper-cased, and an unknown one is refused. After
// a refusal the title holds only the macro, as "$ab list" leaves "$AB". A 34-character title is
// cut to 30.
TEST(BuildNoteFromEditor, TitlesAreCheckedForMacrosAndCut) {
  struct Case {
    const char* title;
    int32_t code;
    const char* stored;
  } cases[] = {
      {"", kBuildOk, "$DT"},
      {"$dsShopping", kBuildOk, "$DSShopping"},
      {"Shopping $qy", kBuildOk, "Shopping $QY"},
      {"$XY", kBuildBadTitleMacro, "$XY"},
      {"$ab list", kBuildBadTitleMacro, "$AB"},
      {"0123456789012345678901234567890123", kBuildOk, "012345678901234567890123456789"},
  };
  for (const Case& c : cases) {
    tPnbNote note;
    const BuildResult r = BuildNoteFromEditor(Titled(c.title), 0, WorkedToday(), note);
    EXPECT_EQ(r.code, c.code) << c.title;
    EXPECT_EQ(r.ok, c.code == kBuildOk) << c.title;
    EXPECT_EQ(note.title, c.stored) << c.title;
  }
}

// With the mail box unchecked every mail field is cleared, even if filled. Once checked, the
// trailing ';' of To and of the attachment goes, Cc loses its leading space, and spaces inside the
// attachment path stay.
TEST(BuildNoteFromEditor, MailFieldsAreCheckedCleanedOrCleared) {
  EditorValues v = Titled("Mail");
  v.mailSender = "me";
  v.mailTo = "a@b.c; d@e.f;";
  v.mailCc = " x@y.z";
  v.mailAttach = "C:\\a b.txt;";
  v.mailPrepareOnly = true;
  v.mailConfirm = true;

  tPnbNote note;
  ASSERT_TRUE(BuildNoteFromEditor(v, 0, WorkedToday(), note).ok);
  EXPECT_EQ(note.mailEnabled, 0) << "unchecked: every mail field is cleared";
  EXPECT_EQ(note.mailPrepareOnly, 0);
  EXPECT_EQ(note.mailConfirm, 0);
  EXPECT_EQ(note.mailSender + note.mailTo + note.mailCc + note.mailBcc + note.mailAttach, "");

  v.mailEnabled = true;
  ASSERT_TRUE(BuildNoteFromEditor(v, 0, WorkedToday(), note).ok);
  EXPECT_EQ(note.mailEnabled, 1);
  EXPECT_EQ(note.mailPrepareOnly, 1);
  EXPECT_EQ(note.mailConfirm, 1);
  EXPECT_EQ(note.mailSender, "me");
  EXPECT_EQ(note.mailTo, "a@b.c;d@e.f");
  EXPECT_EQ(note.mailCc, "x@y.z");
  EXPECT_EQ(note.mailBcc, "");
  EXPECT_EQ(note.mailAttach, "C:\\a b.txt") << "the attachment keeps its spaces";

  // The last row fails on Bcc rather than for lack of a recipient, so a Cc address alone counts as
  // a recipient; an attachment with no address at all gives kBuildNoRecipient.
  struct Case {
    const char *to, *cc, *bcc, *attach;
    int32_t code;
  } failures[] = {
      {"", "", "", "file", kBuildNoRecipient},
      {"a@b.c, d@e.f", "", "", "", kBuildSpaceInTo},
      {"a@b.c", "c c@d", "", "", kBuildSpaceInCc},
      {"", "x@y.z", "b b@c", "", kBuildSpaceInBcc},
  };
  // v still has mailEnabled set from above, so every case goes through the mail checks.
  for (const Case& c : failures) {
    v.mailTo = c.to;
    v.mailCc = c.cc;
    v.mailBcc = c.bcc;
    v.mailAttach = c.attach;
    const BuildResult r = BuildNoteFromEditor(v, 0, WorkedToday(), note);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.code, c.code);
  }
}

TEST(BuildFailureMessage, EachCodeHasItsMessage) {
  // A default LanguageTable gives the French texts the expected strings are written in.
  const LanguageTable lang;
  const std::string legal = LegalTitleValues(lang);
  // The legal macros are joined with ", " and the last one with " et ".
  EXPECT_EQ(legal, "$DT, $DS, $QY et $YQ");
  EXPECT_EQ(BuildFailureMessage(kBuildBadTitleMacro, "$XY", lang, legal),
            "La valeur $XY n'est pas une valeur de formattage valide pour le titre.\r\n"
            "(Valeurs possibles : $DT, $DS, $QY et $YQ ).Action annulée.");
  EXPECT_EQ(BuildFailureMessage(kBuildNoRecipient, "", lang, legal),
            lang.Text("err_MailNoRcpt"));
  const std::string space =
      "La zone < Bcc: > contient des espaces à l'intérieur d'une ou plusieurs adresses (les "
      "espaces y sont interdits)\r\nAction annulée.";
  EXPECT_EQ(BuildFailureMessage(kBuildSpaceInBcc, "", lang, legal), space);
  EXPECT_NE(BuildFailureMessage(kBuildSpaceInTo, "", lang, legal).find("< To: >"),
            std::string::npos);
  EXPECT_NE(BuildFailureMessage(kBuildSpaceInCc, "", lang, legal).find("< Cc: >"),
            std::string::npos);
  const std::string unknown = lang.Text("err_noteSaveKo") + "\r\n" + lang.Text("err_unKnow") +
                              "\r\n" + lang.Text("msg_actCanceled");
  EXPECT_EQ(BuildFailureMessage(kBuildFailed, "", lang, legal), unknown);
  EXPECT_EQ(BuildFailureMessage(-7, "", lang, legal), unknown) << "any other code";
}

// "%%" yields one '%', a missing value yields nothing, and a lone '%' at the end is kept as it is.
TEST(FormatText, FillsEachPlaceholderInOrder) {
  EXPECT_EQ(FormatText("a %s b %s c", {"1", "2"}), "a 1 b 2 c");
  EXPECT_EQ(FormatText("%s%%", {"5"}), "5%");
  EXPECT_EQ(FormatText("%s %s", {"only"}), "only ") << "a missing value is empty";
  EXPECT_EQ(FormatText("end %", {}), "end %");
}

// Owners are registered in order, so the program gets id 0 and "Agenda" id 1. The three notes are
// finished with a purge day set, so a modify can be seen to restart them.
struct SaveFixture : ::testing::Test {
  LanguageTable lang;
  NotesModel model;
  EditState edit;
  DateValue today = WorkedToday();

  void SetUp() override {
    int32_t id = 0;
    RegisterOwner(model, kOwnName, today, id);
    RegisterOwner(model, "Agenda", today, id);
    for (const char* t : {"n0", "n1", "n2"}) {
      tPnbNote n;
      n.title = t;
      n.state = StateDone;
      n.purgeDate = today;
      model.NoteList.push_back(n);
    }
  }
};

TEST_F(SaveFixture, AppendsANewNoteForTheChosenOwner) {
  EditorValues v = Titled("new");
  v.ownerName = "Agenda";
  const SaveOutcome out = SaveEditorNote(model, edit, v, today, lang);
  EXPECT_TRUE(out.saved);
  EXPECT_FALSE(out.resetEditor);
  EXPECT_EQ(out.message, lang.Text("msg_noteSaveOk"));
  // The hint counts the notes after the save: three present plus the new one.
  EXPECT_EQ(out.hint, "( 4 notes enregistrées. )");
  ASSERT_EQ(model.NoteList.size(), 4u);
  EXPECT_EQ(model.NoteList[3].title, "new");
  EXPECT_EQ(model.NoteList[3].ownerId, 1);

  // The note is appended at index 4, with owner id 0.
  v.ownerName = "Unknown";
  SaveEditorNote(model, edit, v, today, lang);
  EXPECT_EQ(model.NoteList[4].ownerId, 0) << "an owner not found counts as the program";
}

TEST_F(SaveFixture, ModifyingReplacesInPlaceAndLeavesModifyMode) {
  // Modify mode, on the note at index 2.
  edit = {true, 2};
  const SaveOutcome out = SaveEditorNote(model, edit, Titled("changed"), today, lang);
  EXPECT_TRUE(out.saved);
  ASSERT_EQ(model.NoteList.size(), 3u);
  EXPECT_EQ(model.NoteList[0].title, "n0");
  EXPECT_EQ(model.NoteList[2].title, "changed");
  EXPECT_EQ(model.NoteList[2].state, StatePending) << "state and purge day start afresh";
  EXPECT_EQ(model.NoteList[2].purgeDate, 0);
  EXPECT_FALSE(edit.editMode);
  EXPECT_EQ(edit.editIndex, -1);
}

// When a modified note fails its checks, the model keeps the old note, the editor is to be cleared
// and modify mode ends.
TEST_F(SaveFixture, AFailedCheckWhileModifyingClearsTheEditorAndKeepsTheNote) {
  const std::vector<tPnbNote> before = model.NoteList;
  edit = {true, 2};
  const SaveOutcome out = SaveEditorNote(model, edit, Titled("$XY"), today, lang);
  EXPECT_FALSE(out.saved);
  EXPECT_TRUE(out.resetEditor);
  EXPECT_NE(out.message.find("$XY"), std::string::npos);
  EXPECT_EQ(model.NoteList, before);
  EXPECT_FALSE(edit.editMode);
  EXPECT_EQ(edit.editIndex, -1);

  // Outside modify mode a refused note leaves the page as it is.
  const SaveOutcome plain = SaveEditorNote(model, edit, Titled("$XY"), today, lang);
  EXPECT_FALSE(plain.resetEditor);
}

// Modify mode ends even on this refusal; the message joins two language texts with ", ", and the
// hint still reports the three stored notes.
TEST_F(SaveFixture, AnEmptyNoteIsRefusedAndTheFieldsStay) {
  edit = {true, 1};
  EditorValues v;
  const SaveOutcome out = SaveEditorNote(model, edit, v, today, lang);
  EXPECT_EQ(out.message,
            "Il n'est pas possible d'ajouter une note sans titre ni message., Action annulée.");
  EXPECT_FALSE(out.saved);
  EXPECT_FALSE(out.resetEditor);
  EXPECT_FALSE(edit.editMode) << "the next save appends";
  EXPECT_EQ(out.hint, "( 3 notes enregistrées. )");
  EXPECT_EQ(model.NoteList.size(), 3u);

  // Zero and one take the singular text, two and more the plural one.
  EXPECT_EQ(StoredCountHint(0, lang), "( 0 note enregistrée. )");
  EXPECT_EQ(StoredCountHint(1, lang), "( 1 note enregistrée. )");
  EXPECT_EQ(StoredCountHint(2, lang), "( 2 notes enregistrées. )");
}

// Units 0 to 3 set the bound to 31, 92, 184 and 366, and a count above the bound is brought down
// to it; 300 stays under the year's 366.
TEST(ApplyCountBound, FollowsTheUnitAndBringsTheCountDown) {
  EditorValues v;
  v.unitIndex = 3;
  v.count = 300;
  ApplyCountBound(v);
  EXPECT_EQ(v.countMax, 366);
  EXPECT_EQ(v.count, 300);
  const int bounds[][2] = {{0, 31}, {1, 92}, {2, 184}};
  for (const auto& b : bounds) {
    v.count = 300;
    v.unitIndex = b[0];
    ApplyCountBound(v);
    EXPECT_EQ(v.countMax, b[1]);
    EXPECT_EQ(v.count, b[1]);
  }
  // The bound left from the last loop pass is 184, which is why that value is expected below.
  v.unitIndex = -1;
  v.count = 20;
  ApplyCountBound(v);
  EXPECT_EQ(v.countMax, 184) << "no unit leaves the bound";
  EXPECT_EQ(v.count, 20);
}

// Only OnDay enables the date picker, only Weekly the weekday list and only Each the unit and
// count controls.
TEST(UpdateRuleControls, EachRuleEnablesItsOwnControls) {
  struct Case {
    RuleChoice rule;
    bool picker, each, weekday;
  } cases[] = {
      {RuleChoice::NextStart, false, false, false}, {RuleChoice::Tomorrow, false, false, false},
      {RuleChoice::EachStart, false, false, false}, {RuleChoice::OnDay, true, false, false},
      {RuleChoice::Weekly, false, false, true},     {RuleChoice::Each, false, true, false},
  };
  for (const Case& c : cases) {
    const RuleControls r = UpdateRuleControls(c.rule);
    EXPECT_EQ(r.datePicker, c.picker);
    EXPECT_EQ(r.eachControls, c.each);
    EXPECT_EQ(r.weekday, c.weekday);
  }
}

// The title, text, rule, remark and every mail field go back to defaults; the count, picked date
// and owner survive.
TEST(ResetEditorValues, ClearsTheNoteAndKeepsCountDateAndOwner) {
  EditorValues v;
  v.title = "t";
  v.text = "x";
  v.rule = RuleChoice::Each;
  v.unitIndex = 1;
  v.count = 200;
  v.countingIndex = 0;
  v.weekdayIndex = 4;
  v.pickedDate = D(2025, 1, 1);
  v.ownerName = "Agenda";
  v.remark = "r";
  v.mailEnabled = v.mailPrepareOnly = v.mailConfirm = true;
  v.mailSender = v.mailTo = v.mailCc = v.mailBcc = v.mailAttach = "m";

  EditorValues expected;
  expected.count = 92;  // the trimester's bound, computed before the unit goes back to month
  expected.countMax = 92;
  expected.pickedDate = D(2025, 1, 1);
  expected.ownerName = "Agenda";
  EditorValues reset = v;
  ResetEditorValues(reset, false, WorkedToday());
  EXPECT_EQ(reset, expected);

  // With true, the picked date becomes the day passed, its fraction dropped: WorkedToday() + 0.3
  // gives WorkedToday().
  expected.pickedDate = WorkedToday();
  reset = v;
  ResetEditorValues(reset, true, WorkedToday() + 0.3);
  EXPECT_EQ(reset, expected);
}

// With one owner the owner list stays disabled. The mail-only controls turn on here with both
// rUsesMapi and rSendMails set.
TEST(EditorEnabling, FollowsOwnersAndMailSettings) {
  NotesModel model;
  int32_t id = 0;
  RegisterOwner(model, kOwnName, 0, id);
  tRegOption options;
  EditorEnabling e = EditorEnablingFor(model, options);
  EXPECT_FALSE(e.ownerCombo);
  EXPECT_FALSE(e.prepareOnly);
  EXPECT_FALSE(e.attachment);
  RegisterOwner(model, "Agenda", 0, id);
  options.rUsesMapi = options.rSendMails = true;
  e = EditorEnablingFor(model, options);
  EXPECT_TRUE(e.ownerCombo);
  EXPECT_TRUE(e.prepareOnly);
  EXPECT_TRUE(e.attachment);
}

TEST(LoadNoteIntoValues, ModifyShowsWhatSavingStores) {
  // Every rule and the mail fields survive load then build unchanged.
  tPnbNote base;
  base.ownerId = 0;
  base.title = "Title";
  base.text = "line\r\nline";
  std::vector<tPnbNote> notes;
  for (uint8_t kind : {NextStart, OnDate, EachStart}) {
    tPnbNote n = base;
    n.kind = kind;
    n.dueDate = kind == OnDate ? D(2024, 6, 1) : WorkedToday();
    notes.push_back(n);
  }
  tPnbNote weekly = base;
  weekly.kind = Weekly;
  weekly.period = 7;
  notes.push_back(weekly);
  // The loop takes EveryMonth to EveryYear as consecutive kind values, and kind % 2 varies
  // fromStart across them.
  for (uint8_t kind = EveryMonth; kind <= EveryYear; ++kind) {
    tPnbNote n = base;
    n.kind = kind;
    // The year's period of 300 is above the month bound of 31, so loading must raise the bound
    // before setting the count.
    n.period = kind == EveryYear ? 300 : 5;
    n.fromStart = kind % 2;
    notes.push_back(n);
  }
  tPnbNote mailed = notes.front();
  mailed.mailEnabled = 1;
  mailed.mailConfirm = 1;
  mailed.mailSender = "me";
  mailed.mailTo = "a@b.c;d@e.f";
  mailed.mailBcc = "z@y.x";
  mailed.mailAttach = "C:\\f.txt";
  notes.push_back(mailed);

  for (const tPnbNote& note : notes) {
    SCOPED_TRACE(static_cast<int>(note.kind));
    EditorValues v;
    v.unitIndex = 0;  // month chosen before: the year's count must still show whole
    ApplyCountBound(v);
    // The remark passed in shows only for a note with mail enabled.
    LoadNoteIntoValues(note, "by mail", v);
    EXPECT_EQ(v.remark, note.mailEnabled ? "by mail" : "");
    tPnbNote rebuilt;
    ASSERT_TRUE(BuildNoteFromEditor(v, note.ownerId, WorkedToday(), rebuilt).ok);
    EXPECT_EQ(rebuilt, note);
  }
}

// Year 9999, year 100 and 1 January 1601 are loaded, then the picker is taken to show shownBefore
// instead. The value is flagged, pickedDate takes that shown day, and building still stores the
// note's own due date.
TEST(KeepDateThePickerRefused, ADayThePickerCannotShowIsKeptUntilTheUserPicksOne) {
  // The picker shows what it showed before when it refuses a date.
  const DateValue shownBefore = WorkedToday();
  struct Case {
    const char* name;
    DateValue due;
  } cases[] = {{"31 December 9999", D(9999, 12, 31)},
               {"1 January 100", D(100, 1, 1)},
               {"1 January 1601", D(1601, 1, 1)}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    tPnbNote note;
    note.title = "Far";
    note.kind = OnDate;
    note.dueDate = c.due;
    EditorValues v;
    LoadNoteIntoValues(note, "", v);
    KeepDateThePickerRefused(v, shownBefore + 0.5);
    EXPECT_TRUE(v.keepsDate);
    EXPECT_EQ(v.pickedDate, shownBefore);
    tPnbNote saved;
    ASSERT_TRUE(BuildNoteFromEditor(v, 0, WorkedToday(), saved).ok);
    EXPECT_EQ(saved, note) << "saved untouched";

    // A day the user picks replaces it; a reset forgets it.
    EditorValues picked = v;
    picked.keepsDate = false;
    picked.pickedDate = D(2030, 5, 6);
    ASSERT_TRUE(BuildNoteFromEditor(picked, 0, WorkedToday(), saved).ok);
    EXPECT_EQ(saved.dueDate, D(2030, 5, 6));
    ResetEditorValues(v, false, WorkedToday());
    EXPECT_FALSE(v.keepsDate);
  }
  // When the shown day matches pickedDate, nothing is flagged.
  EditorValues shown;
  shown.pickedDate = D(2024, 6, 1);
  KeepDateThePickerRefused(shown, D(2024, 6, 1) + 0.5);
  EXPECT_FALSE(shown.keepsDate) << "a day the picker shows is its own";
  // The text is wrapped in single quotes and an inner quote is doubled.
  EXPECT_EQ(PickerLiteral("d'x"), "'d''x'");
}

// Kind 9 is not a known kind; it loads as Each with no unit and the lowest count. A weekly period
// of 8 gives no weekday, since periods 1 to 7 map to indices 0 to 6.
TEST(LoadNoteIntoValues, ADamagedRuleLoadsWithoutLeavingTheLists) {
  tPnbNote note;
  note.kind = 9;
  note.period = 0;
  EditorValues v;
  LoadNoteIntoValues(note, "", v);
  EXPECT_EQ(v.rule, RuleChoice::Each);
  EXPECT_EQ(v.unitIndex, -1);
  EXPECT_EQ(v.count, kCountMin);
  note.kind = Weekly;
  note.period = 8;
  LoadNoteIntoValues(note, "", v);
  EXPECT_EQ(v.weekdayIndex, -1);
}

// Ids follow registration order, so id 2 is "Mail" at item 2 and id 1 is "Agenda" at item 3; an id
// with no matching item gives item 0.
TEST(OwnerItems, ModifyAndCommandsFindTheirItem) {
  NotesModel model;
  int32_t id = 0;
  RegisterOwner(model, kOwnName, 0, id);
  RegisterOwner(model, "Agenda", 0, id);
  RegisterOwner(model, "Mail", 0, id);
  const std::vector<std::string> items = {"Pinnacleboard", "Stray", "Mail", "Agenda"};
  EXPECT_EQ(OwnerItemForNote(items, model, 2), 2);
  EXPECT_EQ(OwnerItemForNote(items, model, 1), 3);
  EXPECT_EQ(OwnerItemForNote(items, model, 9), 0) << "an owner not listed keeps item 0";
  EXPECT_EQ(FindOwnerItem(items, "Mail"), 2);
  EXPECT_EQ(FindOwnerItem(items, "mail"), -1) << "names compare with their case";
}

// The word "Demain" comes from the language table and the date from the locale. The 0.9 fraction
// is dropped before the day is added, and format 2 gives the numeric form.
TEST(EditorTexts, TomorrowAndWeekdaysFollowTheLocale) {
  const LanguageTable lang;
  const EnglishLocale locale;
  EXPECT_EQ(TomorrowCaption(lang, WorkedToday() + 0.9, 0, locale), "Demain (Thursday 16 May 2024)");
  EXPECT_EQ(TomorrowCaption(lang, WorkedToday(), 2, locale), "Demain (2024 - 05 - 16)");
  const std::vector<std::string> days = WeekdayItems(locale);
  ASSERT_EQ(days.size(), 7u);
  EXPECT_EQ(days.front(), "Monday");
  EXPECT_EQ(days.back(), "Sunday");
}

}  // namespace
}  // namespace pnb
