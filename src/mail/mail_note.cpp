/*
 * Turns a stored note into mail, either as a simple-MAPI message shown in the client's window or
 * as a mailto: URL opened by the shell, chosen by rSendMails. Failures come back as a decimal code
 * and an English text rather than being shown. RunMapiTest sends a fixed message with no window,
 * and Button2Click wraps it for the settings page: it checks the address first, then reports
 * through dialogs and two optional callbacks.
 */
#include "mail/mail_note.h"

#include "mail/address_list.h"
#include "mail/address_list.h"
#include "settings/format_text.h"
#include "mail/mail_url.h"
#include "schedule/date_macros.h"

namespace pnb {

std::vector<std::string> NoteRecipients(const tPnbNote& note) {
  std::vector<std::string> recipients;
  // The to, cc, bcc order is kept. Each call appends at least one entry, so a note with all lists
  // empty still yields three entries: "", "CC:" and "BCC:".
  SplitAddressList(note.mailTo, RecipientClass::To, recipients);
  SplitAddressList(note.mailCc, RecipientClass::Cc, recipients);
  SplitAddressList(note.mailBcc, RecipientClass::Bcc, recipients);
  return recipients;
}

MailNoteResult MailNote(const tPnbNote& note, const tRegOption& options, const Clock& clock,
                        const Locale& locale, MapiSender& mapi, ShellOpener& shell) {
  MailNoteResult result;
  const std::string subject = ExpandTitle(note.title, options.rUsrDtFmt, clock, locale);

  if (options.rSendMails) {
    MailMessage message;
    message.Subject = subject;
    message.Body = note.text;
    message.Recipients = NoteRecipients(note);
    if (!note.mailAttach.empty())
      SplitAddressList(note.mailAttach, RecipientClass::To, message.Attachments);
    message.EditDialog = true;
    const int32_t code = mapi.Send(message);
    if (code != kMapiSuccess) {
      result.ok = false;
      result.resultCode = std::to_string(code);
      result.resultText = ErrorText(code);
    }
    // Only a nonzero MAPI code changes result, and the mailto: path below is never tried after a
    // MAPI attempt.
    return result;
  }

  auto prepared = [&](const std::string& list) {
    // Prefixes are added only when rUsesSmtp is set and the list has text, so an empty cc or bcc
    // stays empty and BuildMailtoUrl leaves its field out.
    return options.rUsesSmtp && !list.empty() ? AddSmtpPrefixes(list) : list;
  };
  const std::string url = BuildMailtoUrl(prepared(note.mailTo), prepared(note.mailCc),
                                         prepared(note.mailBcc), subject, note.text);
  // A URL the shell cannot carry is not handed over at all: it would reach
  // the mail program cut or empty, or take the program down with it.
  if (url.size() > kMaxMailtoUrlLength) {
    result.ok = false;
    result.tooLongForLink = true;
    result.resultText = "Too long for a mailto: link";
    return result;
  }
  // A shell that took no program for the URL must not pass for a sent mail:
  // the note would be marked and vanish unseen.
  const int64_t shellResult = shell.OpenUrl(url);
  // Results of 32 or less count as failure, and the number itself is returned in decimal beside
  // its text.
  if (shellResult <= 32) {
    result.ok = false;
    result.resultCode = std::to_string(shellResult);
    result.resultText = ShellOpenErrorText(shellResult);
  }
  return result;
}

MapiTestResult RunMapiTest(const std::string& address, const LanguageTable& lang,
                           MapiSender& mapi) {
  MailMessage message;
  message.Subject = "Pinnacleboard : Essai MAPI -- MAPI test.";
  message.Body = "(Message de test  --  Test message.)";
  message.Recipients = {address};
  message.EditDialog = false;
  const int32_t code = mapi.Send(message);
  MapiTestResult result;
  if (code == kMapiSuccess) {
    result.ok = true;
  } else if (code == kMapiUserAbort || code == kMapiFailure) {
    result.explanation = lang.Text("msg_MapiExpUCR");
  } else {
    result.explanation = FormatText(lang.Text("msg_MapiRc"), {ErrorText(code), std::to_string(code)});
  }
  return result;
}

void Button2Click(const std::string& edit7, Dialogs& dialogs, const LanguageTable& lang,
                  tRegOption& options, MapiSender& mapi,
                  const std::function<void(bool usable)>& prepareOnlyBox,
                  const std::function<void()>& markDirty) {
  std::string address = edit7;
  if (address.empty() && !dialogs.InputBox(lang.Text("msg_tstAdrEnter"), "", address)) return;
  // CleanAddressList may rewrite address before the test, so "a@x; b@y" is sent as "a@x;b@y". A
  // list with no '@' at all is refused as well.
  if (!CleanAddressList(address) || address.find('@') == std::string::npos) {
    dialogs.ShowMessage(lang.Text("msg_tstAdrInvalid"));
    return;
  }
  const MapiTestResult result = RunMapiTest(address, lang, mapi);
  if (result.ok) {
    if (prepareOnlyBox) prepareOnlyBox(true);
    dialogs.ShowMessage(lang.Text("msg_MapiTestOk"));
    options.rUsesMapi = true;
    if (markDirty) markDirty();
  } else {
    if (prepareOnlyBox) prepareOnlyBox(false);
    dialogs.ShowMessage(lang.Text("msg_MapiTestKo") + "\r\n\r\n" + result.explanation);
  }
}

}  // namespace pnb
