#include "settings/language.h"

#include "platform/open_file.h"
#include "platform/text_codec.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace pnb {

namespace {

char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// <0, 0, >0 comparing a[0..an) with b[0..bn), ASCII letters without case.
int CompareNoCase(const char* a, size_t an, const char* b, size_t bn) {
  const size_t n = std::min(an, bn);
  for (size_t i = 0; i < n; ++i) {
    const unsigned char ca = static_cast<unsigned char>(LowerAscii(a[i]));
    const unsigned char cb = static_cast<unsigned char>(LowerAscii(b[i]));
    if (ca != cb) return ca < cb ? -1 : 1;
  }
  return an == bn ? 0 : (an < bn ? -1 : 1);
}

// A hash of a key that ignores the case of ASCII letters.
uint32_t KeyHash(const char* key, size_t length) {
  uint32_t h = 2166136261u;
  for (size_t i = 0; i < length; ++i)
    h = (h ^ static_cast<unsigned char>(LowerAscii(key[i]))) * 16777619u;
  return h;
}

// The table's indexes by key hash, open addressing, for the lookups by key:
// a language file looks up every one of its lines.
class KeyIndex {
public:
  KeyIndex() {
    const std::vector<LanguageKey>& keys = LanguageKeys();
    while (slots_.size() < keys.size() * 4) slots_.resize(slots_.empty() ? 64 : slots_.size() * 2);
    mask_ = slots_.size() - 1;
    for (size_t i = 0; i < keys.size(); ++i) {
      const size_t length = std::strlen(keys[i].key);
      size_t s = KeyHash(keys[i].key, length) & mask_;
      while (slots_[s].key) s = (s + 1) & mask_;
      slots_[s] = {keys[i].key, length, static_cast<int>(i)};
    }
  }

  int Find(const char* key, size_t length) const {
    for (size_t s = KeyHash(key, length) & mask_; slots_[s].key; s = (s + 1) & mask_)
      if (CompareNoCase(slots_[s].key, slots_[s].length, key, length) == 0) return slots_[s].index;
    return -1;
  }

private:
  struct Slot {
    const char* key = nullptr;
    size_t length = 0;
    int index = -1;
  };
  std::vector<Slot> slots_;
  size_t mask_ = 0;
};

// Blanks and control characters (codes up to 32) at either end go.
void Trim(const char*& begin, const char*& end) {
  while (begin < end && static_cast<unsigned char>(*begin) <= 32) ++begin;
  while (end > begin && static_cast<unsigned char>(end[-1]) <= 32) --end;
}

const char kSection[] = "PnbdLang";

}  // namespace

int LanguageKeyIndex(const char* key, size_t length) {
  static const KeyIndex index;
  return index.Find(key, length);
}

LanguageTable::LanguageTable() {
  const std::vector<LanguageKey>& keys = LanguageKeys();
  texts_.reserve(keys.size());
  for (const LanguageKey& k : keys) texts_.emplace_back(k.builtIn);
}

const std::string& LanguageTable::Text(const std::string& key) const {
  static const std::string empty;
  const int i = LanguageKeyIndex(key.data(), key.size());
  return i < 0 ? empty : texts_[static_cast<size_t>(i)];
}

// LanguageFileReader

LanguageFileReader::LanguageFileReader() { result_.texts.resize(LanguageKeys().size()); }

void LanguageFileReader::Stop() {
  where_ = Where::Done;
  std::string().swap(line_);
}

bool LanguageFileReader::Feed(const char* data, size_t size) {
  const char* p = data;
  const char* const end = data + size;
  // The next CR, LF and NUL at or after p, each searched for again only
  // once p has passed it: memchr over the chunk instead of three tests a byte.
  const char stops[3] = {'\r', '\n', '\0'};
  const char* next[3] = {nullptr, nullptr, nullptr};
  while (where_ != Where::Done && p < end) {
    // CR and LF both end a line: the empty line inside a CR LF pair is skipped.
    const char* stop = end;
    for (int k = 0; k < 3; ++k) {
      if (!next[k] || next[k] < p) {
        const void* found = std::memchr(p, stops[k], static_cast<size_t>(end - p));
        next[k] = found ? static_cast<const char*>(found) : end;
      }
      if (next[k] < stop) stop = next[k];
    }
    const size_t piece = static_cast<size_t>(stop - p);
    if (!overlong_ && line_.size() + piece > kMaxLanguageLine) {
      overlong_ = true;
      std::string().swap(line_);
    }
    if (stop == end) {
      if (!overlong_) line_.append(p, stop);
      break;
    }
    if (overlong_) {
      overlong_ = false;
    } else if (line_.empty()) {
      Line(p, stop);
    } else {
      line_.append(p, stop);
      Line(line_.data(), line_.data() + line_.size());
      line_.clear();
    }
    if (*stop == '\0') Stop();
    p = stop + 1;
  }
  return where_ != Where::Done;
}

LanguageFileTexts LanguageFileReader::Finish() {
  if (where_ != Where::Done && !overlong_ && !line_.empty())
    Line(line_.data(), line_.data() + line_.size());
  Stop();
  return std::move(result_);
}

void LanguageFileReader::Line(const char* begin, const char* end) {
  Trim(begin, end);
  if (begin == end || *begin == ';') return;
  if (*begin == '[' && end[-1] == ']' && end - begin >= 2) {
    const char* name = begin + 1;
    const char* nameEnd = end - 1;
    Trim(name, nameEnd);
    if (where_ == Where::InSection) {
      // Whatever section follows, the first [PnbdLang] has ended.
      Stop();
    } else if (CompareNoCase(name, nameEnd - name, kSection, sizeof kSection - 1) == 0) {
      where_ = Where::InSection;
      result_.hasSection = true;
    }
    return;
  }
  if (where_ != Where::InSection) return;
  const char* eq = static_cast<const char*>(std::memchr(begin, '=', end - begin));
  if (!eq) return;
  const char* key = begin;
  const char* keyEnd = eq;
  Trim(key, keyEnd);
  const int index = LanguageKeyIndex(key, keyEnd - key);
  if (index < 0) return;
  std::optional<std::string>& slot = result_.texts[static_cast<size_t>(index)];
  if (slot) return;  // the first line of a key counts
  const char* value = eq + 1;
  const char* valueEnd = end;
  Trim(value, valueEnd);
  slot.emplace(value, valueEnd);
  // With every key found, nothing later can change the result.
  if (++found_ == result_.texts.size()) Stop();
}

LanguageFileTexts ReadLanguageText(const std::string& bytes) {
  LanguageFileReader reader;
  reader.Feed(bytes.data(), bytes.size());
  return reader.Finish();
}

void ApplyLanguageTexts(LanguageTable& table, const LanguageFileTexts& file) {
  for (size_t i = 0; i < file.texts.size() && i < table.size(); ++i)
    if (file.texts[i]) table.SetAt(i, *file.texts[i]);
}

void ApplyLanguageTexts(LanguageTable& table, LanguageFileTexts&& file) {
  for (size_t i = 0; i < file.texts.size() && i < table.size(); ++i)
    if (file.texts[i]) table.SetAt(i, std::move(*file.texts[i]));
}

std::string LanguageFilePath(const std::string& exeDir, const std::string& name) {
  return exeDir + Cp1252ToUtf8(name) + ".lng";
}

namespace {

int LoadLanguageFileOrThrow(LanguageTable& table, const std::string& path) {
  struct Closer {
    void operator()(std::FILE* f) const { std::fclose(f); }
  };
  errno = 0;
  std::unique_ptr<std::FILE, Closer> file(OpenForReading(path));
  if (!file) {
    // A file that is not there (or cannot be, by its name) reads as empty.
    if (errno == ENOENT || errno == ENOTDIR || errno == EINVAL) return -2;
    return -1;
  }
  LanguageFileReader reader;
  constexpr size_t kChunk = 64 * 1024;
  const std::unique_ptr<char[]> buffer(new char[kChunk]);  // filled by fread, not zeroed
  for (;;) {
    const size_t n = std::fread(buffer.get(), 1, kChunk, file.get());
    if (n > 0 && !reader.Feed(buffer.get(), n)) break;
    if (n < kChunk) {
      if (std::ferror(file.get())) return -1;
      break;
    }
  }
  LanguageFileTexts texts = reader.Finish();
  if (!texts.hasSection) return -2;
  ApplyLanguageTexts(table, std::move(texts));
  return 0;
}

}  // namespace

int LoadLanguageFile(LanguageTable& table, const std::string& path) {
  // Running out of memory makes the file unreadable like any other failure;
  // the table is only changed once the whole file has been read.
  try {
    return LoadLanguageFileOrThrow(table, path);
  } catch (...) {
    return -1;
  }
}

// The language list

std::string LanguagePattern(const std::string& exeDir) { return exeDir + "*.lng"; }

std::vector<std::string> FindLanguageFiles(const FolderListing& listing,
                                           const std::string& pattern) {
  std::vector<std::string> names;
  for (const FolderEntry& e : listing.List(pattern)) {
    if ((e.attributes & ~kListedAttributes) != 0) continue;
    const size_t dot = e.name.rfind('.');
    names.push_back(dot == std::string::npos ? e.name : e.name.substr(0, dot));
  }
  std::stable_sort(names.begin(), names.end(), [&](const std::string& a, const std::string& b) {
    return listing.CompareNames(a, b) < 0;
  });
  return names;
}

std::vector<std::string> LanguageSelectorItems(const std::vector<std::string>& names) {
  if (names.empty()) return {"---"};
  return names;
}

size_t SelectedLanguageItem(const std::vector<std::string>& items, const std::string& rLang) {
  for (size_t i = 0; i < items.size(); ++i)
    if (items[i] == rLang) return i;
  return 0;
}

}  // namespace pnb
