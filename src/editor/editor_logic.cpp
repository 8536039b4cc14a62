/*
 * Turns a plain copy of the editor page into a stored note and a stored note back into the page,
 * with no window code involved. BuildNoteFromEditor checks the title macro and the mail recipients
 * and fills a fresh tPnbNote. SaveEditorNote wraps that build: it checks for an empty note, builds
 * the localized failure message, stores the note and leaves modify mode. LoadNoteIntoValues maps a
 * note's kind back onto the rule radios and lists. ApplyCountBound, used by both reset and load,
 * keeps the count under the bound of the chosen unit. The page reads its controls into
 * EditorValues, calls these functions and writes the values back.
 */
#include "editor/editor_logic.h"

#include <cmath>

#include "schedule/date_macros.h"

namespace pnb {

// This compares field by field. A field added to EditorValues needs a term here, or two pages that
// differ only in that field compare equal.
bool EditorValues::operator==(const EditorValues& o) const {
  return title == o.title && text == o.text && rule == o.rule && pickedDate == o.pickedDate &&
         keepsDate == o.keepsDate && keptDate == o.keptDate &&
         weekdayIndex == o.weekdayIndex && unitIndex == o.unitIndex && count == o.count &&
         countMax == o.countMax && countingIndex == o.countingIndex &&
         ownerName == o.ownerName && remark == o.remark && mailEnabled == o.mailEnabled &&
         mailPrepareOnly == o.mailPrepareOnly && mailConfirm == o.mailConfirm &&
         mailSender == o.mailSender && mailTo == o.mailTo && mailCc == o.mailCc &&
         mailBcc == o.mailBcc && mailAttach == o.mailAttach;
}

// Only one separator goes: "a;b;;" becomes "a;b;".
std::string StripTrailingSeparator(const std::string& list) {
  if (!list.empty() && list.back() == ';') return list.substr(0, list.size() - 1);
  return list;
}

namespace {

// The cut counts bytes, so a title of kMaxTitleLength + 5 bytes loses its last 5.
void CutTitle(std::string& title) {
  if (title.size() > kMaxTitleLength) title.resize(kMaxTitleLength);
}

BuildResult Fail(int32_t code) { return {false, code}; }

}  // namespace

// The note is built in a local and moved into note only at the end. A failed build therefore
// leaves note as it was, except after a bad title macro, where only note.title is written.
BuildResult BuildNoteFromEditor(const EditorValues& values, int32_t ownerId, DateValue today,
                                tPnbNote& note) {
  try {
    std::string title = values.title;
    // The title is checked before it is cut. On failure, the title as the check left it is cut and
    // handed back through note.title for the message.
    if (!ValidateTitleMacro(title)) {
      CutTitle(title);
      note.title = title;
      return Fail(kBuildBadTitleMacro);
    }
    tPnbNote built;
    built.ownerId = ownerId;
    CutTitle(title);
    built.title = title;
    built.text = values.text;
    built.state = StatePending;
    built.purgeDate = 0;
    built.fromStart = 1;
    // Only whole days count: a today of 45000.75 gives a due date of 45000, and Tomorrow gives
    // 45001.
    today = std::floor(today);
    switch (values.rule) {
      case RuleChoice::NextStart:
        built.dueDate = today;
        built.kind = NextStart;
        break;
      case RuleChoice::EachStart:
        built.dueDate = today;
        built.kind = EachStart;
        break;
      case RuleChoice::Tomorrow:
        built.dueDate = today + 1;
        built.kind = OnDate;
        break;
      case RuleChoice::OnDay:
        // A date the picker refused and the note keeps takes precedence over the day the picker
        // shows.
        built.dueDate = values.keepsDate ? values.keptDate : std::floor(values.pickedDate);
        built.kind = OnDate;
        break;
      case RuleChoice::Weekly:
        built.kind = Weekly;
        // Monday (index 0) becomes period 1 and Sunday (index 6) becomes period 7. No selection
        // (-1) gives period 0.
        built.period = static_cast<uint16_t>(values.weekdayIndex + 1);
        break;
      case RuleChoice::Each:
        // Unit indexes 0 to 2 are added to EveryMonth. Index 3, -1 or any other value falls to
        // EveryYear.
        built.kind = values.unitIndex >= 0 && values.unitIndex <= 2
                         ? static_cast<uint8_t>(EveryMonth + values.unitIndex)
                         : static_cast<uint8_t>(EveryYear);
        built.period = static_cast<uint16_t>(values.count);
        // Only the Each rule sets this. Counting index 0 means from the start (1); any other
        // index, -1 included, gives 0. The other rules keep the 1 set above.
        built.fromStart = values.countingIndex == 0 ? 1 : 0;
        break;
    }
    // Without a mail request, the mail fields of built keep their defaults, so a modified note
    // that drops its mail request loses them.
    if (values.mailEnabled) {
      // At least one of the three lists must hold something.
      if (values.mailTo.empty() && values.mailCc.empty() && values.mailBcc.empty())
        return Fail(kBuildNoRecipient);
      // These are copies because CleanAddressList changes its argument. To, Cc and Bcc are checked
      // in that order, so the first list that fails gives the code.
      std::string to = values.mailTo, cc = values.mailCc, bcc = values.mailBcc;
      if (!CleanAddressList(to)) return Fail(kBuildSpaceInTo);
      if (!CleanAddressList(cc)) return Fail(kBuildSpaceInCc);
      if (!CleanAddressList(bcc)) return Fail(kBuildSpaceInBcc);
      built.mailEnabled = 1;
      built.mailPrepareOnly = values.mailPrepareOnly ? 1 : 0;
      built.mailConfirm = values.mailConfirm ? 1 : 0;
      built.mailSender = values.mailSender;
      built.mailTo = StripTrailingSeparator(to);
      built.mailCc = StripTrailingSeparator(cc);
      built.mailBcc = StripTrailingSeparator(bcc);
      // The attachment only loses its final ';'; it is not run through CleanAddressList.
      built.mailAttach = StripTrailingSeparator(values.mailAttach);
    }
    note = std::move(built);
    return {true, kBuildOk};
  } catch (...) {
    return Fail(kBuildFailed);
  }
}

std::string LegalTitleValues(const LanguageTable& lang) {
  return "$DT, $DS, $QY " + lang.Text("str_And") + " $YQ";
}

// For -1, the message is the invalid-title text with the rejected macro, a line break, then the
// legal values followed directly by the cancel text. kBuildFailed and any unknown code give the
// generic save failure.
std::string BuildFailureMessage(int32_t code, const std::string& rejected,
                                const LanguageTable& lang, const std::string& legalValues) {
  const std::string crlf = "\r\n";
  const std::string canceled = lang.Text("msg_actCanceled");
  switch (code) {
    case kBuildBadTitleMacro:
      return FormatText(lang.Text("err_TitleInvalid"), {rejected}) + crlf +
             FormatText(lang.Text("msg_titleLegalVal"), {legalValues}) + canceled;
    case kBuildNoRecipient:
      return lang.Text("err_MailNoRcpt");
    case kBuildSpaceInTo:
      return FormatText(lang.Text("err_MailSpace"), {lang.Text("itm_To")}) + crlf + canceled;
    case kBuildSpaceInCc:
      return FormatText(lang.Text("err_MailSpace"), {lang.Text("itm_Cc")}) + crlf + canceled;
    case kBuildSpaceInBcc:
      return FormatText(lang.Text("err_MailSpace"), {lang.Text("itm_Bcc")}) + crlf + canceled;
    default:
      return lang.Text("err_noteSaveKo") + crlf + lang.Text("err_unKnow") + crlf + canceled;
  }
}

// A count of 0 or 1 takes the singular text.
std::string StoredCountHint(size_t count, const LanguageTable& lang) {
  return "( " + std::to_string(count) +
         lang.Text(count <= 1 ? "nfo_regSingle" : "nfo_regMulti") + " )";
}

SaveOutcome SaveEditorNote(NotesModel& model, EditState& edit, const EditorValues& values,
                           DateValue today, const LanguageTable& lang) {
  SaveOutcome out;
  int32_t code = kBuildOk;
  // An empty note never reaches the build, so code stays kBuildOk and the editor is not reset.
  if (values.title.empty() && values.text.empty()) {
    out.message = lang.Text("msg_noEmptyNote") + ", " + lang.Text("msg_actCanceled");
  } else {
    const int32_t ownerId = FindOwnerByName(model, values.ownerName).id;
    tPnbNote note;
    const BuildResult built = BuildNoteFromEditor(values, ownerId, today, note);
    code = built.code;
    if (!built.ok) {
      out.message = BuildFailureMessage(built.code, note.title, lang, LegalTitleValues(lang));
    } else {
      // Only in modify mode is the edited index passed; -1 appends the note.
      const bool stored = StoreNote(model, std::move(note), edit.editMode ? edit.editIndex : -1);
      edit.editMode = false;
      edit.editIndex = -1;
      if (stored) {
        out.message = lang.Text("msg_noteSaveOk");
        out.saved = true;
      } else {
        out.message = lang.Text("err_noteSaveKo") + "\r\n" + lang.Text("err_memSize") + "\r\n" +
                      lang.Text("msg_actCanceled");
      }
    }
  }
  // A modification that failed its checks is abandoned.
  out.resetEditor = edit.editMode && code != kBuildOk;
  // Modify mode is left on every path, including a failed build. resetEditor was read from the
  // flag just before it is cleared.
  edit.editMode = false;
  edit.editIndex = -1;
  // The hint counts the notes after the save, whatever the save did.
  out.hint = StoredCountHint(model.NoteList.size(), lang);
  return out;
}

// With trimester (1), the bound becomes 92 and a count of 120 drops to 92. A count below kCountMin
// is not raised here.
void ApplyCountBound(EditorValues& values) {
  if (values.unitIndex < 0 || values.unitIndex > 3) return;
  values.countMax = kCountBounds[values.unitIndex];
  if (values.count > values.countMax) values.count = values.countMax;
}

// At most one flag is set. NextStart, Tomorrow and EachStart enable none of the companion
// controls.
RuleControls UpdateRuleControls(RuleChoice rule) {
  RuleControls c;
  c.datePicker = rule == RuleChoice::OnDay;
  c.eachControls = rule == RuleChoice::Each;
  c.weekday = rule == RuleChoice::Weekly;
  return c;
}

void ResetEditorValues(EditorValues& values, bool full, DateValue today) {
  if (full) values.pickedDate = std::floor(today);
  values.keepsDate = false;
  values.keptDate = 0;
  values.remark.clear();
  values.title.clear();
  values.text.clear();
  values.rule = RuleChoice::NextStart;
  values.mailEnabled = values.mailPrepareOnly = values.mailConfirm = false;
  values.mailSender.clear();
  values.mailTo.clear();
  values.mailCc.clear();
  values.mailBcc.clear();
  values.mailAttach.clear();
  // The bound follows the unit chosen before the lists are refilled.
  ApplyCountBound(values);
  // The unit goes back to month only after the bound was applied. With year chosen and a count of
  // 300, count and countMax stay 300 and 366 although the list now shows month.
  values.unitIndex = 0;
  values.countingIndex = 1;
  values.weekdayIndex = 0;
}

EditorEnabling EditorEnablingFor(const NotesModel& model, const tRegOption& options) {
  EditorEnabling e;
  // The owner list is usable only with at least two known owners.
  e.ownerCombo = model.KnownApps.size() > 1;
  e.prepareOnly = options.rUsesMapi;
  e.attachment = options.rSendMails;
  return e;
}

void LoadNoteIntoValues(const tPnbNote& note, const std::string& noteByMail, EditorValues& values) {
  values.title = note.title;
  values.text = note.text;
  values.keepsDate = false;
  values.keptDate = 0;
  switch (note.kind) {
    case NextStart:
      values.rule = RuleChoice::NextStart;
      break;
    case OnDate:
      values.rule = RuleChoice::OnDay;
      values.pickedDate = note.dueDate;
      break;
    case EachStart:
      values.rule = RuleChoice::EachStart;
      break;
    case Weekly:
      values.rule = RuleChoice::Weekly;
      // A stored period outside 1..7 selects no weekday (-1).
      values.weekdayIndex = note.period >= 1 && note.period <= 7 ? note.period - 1 : -1;
      break;
    default:
      values.rule = RuleChoice::Each;
      // A kind beyond the year (a damaged file) selects no unit.
      values.unitIndex = note.kind <= EveryYear ? note.kind - EveryMonth : -1;
      // The bound is set from the unit before the count is loaded. The count is then raised to
      // kCountMin and capped: for month, period 0 gives 1 and period 50 gives 31. With no unit
      // (-1), the bound shown before stays.
      ApplyCountBound(values);
      values.count = note.period < kCountMin ? kCountMin : note.period;
      if (values.count > values.countMax) values.count = values.countMax;
      values.countingIndex = note.fromStart ? 0 : 1;
      break;
  }
  // The remark shows the by-mail text only for mailed notes and is cleared otherwise.
  values.remark = note.mailEnabled ? noteByMail : std::string();
  values.mailEnabled = note.mailEnabled != 0;
  values.mailPrepareOnly = note.mailPrepareOnly != 0;
  values.mailConfirm = note.mailConfirm != 0;
  values.mailSender = note.mailSender;
  values.mailTo = note.mailTo;
  values.mailCc = note.mailCc;
  values.mailBcc = note.mailBcc;
  values.mailAttach = note.mailAttach;
}

// When several items carry the note's owner id, the first one wins. When no item matches, the
// result is 0, never -1.
int OwnerItemForNote(const std::vector<std::string>& items, const NotesModel& model,
                     int32_t ownerId) {
  for (size_t i = 0; i < items.size(); ++i) {
    const OwnerLookup found = FindOwnerByName(model, items[i]);
    if (found.found && found.id == ownerId) return static_cast<int>(i);
  }
  return 0;
}

int FindOwnerItem(const std::vector<std::string>& items, const std::string& name) {
  // The comparison is byte for byte, so "Bob" and "bob" are different items.
  for (size_t i = 0; i < items.size(); ++i) {
    if (items[i] == name) return static_cast<int>(i);
  }
  return -1;
}

// Only days are compared. When the picker shows the day it was given, nothing changes, keepsDate
// included. Otherwise the given day moves to keptDate and pickedDate becomes the shown day.
void KeepDateThePickerRefused(EditorValues& values, DateValue shown) {
  if (std::floor(shown) == std::floor(values.pickedDate)) return;
  values.keepsDate = true;
  values.keptDate = values.pickedDate;
  values.pickedDate = std::floor(shown);
}

// Each single quote is doubled inside the outer quotes: it's becomes 'it''s'.
std::string PickerLiteral(const std::string& text) {
  std::string format = "'";
  for (char c : text) format += c == '\'' ? std::string("''") : std::string(1, c);
  return format + "'";
}

// Tomorrow is the floored today plus one, so the time of day never moves it.
std::string TomorrowCaption(const LanguageTable& lang, DateValue today, int dateFormat,
                            const Locale& locale) {
  return lang.Text("cpn_tomorrow") + " (" +
         FormatDatePattern(DateDisplayFormat(dateFormat), std::floor(today) + 1, locale) + ")";
}

std::vector<std::string> WeekdayItems(const Locale& locale) {
  std::vector<std::string> names;
  for (int day = 1; day <= 7; ++day) names.push_back(locale.DayName(day));
  return names;
}

}  // namespace pnb
