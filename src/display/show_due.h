#pragma once
// The show-due run: the due notes of one owner are mailed when they ask for
// it and get a popup each when they are to be seen, placed in a cascade from
// the top-left corner of the screen. The windows come from a host, so the
// run is tested with plain stand-ins.
#include <cstdint>
#include <exception>
#include <string>
#include <vector>

#include "notes/shell_state.h"
#include "display/popup_set.h"
#include "mail/note_mailer.h"
#include "notes/note.h"
#include "platform/clock.h"
#include "schedule/date_macros.h"
#include "schedule/due.h"
#include "schedule/locale.h"
#include "settings/format_text.h"
#include "settings/language.h"

namespace pnb {

// "Pinnacleboard (" + count + " " + trayDisp, cut to the 63 characters the
// tray tip holds.
std::string TrayTipText(size_t popupCount, const std::string& trayDisp);

constexpr int32_t kPopupWidth = 434;
constexpr int32_t kPopupHeight = 200;

struct ScreenPoint {
  int32_t x = 0, y = 0;
  bool operator==(const ScreenPoint& o) const { return x == o.x && y == o.y; }
};

// Where the popups of one run go: 25 pixels further right and down each,
// from (25, 25), while a popup fits inside the screen with as much room
// again; from the first slot that does not fit on, every popup of the run
// sits at (25, 25).
struct Cascade {
  int32_t CascadeLimitX = 0;  // screen width - popup width
  int32_t CascadeLimitY = 0;  // screen height - popup height
  bool CascadeFull = false;

  void Start(int32_t screenWidth, int32_t screenHeight);
  // The top-left corner of cascade slot k (k >= 0).
  ScreenPoint CascadePosition(int32_t k);
};

// What a popup shows.
struct PopupTexts {
  std::string title;
  std::string text;
  bool showAgainAvailable = true;
};

// An ordinary note: its title as displayed (macros expanded) and its text.
PopupTexts NoteTexts(const tPnbNote& note, const std::string& displayedTitle);
// A mail the note asked to confirm went out (or was prepared); timeOfDay is
// the time of sending in the user's format.
PopupTexts MailSentTexts(const tPnbNote& note, const LanguageTable& lang,
                         const std::string& timeOfDay);
// A mail the note asked to confirm could not be sent: the mail system's
// answer, or that the note was too long for a mailto: link.
PopupTexts MailFailedTexts(const tPnbNote& note, const LanguageTable& lang,
                           const MailNoteResult& mail);

// One popup as the run fills it. Its caption is the decimal noteIndex.
struct PopupFill {
  int32_t noteIndex = -1;
  bool onTime = true;  // green rule; false: a late catch-up, red rule
  ScreenPoint position;
  PopupTexts texts;
};

// What the run asks of the windowing side.
template <class Window>
class PopupHost {
public:
  virtual ~PopupHost() = default;
  virtual void ScreenSize(int32_t& width, int32_t& height) = 0;
  // A new popup owned by the main window, filled and placed, still hidden;
  // an empty Window when it cannot be made.
  virtual Window CreatePopup(const PopupFill& fill) = 0;
  virtual void ShowPopup(Window& popup) = 0;
  virtual void SetTrayTip(const std::string& tip) = 0;
};

// What the run reads and changes besides the popups.
struct ShowDueContext {
  NotesModel& model;
  uint8_t& shellFlags;  // gets PopupsShown when a popup is open
  const Clock& clock;
  const Locale& locale;
  const LanguageTable& lang;
  NoteMailer& mailer;
  int dateFormat;  // rUsrDtFmt, for title macros
};

// The texts of the popup of a due note, or false when the note gets none
// (mailed without a confirmation asked). mail is null for a note without a
// mail request.
bool DuePopupTexts(const tPnbNote& note, const MailNoteResult* mail, const ShowDueContext& ctx,
                   PopupTexts& texts);

// The owner's day stamp at the end of a run (the first owner when none has
// the id); nothing when there are no owners.
void StampOwnerShown(NotesModel& model, int32_t ownerId, DateValue today);

// Shows the due notes of owner ownerId and returns the number of popups
// open afterwards, or 0 when the run failed (popups made until then stay in
// the set, hidden).
template <class Window>
int32_t ShowDueNotes(int32_t ownerId, ShowDueContext& ctx, OpenPopups<Window>& set,
                     Cascade& cascade, PopupHost<Window>& host) {
  int32_t result = 0;
  try {
    if (set.popups.empty()) set.OpenPopupCount = 0;
    int32_t width = 0, height = 0;
    host.ScreenSize(width, height);
    cascade.Start(width, height);
    std::vector<tPnbNote>& notes = ctx.model.NoteList;
    // The due notes are picked first, with one look at the clock: a long
    // list with nothing due costs one pass, not a clock reading per note.
    // A note's verdict depends on nothing the mails and popups change.
    for (const DueNote& due : SelectDueNotes(ctx.model, ownerId, ctx.clock)) {
      const size_t i = due.index;
      if (i >= notes.size()) break;
      const bool onTime = due.onTime;
      MailNoteResult mail;
      const bool mailed = notes[i].mailEnabled != 0;
      if (mailed) {
        mail = ctx.mailer.MailNote(notes[i]);
        MarkMailed(notes[i], ctx.clock);
      }
      PopupFill fill;
      if (!DuePopupTexts(notes[i], mailed ? &mail : nullptr, ctx, fill.texts)) continue;
      fill.noteIndex = static_cast<int32_t>(i);
      fill.onTime = onTime;
      fill.position = cascade.CascadePosition(set.OpenPopupCount);
      Window window = host.CreatePopup(fill);
      if (!window) return 0;
      PopupEntry<Window> record{std::move(window), PopupState()};
      record.state.noteIndex = fill.noteIndex;
      record.state.listChanges = ctx.model.NoteListChanges;
      set.popups.push_back(std::move(record));
      ++set.OpenPopupCount;
    }
    for (PopupEntry<Window>& p : set.popups) host.ShowPopup(p.window);
    if (set.OpenPopupCount > 0) ctx.shellFlags |= PopupsShown;
    host.SetTrayTip(TrayTipText(set.popups.size(), ctx.lang.Text("hnt_trayDisp")));
    result = set.OpenPopupCount;
  } catch (const std::exception&) {
    return 0;
  }
  StampOwnerShown(ctx.model, ownerId, ctx.clock.Today());
  return result;
}

// A second start without a command: the popups not yet handled come back
// and the tray menu pops up at menuPoint, unless the program never had a
// tray icon nor popups.
template <class Window>
bool ReShowPlan(const OpenPopups<Window>& set, uint8_t shellFlags, int32_t screenWidth,
                int32_t screenHeight, std::vector<size_t>& show, ScreenPoint& menuPoint) {
  if (!(shellFlags & (TrayIconAdded | PopupsShown))) return false;
  show = OpenedPopups(set);
  menuPoint = {screenWidth - 300, screenHeight - 100};
  return true;
}

}  // namespace pnb
