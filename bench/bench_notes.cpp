/*
 * Builds reproducible benchmark inputs: a note list, its data file image and a language file. Each
 * maker starts its own Lcg from the same seed, so equal arguments always give equal output.
 * MakeNotes draws owner, title, text, rule and mail fields for each note in a fixed order,
 * choosing the rule with NotDueRule or AnyRule according to the DueMix. MakeNotesFile wraps a
 * model in a header and hands it to SerializeNotesFile. MakeLanguageFile walks LanguageKeys() and
 * writes one line of random words for each key.
 */
#include "bench_notes.h"

#include <cstdint>
#include <cstring>

#include "schedule/dates.h"
#include "settings/language.h"

namespace pnbbench {

using namespace pnb;

namespace {

// A small fixed-seed generator: the same inputs on every machine.
class Lcg {
public:
  uint32_t Next() {
    // Returns bits 33 to 63 of the state, so every result is below 2^31.
    state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
    return static_cast<uint32_t>(state_ >> 33);
  }
  // n must be above zero; the result lies in 0..n-1.
  uint32_t Below(uint32_t n) { return Next() % n; }

private:
  uint64_t state_ = 0x5EED;
};

const char* const kWords[] = {"call",   "meeting", "report", "invoice", "backup", "review",
                              "renew",  "licence", "team",   "budget",  "check",  "server",
                              "order",  "supplies", "print", "send",    "plan",   "quarter",
                              "update", "the",     "before", "with",    "and",    "for"};

// Words up to a length between minLength and maxLength; lineBreaks lets
// some of them start a new line, as in a note's text.
std::string Words(Lcg& rng, size_t minLength, size_t maxLength, bool lineBreaks) {
  // target lies in minLength..maxLength, so maxLength must not be below minLength: Words(rng, 20,
  // 240, ...) gives 20 + Below(221), that is 20 to 240 characters.
  const size_t target = minLength + rng.Below(static_cast<uint32_t>(maxLength - minLength + 1));
  std::string s;
  while (s.size() < target) {
    // With lineBreaks, about one separator in 12 is "\r\n".
    if (!s.empty()) s += lineBreaks && rng.Below(12) == 0 ? "\r\n" : " ";
    s += kWords[rng.Below(sizeof kWords / sizeof kWords[0])];
  }
  // Cuts the last word so the length is exactly target, even mid-word.
  s.resize(target);
  return s;
}

// A rule for owner 0 that is not due on today, with the owner shown today.
void NotDueRule(tPnbNote& n, Lcg& rng, DateValue today) {
  // Draws 0 or 1 a quarter of the time each, and 2 or 3 (the periodic kinds) half the time.
  switch (rng.Below(4)) {
    case 0:
      n.kind = OnDate;
      // Due 1 to 300 days after today.
      n.dueDate = today + 1 + rng.Below(300);
      break;
    case 1:
      n.kind = Weekly;
      // x % 7 + 1 keeps the value in 1..7, and a 7 wraps to 1.
      n.period = static_cast<uint16_t>(IsoWeekday(today) % 7 + 1);  // tomorrow's weekday
      break;
    default: {
      // One of the four kind values starting at EveryMonth.
      n.kind = static_cast<uint8_t>(EveryMonth + rng.Below(4));
      n.fromStart = static_cast<uint8_t>(rng.Below(2));
      const uint16_t position = PeriodPosition(n.kind, n.fromStart != 0, today);
      // The period always differs from today's position: position 5 gives 6, and position 28 wraps
      // to 1.
      n.period = static_cast<uint16_t>(position % 28 + 1);
      break;
    }
  }
}

// kind is drawn from 0..7. A kind that no case matches keeps its default period and dates.
void AnyRule(tPnbNote& n, Lcg& rng, DateValue today) {
  n.kind = static_cast<uint8_t>(rng.Below(8));
  switch (n.kind) {
    // Below(90) puts the due date from 30 days before today to 59 days after it.
    case OnDate: n.dueDate = today - 30 + rng.Below(90); break;
    case Weekly: n.period = static_cast<uint16_t>(1 + rng.Below(7)); break;
    case EveryMonth:
    case EveryTrimester:
    case EverySemester:
    case EveryYear:
      n.fromStart = static_cast<uint8_t>(rng.Below(2));
      n.period = static_cast<uint16_t>(1 + rng.Below(28));
      break;
    default: break;
  }
  // One note in 20 is marked show-again, one in 20 done with a purge date of tomorrow, and the
  // rest keep their default state.
  const uint32_t state = rng.Below(20);
  if (state == 0) n.state = StateShowAgain;
  if (state == 1) {
    n.state = StateDone;
    n.purgeDate = today + 1;
  }
}

}  // namespace

NotesModel MakeNotes(size_t count, DateValue today, DueMix mix) {
  NotesModel model;
  const char* const apps[] = {kOwnName, "Accounts", "Backup Agent", "Helpdesk", "Timesheets"};
  // Registers owners 0 to 4 in the order of apps, so kOwnName is owner 0.
  for (int32_t id = 0; id < 5; ++id) {
    // Nothing is late when every owner was shown today; the mixed list has
    // its owners back from a week away.
    const DateValue lastShown = mix == DueMix::Mixed ? today - 8 : today;
    model.KnownApps.push_back({apps[id], id, lastShown});
  }
  Lcg rng;
  model.NoteList.reserve(count);
  for (size_t i = 0; i < count; ++i) {
    tPnbNote n;
    // Seven in ten notes go to owner 0. The others take a second draw for owners 1 to 4, so notes
    // consume different numbers of draws.
    n.ownerId = rng.Below(10) < 7 ? 0 : static_cast<int32_t>(1 + rng.Below(4));
    // The draws above still happen under AllDue, so the titles and texts that follow come from the
    // same generator positions.
    if (mix == DueMix::AllDue) n.ownerId = 0;
    n.title = Words(rng, 6, kMaxTitleLength, false);
    n.text = Words(rng, 20, 240, true);
    if (mix == DueMix::AllDue) {
      n.kind = NextStart;
    } else if (mix == DueMix::NoneDue && n.ownerId == 0) {
      // Only owner 0's notes are kept from being due; other owners still get any rule.
      NotDueRule(n, rng, today);
    } else {
      AnyRule(n, rng, today);
    }
    // AllDue skips this draw and never sets mail fields. Otherwise one note in 20 carries mail.
    if (mix != DueMix::AllDue && rng.Below(20) == 0) {
      n.mailEnabled = 1;
      n.mailConfirm = static_cast<uint8_t>(rng.Below(2));
      n.mailSender = "Reminders";
      n.mailTo = "team@office.lan;boss@office.lan";
      if (rng.Below(3) == 0) n.mailCc = "archive@office.lan";
    }
    model.NoteList.push_back(std::move(n));
  }
  return model;
}

std::string MakeNotesFile(const NotesModel& model, const ProgramVersion& version,
                          DateValue today) {
  FileHeader header;
  const uint8_t signature[6] = {'Z', 'k', 'P', 'q', 0xB5, 0xE4};
  // Copies sizeof signature, six bytes, so header.signature must hold at least six.
  std::memcpy(header.signature, signature, sizeof signature);
  header.major = version.major;
  header.minor = version.minor;
  header.release = version.release;
  header.lastAccess = today;
  return SerializeNotesFile(header, model, today);
}

std::string MakeLanguageFile() {
  std::string text = "[Info]\r\nLanguage=Benchmark\r\nAuthor=The benchmark\r\n\r\n[PnbdLang]\r\n";
  Lcg rng;
  for (const LanguageKey& key : LanguageKeys()) {
    text += key.key;
    text += '=';
    // A translation about as long as the built-in text.
    const size_t length = std::strlen(key.builtIn);
    // Lengths under 4 count as 4. A 2-character built-in text gets 4 to 12 characters, and a
    // 10-character one gets 10 to 18.
    text += Words(rng, length < 4 ? 4 : length, (length < 4 ? 4 : length) + 8, false);
    text += "\r\n";
  }
  return text;
}

}  // namespace pnbbench
