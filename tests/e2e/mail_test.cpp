// Due notes with a mail request, through the real program: what the
// stand-in MAPI32.DLL is handed, what a mail program registered for mailto:
// is opened with, and the popups that tell the user a mail did not go.
#include <windows.h>
#include <mapi.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "notes/shell_state.h"
#include "e2e/driver.h"
#include "editor/page_control_ids.h"
#include "mail/mail_test_win.h"
#include "mail/mail_url.h"
#include "notes/notes_file.h"
#include "schedule/date_macros.h"
#include "schedule/locale_win.h"
#include "settings/language.h"
#include "settings/settings.h"

namespace pnbtest {
namespace {

using pnb::tPnbNote;
using Log = std::vector<std::vector<std::string>>;

// A data file of this version holding notes of the program's own.
std::string DataFile(const std::vector<tPnbNote>& notes) {
  pnb::FileHeader header;
  std::memcpy(header.signature, "ZkPq\xB5\xE4", 6);
  header.major = 1;
  header.lastAccess = TodayValue() - 10;
  header.knownCount = 1;
  pnb::NotesModel model;
  model.KnownApps = {{"Pinnacleboard", 0, TodayValue() - 1}};
  model.NoteList = notes;
  return pnb::SerializeNotesFile(header, model, TodayValue());
}

// A note due at this start, mailed to "a@b.c".
tPnbNote MailedNote(const std::string& title, const std::string& text, bool confirm) {
  tPnbNote n;
  n.kind = pnb::NextStart;
  n.title = title;
  n.text = text;
  n.mailEnabled = 1;
  n.mailConfirm = confirm ? 1 : 0;
  n.mailTo = "a@b.c";
  return n;
}

// The text boxes of the process's visible popups.
std::vector<std::string> PopupTexts(HANDLE process) {
  std::vector<std::string> texts;
  for (HWND w = FindWindowExA(nullptr, nullptr, "TNotesWin", nullptr); w;
       w = FindWindowExA(nullptr, w, "TNotesWin", nullptr)) {
    DWORD pid = 0;
    GetWindowThreadProcessId(w, &pid);
    if (pid != GetProcessId(process) || !IsWindowVisible(w)) continue;
    HWND memo = FindWindowExA(w, nullptr, "Edit", nullptr);
    // Another process's edit control: its text comes only through WM_GETTEXT.
    // Not given up as hung: a long text keeps the program busy a while.
    DWORD_PTR length = 0;
    if (!memo || !SendMessageTimeoutA(memo, WM_GETTEXTLENGTH, 0, 0, SMTO_NORMAL, 30000, &length)) {
      texts.push_back("(no text box)");
      continue;
    }
    std::string text(length + 1, '\0');
    if (!SendMessageTimeoutA(memo, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(&text[0]),
                             SMTO_NORMAL, 30000, &length))
      text = "(no text box)";
    text.resize(std::strlen(text.c_str()));
    texts.push_back(text);
  }
  return texts;
}

std::vector<std::string> WaitPopupTexts(HANDLE process, size_t count) {
  const DWORD end = GetTickCount() + 10000;
  std::vector<std::string> now = PopupTexts(process);
  while (now.size() != count && static_cast<LONG>(end - GetTickCount()) > 0) {
    Sleep(50);
    now = PopupTexts(process);
  }
  return now;
}

void Quit(HANDLE process) {
  PostMessageA(Scenario::WaitWindow(process, "TForm1"), WM_COMMAND, pnb::kCmdQuit, 0);
}

// The scenario's exe loads the stand-in MAPI32.DLL copied beside it, logging
// to the scenario's directory; the mail-system value says "1" unless a test
// changes it. Wine takes the load order from the registry when the process
// starts, so it goes there rather than into the environment.
class MapiScenario {
public:
  MapiScenario() {
    CopyFileA(WindowsPath(PNB_TEST_MAPI32).c_str(), (s.Dir() + "mapi32.dll").c_str(), FALSE);
    UseTestMapiFor("Pinnacleboard.exe", true);
    SetEnvironmentVariableA("PNB_MAPI_LOG", LogPath().c_str());
    for (const char* name :
         {"PNB_MAPI_SEND", "PNB_MAPI_RESOLVE", "PNB_MAPI_RESOLVE_DIALOG", "PNB_MAPI_NO_ADDRESS"})
      SetEnvironmentVariableA(name, nullptr);
    registry.Set("1");
    WriteRegistryString(kSettingsKey, "rSendMails", "1");
  }
  ~MapiScenario() {
    UseTestMapiFor("Pinnacleboard.exe", false);
    SetEnvironmentVariableA("PNB_MAPI_LOG", nullptr);
    SetEnvironmentVariableA("PNB_MAPI_SEND", nullptr);
  }
  std::string LogPath() const { return s.Dir() + "mapi.log"; }
  Log Entries(const char* kind) const {
    Log out;
    for (const auto& e : ReadMapiLog(LogPath()))
      if (e[0] == kind) out.push_back(e);
    return out;
  }

  Scenario s;
  MapiRegistryValue registry;
};

TEST(Mail, ADueNoteReachesMapiWithItsClassesSubjectBodyAndFiles) {
  MapiScenario m;
  tPnbNote note = MailedNote("$DT", "First line\r\nsecond line", false);
  note.mailBcc = "d@e.f";
  note.mailAttach = "C:\\docs\\plan.txt;D:\\far\\away\\budget 2024.xls";
  WriteFileBytes(m.s.NotesPath(), DataFile({note}));

  // Sent without a confirmation asked: no popup, and the run ends.
  HANDLE p = m.s.Start({"SHOWPUBLIC"});
  ASSERT_EQ(Scenario::WaitExit(p), 0);

  EXPECT_EQ(m.Entries("resolve"), (Log{{"resolve", "0", "0", "a@b.c"},
                                       {"resolve", "0", "0", ""},
                                       {"resolve", "0", "0", "d@e.f"}}))
      << "each name resolved without its class prefix";
  const pnb::FixedClock today(TodayValue());
  const pnb::WinLocale locale;
  const std::string date = pnb::ExpandTitle("$DT", pnb::tRegOption().rUsrDtFmt, today, locale);
  ASSERT_NE(date, "$DT");
  const Log sends = m.Entries("send");
  ASSERT_EQ(sends.size(), 1u);
  // MAPI_LOGON_UI | MAPI_DIALOG: the mail program shows the message.
  EXPECT_EQ(sends[0][2], std::to_string(MAPI_LOGON_UI | MAPI_DIALOG));
  EXPECT_EQ(sends[0][3], date);
  EXPECT_EQ(sends[0][4], "First line\r\nsecond line");
  EXPECT_EQ(sends[0][5], "3");
  EXPECT_EQ(sends[0][6], "2");
  EXPECT_EQ(m.Entries("recip"), (Log{{"recip", "1", "N:a@b.c", "SMTP:a@b.c", "E:a@b.c"},
                                     {"recip", "2", "N:", "SMTP:", "E:"},
                                     {"recip", "3", "N:d@e.f", "SMTP:d@e.f", "E:d@e.f"}}));
  EXPECT_EQ(m.Entries("file"),
            (Log{{"file", "0", "4294967295", "C:\\docs\\plan.txt", "plan.txt", "0"},
                 {"file", "0", "4294967295", "D:\\far\\away\\budget 2024.xls", "budget 2024.xls",
                  "0"}}));
}

TEST(Mail, AFailedSendPopsUpWithTheMailSystemsAnswer) {
  struct Case {
    const char* mapiValue;  // the mail-system value, null for none
    const char* sendAnswer;
    const char* code;
    const char* text;
  };
  const Case cases[] = {
      {"1", "25", "25", "Invalid recipients"},
      {nullptr, "0", "1", "User cancelled request"},  // the library is never loaded
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    MapiScenario m;
    m.registry.Set(c.mapiValue);
    SetEnvironmentVariableA("PNB_MAPI_SEND", c.sendAnswer);
    WriteFileBytes(m.s.NotesPath(), DataFile({MailedNote("Rent", "Pay the rent", true)}));
    HANDLE p = m.s.Start({"SHOWPUBLIC"});
    const std::vector<std::string> texts = WaitPopupTexts(p, 1);
    ASSERT_EQ(texts.size(), 1u);
    const std::string expected = "Le message suivant n'a pas pu \xEAtre envoy\xE9.\r\n\r\n"
                                 "La fonction d'envoi a renvoy\xE9 : \" " +
                                 std::string(c.text) + " \" (" + c.code + ").\r\n\r\nPay the rent";
    EXPECT_NE(texts[0].find(expected), std::string::npos) << texts[0];
    EXPECT_EQ(m.Entries("send").size(), c.mapiValue ? 1u : 0u);
    Quit(p);
    EXPECT_EQ(Scenario::WaitExit(p), 0);
  }
}

// The URL a mail program gets: the query values decoded from percent-escaped
// UTF-8 back to the program's code page.
std::string QueryValue(const std::string& url, const std::string& key) {
  size_t at = url.find("?" + key + "=");
  if (at == std::string::npos) at = url.find("&" + key + "=");
  if (at == std::string::npos) return "(no " + key + ")";
  at += key.size() + 2;
  const std::string raw = url.substr(at, url.find('&', at) - at);
  std::string utf8;
  for (size_t i = 0; i < raw.size(); ++i) {
    if (raw[i] == '%' && i + 2 < raw.size()) {
      utf8 += static_cast<char>(std::stoi(raw.substr(i + 1, 2), nullptr, 16));
      i += 2;
    } else {
      utf8 += raw[i];
    }
  }
  std::wstring wide(utf8.size(), L'\0');
  wide.resize(MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(),
                                  static_cast<int>(utf8.size()), &wide[0],
                                  static_cast<int>(wide.size())));
  std::string text(wide.size() * 2, '\0');
  text.resize(WideCharToMultiByte(1252, 0, wide.data(), static_cast<int>(wide.size()), &text[0],
                                  static_cast<int>(text.size()), nullptr, nullptr));
  return text;
}

TEST(Mail, WithoutDirectSendingTheMailProgramGetsAnEncodedUrl) {
  const std::string text = "R&D #1 100% \xE0 faire\r\nsuite ?";
  for (bool smtp : {false, true}) {
    SCOPED_TRACE(smtp ? "with smtp:" : "plain addresses");
    Scenario s;
    MailtoHandler handler;
    const std::string log = s.Dir() + "mailto.log";
    ASSERT_TRUE(handler.RegisterRecorder(WindowsPath(PNB_MAILTO_RECORDER), log));
    WriteRegistryString(kSettingsKey, "rUsesSmtp", smtp ? "1" : "0");
    tPnbNote note = MailedNote("Caf\xE9 & co", text, false);
    note.mailTo = "a@b.c;x@y.z";
    note.mailBcc = "d@e.f";
    WriteFileBytes(s.NotesPath(), DataFile({note}));

    HANDLE p = s.Start({"SHOWPUBLIC"});
    ASSERT_EQ(Scenario::WaitExit(p), 0);
    ASSERT_TRUE(WaitForFile(log));
    std::string url = ReadFileBytes(log);
    url = url.substr(0, url.find_first_of("\r\n"));
    const std::string prefix = smtp ? "smtp:" : "";
    EXPECT_EQ(url.substr(0, url.find('?')),
              "mailto:" + prefix + "a@b.c;" + prefix + "x@y.z");
    EXPECT_EQ(QueryValue(url, "cc"), "(no cc)") << "an empty list is left out";
    EXPECT_EQ(QueryValue(url, "bcc"), prefix + "d@e.f");
    EXPECT_EQ(QueryValue(url, "subject"), "  Caf\xE9 & co  ") << "the title as a popup shows it";
    EXPECT_EQ(QueryValue(url, "body"), text);
  }
}

TEST(Mail, WithNoMailProgramTheNotePopsUpInsteadOfVanishing) {
  Scenario s;
  MailtoHandler handler;  // none registered while it lives
  WriteFileBytes(s.NotesPath(), DataFile({MailedNote("Rent", "Pay the rent", false)}));
  HANDLE p = s.Start({"SHOWPUBLIC"});
  const std::vector<std::string> texts = WaitPopupTexts(p, 1);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_NE(texts[0].find("Pay the rent"), std::string::npos) << texts[0];
  Quit(p);
  EXPECT_EQ(Scenario::WaitExit(p), 0);
}

// A note whose mailto: link the shell could not carry (under Wine it dies
// in the shell from about a thousand characters on): the program lives on,
// the note pops up whole with a word why, and the close writes it down as
// done, as after a failed send. A note whose link fits reaches the mail
// program whole.
TEST(Mail, ANoteTooLongForAMailtoLinkPopsUpWholeInstead) {
  const pnb::LanguageTable lang;  // the built-in texts the program shows
  auto accented = [](size_t length) {
    const char letters[] = "\xE9\xE8\xE0\xE7\xF4\xC9 ";
    std::string text;
    for (size_t i = 0; i < length; ++i) text += letters[i % 7];
    return text;
  };
  const std::string head = pnb::BuildMailtoUrl("a@b.c", "", "", "  Long  ", "");
  const size_t room = pnb::kMaxMailtoUrlLength - head.size();
  // Accented letters take six characters of the URL each, a blank three.
  const std::string fits = std::string(room / 6, '\xE9') + std::string(room % 6, 'a');
  const std::string texts[] = {fits, accented(1000), accented(5000), accented(32000)};
  for (const std::string& text : texts) {
    SCOPED_TRACE(text.size());
    const bool handedOver = &text == &texts[0];
    Scenario s;
    MailtoHandler handler;
    const std::string log = s.Dir() + "mailto.log";
    ASSERT_TRUE(handler.RegisterRecorder(WindowsPath(PNB_MAILTO_RECORDER), log));
    WriteFileBytes(s.NotesPath(), DataFile({MailedNote("Long", text, false)}));
    HANDLE p = s.Start({"SHOWPUBLIC"});
    if (handedOver) {
      ASSERT_EQ(Scenario::WaitExit(p), 0);
      ASSERT_TRUE(WaitForFile(log));
      std::string url = ReadFileBytes(log);
      url = url.substr(0, url.find_first_of("\r\n"));
      EXPECT_EQ(url.size(), pnb::kMaxMailtoUrlLength);
      EXPECT_EQ(QueryValue(url, "body"), text);
      continue;
    }
    const std::vector<std::string> shown = WaitPopupTexts(p, 1);
    ASSERT_EQ(shown.size(), 1u) << "alive, with the note on screen";
    EXPECT_TRUE(shown[0] == lang.Text("msg_mlTooLong") + "\r\n\r\n" + text)
        << shown[0].size() << " characters shown: " << shown[0].substr(0, 200);
    PostMessageA(FindWindowExA(nullptr, nullptr, "TNotesWin", nullptr), WM_CLOSE, 0, 0);
    ASSERT_EQ(Scenario::WaitExit(p), 0) << "the last close ends the run";
    EXPECT_FALSE(FileExists(log)) << "nothing handed to a mail program";
    pnb::FileHeader header;
    pnb::NotesModel model;
    ASSERT_GE(pnb::ParseNotesFile(ReadFileBytes(s.NotesPath()), {1, 0, 0}, header, model), 0);
    EXPECT_EQ(header.lastAccess, TodayValue()) << "the file written at the close";
    // Done, as a one-shot note mailed or not: the next start does not try
    // the mail again.
    EXPECT_TRUE(model.NoteList.empty() || model.NoteList[0].state == pnb::StateDone);
  }
}

// The parameters page's test address field and MAPI test button.
const int kEdit7 = 1137, kButton2 = 1138;

struct ChildSearch {
  int id;
  HWND found;
};

BOOL CALLBACK ChildProc(HWND hwnd, LPARAM param) {
  ChildSearch* s = reinterpret_cast<ChildSearch*>(param);
  if (GetDlgCtrlID(hwnd) != s->id) return TRUE;
  s->found = hwnd;
  return FALSE;
}

HWND Control(HWND main, int id) {
  ChildSearch search = {id, nullptr};
  EnumChildWindows(main, ChildProc, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

// Types address into the test field and presses the button. Posted: the
// press opens modal boxes that this process answers.
void PressMapiTest(HWND main, const std::string& address) {
  HWND edit = Control(main, kEdit7), button = Control(main, kButton2);
  ASSERT_NE(edit, nullptr);
  ASSERT_NE(button, nullptr);
  SendMessageA(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(address.c_str()));
  PostMessageA(GetParent(button), WM_COMMAND, MAKEWPARAM(kButton2, BN_CLICKED),
               reinterpret_cast<LPARAM>(button));
}

// Waits for the input box, types answer into it and accepts, or cancels
// when answer is null.
void AnswerInputBox(HANDLE process, const char* answer) {
  HWND box = Scenario::WaitWindow(process, "TInputBox", 10000, true);
  ASSERT_NE(box, nullptr) << "the input box";
  if (answer) {
    HWND edit = FindWindowExA(box, nullptr, "Edit", nullptr);
    ASSERT_NE(edit, nullptr);
    SendMessageA(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(answer));
  }
  PostMessageA(box, WM_COMMAND, answer ? IDOK : IDCANCEL, 0);
}

TEST(Mail, TheMapiTestChecksTheAddressRemembersASuccessAndSetsThePrepareOnlyBox) {
  const pnb::LanguageTable lang;  // the built-in texts the program shows
  struct Case {
    const char* answer;    // the stand-in DLL's answer to the send
    const char* usesMapi;  // rUsesMapi before the start
    const char* message;
    bool boxEnabled, boxChecked;  // the editor's prepare-only box afterwards
  };
  const std::string failed = lang.Text("msg_MapiTestKo") + "\r\n\r\n" + lang.Text("msg_MapiExpUCR");
  const Case cases[] = {
      {"0", "0", lang.Text("msg_MapiTestOk").c_str(), true, false},
      // A failure locks the box ticked but forgets no earlier success.
      {"2", "1", failed.c_str(), false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    MapiScenario m;
    SetEnvironmentVariableA("PNB_MAPI_SEND", c.answer);
    WriteRegistryString(kSettingsKey, "rUsesMapi", c.usesMapi);
    HANDLE p = m.s.Start({});
    HWND main = Scenario::WaitWindow(p, "TForm1", 10000, true);
    ASSERT_NE(main, nullptr);
    HWND prepareOnly = Control(main, pnb::kCheckBox3);
    ASSERT_NE(prepareOnly, nullptr);
    EXPECT_EQ(IsWindowEnabled(prepareOnly) != FALSE, c.usesMapi[0] == '1');

    // No address and the input box cancelled: nothing happens, so the next
    // message box is the one of the next press.
    PressMapiTest(main, "");
    AnswerInputBox(p, nullptr);
    for (const char* bad : {"a b@c.d", "abc"}) {
      PressMapiTest(main, bad);
      EXPECT_EQ(Scenario::AnswerMessageBox(p), lang.Text("msg_tstAdrInvalid")) << bad;
    }
    EXPECT_TRUE(m.Entries("send").empty()) << "no address, no mail";

    // The address asked for: the test message goes to it without a window.
    PressMapiTest(main, "");
    AnswerInputBox(p, "me@home.org");
    EXPECT_EQ(Scenario::AnswerMessageBox(p), c.message);
    EXPECT_EQ(IsWindowEnabled(prepareOnly) != FALSE, c.boxEnabled);
    EXPECT_EQ(SendMessageA(prepareOnly, BM_GETCHECK, 0, 0) == BST_CHECKED, c.boxChecked);
    const Log sends = m.Entries("send");
    ASSERT_EQ(sends.size(), 1u);
    EXPECT_EQ(sends[0][2], std::to_string(MAPI_LOGON_UI));
    EXPECT_EQ(m.Entries("recip"),
              (Log{{"recip", "1", "N:me@home.org", "SMTP:me@home.org", "E:me@home.org"}}));

    PostMessageA(main, WM_CLOSE, 0, 0);
    ASSERT_EQ(Scenario::WaitExit(p), 0);
    EXPECT_EQ(ReadRegistryString(kSettingsKey, "rUsesMapi"), "1");
  }
}

}  // namespace
}  // namespace pnbtest
