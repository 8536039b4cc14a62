// The mail component and the note mailer against the stand-in MAPI32.DLL
// and a recording mailto: handler, in process under Wine.
#include "mail/mapi_mail_win.h"

#include <gtest/gtest.h>

#include "mail_test_support.h"
#include "mail_test_win.h"
#include "schedule/date_macros.h"

namespace pnb {
namespace {

using pnbtest::ReadMapiLog;
using Log = std::vector<std::vector<std::string>>;
using Fields = std::vector<std::string>;

// Each test gets its own log and its own binding, so the registry check
// and the load happen afresh.
class MapiMailWin : public ::testing::Test {
protected:
  void SetUp() override {
    log_ = pnbtest::TempPath("mapi.log");
    DeleteFileA(log_.c_str());
    SetEnvironmentVariableA("PNB_MAPI_LOG", log_.c_str());
    for (const char* name :
         {"PNB_MAPI_SEND", "PNB_MAPI_RESOLVE", "PNB_MAPI_RESOLVE_DIALOG", "PNB_MAPI_NO_ADDRESS"})
      SetEnvironmentVariableA(name, nullptr);
    registry_.Set("1");
    parent_ = CreateWindowExA(0, "STATIC", "", 0, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
  }
  void TearDown() override {
    DestroyWindow(parent_);
    DeleteFileA(log_.c_str());
  }
  // Keeps the log lines whose first field is the given kind, in call order.
  Log Entries(const char* kind) const {
    Log out;
    for (const auto& e : ReadMapiLog(log_))
      if (e[0] == kind) out.push_back(e);
    return out;
  }
  std::string Parent() const { return std::to_string(reinterpret_cast<uintptr_t>(parent_)); }

  std::string log_;
  pnbtest::MapiRegistryValue registry_;
  MapiLibrary library_;
  HWND parent_ = nullptr;
};

TEST_F(MapiMailWin, SendsClassesResolvedRecipientsAndAttachments) {
  TMAPIMail mail(parent_, library_);
  mail.Subject = "Subject \xE9";
  mail.Body = "line 1\r\nline 2";
  // "CC" has no colon, so it stays a To recipient named "CC".
  mail.Recipients = {"a@b.c", "cc:d@e.f", "Bcc:g@h.i", "CC"};
  mail.Attachments = {"C:\\docs\\one.txt", "D:two.pdf"};
  ASSERT_TRUE(mail.Send());
  EXPECT_EQ(mail.LastError, 0);

  // Each name is resolved alone, with uiParam 0 and flags 0, after its class prefix has been
  // stripped.
  EXPECT_EQ(Entries("resolve"), (Log{{"resolve", "0", "0", "a@b.c"},
                                     {"resolve", "0", "0", "d@e.f"},
                                     {"resolve", "0", "0", "g@h.i"},
                                     {"resolve", "0", "0", "CC"}}));
  EXPECT_EQ(Entries("free"), Log(4, Fields{"free", "known"}));
  // Flags 9 are MAPI_LOGON_UI plus MAPI_DIALOG, and the last field 0 means no originator is set.
  EXPECT_EQ(Entries("send"),
            (Log{{"send", Parent(), "9", "Subject \xE9", "line 1\r\nline 2", "4", "2", "0"}}));
  // Classes 1, 2 and 3 are MAPI_TO, MAPI_CC and MAPI_BCC, while name, address and entry id are
  // taken from the resolved block.
  EXPECT_EQ(Entries("recip"), (Log{{"recip", "1", "N:a@b.c", "SMTP:a@b.c", "E:a@b.c"},
                                   {"recip", "2", "N:d@e.f", "SMTP:d@e.f", "E:d@e.f"},
                                   {"recip", "3", "N:g@h.i", "SMTP:g@h.i", "E:g@h.i"},
                                   {"recip", "1", "N:CC", "SMTP:CC", "E:CC"}}));
  // Position 4294967295 is (ULONG)-1, the file name is the part after the last backslash or colon,
  // and no file type is passed.
  EXPECT_EQ(Entries("file"), (Log{{"file", "0", "4294967295", "C:\\docs\\one.txt", "one.txt", "0"},
                                  {"file", "0", "4294967295", "D:two.pdf", "two.pdf", "0"}}));
}

TEST_F(MapiMailWin, ResolutionRetriesWithDialogOnUnknownOrAmbiguous) {
  struct Case {
    const char* first;
    const char* second;
    size_t resolveCalls;
    Fields recipient;
  };
  // After 14 or 21 from the plain call, the name is resolved again with MAPI_DIALOG (flags 8).
  // Whatever either call returns, Send still succeeds.
  const Case cases[] = {
      {"14", "0", 2, {"recip", "1", "N:x", "SMTP:x", "E:x"}},
      {"21", "0", 2, {"recip", "1", "N:x", "SMTP:x", "E:x"}},
      {"21", "14", 2, {"recip", "1", "~", "~", "~"}},  // still handed over, unresolved
      {"2", "0", 1, {"recip", "1", "~", "~", "~"}},    // other failures are not retried
  };
  for (const Case& c : cases) {
    // The log is cleared for each case, so the counts below see only that case's calls.
    DeleteFileA(log_.c_str());
    SetEnvironmentVariableA("PNB_MAPI_RESOLVE", c.first);
    SetEnvironmentVariableA("PNB_MAPI_RESOLVE_DIALOG", c.second);
    TMAPIMail mail(parent_, library_);
    mail.Recipients = {"x"};
    mail.EditDialog = false;
    EXPECT_TRUE(mail.Send());
    const Log resolves = Entries("resolve");
    ASSERT_EQ(resolves.size(), c.resolveCalls) << c.first;
    EXPECT_EQ(resolves[0][2], "0");
    if (c.resolveCalls == 2) {
      EXPECT_EQ(resolves[1][2], "8");
    }
    EXPECT_EQ(Entries("recip"), Log{c.recipient}) << c.first << " " << c.second;
    EXPECT_EQ(Entries("send")[0][2], "1") << "no dialog: MAPI_LOGON_UI only";
  }
}

TEST_F(MapiMailWin, AddressFallsBackToNameAndLongTextsPassWhole) {
  // With no address in the resolved block, the resolved name "N:..." fills the address field.
  SetEnvironmentVariableA("PNB_MAPI_NO_ADDRESS", "1");
  const std::string longName(300, 'n');
  // A 554-character path, longer than MAX_PATH, and a 300-character name must both arrive uncut.
  const std::string longPath = "C:\\" + std::string(280, 'd') + "\\" + std::string(270, 'f');
  TMAPIMail mail(parent_, library_);
  mail.Recipients = {longName};
  mail.Attachments = {longPath};
  ASSERT_TRUE(mail.Send());
  EXPECT_EQ(Entries("recip"),
            (Log{{"recip", "1", "N:" + longName, "N:" + longName, "E:" + longName}}));
  EXPECT_EQ(Entries("file"),
            (Log{{"file", "0", "4294967295", longPath, std::string(270, 'f'), "0"}}));
}

TEST_F(MapiMailWin, EmptyMessageIsStillHandedOverAndFailuresKeepTheCode) {
  SetEnvironmentVariableA("PNB_MAPI_SEND", "25");
  TMAPIMail mail(parent_, library_);
  EXPECT_FALSE(mail.Send());
  EXPECT_EQ(mail.LastError, 25);
  // With no recipients or attachments, subject and body still arrive as empty strings rather than
  // null, and MAPISendMail's code 25 becomes LastError.
  EXPECT_EQ(Entries("send"), (Log{{"send", Parent(), "9", "", "", "0", "0", "0"}}));
}

TEST_F(MapiMailWin, WithoutTheMailSystemValueEverySendIsCancelled) {
  for (const char* value : {static_cast<const char*>(nullptr), "0", "11"}) {
    registry_.Set(value);
    MapiLibrary library;  // decides afresh
    TMAPIMail mail(parent_, library);
    mail.Recipients = {"a@b.c"};
    EXPECT_FALSE(mail.Send());
    EXPECT_EQ(mail.LastError, 1);
    EXPECT_FALSE(library.Loaded());
  }
  EXPECT_TRUE(ReadMapiLog(log_).empty());
  // The decision is taken once per binding: the value coming back later
  // changes nothing for it.
  registry_.Set(nullptr);
  MapiLibrary library;
  EXPECT_FALSE(library.Loaded());
  registry_.Set("1");
  EXPECT_FALSE(library.Loaded());
}

class NoteMailerWin : public MapiMailWin {
protected:
  // The clock stands at 5 March 2024, so "$DT" expands to a fixed subject, which the tests compute
  // with the same ExpandTitle call.
  NoteMailerWin() : clock_(EncodeDate(2024, 3, 5)) {
    note_.title = "$DT";
    note_.text = "R&D #1 100% \xE0 faire\r\nsecond line";
    note_.mailEnabled = 1;
    note_.mailTo = "a@b.c";
    note_.mailBcc = "d@e.f";
    note_.mailAttach = "C:\\x\\one.txt;C:\\y\\two.txt";
  }
  MailNoteResult Mail() {
    // A fresh mailer is built for each call, sharing the fixture's binding, options, clock and
    // locale.
    WinNoteMailer mailer(options_, clock_, &locale_, parent_, library_);
    return mailer.MailNote(note_);
  }
  tPnbNote note_;
  tRegOption options_;
  FixedClock clock_;
  EnglishLocale locale_;
};

TEST_F(NoteMailerWin, MapiPathHandsTheDueNoteOver) {
  options_.rSendMails = true;
  const MailNoteResult ok = Mail();
  EXPECT_TRUE(ok.ok);
  const std::string subject = ExpandTitle("$DT", 0, clock_, locale_);
  // The empty mailCc is still resolved and handed over as a class 2 recipient with an empty name,
  // so three recipients reach MAPISendMail.
  EXPECT_EQ(Entries("resolve"), (Log{{"resolve", "0", "0", "a@b.c"},
                                     {"resolve", "0", "0", ""},
                                     {"resolve", "0", "0", "d@e.f"}}));
  EXPECT_EQ(Entries("send"), (Log{{"send", Parent(), "9", subject, note_.text, "3", "2", "0"}}));
  EXPECT_EQ(Entries("recip")[1], (Fields{"recip", "2", "N:", "SMTP:", "E:"}));
  // The two attachment paths come from splitting mailAttach at ';'.
  EXPECT_EQ(Entries("file")[1][4], "two.txt");

  // A failing send reports its code as a decimal string, together with the text ErrorText gives
  // for it.
  SetEnvironmentVariableA("PNB_MAPI_SEND", "25");
  const MailNoteResult failed = Mail();
  EXPECT_FALSE(failed.ok);
  EXPECT_EQ(failed.resultCode, "25");
  EXPECT_EQ(failed.resultText, "Invalid recipients");
}

TEST_F(NoteMailerWin, MailtoPathOpensTheRegisteredProgram) {
  pnbtest::MailtoHandler handler;
  const std::string urls = pnbtest::TempPath("mailto.log");
  DeleteFileA(urls.c_str());
  ASSERT_TRUE(handler.RegisterRecorder(PNB_MAILTO_RECORDER, urls));
  // rUsesSmtp chooses the mailto: path, where each address gets an "smtp:" prefix.
  options_.rUsesSmtp = true;
  const MailNoteResult r = Mail();
  EXPECT_TRUE(r.ok) << r.resultCode;
  // The registered program runs apart from the test, so the test waits for its file to appear.
  ASSERT_TRUE(pnbtest::WaitForFile(urls));
  Sleep(200);  // the recorder may still be writing
  std::string url = pnbtest::ReadAll(urls);
  while (!url.empty() && (url.back() == '\n' || url.back() == '\r')) url.pop_back();
  const MailtoParts parts = SplitMailto(url);
  EXPECT_EQ(parts.to, "smtp:a@b.c");
  EXPECT_EQ(parts.bcc, "smtp:d@e.f");
  // There is no cc key, because the empty mailCc is left out of the URL.
  EXPECT_EQ(parts.keys, (std::vector<std::string>{"bcc", "subject", "body"}));
  EXPECT_EQ(parts.subject, ExpandTitle("$DT", 0, clock_, locale_));
  EXPECT_EQ(parts.body, note_.text);
  EXPECT_TRUE(ReadMapiLog(log_).empty());
  DeleteFileA(urls.c_str());

  // No program for mailto: links: a failure the show-due run can show.
  handler.Unregister();
  const MailNoteResult none = Mail();
  EXPECT_FALSE(none.ok);
  // The failure code is a number no higher than 32, and it comes with a text to show.
  EXPECT_LE(std::stoi(none.resultCode), 32);
  EXPECT_FALSE(none.resultText.empty());
}

}  // namespace
}  // namespace pnb

// When RelaunchWithTestMapi returns true, the exit code it filled in becomes this process's result
// and no test runs here.
int main(int argc, char** argv) {
  int exitCode = 0;
  if (pnbtest::RelaunchWithTestMapi(exitCode)) return exitCode;
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
