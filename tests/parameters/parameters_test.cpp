// The decisions behind the parameters and about pages.
#include "parameters/parameters.h"

#include <gtest/gtest.h>

#include "parameters/licence.h"
#include "support/temp_dir.h"

namespace pnb {
namespace {

TEST(Parameters, LinkTargets) {
  // An address without an @ passes through unchanged, while one with an @ becomes a mailto link
  // with the translation subject.
  EXPECT_EQ(LinkUrl("https://www.winehq.org/"), "https://www.winehq.org/");
  EXPECT_EQ(LinkUrl("ann@example.com"),
            "mailto:ann@example.com?subject=Pinnacleboard_translation");
  EXPECT_EQ(ContactMailUrl("pb@vexa.example"),
            "mailto:pb@vexa.example?subject=Pinnacleboard_(commentaire)");
  EXPECT_EQ(ContactStatusText("pb@vexa.example"), "mailto : pb@vexa.example");
}

TEST(Parameters, TreeHintTakesTheFirstMatchingNodeAndCreditsFollowTheAboutText) {
  LanguageTable lang;
  std::string hint = "unchanged";
  // The hint is written only on a match, and the return value says whether there was one.
  EXPECT_TRUE(TreeNodeHint(lang, "Installation", hint));
  EXPECT_EQ(hint, lang.Text("hnt_tvSBSetup"));
  hint = "unchanged";
  EXPECT_FALSE(TreeNodeHint(lang, "Other", hint));
  EXPECT_EQ(hint, "unchanged");
  EXPECT_TRUE(ShowsCredits(lang, "A propos..."));
  // Credits are shown only on an exact, case-sensitive match with the about text.
  EXPECT_FALSE(ShowsCredits(lang, "a propos..."));

  // A translation that gives the uninstall and about nodes the same text.
  const int uninst = LanguageKeyIndex("hnt_prmTvUninst", 15);
  // The uninstall hint is overwritten with the about text, so two nodes now share one text.
  lang.SetAt(static_cast<size_t>(uninst), lang.Text("hnt_prmTvAbout"));
  ASSERT_TRUE(TreeNodeHint(lang, "A propos...", hint));
  EXPECT_EQ(hint, lang.Text("hnt_tvSBUInst")) << "node 2 comes before node 4";
  // The uninstall text now equals the about text, so it shows the credits too.
  EXPECT_TRUE(ShowsCredits(lang, lang.Text("hnt_prmTvUninst")));
}

TEST(Parameters, HintsOfTheControls) {
  LanguageTable lang;
  // A new LanguageTable holds the built-in French texts.
  EXPECT_EQ(HintText(lang, HintControl::Button7),
            "Ajoute un raccourcis dans le menu démarrer (sous l'entrée \"Vexa\"), "
            "affichant l'écran principal du programme..");
  EXPECT_EQ(HintText(lang, HintControl::Button5),
            "Ajoute un raccourcis sur le bureau, declanchant l'affichage des notes du jour, s'il "
            "y en a....");
  // The label and the check box share one hint.
  EXPECT_EQ(HintText(lang, HintControl::Label29), lang.Text("msg_KeepRunning"));
  EXPECT_EQ(HintText(lang, HintControl::CheckBox5), lang.Text("msg_KeepRunning"));
  EXPECT_EQ(HintText(lang, HintControl::Edit7), lang.Text("eml_testMAPI"));
  EXPECT_EQ(HintText(lang, HintControl::BitBtn1), lang.Text("sct_noAutoStart"));
  EXPECT_EQ(HintText(lang, HintControl::CheckBox1), lang.Text("eml_forceSMTP"));
}

TEST(Parameters, MulDivRoundsHalvesAwayFromZero) {
  // Halves round away from zero: 0.5 gives 1 and -0.5 gives -1.
  EXPECT_EQ(MulDivRound(1, 1, 2), 1);
  EXPECT_EQ(MulDivRound(-1, 1, 2), -1);
  // 255 × 308 / 256 = 306.8, rounded to 307.
  EXPECT_EQ(MulDivRound(255, 308, 256), 307);
  // 2 × -128 / 255 = -1.004, which rounds to -1.
  EXPECT_EQ(MulDivRound(2, -128, 255), -1);
  // A zero divisor is expected to give -1.
  EXPECT_EQ(MulDivRound(5, 7, 0), -1);
}

TEST(Parameters, CaptionBarRunsFromGreyToTheEndColourWithoutGaps) {
  const Rgb face = {212, 208, 200};
  const std::vector<GradientBand> bands = CaptionBarBands(308, face);
  // 256 bands cover 308 pixels, so their widths must average 308 / 256 pixels.
  ASSERT_EQ(bands.size(), 256u);
  EXPECT_EQ(bands.front().left, 0);
  EXPECT_EQ(bands.front().colour, (Rgb{128, 128, 128}));
  EXPECT_EQ(bands.back().right, 308);
  EXPECT_EQ(bands.back().colour, face);
  // Each band starts where the one before ends, so there are no gaps or overlaps.
  for (size_t i = 1; i < bands.size(); ++i) EXPECT_EQ(bands[i].left, bands[i - 1].right);
  // Green: 128 + 128 × 80 / 255 = 128 + 40 = 168; blue: 128 + 128 × 72 / 255 = 128 + 36 = 164.
  EXPECT_EQ(bands[128].colour, (Rgb{170, 168, 164})) << "128 + MulDiv(128, 84, 255) = 170";
  // An end darker than the start counts down.
  EXPECT_EQ(CaptionBarBands(308, {0, 0, 0})[255].colour, (Rgb{0, 0, 0}));
}

TEST(Parameters, DateFormatChoiceAndClick) {
  // 0, 1 and 2 are kept as they are; any other value, negatives included, maps to 2.
  const std::pair<int32_t, int> cases[] = {{0, 0}, {1, 1}, {2, 2}, {7, 2}, {-1, 2}};
  for (const auto& c : cases) EXPECT_EQ(DateFormatChoice(c.first), c.second) << c.first;
  tRegOption options;
  options.rUsrDtFmt = 7;
  bool dirty = false;
  // Storing the mapped choice writes it back into rUsrDtFmt and marks the settings dirty.
  ChooseDateFormat(DateFormatChoice(options.rUsrDtFmt), options, dirty);
  EXPECT_EQ(options.rUsrDtFmt, 2) << "an out-of-range value is written back as 2";
  EXPECT_TRUE(dirty);
}

TEST(Parameters, ShortcutTable) {
  LanguageTable lang;
  struct Row {
    const char* word;
    const char* arguments;
    const char* file;
    const char* description;
  } rows[] = {
      {"ADDPUBLIC", "", "Pinnacleboard (principal).lnk", "Ecran principal (Gestion des notes)"},
      {"addpublic", "", "Pinnacleboard (principal).lnk", "Ecran principal (Gestion des notes)"},
      {"ShowPublic", "SHOWPUBLIC", "Notes du jour.lnk", "Affichage des notes du jour"},
      {"ADDTEMP", "ADDTEMP", "Note provisoire.lnk", "Ajout d'une note provisoire"},
      {"SELFREGISTER", "SELFREGISTER", "Pinnacleboard (principal).lnk", ""},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.word);
    const ShortcutRow row = ShortcutFor(r.word, lang);
    EXPECT_EQ(row.arguments, r.arguments);
    EXPECT_EQ(row.fileName, r.file);
    EXPECT_EQ(row.description, r.description);
  }
  // A backslash is added only when missing, and an empty path stays empty.
  EXPECT_EQ(WithBackslash("C:\\Users\\Desktop"), "C:\\Users\\Desktop\\");
  EXPECT_EQ(WithBackslash("C:\\"), "C:\\");
  EXPECT_EQ(WithBackslash(""), "");
}

TEST(Parameters, StateLines) {
  LanguageTable lang;
  EXPECT_EQ(AutoStartStateLine(lang, true), "(Le mode \"démarrage automatique\" est activé)");
  EXPECT_EQ(AutoStartStateLine(lang, false),
            "(Le mode \"démarrage automatique\" n'est pas activé)");
  EXPECT_EQ(AboutAutoStartLine(true), "AutoStart : True");
  EXPECT_EQ(AboutAutoStartLine(false), "AutoStart : False");
  EXPECT_EQ(VersionLine({1, 0, 12}), "Version  1.0.12");
  EXPECT_EQ(VersionLine({}), "Version  0.0.0");
  EXPECT_EQ(StoredNotesLine(3), "Stored notes : 3");
  EXPECT_EQ(KnownAppsLine(2), "Know apps : 2");
  EXPECT_EQ(LastAccessLine(lang, EncodeDate(2026, 3, 9)), "Dernier accès :  2026 - 03 - 09");
  // A zero date, as when there is no data file, is shown as a dash.
  EXPECT_EQ(LastAccessLine(lang, 0), "Dernier accès :  -") << "no data file";
  EXPECT_EQ(TranslationLine(lang, "English"), "--> à été traduit en English par : ");
}

TEST(Parameters, SelectorChoiceFallsBackToTheFirstItem) {
  const std::vector<std::string> items = {"English", "Français"};
  EXPECT_EQ(SelectorChoice(items, 1), "Français");
  // A negative index falls back to the first item, and an empty list gives an empty name.
  EXPECT_EQ(SelectorChoice(items, -1), "English");
  EXPECT_EQ(SelectorChoice({}, -1), "");
}

TEST(Parameters, SwitchingLanguageStoresTheNameEvenWhenNothingLoads) {
  LanguageTable lang;
  tRegOption options;
  bool dirty = false;
  // Here the language folder macro is used as it is, with no drive prefix, unlike in the page
  // tests.
  SwitchLanguage(lang, options, PNB_LANG_DIR, "English", dirty);
  EXPECT_EQ(lang.Text("hnt_prmTvPrefs"), "Preferences");
  EXPECT_EQ(options.rLang, "English");
  EXPECT_TRUE(dirty);
  // An unknown name is still stored even though no texts load, and the texts loaded before stay in
  // place.
  SwitchLanguage(lang, options, PNB_LANG_DIR, "---", dirty);
  EXPECT_EQ(options.rLang, "---");
  EXPECT_EQ(lang.Text("hnt_prmTvPrefs"), "Preferences") << "the texts stay";
}

TEST(Licence, ParagraphsAreJoinedForABoxThatWrapsWords) {
  const struct {
    const char* text;
    const char* shown;
  } cases[] = {
      {"one\ntwo\n\nthree\n", "one two\r\n\r\nthree"},
      {"one  \r\n  two\r\n\r\nthree", "one two\r\n\r\nthree"},  // CR LF, blanks at the ends
      {"\n\none\n \t\n\n\ntwo\n\n", "one\r\n\r\ntwo"},       // runs of blank lines
      {"", ""},
  };
  // Single line ends join words with a space, and each run of blank lines becomes one CR LF CR LF
  // break.
  for (const auto& c : cases) EXPECT_EQ(JoinParagraphs(c.text), c.shown) << c.text;
}

TEST(Licence, TheNoticeIsTheLicenceFileInParagraphs) {
  // PNB_SOURCE_DIR is joined to the file name at compile time, so it must end in a separator.
  const std::string file = pnbtest::ReadBytes(PNB_SOURCE_DIR "LICENSE");
  ASSERT_FALSE(file.empty());
  // The licence text built into the program must equal the file in the source tree byte for byte.
  EXPECT_EQ(LicenceFileText(), file);
  const std::string notice = LicenceNotice();
  EXPECT_EQ(notice.rfind("MIT License\r\n\r\nCopyright (c) 2026 the Pinnacleboard developers\r\n\r\n"
                         "Permission is hereby granted, free of charge, to any person obtaining a copy "
                         "of this software",
                         0),
            0u);
  // Every line end of the notice is a paragraph break.
  std::string words = notice;
  // Each paragraph break is replaced by a space; any CR or LF still left would be a line end that
  // was not joined.
  for (size_t at; (at = words.find("\r\n\r\n")) != std::string::npos;) words.replace(at, 4, " ");
  EXPECT_EQ(words.find_first_of("\r\n"), std::string::npos);
}

}  // namespace
}  // namespace pnb
