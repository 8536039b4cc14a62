// Language files on a real Windows file system: the listing with its
// attribute filter and locale order, and loading files by ANSI names.
#include <windows.h>
#include <winioctl.h>

#include <gtest/gtest.h>

#include <algorithm>

#include "settings/language_win.h"
#include "support/temp_dir.h"

namespace pnb {
namespace {

using pnbtest::TempDir;
using pnbtest::WriteBytes;

const char kFrancais[] = "Fran\xE7" "ais";
const char kIslenska[] = "\xCDslenska";

// dir + name with the name's bytes as they are. (TempDir::File goes through
// std::filesystem, which reads narrow names as UTF-8 on this platform.)
std::string In(const TempDir& dir, const std::string& name) { return dir.Dir() + name; }

bool AskCompression(const std::string& path) {
  HANDLE h = CreateFileA(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0,
                         nullptr);
  if (h == INVALID_HANDLE_VALUE) return false;
  USHORT format = COMPRESSION_FORMAT_DEFAULT;
  DWORD returned = 0;
  const BOOL ok = DeviceIoControl(h, FSCTL_SET_COMPRESSION, &format, sizeof format, nullptr, 0,
                                  &returned, nullptr);
  CloseHandle(h);
  return ok != FALSE;
}

TEST(WinLanguageList, ListsByAttributesAndSortsInTheUsersLocale) {
  TempDir dir;
  for (const char* name :
       {kFrancais, "english", "Italiano", kIslenska, "Hidden", "Packed", "NotIndexed"})
    WriteBytes(In(dir, std::string(name) + ".lng"), "[PnbdLang]\r\n");
  WriteBytes(In(dir, "notes.txt"), "");
  ASSERT_TRUE(CreateDirectoryA(In(dir, "Folder.lng").c_str(), nullptr));
  ASSERT_TRUE(SetFileAttributesA(In(dir, "Hidden.lng").c_str(),
                                 FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM |
                                     FILE_ATTRIBUTE_READONLY));
  SetFileAttributesA(In(dir, "NotIndexed.lng").c_str(),
                     FILE_ATTRIBUTE_NOT_CONTENT_INDEXED | FILE_ATTRIBUTE_ARCHIVE);
  AskCompression(In(dir, "Packed.lng"));

  std::vector<std::string> expected = {"english", "Folder", kFrancais, "Hidden", kIslenska,
                                       "Italiano"};
  // Windows keeps these bits and the files are left out. Wine keeps only the
  // read-only, hidden, system and archive bits, so there the files carry
  // none of the excluded bits and are listed; the filter itself is checked
  // against listings with every bit in language_test.cpp.
  for (const char* name : {"NotIndexed", "Packed"}) {
    const DWORD attributes = GetFileAttributesA(In(dir, std::string(name) + ".lng").c_str());
    if ((attributes & ~kListedAttributes) == 0) expected.push_back(name);
  }
  WinFolderListing listing;
  std::sort(expected.begin(), expected.end(), [&](const std::string& a, const std::string& b) {
    return listing.CompareNames(a, b) < 0;
  });
  const std::vector<std::string> names = FindLanguageFiles(listing, LanguagePattern(dir.Dir()));
  EXPECT_EQ(names, expected);
  // The locale puts the accented I with the other I's, not after z.
  EXPECT_LT(listing.CompareNames(kIslenska, "Italiano"), 0);
  EXPECT_GT(listing.CompareNames(kIslenska, "Hidden"), 0);
  EXPECT_EQ(listing.CompareNames("ENGLISH", "english"), 0);

  TempDir empty;
  EXPECT_EQ(LanguageSelectorItems(FindLanguageFiles(listing, LanguagePattern(empty.Dir()))),
            (std::vector<std::string>{"---"}));
}

TEST(WinLanguageFile, LoadsByAnsiNameAndReportsUnreadableFiles) {
  TempDir dir;
  LanguageTable table;
  WriteBytes(In(dir, std::string(kFrancais) + ".lng"), "[PnbdLang]\r\nbtn_save=Sauver\r\n");
  EXPECT_EQ(LoadLanguageFile(table, LanguageFilePath(dir.Dir(), kFrancais)), 0);
  EXPECT_EQ(table.Text("btn_save"), "Sauver");
  // File names compare without case on Windows.
  EXPECT_EQ(LoadLanguageFile(table, LanguageFilePath(dir.Dir(), "FRAN\xC7" "AIS")), 0);

  EXPECT_EQ(LoadLanguageFile(table, LanguageFilePath(dir.Dir(), "---")), -2);
  ASSERT_TRUE(CreateDirectoryA(In(dir, "Folder.lng").c_str(), nullptr));
  EXPECT_EQ(LoadLanguageFile(table, In(dir, "Folder.lng")), -1);

  // Held open without sharing by another program.
  const std::string held = In(dir, "Held.lng");
  WriteBytes(held, "[PnbdLang]\r\nbtn_save=Held\r\n");
  HANDLE h = CreateFileA(held.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(h, INVALID_HANDLE_VALUE);
  EXPECT_EQ(LoadLanguageFile(table, held), -1);
  CloseHandle(h);
  EXPECT_EQ(table.Text("btn_save"), "Sauver");
  EXPECT_EQ(LoadLanguageFile(table, held), 0);
  EXPECT_EQ(table.Text("btn_save"), "Held");
}

}  // namespace
}  // namespace pnb
