#pragma once
// Every user-visible text by key: the built-in French texts, replaceable from
// a language file (a language name + ".lng" beside the executable, an INI
// text whose first [PnbdLang] section holds key=text lines).
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace pnb {

struct LanguageKey {
  const char* key;
  const char* builtIn;  // code page 1252
};

// The keys in table order, with their built-in texts.
const std::vector<LanguageKey>& LanguageKeys();

// The table index of key, compared without regard to case; -1 when the key
// is not in the table.
int LanguageKeyIndex(const char* key, size_t length);

// The texts of the running program, one per key of LanguageKeys(). Starts with
// the built-in texts; only loading a language file changes it.
class LanguageTable {
public:
  LanguageTable();
  // The current text of key (exact or other letter case); an empty text for a
  // key that is not in the table.
  const std::string& Text(const std::string& key) const;
  const std::string& TextAt(size_t index) const { return texts_[index]; }
  void SetAt(size_t index, std::string text) { texts_[index] = std::move(text); }
  size_t size() const { return texts_.size(); }

private:
  std::vector<std::string> texts_;
};

// What a language file says: whether it has a [PnbdLang] section and, for
// each key of the table (by index), the text the section gives it, if any.
struct LanguageFileTexts {
  bool hasSection = false;
  std::vector<std::optional<std::string>> texts;
};

// No sensible text is longer; a longer line is passed over unread, so a
// hostile file costs no more memory than this whatever its size.
constexpr size_t kMaxLanguageLine = 64 * 1024;

// Reads a language file's bytes as they arrive, keeping at most one line and
// the texts of the table's keys. Lines end at CR or LF; a NUL byte ends the
// text; only the first [PnbdLang] section counts, and in it the first line of
// each key. Lines longer than kMaxLanguageLine bytes count as absent.
class LanguageFileReader {
public:
  LanguageFileReader();
  // False once the rest of the file cannot change the result (a NUL byte, or
  // the end of the first [PnbdLang] section); later bytes are then ignored.
  bool Feed(const char* data, size_t size);
  // Ends the text and hands back what it said.
  LanguageFileTexts Finish();

private:
  void Line(const char* begin, const char* end);
  void Stop();

  enum class Where { BeforeSection, InSection, Done };
  Where where_ = Where::BeforeSection;
  std::string line_;
  bool overlong_ = false;  // passing over the rest of a line too long to keep
  LanguageFileTexts result_;
  size_t found_ = 0;
};

// The whole text at once.
LanguageFileTexts ReadLanguageText(const std::string& bytes);

// Puts the texts a file gives into table; keys it lacks keep their text.
void ApplyLanguageTexts(LanguageTable& table, const LanguageFileTexts& file);
// The same, moving the texts out of file.
void ApplyLanguageTexts(LanguageTable& table, LanguageFileTexts&& file);

// exeDir (UTF-8, with its trailing separator) + name (a code page 1252
// text) + ".lng", in UTF-8.
std::string LanguageFilePath(const std::string& exeDir, const std::string& name);

// Loads the language file at path into table: 0 loaded; -1 the file exists
// but cannot be read; -2 it has no [PnbdLang] section or does not exist. On
// -1 and -2 the table is unchanged.
int LoadLanguageFile(LanguageTable& table, const std::string& path);

// --- The language list ---

// One entry of a directory listing.
struct FolderEntry {
  std::string name;     // file name without directory
  uint32_t attributes;  // the file system's attribute bits
};

// The directory listing and name order FindLanguageFiles needs; the Windows
// build implements it in language_win.h.
class FolderListing {
public:
  virtual ~FolderListing() = default;
  // The entries matching pattern (a UTF-8 directory + a wildcard name), their
  // names in code page 1252; a name with letters outside it is left out.
  virtual std::vector<FolderEntry> List(const std::string& pattern) const = 0;
  // Negative, zero or positive as a sorts before, with or after b, without
  // regard to case, in the user's locale.
  virtual int CompareNames(const std::string& a, const std::string& b) const = 0;
};

// Entries with an attribute bit outside these (read-only, hidden, system,
// volume label, directory, archive) are not listed.
constexpr uint32_t kListedAttributes = 0x3F;

// exeDir + "*.lng".
std::string LanguagePattern(const std::string& exeDir);

// The language names matching pattern: entries whose attributes lie within
// kListedAttributes, each without its extension (from the last "."), sorted
// by listing.CompareNames.
std::vector<std::string> FindLanguageFiles(const FolderListing& listing, const std::string& pattern);

// The language selector's items: the names, or the single item "---".
std::vector<std::string> LanguageSelectorItems(const std::vector<std::string>& names);

// The item the selector shows for rLang: the first that equals it exactly
// (case counts), else the first item.
size_t SelectedLanguageItem(const std::vector<std::string>& items, const std::string& rLang);

}  // namespace pnb
