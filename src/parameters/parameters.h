#pragma once
// The decisions behind the parameters page and its about page: what a link
// opens, which hint a control shows, how the caption bar is painted, which
// choices the page starts with, the shortcut table and the state lines.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/program_info.h"
#include "settings/language.h"
#include "settings/settings.h"
#include "settings/shortcuts.h"
#include "ui/caption_bar.h"

namespace pnb {

// --- Links ---

// What the shell opens for a link target: a target holding "@" becomes a
// mail with the translation subject, anything else is opened unchanged.
std::string LinkUrl(const std::string& target);
// The contact link: a mail to the maker with the comment subject.
std::string ContactMailUrl(const std::string& address);
// The status-bar text while the pointer is on the contact link.
std::string ContactStatusText(const std::string& address);

// The maker's addresses and the three outside credits of the about page.
extern const char* const kHomePageUrl;
extern const char* const kContactAddress;
struct CreditLink {
  const char* caption;
  const char* url;
};
// Credit links of lines 1, 2 and 4 (Label35, Label37, Label41).
extern const CreditLink kCreditLinks[3];

// --- The tree and the hints ---

// The language keys of the five tree nodes, in tree order (index over the
// whole tree), and the status-bar hint of each.
extern const char* const kTreeNodeKeys[5];
extern const char* const kTreeNodeHintKeys[5];

// The status-bar hint for the pointer over a node with text nodeText: the
// hint of the first node key (in tree order) whose current text equals it.
// False when none does (the status bar is then left as it is).
bool TreeNodeHint(const LanguageTable& lang, const std::string& nodeText, std::string& hint);

// True when a selected node with text nodeText shows the credits panel: its
// text equals the about node's text exactly, whichever node it is.
bool ShowsCredits(const LanguageTable& lang, const std::string& nodeText);

// The controls of the page that have a hint of their own.
enum class HintControl {
  Button9,   // enable autostart
  Label29,   // keep running, label and box
  CheckBox5,
  Button6,   // shortcut buttons: desktop main, desktop daily, start main, start daily
  Button5,
  Button7,
  Button8,
  Label30,   // language label
  GroupBox3, // date formats
  BitBtn2,   // remove desktop shortcuts, remove Start-menu shortcuts, disable autostart
  BitBtn3,
  BitBtn1,
  RadioButton6,  // prepare mails, send mails
  RadioButton8,
  Button2,   // MAPI test: button, explanation, address
  Label13,
  Edit7,
  CheckBox1,  // "smtp:" prefix
};

// The hint box text for a control, in the current language.
std::string HintText(const LanguageTable& lang, HintControl control);

// --- The caption bar ---

// The caption bar's text when no tree node is selected.
extern const char* const kNoNodeCaption;

// --- Initial choices and the preference handlers ---

// The date-format choice for rUsrDtFmt: 0, 1, or 2 for any other value.
int DateFormatChoice(int32_t rUsrDtFmt);

// A date-format choice clicked (0, 1 or 2): the setting follows it and the
// settings are marked for writing.
void ChooseDateFormat(int choice, tRegOption& options, bool& settingsDirty);

// --- State lines ---

// The autostart state line of the installation and uninstallation pages.
std::string AutoStartStateLine(const LanguageTable& lang, bool autoRunReg);
// The about page's autostart line, "AutoStart : True" or "... False".
std::string AboutAutoStartLine(bool on);
// "Version  major.minor.release".
std::string VersionLine(const ProgramVersion& version);
// "Stored notes : n" and "Know apps : n".
std::string StoredNotesLine(size_t count);
std::string KnownAppsLine(int32_t count);
// cpn_lastAccess + " " + the date in the ISO display format, or + " -" for
// a zero date.
std::string LastAccessLine(const LanguageTable& lang, DateValue lastAccess);
// The translation line of the credits: nfo_transBy with the language name.
std::string TranslationLine(const LanguageTable& lang, const std::string& rLang);

// The language chosen in the selector: the selected item, or the first when
// none is selected; empty when the selector is empty.
std::string SelectorChoice(const std::vector<std::string>& items, int selected);

// Switches the running program to language name: loads its file from
// exeDir into lang (a file that cannot be loaded changes nothing), stores
// the name as rLang even then, and marks the settings for writing.
void SwitchLanguage(LanguageTable& lang, tRegOption& options, const std::string& exeDir,
                    const std::string& name, bool& settingsDirty);

}  // namespace pnb
