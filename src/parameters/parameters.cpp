/*
 * Holds the parameters page's decisions that need no window: the fixed link targets and the mail
 * URLs built from them, lookups that match a tree node's shown text against the current language
 * table, each control's hint text, the date-format choice and the pages' state lines. The page
 * calls these with the LanguageTable in use, so after a language switch TreeNodeHint and
 * ShowsCredits compare against the new texts, which are the same ones ApplyLanguage puts on the
 * nodes.
 */
#include "parameters/parameters.h"

#include "settings/format_text.h"

#include <cctype>
#include <cstdlib>

#include "schedule/date_macros.h"
#include "schedule/locale.h"

namespace pnb {

// --- Links ---

const char* const kHomePageUrl = "https://pinnacleboard.vexa.example/";
const char* const kContactAddress = "pinnacleboard@vexa.example";
// Indexes 0, 1 and 2 give the caption and target of Label35, Label37 and Label41 on the page; the
// caption setup and LinkStatusText both index this array.
const CreditLink kCreditLinks[3] = {
    {"MinGW-w64", "https://www.mingw-w64.org/"},
    {"Wine", "https://www.winehq.org/"},
    {"DejaVu", "https://dejavu-fonts.github.io/"},
};

std::string LinkUrl(const std::string& target) {
  // A target without '@', such as a web address, is handed on unchanged.
  if (target.find('@') == std::string::npos) return target;
  return "mailto:" + target + "?subject=Pinnacleboard_translation";
}

std::string ContactMailUrl(const std::string& address) {
  return "mailto:" + address + "?subject=Pinnacleboard_(commentaire)";
}

// This text is only shown in the status bar; LinkClick builds the contact URL with ContactMailUrl
// instead.
std::string ContactStatusText(const std::string& address) { return "mailto : " + address; }

// --- The tree and the hints ---

const char* const kTreeNodeKeys[5] = {"hnt_prmTvPrefs", "hnt_prmTvInstall", "hnt_prmTvUninst",
                                      "hnt_prmTvMails", "hnt_prmTvAbout"};
const char* const kTreeNodeHintKeys[5] = {"hnt_tvSBPrefs", "hnt_tvSBSetup", "hnt_tvSBUInst",
                                          "hnt_tvSBMails", "hnt_tvSBAbout"};

bool TreeNodeHint(const LanguageTable& lang, const std::string& nodeText, std::string& hint) {
  // Compared with the current language's texts, so when two keys share one text the earlier node's
  // hint wins.
  for (int i = 0; i < 5; ++i) {
    if (lang.Text(kTreeNodeKeys[i]) == nodeText) {
      hint = lang.Text(kTreeNodeHintKeys[i]);
      return true;
    }
  }
  return false;
}

bool ShowsCredits(const LanguageTable& lang, const std::string& nodeText) {
  return nodeText == lang.Text("hnt_prmTvAbout");
}

std::string HintText(const LanguageTable& lang, HintControl control) {
  // hnt_AddShCut has two slots, the place and what the shortcut shows; for example, Button6 fills
  // them with the texts of hnt_onDesk and hnt_showingMain.
  auto shortcut = [&](const char* where, const char* what) {
    return FormatText(lang.Text("hnt_AddShCut"), {lang.Text(where), lang.Text(what)});
  };
  switch (control) {
    case HintControl::Button9: return lang.Text("hnt_AutoStartWhy");
    case HintControl::Label29:
    case HintControl::CheckBox5: return lang.Text("msg_KeepRunning");
    case HintControl::Button6: return shortcut("hnt_onDesk", "hnt_showingMain");
    case HintControl::Button5: return shortcut("hnt_onDesk", "hnt_dailyNotes");
    case HintControl::Button7: return shortcut("hnt_inStartMenu", "hnt_showingMain");
    case HintControl::Button8: return shortcut("hnt_inStartMenu", "hnt_dailyNotes");
    case HintControl::Label30: return lang.Text("hnt_lng");
    case HintControl::GroupBox3: return lang.Text("hnt_dtFmt");
    case HintControl::BitBtn2: return lang.Text("sct_rmvDesk");
    case HintControl::BitBtn3: return lang.Text("sct_rmvStart");
    case HintControl::BitBtn1: return lang.Text("sct_noAutoStart");
    case HintControl::RadioButton6: return lang.Text("eml_justPrepar");
    case HintControl::RadioButton8: return lang.Text("eml_autoSend");
    case HintControl::Button2:
    case HintControl::Label13:
    case HintControl::Edit7: return lang.Text("eml_testMAPI");
    case HintControl::CheckBox1: return lang.Text("eml_forceSMTP");
  }
  // Reached only for a value outside the enumerators, and the hint box is then emptied.
  return std::string();
}

// --- The caption bar ---

const char* const kNoNodeCaption = "Preferences";

// --- Initial choices ---

int DateFormatChoice(int32_t rUsrDtFmt) { return rUsrDtFmt == 0 || rUsrDtFmt == 1 ? rUsrDtFmt : 2; }

void ChooseDateFormat(int choice, tRegOption& options, bool& settingsDirty) {
  // The choice is normalised again, so 7 is stored as 2; the flag is only ever set to true, so
  // callers start it false.
  options.rUsrDtFmt = DateFormatChoice(choice);
  settingsDirty = true;
}

// --- Shortcuts ---

// --- State lines ---

std::string AutoStartStateLine(const LanguageTable& lang, bool autoRunReg) {
  return lang.Text("sct_autoStartMode") + " " +
         lang.Text(autoRunReg ? "sct_autoStartOn" : "sct_autoStartOff");
}

std::string AboutAutoStartLine(bool on) { return on ? "AutoStart : True" : "AutoStart : False"; }

std::string VersionLine(const ProgramVersion& v) {
  // Same digits as ProgramVersionText, after two blanks.
  return "Version  " + std::to_string(v.major) + "." + std::to_string(v.minor) + "." +
         std::to_string(v.release);
}

std::string StoredNotesLine(size_t count) { return "Stored notes : " + std::to_string(count); }

std::string KnownAppsLine(int32_t count) { return "Know apps : " + std::to_string(count); }

std::string LastAccessLine(const LanguageTable& lang, DateValue lastAccess) {
  // A zero date is a data file never written (or none at all): a dash, not
  // the calendar's first day.
  if (lastAccess == 0) return lang.Text("cpn_lastAccess") + " -";
  // The ISO form uses no names, so any locale writes it the same.
  const EnglishLocale locale;
  // Choice 2 is the ISO form, the one DateFormatChoice gives for any value other than 0 and 1.
  return lang.Text("cpn_lastAccess") + " " +
         FormatDatePattern(DateDisplayFormat(2), lastAccess, locale);
}

std::string TranslationLine(const LanguageTable& lang, const std::string& rLang) {
  return FormatText(lang.Text("nfo_transBy"), {rLang});
}

std::string SelectorChoice(const std::vector<std::string>& items, int selected) {
  if (items.empty()) return std::string();
  // Example with items {"a", "b"}: selected 1 gives "b"; -1 or 2 gives "a".
  if (selected < 0 || static_cast<size_t>(selected) >= items.size()) return items[0];
  return items[static_cast<size_t>(selected)];
}

void SwitchLanguage(LanguageTable& lang, tRegOption& options, const std::string& exeDir,
                    const std::string& name, bool& settingsDirty) {
  // The file is loaded before rLang changes; the name is stored whatever LoadLanguageFile did.
  LoadLanguageFile(lang, LanguageFilePath(exeDir, name));
  options.rLang = name;
  settingsDirty = true;
}

}  // namespace pnb
