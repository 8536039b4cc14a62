#include "display/show_due.h"

namespace pnb {

std::string TrayTipText(size_t popupCount, const std::string& trayDisp) {
  std::string tip = "Pinnacleboard (" + std::to_string(popupCount) + " " + trayDisp;
  if (tip.size() > 63) tip.resize(63);
  return tip;
}

void Cascade::Start(int32_t screenWidth, int32_t screenHeight) {
  CascadeFull = false;
  CascadeLimitX = screenWidth - kPopupWidth;
  CascadeLimitY = screenHeight - kPopupHeight;
}

ScreenPoint Cascade::CascadePosition(int32_t k) {
  const ScreenPoint corner{25, 25};
  if (CascadeFull || k < 0) return corner;
  // 64-bit: a slot number near the top of int32 must not wrap into a fit.
  const int64_t a = (static_cast<int64_t>(k) + 1) * 25;
  if (a + kPopupWidth > CascadeLimitX || a + kPopupHeight > CascadeLimitY) {
    CascadeFull = true;
    return corner;
  }
  return {static_cast<int32_t>(a), static_cast<int32_t>(a)};
}

namespace {
const char* const kTwoBreaks = "\r\n\r\n";

// Titles sit between blanks, as ExpandTitle gives them, so the opaque title
// never touches the rule at its ends.
std::string PaddedTitle(const std::string& title) { return "  " + title + "  "; }
}  // namespace

PopupTexts NoteTexts(const tPnbNote& note, const std::string& displayedTitle) {
  return {displayedTitle, note.text, true};
}

PopupTexts MailSentTexts(const tPnbNote& note, const LanguageTable& lang,
                         const std::string& timeOfDay) {
  PopupTexts t;
  t.showAgainAvailable = false;
  t.title = PaddedTitle(lang.Text("msg_mlConfTitle"));
  t.text = lang.Text("msg_mlConfBody") +
           (note.mailPrepareOnly ? lang.Text("msg_mlConfReady")
                                 : FormatText(lang.Text("msg_mlConfSent"), {timeOfDay})) +
           kTwoBreaks + note.text;
  return t;
}

PopupTexts MailFailedTexts(const tPnbNote& note, const LanguageTable& lang,
                           const MailNoteResult& mail) {
  PopupTexts t;
  t.showAgainAvailable = false;
  t.title = PaddedTitle(lang.Text("msg_mlConfKoTitle"));
  const std::string why = mail.tooLongForLink
                              ? lang.Text("msg_mlTooLong")
                              : FormatText(lang.Text("msg_mlConfKoRc"),
                                           {mail.resultText, mail.resultCode});
  t.text = lang.Text("msg_mlConfKoBody") + kTwoBreaks + why + kTwoBreaks + note.text;
  return t;
}

bool DuePopupTexts(const tPnbNote& note, const MailNoteResult* mail, const ShowDueContext& ctx,
                   PopupTexts& texts) {
  if (mail && note.mailConfirm) {
    texts = mail->ok ? MailSentTexts(note, ctx.lang, ctx.locale.FormatTime(ctx.clock.Now()))
                     : MailFailedTexts(note, ctx.lang, *mail);
    return true;
  }
  // Sent without a confirmation asked: nothing to see. A failed one shows
  // as the note itself.
  if (mail && mail->ok) return false;
  texts = NoteTexts(note, ExpandTitle(note.title, ctx.dateFormat, ctx.clock, ctx.locale));
  // The user asked for a mail and gets the note on screen: say why.
  if (mail && mail->tooLongForLink)
    texts.text = ctx.lang.Text("msg_mlTooLong") + kTwoBreaks + texts.text;
  return true;
}

void StampOwnerShown(NotesModel& model, int32_t ownerId, DateValue today) {
  if (model.KnownApps.empty()) return;
  model.KnownApps[static_cast<size_t>(FindOwnerIndex(model, ownerId))].lastShown = today;
}

}  // namespace pnb
