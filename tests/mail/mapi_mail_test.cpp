// The mail component's portable parts: recipient classes from entry
// prefixes, attachment file names and the result-code texts.
#include "mail/mapi_mail.h"

#include <gtest/gtest.h>

namespace pnb {
namespace {

TEST(ParseRecipientEntry, PrefixesInAnyCaseChooseTheClass) {
  struct Case {
    const char* entry;
    uint32_t cls;
    const char* name;
  };
  // A prefix counts in any letter case only with its colon, so a bare "CC" or "BCC" is a To name.
  // Only the first prefix is stripped, which is why "bCc:CC:x" keeps "CC:x".
  const Case cases[] = {
      {"a@b.c", kMapiTo, "a@b.c"},   {"cc:d@e.f", kMapiCc, "d@e.f"},
      {"Bcc:g@h.i", kMapiBcc, "g@h.i"}, {"CC", kMapiTo, "CC"},
      {"CC:", kMapiCc, ""},          {"BCC", kMapiTo, "BCC"},
      {"", kMapiTo, ""},             {"bCc:CC:x", kMapiBcc, "CC:x"},
  };
  for (const Case& c : cases) {
    const RecipientEntry r = ParseRecipientEntry(c.entry);
    EXPECT_EQ(r.recipClass, c.cls) << c.entry;
    EXPECT_EQ(r.name, c.name) << c.entry;
  }
}

// The name is what follows the last backslash or colon, and a path with neither comes back whole.
TEST(AttachmentFileName, AfterLastBackslashOrColon) {
  EXPECT_EQ(AttachmentFileName("C:\\docs\\report.pdf"), "report.pdf");
  EXPECT_EQ(AttachmentFileName("C:file.txt"), "file.txt");
  EXPECT_EQ(AttachmentFileName("plain.txt"), "plain.txt");
  // A path that ends in a backslash gives an empty name.
  EXPECT_EQ(AttachmentFileName("C:\\dir\\"), "");
}

TEST(ErrorText, EveryCode) {
  EXPECT_EQ(ErrorText(1), "User cancelled request");
  EXPECT_EQ(ErrorText(14), "Unknown recipient");
  EXPECT_EQ(ErrorText(18), "Text too large.");
  EXPECT_EQ(ErrorText(25), "Invalid recipients");
  EXPECT_EQ(ErrorText(26), "Not supported");
  EXPECT_EQ(ErrorText(0), "Unknown Error Code: 0");
  EXPECT_EQ(ErrorText(7), "Unknown Error Code: 7");
  EXPECT_EQ(ErrorText(27), "Unknown Error Code: 27");
  EXPECT_EQ(ErrorText(-3), "Unknown Error Code: -3");
  // Every code from 1 to 26 except 7 has its own text, while 0, 7, 27 and negative codes fall to
  // the "Unknown Error Code: n" form.
  for (int32_t code = 1; code <= 26; ++code)
    if (code != 7) {
      EXPECT_EQ(ErrorText(code).find("Unknown Error Code"), std::string::npos) << code;
    }
}

}  // namespace
}  // namespace pnb
