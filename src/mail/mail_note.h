#pragma once
// Handing a due note to the mail system, and the MAPI test of the
// parameters page. Plain functions over the settings record and two seams:
// the simple-MAPI sender and the shell that opens a mailto: URL.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/dialogs.h"
#include "mail/mapi_mail.h"
#include "mail/note_mailer.h"
#include "notes/note.h"
#include "platform/clock.h"
#include "schedule/locale.h"
#include "settings/language.h"
#include "settings/settings.h"

namespace pnb {

// Opens a URL with the shell's default action; the shell's result (above 32
// when a program took the URL).
class ShellOpener {
public:
  virtual ~ShellOpener() = default;
  virtual int64_t OpenUrl(const std::string& url) = 0;
};

// The recipient list the mail component gets for a note: the stored to, cc
// and bcc lists in this order (empty lists give their empty entry), without
// "smtp:" prefixes.
std::vector<std::string> NoteRecipients(const tPnbNote& note);

// Hands note to the mail system. rSendMails: through simple MAPI with the
// mail client's window; otherwise as a mailto: URL (with "smtp:" before each
// address when rUsesSmtp). The subject is the title with its date macro
// expanded. A failure comes back as ok false with the code in decimal and an
// English text; nothing is shown here. A URL longer than the shell can carry
// is not opened: ok false and tooLongForLink.
MailNoteResult MailNote(const tPnbNote& note, const tRegOption& options, const Clock& clock,
                        const Locale& locale, MapiSender& mapi, ShellOpener& shell);

// A NoteMailer over the settings record and the two seams, for the show-due
// run; the references must outlive it.
class CoreNoteMailer : public NoteMailer {
public:
  CoreNoteMailer(const tRegOption& options, const Clock& clock, const Locale& locale,
                 MapiSender& mapi, ShellOpener& shell)
      : options_(options), clock_(clock), locale_(locale), mapi_(mapi), shell_(shell) {}
  MailNoteResult MailNote(const tPnbNote& note) override {
    return pnb::MailNote(note, options_, clock_, locale_, mapi_, shell_);
  }

private:
  const tRegOption& options_;
  const Clock& clock_;
  const Locale& locale_;
  MapiSender& mapi_;
  ShellOpener& shell_;
};

struct MapiTestResult {
  bool ok = false;
  std::string explanation;  // empty on success
};

// Sends the fixed test message to address without any window.
MapiTestResult RunMapiTest(const std::string& address, const LanguageTable& lang,
                           MapiSender& mapi);

// The MAPI test button. edit7 is the test address field's text; when empty
// the user is asked for one. On success rUsesMapi is set and markDirty
// called; prepareOnlyBox(true) asks to enable the editor's prepare-only box,
// prepareOnlyBox(false) to check and disable it.
void Button2Click(const std::string& edit7, Dialogs& dialogs, const LanguageTable& lang,
                  tRegOption& options, MapiSender& mapi,
                  const std::function<void(bool usable)>& prepareOnlyBox,
                  const std::function<void()>& markDirty);

}  // namespace pnb
