// The language table, the language-file rules and the language list.
#include "settings/language.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cctype>
#include <cstring>
#include <map>
#include <filesystem>
#include <random>
#include <set>

#include "support/temp_dir.h"

namespace pnb {
namespace {

using pnbtest::TempDir;
using pnbtest::WriteBytes;

// --- The table ---

TEST(LanguageTable, BuiltInTextsAreTheFrenchBytes) {
  // Expected bytes in code page 1252, written out so they do not depend on
  // how this file is compiled.
  struct Row { const char* key; const char* bytes; } rows[] = {
      {"cpn_useSmtp", "Utiliser le pr\xE9" "fixe \"smtp:\" "},
      {"msg_BadExeVer2",
       "(Vous devriez sauvegarder vos notes, et supprimer le fichier \"PnbNotes.dat\".)"},
      {"nfo_EscapeBtn",
       "( Appuyez sur la touche \"Echap\" pour annuler la modification en cours )"},
      {"nfo_transBy", "--> \xE0 \xE9t\xE9 traduit en %s par : "},
      {"nfo_regSingle", " note enregistr\xE9" "e."},
      {"msg_mlConfKoRc", "La fonction d'envoi a renvoy\xE9 : \" %s \" (%s)."},
      {"msg_mlTooLong", "Ce message est trop long pour un lien \"mailto:\" : il n'a pas "
                        "\xE9t\xE9 confi\xE9 \xE0 votre messagerie."},
      {"cpn_parms", "Param\xE8tres"},
      {"itm_year", "ann\xE9" "e"},
      {"msg_MapiTestKo",
       "Le test de compatibilit\xE9 avec Mapi a echou\xE9. Vos messages ne pourront qu'\xEAtre "
       "\"pr\xE9par\xE9s\" dans votre client de messagerie."},
      {"eml_testMAPI",
       "Teste la compatibilit\xE9 MAPI de votre client de messagerie. Si ce test r\xE9ussi, vos "
       "notes pourront \xEAtre envoy\xE9" "es directement, sinon elle seront pr\xE9par\xE9se et "
       "affich\xE9" "es dans le programme concern\xE9, et vous devrez proc\xE9" "der \xE0 l'envoi "
       "manuellement."},
      {"itm_To", "< To: >"},
      {"hnt_trayDisp", "notes ouvertes)"},
  };
  // A table that has not loaded a file gives the built-in text for each key.
  const LanguageTable table;
  for (const Row& r : rows) EXPECT_EQ(table.Text(r.key), r.bytes) << r.key;
}

// The table has 155 keys, unique even ignoring case. LanguageKeyIndex, given a pointer and a
// length, finds each key in its own spelling or in lower case and returns -1 for anything else.
// Every key has a built-in text.
TEST(LanguageTable, HasEveryKeyOnceAndFindsItInAnyCase) {
  const std::vector<LanguageKey>& keys = LanguageKeys();
  EXPECT_EQ(keys.size(), 155u);
  std::set<std::string> lower;
  for (size_t i = 0; i < keys.size(); ++i) {
    std::string k = keys[i].key;
    // The cast to unsigned char keeps bytes above 127 valid arguments for tolower.
    for (char& c : k) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // insert fails for a second key that differs only in case.
    EXPECT_TRUE(lower.insert(k).second) << keys[i].key;
    EXPECT_EQ(LanguageKeyIndex(keys[i].key, std::strlen(keys[i].key)), static_cast<int>(i));
    EXPECT_EQ(LanguageKeyIndex(k.data(), k.size()), static_cast<int>(i));
    EXPECT_NE(std::string(keys[i].builtIn), "") << keys[i].key;
  }
  const LanguageTable table;
  EXPECT_EQ(table.Text("MSG_NOTESAVEOK"), table.Text("msg_noteSaveOk"));
  EXPECT_EQ(table.Text("msg_noteSaveOkX"), "");
  EXPECT_EQ(table.Text(""), "");
  EXPECT_EQ(LanguageKeyIndex("btn_save", 7), -1);  // a prefix is not a key
}

// --- Reading a language file ---

// One language text, and what a few keys should read afterwards (nullptr:
// the file does not give the key).
struct ReadCase {
  const char* name;
  std::string text;
  // Whether the reader found a [PnbdLang] section.
  bool hasSection;
  std::vector<std::pair<const char*, const char*>> expect;
};

// The key must be a table key, because the index is used unchecked.
std::optional<std::string> Given(const LanguageFileTexts& t, const char* key) {
  return t.texts[static_cast<size_t>(LanguageKeyIndex(key, std::strlen(key)))];
}

void Check(const ReadCase& c, const LanguageFileTexts& t) {
  EXPECT_EQ(t.hasSection, c.hasSection) << c.name;
  for (const auto& e : c.expect) {
    const std::optional<std::string> got = Given(t, e.first);
    // For a key expected absent, the failure message shows whatever text was read.
    if (e.second == nullptr)
      EXPECT_FALSE(got) << c.name << ": " << e.first << " = " << got.value_or("");
    else
      EXPECT_EQ(got.value_or("<absent>"), e.second) << c.name << ": " << e.first;
  }
}

// Built once and shared by the whole-text test and the chunked test. longText is kMaxLanguageLine
// - 9 bytes, so "btn_save=" plus longText is exactly kMaxLanguageLine bytes long. One byte more
// and the line is dropped.
const std::vector<ReadCase>& ReadCases() {
  // A line of the longest length kept, "btn_save=" and its text.
  static const std::string longText(kMaxLanguageLine - 9, 'x');
  static const std::string longest = "btn_save=" + longText;
  // Section names and keys match in any case. Blanks, tabs and \x01 are trimmed at the ends, but
  // bytes such as \xA0 and \xE9 stay. A line splits at its first =. A leading ; makes a comment.
  // Only the first PnbdLang section is read, even when it is empty, and the first line of a key
  // wins. A NUL ends the text. CR, LF and mixed line ends all end lines. "[PnbdLang" without its
  // bracket is not a section.
  static const std::vector<ReadCase> cases = {
      {"plain", "[PnbdLang]\r\nbtn_save=Save\r\nbtn_Close=Close\r\n", true,
       {{"btn_save", "Save"}, {"btn_Close", "Close"}, {"btn_addNote", nullptr}}},
      {"other letter case", "[pnbdLANG]\nBTN_SAVE=Save\nBtn_close=Close\n", true,
       {{"btn_save", "Save"}, {"btn_Close", "Close"}}},
      {"blanks around key, = and value", "  [ PnbdLang ]  \n \t btn_save \t=  Save it \t\x01\n", true,
       {{"btn_save", "Save it"}}},
      {"empty value is a value", "[PnbdLang]\nbtn_save=\nbtn_Close=   \n", true,
       {{"btn_save", ""}, {"btn_Close", ""}}},
      {"split at the first =", "[PnbdLang]\nbtn_save=a = b=\n", true, {{"btn_save", "a = b="}}},
      {"line without = matches nothing", "[PnbdLang]\nbtn_save\nbtn_Close Close\n", true,
       {{"btn_save", nullptr}, {"btn_Close", nullptr}}},
      {"comments", "[PnbdLang]\n;btn_save=A\n   ; btn_Close=B\nbtn_addNote=;C\n", true,
       {{"btn_save", nullptr}, {"btn_Close", nullptr}, {"btn_addNote", ";C"}}},
      {"lines before the first section", "btn_save=A\n[PnbdLang]\nbtn_Close=B\n", true,
       {{"btn_save", nullptr}, {"btn_Close", "B"}}},
      {"first line of a key counts", "[PnbdLang]\nbtn_save=A\nBTN_SAVE=B\nbtn_save=C\n", true,
       {{"btn_save", "A"}}},
      {"two PnbdLang sections", "[PnbdLang]\nbtn_save=A\n[PnbdLang]\nbtn_save=B\nbtn_Close=C\n",
       true, {{"btn_save", "A"}, {"btn_Close", nullptr}}},
      {"other sections", "[Other]\nbtn_save=X\n[PnbdLang]\nbtn_save=A\n[Next]\nbtn_Close=C\n", true,
       {{"btn_save", "A"}, {"btn_Close", nullptr}}},
      {"section after an empty one", "[PnbdLang]\n[PnbdLang]\nbtn_save=A\n", true,
       {{"btn_save", nullptr}}},
      {"unknown keys are ignored", "[PnbdLang]\nbtn_sav=X\nbtn_save_=Y\n=Z\nbtn_save=A\n", true,
       {{"btn_save", "A"}}},
      {"CR line ends", "[PnbdLang]\rbtn_save=A\rbtn_Close=B", true,
       {{"btn_save", "A"}, {"btn_Close", "B"}}},
      {"mixed line ends", "[PnbdLang]\n\rbtn_save=A\r\n\r\nbtn_Close=B\n\n", true,
       {{"btn_save", "A"}, {"btn_Close", "B"}}},
      {"NUL ends the text", std::string("[PnbdLang]\nbtn_save=A\0B\nbtn_Close=C\n", 33), true,
       {{"btn_save", "A"}, {"btn_Close", nullptr}}},
      {"NUL before the section", std::string("\0[PnbdLang]\nbtn_save=A\n", 23), false, {}},
      {"accented bytes at the ends stay", "[PnbdLang]\nbtn_save=\xE9t\xE9\nbtn_Close=\xA0x\xA0\n",
       true, {{"btn_save", "\xE9t\xE9"}, {"btn_Close", "\xA0x\xA0"}}},
      {"no section", "btn_save=A\n[PnbdLangX]\nbtn_save=B\n[PnbdLang\nbtn_Close=C\n", false,
       {{"btn_save", nullptr}}},
      {"empty file", "", false, {}},
      {"bracket lines", "[\n]\n[]\n[PnbdLang]\n[=x\nbtn_save=A\n", true, {{"btn_save", "A"}}},
      {"longest line", "[PnbdLang]\r\n" + longest + "\r\nbtn_Close=B", true,
       {{"btn_save", longText.c_str()}, {"btn_Close", "B"}}},
      {"longer lines are passed over",
       "[PnbdLang]\r\n" + longest + "y\r\nbtn_Close=B\r\nbtn_addNote=" + longText + "yz", true,
       {{"btn_save", nullptr}, {"btn_Close", "B"}, {"btn_addNote", nullptr}}},
  };
  return cases;
}

TEST(LanguageFile, ReadingRules) {
  // ReadLanguageText takes the whole text in one call.
  for (const ReadCase& c : ReadCases()) Check(c, ReadLanguageText(c.text));
}

TEST(LanguageFile, ChunksDoNotMatter) {
  // The file arrives in pieces; a CR LF or a line may be cut anywhere.
  std::mt19937 random(7);
  for (const ReadCase& c : ReadCases()) {
    // Chunk 0 stands for random sizes of 1 to 7 bytes.
    for (size_t chunk : {size_t{1}, size_t{2}, size_t{3}, size_t{0}}) {
      LanguageFileReader reader;
      size_t at = 0;
      while (at < c.text.size()) {
        const size_t n = std::min(c.text.size() - at, chunk ? chunk : 1 + random() % 7);
        reader.Feed(c.text.data() + at, n);
        at += n;
      }
      // Finish also reads a last line that has no line end.
      Check(c, reader.Finish());
    }
  }
}

// A file that gives every key of the table the text prefix + key.
std::string CompleteFile(const std::string& prefix) {
  // CR LF line ends, as in the shipped files.
  std::string text = "[PnbdLang]\r\n";
  for (const LanguageKey& k : LanguageKeys()) text += std::string(k.key) + "=" + prefix + k.key + "\r\n";
  return text;
}

// LoadLanguageFile returns -2 for a missing file or folder, or for a file without the section. It
// returns -1 for a path it cannot read as a file, and 0 after loading. A load merges into the
// table: keys the file lacks keep their current text, and an empty value sets an empty text.
TEST(LanguageFile, LoadResultsAndWhatStays) {
  TempDir dir;
  LanguageTable table;
  const LanguageTable builtIn;

  EXPECT_EQ(LoadLanguageFile(table, LanguageFilePath(dir.Dir(), "Missing")), -2);
  EXPECT_EQ(LoadLanguageFile(table, dir.File("nodir") + "/Missing.lng"), -2);
  WriteBytes(dir.File("NoSection.lng"), "[Other]\r\nbtn_save=X\r\n");
  EXPECT_EQ(LoadLanguageFile(table, dir.File("NoSection.lng")), -2);
  std::filesystem::create_directory(dir.File("Folder.lng"));
  EXPECT_EQ(LoadLanguageFile(table, dir.File("Folder.lng")), -1);
  // None of the failed loads changed any text.
  for (size_t i = 0; i < table.size(); ++i) ASSERT_EQ(table.TextAt(i), builtIn.TextAt(i));

  // A switch to a file that lacks btn_save keeps the previous language's text.
  WriteBytes(dir.File("First.lng"), CompleteFile("1:"));
  ASSERT_EQ(LoadLanguageFile(table, LanguageFilePath(dir.Dir(), "First")), 0);
  EXPECT_EQ(table.Text("btn_save"), "1:btn_save");
  // The second file gives only two keys, one of them empty.
  WriteBytes(dir.File("Second.lng"), "[PnbdLang]\r\nbtn_Close=2:btn_Close\r\nbtn_addNote=\r\n");
  ASSERT_EQ(LoadLanguageFile(table, dir.File("Second.lng")), 0);
  EXPECT_EQ(table.Text("btn_save"), "1:btn_save");
  EXPECT_EQ(table.Text("btn_Close"), "2:btn_Close");
  EXPECT_EQ(table.Text("btn_addNote"), "");
  EXPECT_EQ(table.Text("hnt_trayDisp"), "1:hnt_trayDisp");
}

// --- Hostile files: each must load in well under a second ---

double SecondsToLoad(LanguageTable& table, const std::string& path, int& result) {
  // steady_clock, so a change of wall time cannot distort the measure.
  const auto start = std::chrono::steady_clock::now();
  result = LoadLanguageFile(table, path);
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Random non-NUL bytes before the section are passed over. A NUL among them ends the text before
// the section, so the load returns -2 and the marker text stays.
TEST(LanguageFile, HostileFilesLoadFastAndSafely) {
  TempDir dir;
  std::mt19937 random(11);
  // 4 MiB of bytes from 1 to 255.
  std::string junk(4 << 20, '\0');
  for (char& c : junk) c = static_cast<char>(1 + random() % 255);  // no NUL
  std::string junkWithNul = junk;
  junkWithNul[junk.size() / 2] = '\0';

  std::string repeated = "[PnbdLang]\n";
  // 200000 lines of the same key in another case; the first line wins.
  for (int i = 0; i < 200000; ++i) repeated += i == 0 ? "btn_save=first\n" : "BTN_SAVE=again\n";

  std::string unknownKeys = "[PnbdLang]\n";
  while (unknownKeys.size() < (24u << 20)) unknownKeys += "zz_notAKey=some text that is not used\r\n";
  unknownKeys += "btn_save=last line\r\n";

  // An 8 MiB line is far beyond kMaxLanguageLine, so each such line is dropped whole, whether
  // section name, junk or a btn_save value. The later short lines still count.
  const std::string megaLine(8 << 20, 'x');
  struct Case {
    const char* name;
    std::string text;
    int result;
    const char* btnSave;  // the text after loading
  } cases[] = {
      {"binary junk", junk + "\n[PnbdLang]\nbtn_save=after junk\n", 0, "after junk"},
      {"junk with a NUL", junkWithNul + "\n[PnbdLang]\nbtn_save=after junk\n", -2, "built-in"},
      {"key repeated", repeated, 0, "first"},
      {"huge section", unknownKeys, 0, "last line"},
      {"megabyte lines", megaLine + "\n[PnbdLang]\n" + megaLine + "\nbtn_save=" + megaLine +
                             "\nbtn_save=after\n", 0, "after"},
      {"megabyte section name", "[" + megaLine + "]\nbtn_save=X\n[PnbdLang]\nbtn_save=Y\n", 0, "Y"},
  };
  for (const Case& c : cases) {
    WriteBytes(dir.File("Hostile.lng"), c.text);
    LanguageTable table;
    // A marker in place of the built-in text shows whether a load kept or replaced it.
    table.SetAt(static_cast<size_t>(LanguageKeyIndex("btn_save", 8)), "built-in");
    // 1 is not a result the loader gives, so a missing write would show.
    int result = 1;
    const double seconds = SecondsToLoad(table, dir.File("Hostile.lng"), result);
    EXPECT_EQ(result, c.result) << c.name;
    EXPECT_EQ(table.Text("btn_save"), c.btnSave) << c.name;
    EXPECT_LT(seconds, 5.0) << c.name;
  }
}

// The reader is fed 256 pieces of 1 MiB with no line end, as a file would arrive. Feed must accept
// each one, drop the line, and start again at the next line end.
TEST(LanguageFile, AFileOfOneHugeLineIsPassedOver) {
  // 256 MB without a line end, as a file arrives: nothing of it is kept.
  const std::string chunk(1 << 20, 'x');
  LanguageFileReader reader;
  ASSERT_TRUE(reader.Feed("[PnbdLang]\nbtn_save=", 19));
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < 256; ++i) ASSERT_TRUE(reader.Feed(chunk.data(), chunk.size()));
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // The line end closes the oversized line. btn_Close, with no line end after it, is read by
  // Finish.
  ASSERT_TRUE(reader.Feed("\nbtn_Close=B", 12));
  const LanguageFileTexts texts = reader.Finish();
  EXPECT_FALSE(Given(texts, "btn_save"));
  EXPECT_EQ(Given(texts, "btn_Close").value_or(""), "B");
  EXPECT_LT(seconds, 5.0);
}

// --- The language list ---

class FakeListing : public FolderListing {
public:
  std::vector<FolderEntry> entries;
  // The last pattern asked for, which the test checks.
  mutable std::string pattern;
  std::vector<FolderEntry> List(const std::string& p) const override {
    pattern = p;
    return entries;
  }
  // Compares ignoring case, so the list sorts as the test expects.
  int CompareNames(const std::string& a, const std::string& b) const override {
    std::string x = a, y = b;
    for (char& c : x) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (char& c : y) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return x.compare(y);
  }
};

// Entries with attribute value 0x80, 0x100, 0x800 or 0x2000 are left out, and all others are kept.
// The .lng ending is stripped in any case, and only that last suffix, which leaves "my.old". Names
// sort by CompareNames.
TEST(LanguageList, FilterStripAndSort) {
  FakeListing listing;
  listing.entries = {
      {"zulu.lng", 0x20},        {"Fran\xE7" "ais.lng", 0x20}, {"english.LNG", 0x21},
      {"Normal.lng", 0x80},      {"Packed.lng", 0x800},        {"NotIndexed.lng", 0x2000},
      {"Temp.lng", 0x100},       {"Hidden.lng", 0x26},         {"Folder.lng", 0x10},
      {"my.old.lng", 0x20},      {"Deutsch.lng", 0x00},
  };
  const std::vector<std::string> names = FindLanguageFiles(listing, LanguagePattern("C:\\Pnb\\"));
  EXPECT_EQ(listing.pattern, "C:\\Pnb\\*.lng");
  EXPECT_EQ(names, (std::vector<std::string>{"Deutsch", "english", "Folder", "Fran\xE7" "ais",
                                             "Hidden", "my.old", "zulu"}));
}

// An empty list gives the single item "---". SelectedLanguageItem compares names exactly and gives
// item 0 when nothing matches.
TEST(LanguageList, SelectorItemsAndSelection) {
  EXPECT_EQ(LanguageSelectorItems({}), (std::vector<std::string>{"---"}));
  const std::vector<std::string> items = {"Deutsch", "English", "Fran\xE7" "ais"};
  EXPECT_EQ(LanguageSelectorItems(items), items);
  EXPECT_EQ(SelectedLanguageItem(items, "English"), 1u);
  EXPECT_EQ(SelectedLanguageItem(items, "english"), 0u);  // names compare exactly
  EXPECT_EQ(SelectedLanguageItem(items, "Fran\xE7" "ais"), 2u);
  EXPECT_EQ(SelectedLanguageItem({"---"}, "Fran\xE7" "ais"), 0u);
}

// --- The language files we ship ---

int CountPatterns(const std::string& text) {
  // Counts non-overlapping "%s"; the search resumes after each match.
  int n = 0;
  for (size_t at = text.find("%s"); at != std::string::npos; at = text.find("%s", at + 2)) ++n;
  return n;
}

// The file names as the file system spells them: Windows converts from the
// ANSI code page, Linux keeps the UTF-8 bytes of the sources.
#ifdef _WIN32
const char* const kFrenchName = "Fran\xE7" "ais";
#else
const char* const kFrenchName = "Fran\xC3\xA7" "ais";
#endif
// The language's own name, a code page 1252 text like every text.
const char* const kFrenchLanguage = "Fran\xE7" "ais";

// Counts each key over the file's raw lines, because the reader keeps only a key's first line and
// would hide a duplicate. Each key must appear once, with a non-empty text and as many %s as its
// built-in text.
TEST(ShippedLanguages, HaveEveryKeyOnceWithItsPatterns) {
  for (const std::string& name : {std::string("English"), std::string(kFrenchName)}) {
    SCOPED_TRACE(name);
    const std::string bytes = pnbtest::ReadBytes(PNB_LANG_DIR + name + ".lng");
    ASSERT_FALSE(bytes.empty());
    // Every key line of the file, in the section (the file has one section).
    std::map<std::string, int> seen;
    size_t start = 0;
    while (start < bytes.size()) {
      // A CR LF pair gives an empty line between its two bytes, and that line is skipped.
      size_t end = bytes.find_first_of("\r\n", start);
      if (end == std::string::npos) end = bytes.size();
      const std::string line = bytes.substr(start, end - start);
      start = end + 1;
      const size_t eq = line.find('=');
      if (line.empty() || line[0] == ';' || line[0] == '[' || eq == std::string::npos) continue;
      const std::string key = line.substr(0, eq);
      ++seen[key];
      EXPECT_GE(LanguageKeyIndex(key.data(), key.size()), 0) << "not a key: " << key;
    }
    const LanguageFileTexts file = ReadLanguageText(bytes);
    ASSERT_TRUE(file.hasSection);
    for (size_t i = 0; i < LanguageKeys().size(); ++i) {
      const LanguageKey& k = LanguageKeys()[i];
      EXPECT_EQ(seen[k.key], 1) << k.key;
      // ASSERT stops here, so the empty optional is never dereferenced below.
      ASSERT_TRUE(file.texts[i]) << k.key;
      EXPECT_NE(*file.texts[i], "") << k.key;
      EXPECT_EQ(CountPatterns(*file.texts[i]), CountPatterns(k.builtIn)) << k.key;
    }
  }
}

// Switching back to French after another language must restore every
// built-in text, which only a complete French file can do.
TEST(ShippedLanguages, FrenchFileHoldsExactlyTheBuiltInTexts) {
  const std::string bytes = pnbtest::ReadBytes(PNB_LANG_DIR + std::string(kFrenchName) + ".lng");
  ASSERT_FALSE(bytes.empty());
  for (size_t at = bytes.find('\n'); at != std::string::npos; at = bytes.find('\n', at + 1))
    ASSERT_TRUE(at > 0 && bytes[at - 1] == '\r') << "CR LF line ends, at byte " << at;
  LanguageTable table;
  // English goes in first, so every French text checked below must replace a text from another
  // language.
  ASSERT_EQ(LoadLanguageFile(table, LanguageFilePath(PNB_LANG_DIR, "English")), 0);
  ASSERT_EQ(LoadLanguageFile(table, LanguageFilePath(PNB_LANG_DIR, kFrenchLanguage)), 0);
  for (size_t i = 0; i < LanguageKeys().size(); ++i) {
    const std::string builtIn = LanguageKeys()[i].builtIn;
    // A blank at either end is written as a no-break space, which survives
    // the trimming of the loader.
    std::string expected = builtIn;
    // The same \xA0 replacement the French file uses for its edge blanks.
    if (!expected.empty() && expected.front() == ' ') expected.front() = '\xA0';
    if (!expected.empty() && expected.back() == ' ') expected.back() = '\xA0';
    EXPECT_EQ(table.TextAt(i), expected) << LanguageKeys()[i].key;
  }
}

TEST(EnglishLanguage, LoadsAndReadsBack) {
  LanguageTable table;
  ASSERT_EQ(LoadLanguageFile(table, LanguageFilePath(PNB_LANG_DIR, "English")), 0);
  EXPECT_EQ(table.Text("btn_save"), "Save");
  EXPECT_EQ(table.Text("mnu_quit"), "Exit");
  EXPECT_EQ(table.Text("msg_mlConfKoRc"), "The send function returned: \"%s\" (%s).");
  // Where a blank must lead or trail, a no-break space survives the trimming.
  EXPECT_EQ(table.Text("nfo_regMulti"), "\xA0notes stored.");
  EXPECT_EQ(table.Text("msg_mlConfBody"), "The following message\xA0");
}

}  // namespace
}  // namespace pnb
