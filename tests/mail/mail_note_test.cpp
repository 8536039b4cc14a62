// Mailing a due note (MAPI or mailto:) and the MAPI test button, over
// recording seams.
#include "mail/mail_note.h"

#include <gtest/gtest.h>

#include "settings/format_text.h"
#include "schedule/date_macros.h"
#include "mail_test_support.h"
#include "support/recording_dialogs.h"

namespace pnb {
namespace {

// Stands in for the shell: keeps every URL it is handed and answers `answer`. The default of 42
// lies above 32, which ShellThatTookNoProgramIsAFailure shows is taken as a program having
// accepted the URL.
struct RecordingShell : ShellOpener {
  std::vector<std::string> urls;
  int64_t answer = 42;
  int64_t OpenUrl(const std::string& url) override {
    urls.push_back(url);
    return answer;
  }
};

class MailNoteTest : public ::testing::Test {
protected:
  // The clock is fixed on 5 March 2024 so the "$DT" title expands to a known date. The lists give
  // two To addresses, no Cc and one Bcc, which the MAPI test expects as four recipient entries.
  MailNoteTest() : clock_(EncodeDate(2024, 3, 5)) {
    note_.title = "$DT";
    note_.text = "line one\r\nline two";
    note_.mailEnabled = 1;
    note_.mailTo = "a@b.c;x@y.z";
    note_.mailBcc = "d@e.f";
  }
  MailNoteResult Mail() { return MailNote(note_, options_, clock_, locale_, mapi_, shell_); }
  // Expected subject, built with the same title expansion, clock and locale that MailNote is
  // given.
  std::string Subject() const { return ExpandTitle(note_.title, 0, clock_, locale_); }

  tPnbNote note_;
  tRegOption options_;
  FixedClock clock_;
  EnglishLocale locale_;
  RecordingMapi mapi_;
  RecordingShell shell_;
};

TEST_F(MailNoteTest, MapiGetsStoredListsTitleExpandedAndAttachments) {
  options_.rSendMails = true;
  // With rSendMails set, the MAPI path is taken, and its recipients carry no "smtp:" prefix.
  options_.rUsesSmtp = true;  // changes nothing on this path
  note_.mailAttach = "C:\\a\\one.txt;D:\\two.doc";
  const MailNoteResult r = Mail();
  EXPECT_TRUE(r.ok);
  EXPECT_EQ(r.resultCode, "0");
  ASSERT_EQ(mapi_.sent.size(), 1u);
  const MailMessage& m = mapi_.sent[0];
  // The empty Cc list still gives one bare "CC:" entry, because a list splits into one entry more
  // than it has ';' separators.
  EXPECT_EQ(m.Recipients, (std::vector<std::string>{"a@b.c", "x@y.z", "CC:", "BCC:d@e.f"}));
  EXPECT_EQ(m.Subject, Subject());
  EXPECT_EQ(m.Subject, "   Tuesday 5 March 2024   ");
  EXPECT_EQ(m.Body, note_.text);
  // Attachments are split at ';' like the address lists.
  EXPECT_EQ(m.Attachments, (std::vector<std::string>{"C:\\a\\one.txt", "D:\\two.doc"}));
  EXPECT_TRUE(m.EditDialog);
  EXPECT_TRUE(shell_.urls.empty());
}

TEST_F(MailNoteTest, MapiFailureGivesCodeAndText) {
  options_.rSendMails = true;
  mapi_.answer = 25;
  const MailNoteResult r = Mail();
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.resultCode, "25");
  EXPECT_EQ(r.resultText, "Invalid recipients");
  // The message is recorded even though the send fails; it has no attachments only because
  // mailAttach stays empty in this test.
  EXPECT_TRUE(mapi_.sent[0].Attachments.empty());
}

TEST_F(MailNoteTest, MailtoUrlWithSmtpPrefixesAndEncodedText) {
  options_.rUsesSmtp = true;
  // '&', '#' and '%' would break the query or its escapes if left raw; 0xE0 is a code page 1252
  // letter that must come out as UTF-8.
  note_.text = "R&D #1 100% \xE0 faire\r\nnext";
  const MailNoteResult r = Mail();
  EXPECT_TRUE(r.ok);
  EXPECT_EQ(r.resultText, "Envoi r\xE9ussi");
  ASSERT_EQ(shell_.urls.size(), 1u);
  // rfind(..., 0) == 0 is a starts-with check. With rUsesSmtp set every entry gets "smtp:", and
  // with Cc empty the query opens with bcc.
  EXPECT_EQ(shell_.urls[0].rfind("mailto:smtp:a@b.c;smtp:x@y.z?bcc=smtp:d@e.f&subject=", 0), 0u)
      << shell_.urls[0];
  const MailtoParts parts = SplitMailto(shell_.urls[0]);
  EXPECT_EQ(parts.keys, (std::vector<std::string>{"bcc", "subject", "body"}));
  EXPECT_EQ(parts.subject, Subject());
  EXPECT_EQ(parts.body, note_.text);
  EXPECT_TRUE(mapi_.sent.empty());
}

// Without rUsesSmtp no prefixes are added, and an empty To list leaves '?' straight after
// "mailto:".
TEST_F(MailNoteTest, MailtoWithoutSmtpAndOnlyCc) {
  note_.mailTo = "";
  note_.mailCc = "c@d.e";
  note_.mailBcc = "";
  Mail();
  EXPECT_EQ(shell_.urls[0].rfind("mailto:?cc=c@d.e&subject=", 0), 0u) << shell_.urls[0];
}

TEST_F(MailNoteTest, ShellThatTookNoProgramIsAFailure) {
  // Each answer of 32 or less, 0 included, is a failure whose code and text come back in the
  // result; 33 succeeds.
  for (const int64_t answer : {31, 2, 32, 0}) {
    shell_.answer = answer;
    const MailNoteResult r = Mail();
    EXPECT_FALSE(r.ok) << answer;
    EXPECT_EQ(r.resultCode, std::to_string(answer));
    EXPECT_EQ(r.resultText, ShellOpenErrorText(answer));
  }
  shell_.answer = 33;
  EXPECT_TRUE(Mail().ok);
}

// The shell cannot carry a URL of any length: under Wine a long one kills
// the program, elsewhere it reaches the mail program cut. Past the limit
// nothing is handed over and the note comes back as too long.
TEST_F(MailNoteTest, AUrlPastTheShellsLimitIsNotHandedOver) {
  // A first send with an empty body measures the URL around it; room is what is left for the
  // encoded body. With room 1000, 1000 plain letters fit and 1001 do not; 166 accented letters
  // take 996 characters, so 4 plain ones fill it.
  options_.rUsesSmtp = true;  // the prefixes count too
  note_.text = "";
  Mail();
  const size_t room = kMaxMailtoUrlLength - shell_.urls.at(0).size();
  // An accented letter takes six characters (%C3%A9), a line break six
  // (%0D%0A), the euro sign nine (%E2%82%AC).
  const std::string accented(room / 6, '\xE9');
  // Each row gives a body and whether its URL must reach the shell.
  struct Row {
    const char* what;
    std::string text;
    bool handedOver;
  } rows[] = {
      {"plain, filling the URL", std::string(room, 'a'), true},
      {"plain, one more", std::string(room + 1, 'a'), false},
      {"accented, filling the URL", accented + std::string(room % 6, 'a'), true},
      {"accented, one more", accented + std::string(room % 6 + 1, 'a'), false},
      {"line breaks", std::string(room / 6, '\n') + std::string(room % 6, 'a'), true},
      {"euro signs past it", std::string(room / 9 + 1, '\x80'), false},
      {"1,000 accented", std::string(1000, '\xE9'), false},
      {"32,000 accented", std::string(32000, '\xE0'), false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    // Clears the URL recorded by the measuring send, so each row sees only its own.
    shell_.urls.clear();
    note_.text = row.text;
    const MailNoteResult r = Mail();
    EXPECT_EQ(r.ok, row.handedOver);
    // tooLongForLink is set exactly when nothing was handed over.
    EXPECT_EQ(r.tooLongForLink, !row.handedOver);
    ASSERT_EQ(shell_.urls.size(), row.handedOver ? 1u : 0u);
    if (!row.handedOver) continue;
    EXPECT_LE(shell_.urls[0].size(), kMaxMailtoUrlLength);
    // Expected body: each LF gets a CR before it, as the URL carries CR LF. For "a\nb" the LF at 1
    // becomes "a\r\nb" and the search resumes at 3, past the pair.
    std::string crlf = row.text;
    for (size_t at = crlf.find('\n'); at != std::string::npos; at = crlf.find('\n', at + 2))
      crlf.insert(at, "\r");
    EXPECT_EQ(SplitMailto(shell_.urls[0]).body, crlf) << "the whole text";
  }
  // The mail program of the MAPI path takes a text of any length.
  options_.rSendMails = true;
  EXPECT_TRUE(Mail().ok);
  // rows[7] is the 32,000-letter text that the link path refused.
  EXPECT_EQ(mapi_.sent.at(0).Body, rows[7].text);
}

// Each %s takes the next argument, or nothing once they run out; %% gives one '%'; any other '%'
// stays as written.
TEST(FormatText, PlacesInOrder) {
  EXPECT_EQ(FormatText("(%s = %s)", {"Invalid recipients", "25"}), "(Invalid recipients = 25)");
  EXPECT_EQ(FormatText("100%% %s %s", {"a"}), "100% a ");
  EXPECT_EQ(FormatText("%s", {"%s"}), "%s") << "an argument is not scanned again";
  EXPECT_EQ(FormatText("50% %d", {"a"}), "50% %d");
  EXPECT_EQ(FormatText("end%", {}), "end%");
}

// Click passes the address field's text; box_ records each flag given to the first callback and
// dirty_ counts calls to the second.
class MapiTestButton : public ::testing::Test {
protected:
  void Click(const std::string& edit7) {
    Button2Click(
        edit7, dialogs_, lang_, options_, mapi_, [this](bool usable) { box_.push_back(usable); },
        [this] { ++dirty_; });
  }
  RecordingDialogs dialogs_;
  LanguageTable lang_;
  tRegOption options_;
  RecordingMapi mapi_;
  std::vector<bool> box_;
  int dirty_ = 0;
};

// With no answer queued the prompt counts as cancelled, so nothing else happens.
TEST_F(MapiTestButton, EmptyFieldAndCancelledInputDoesNothing) {
  Click("");
  EXPECT_EQ(dialogs_.inputs, (std::vector<std::string>{lang_.Text("msg_tstAdrEnter")}));
  EXPECT_TRUE(dialogs_.messages.empty());
  EXPECT_TRUE(mapi_.sent.empty());
  EXPECT_TRUE(box_.empty());
}

TEST_F(MapiTestButton, InvalidAddressesAreRefused) {
  for (const char* address : {"a b@c.d", "abc", "a@b.c "}) {
    dialogs_.messages.clear();
    Click(address);
    EXPECT_EQ(dialogs_.messages, (std::vector<std::string>{lang_.Text("msg_tstAdrInvalid")}))
        << address;
  }
  dialogs_.messages.clear();
  // An address typed into the prompt is checked by the same rule.
  dialogs_.inputAnswers = {"nobody"};
  Click("");
  EXPECT_EQ(dialogs_.messages, (std::vector<std::string>{lang_.Text("msg_tstAdrInvalid")}));
  EXPECT_TRUE(mapi_.sent.empty());
}

TEST_F(MapiTestButton, SuccessSendsTheFixedMessageAndRecordsMapi) {
  // The leading blanks are cleaned off before sending.
  dialogs_.inputAnswers = {"  me@here.org"};
  Click("");
  ASSERT_EQ(mapi_.sent.size(), 1u);
  const MailMessage& m = mapi_.sent[0];
  EXPECT_EQ(m.Recipients, (std::vector<std::string>{"me@here.org"}));
  EXPECT_EQ(m.Subject, "Pinnacleboard : Essai MAPI -- MAPI test.");
  EXPECT_EQ(m.Body, "(Message de test  --  Test message.)");
  EXPECT_FALSE(m.EditDialog);
  // Only a successful test sets rUsesMapi and marks the options changed, once.
  EXPECT_TRUE(options_.rUsesMapi);
  EXPECT_EQ(dirty_, 1);
  EXPECT_EQ(box_, (std::vector<bool>{true}));
  EXPECT_EQ(dialogs_.messages, (std::vector<std::string>{lang_.Text("msg_MapiTestOk")}));
}

TEST_F(MapiTestButton, FailuresExplainTheCode) {
  struct Case {
    int32_t code;
    std::string explanation;
  };
  // Codes 1 and 2 share one explanation; other codes get their name and number placed into the
  // fixed sentence.
  const Case cases[] = {
      {1, lang_.Text("msg_MapiExpUCR")},
      {2, lang_.Text("msg_MapiExpUCR")},
      {25, "(Code retour de la fonction : Invalid recipients = 25)"},
  };
  for (const Case& c : cases) {
    dialogs_.messages.clear();
    box_.clear();
    mapi_.answer = c.code;
    Click("me@here.org");
    EXPECT_EQ(dialogs_.messages,
              (std::vector<std::string>{lang_.Text("msg_MapiTestKo") + "\r\n\r\n" + c.explanation}))
        << c.code;
    EXPECT_EQ(box_, (std::vector<bool>{false}));
  }
  EXPECT_FALSE(options_.rUsesMapi);
  EXPECT_EQ(dirty_, 0);
}

}  // namespace
}  // namespace pnb
