#pragma once
// The note editor's decisions, over a plain copy of the page's controls:
// how the page becomes a note, what saving does, what a reset clears, what
// the rule controls enable and what Modify loads back into the page.
#include <cstdint>
#include <string>
#include <vector>

#include "mail/address_list.h"
#include "ui/page_services.h"
#include "notes/note.h"
#include "schedule/locale.h"
#include "settings/format_text.h"
#include "settings/language.h"

namespace pnb {

// The six due-rule radio buttons.
enum class RuleChoice {
  NextStart,  // RadioButton1
  Tomorrow,   // RadioButton3
  EachStart,  // RadioButton2
  OnDay,      // RadioButton4, with DateTimePicker1
  Weekly,     // RadioButton7, with ComboBox5
  Each,       // RadioButton5, with ComboBox1, SpinEdit1, ComboBox2
};

// Upper bound of the count for the units month, trimester, semester, year.
constexpr int kCountBounds[] = {31, 92, 184, 366};
constexpr int kCountMin = 1;

// What the editor page shows; list indexes are -1 when nothing is selected.
struct EditorValues {
  std::string title;  // Edit2
  std::string text;   // Memo1
  RuleChoice rule = RuleChoice::NextStart;
  DateValue pickedDate = 0;  // DateTimePicker1, date only
  // A loaded due date the picker could not take (outside its range): the
  // note keeps it until the user picks a day.
  bool keepsDate = false;
  DateValue keptDate = 0;
  int weekdayIndex = 0;      // ComboBox5: 0 Monday .. 6 Sunday
  int unitIndex = 0;         // ComboBox1: 0 month, 1 trimester, 2 semester, 3 year
  int count = 1;             // SpinEdit1
  int countMax = 366;        // SpinEdit1's upper bound
  int countingIndex = 1;     // ComboBox2: 0 from the start, 1 before the end
  std::string ownerName;     // ComboBox3's selected item
  std::string remark;        // Label11
  bool mailEnabled = false;      // CheckBox2
  bool mailPrepareOnly = false;  // CheckBox3
  bool mailConfirm = false;      // CheckBox4
  std::string mailSender;  // Edit1
  std::string mailTo;      // Edit3
  std::string mailCc;      // Edit4
  std::string mailBcc;     // Edit5
  std::string mailAttach;  // Edit6

  bool operator==(const EditorValues& o) const;
};

// Result codes of BuildNoteFromEditor.
enum BuildCode : int32_t {
  kBuildOk = 0,
  kBuildBadTitleMacro = -1,
  kBuildFailed = -2,
  kBuildNoRecipient = -10,
  kBuildSpaceInTo = -13,
  kBuildSpaceInCc = -14,
  kBuildSpaceInBcc = -15,
};

struct BuildResult {
  bool ok = false;
  int32_t code = kBuildFailed;
};

// The list without one final ';'.
std::string StripTrailingSeparator(const std::string& list);

// The page as a note for ownerId, today being today. On code -1 the
// note's title holds the rejected macro.
BuildResult BuildNoteFromEditor(const EditorValues& values, int32_t ownerId, DateValue today,
                                tPnbNote& note);

// "$DT, $DS, $QY " + str_And + " $YQ".
std::string LegalTitleValues(const LanguageTable& lang);

// The message a failed build shows. rejected is the note's title after a
// -1 (the rejected macro).
std::string BuildFailureMessage(int32_t code, const std::string& rejected,
                                const LanguageTable& lang, const std::string& legalValues);

// "( " + count + nfo_regSingle or nfo_regMulti + " )".
std::string StoredCountHint(size_t count, const LanguageTable& lang);

// What the save command did, for the page to carry out in this order:
// show message (when not empty); when saved, refill the list, reset the
// editor and turn to the due-rule sub-page; when resetEditor, reset the
// editor; show hint.
struct SaveOutcome {
  std::string message;
  bool saved = false;
  bool resetEditor = false;
  std::string hint;
};

// The save command: builds the note from the page, appends it or replaces
// the note being modified, and always leaves modify mode.
SaveOutcome SaveEditorNote(NotesModel& model, EditState& edit, const EditorValues& values,
                           DateValue today, const LanguageTable& lang);

// The count's upper bound after picking unit; values outside the list
// leave the bound as it was. The count is brought down to the bound.
void ApplyCountBound(EditorValues& values);

// Which companion controls a rule enables.
struct RuleControls {
  bool datePicker = false;  // DateTimePicker1
  bool eachControls = false;  // ComboBox1, SpinEdit1, ComboBox2
  bool weekday = false;       // ComboBox5
};
RuleControls UpdateRuleControls(RuleChoice rule);

// The editor after a reset: empty title, text, remark and mail fields, the
// first rule, the unit list back on month (after the bound of the unit
// chosen before), counting before the end, Monday. The count, the date
// (unless full, which sets it to today) and the owner stay.
void ResetEditorValues(EditorValues& values, bool full, DateValue today);

// Whether the editor's owner list, the prepare-only box and the attachment
// can be used.
struct EditorEnabling {
  bool ownerCombo = false;   // ComboBox3: more than one owner
  bool prepareOnly = false;  // CheckBox3: the MAPI test succeeded
  bool attachment = false;   // Edit6 and Label9: mails are sent directly
};
EditorEnabling EditorEnablingFor(const NotesModel& model, const tRegOption& options);

// Loads a stored note into the page as Modify does; fields the note's rule
// does not use keep what they show. noteByMail is the text of
// nfo_NoteByMail.
void LoadNoteIntoValues(const tPnbNote& note, const std::string& noteByMail, EditorValues& values);

// The owner item for a note: the first item whose name is an owner with the
// note's ownerId; item 0 when none is.
int OwnerItemForNote(const std::vector<std::string>& items, const NotesModel& model,
                     int32_t ownerId);

// Where an owner name goes in the owner list: the first item equal to name
// (case counts), or -1 when it must be appended.
int FindOwnerItem(const std::vector<std::string>& items, const std::string& name);

// The picker was given pickedDate and shows shown: when that is another
// day, the date is kept for the note and pickedDate becomes what shows.
void KeepDateThePickerRefused(EditorValues& values, DateValue shown);
// A date picker format that shows text as it is.
std::string PickerLiteral(const std::string& text);

// cpn_tomorrow + " (" + tomorrow in the user's date format + ")".
std::string TomorrowCaption(const LanguageTable& lang, DateValue today, int dateFormat,
                            const Locale& locale);
// The weekday list: long day names, Monday first.
std::vector<std::string> WeekdayItems(const Locale& locale);

}  // namespace pnb
