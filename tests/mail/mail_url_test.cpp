// The mailto: URL: layout of its parts and an encoding that every mail
// client decodes back to the note's exact text.
#include "mail/mail_url.h"

#include <gtest/gtest.h>

#include "mail_test_support.h"

namespace pnb {
namespace {

// Plain ASCII passes unchanged, and each high byte becomes its code page 1252 character written as
// UTF-8.
TEST(Cp1252ToUtf8, HighBytesAndUndefinedOnes) {
  EXPECT_EQ(Cp1252ToUtf8("abc"), "abc");
  EXPECT_EQ(Cp1252ToUtf8("\xE0"), "\xC3\xA0");          // à
  EXPECT_EQ(Cp1252ToUtf8("\x80"), "\xE2\x82\xAC");      // €
  EXPECT_EQ(Cp1252ToUtf8("\x9F"), "\xC5\xB8");          // Ÿ
  // Bytes 0x81 and 0x8D have no character in code page 1252, so each is carried over as the code
  // point of the same value, in two UTF-8 bytes.
  EXPECT_EQ(Cp1252ToUtf8("\x81\x8D"), "\xC2\x81\xC2\x8D");
  // An embedded NUL passes through, and the full length is kept.
  EXPECT_EQ(Cp1252ToUtf8(std::string("a\0b", 3)), std::string("a\0b", 3));
}

TEST(EncodeMailto, TextsAndAddresses) {
  // A space becomes %20 rather than '+', and reserved characters such as '/', '?', '=' and '+' are
  // escaped too.
  EXPECT_EQ(EncodeMailtoText("R&D #1 100% ?=+/"), "R%26D%20%231%20100%25%20%3F%3D%2B%2F");
  // Every line break form, including a lone LF or a lone CR, becomes CR LF.
  EXPECT_EQ(EncodeMailtoText("a\r\nb\nc\rd"), "a%0D%0Ab%0D%0Ac%0D%0Ad");
  EXPECT_EQ(EncodeMailtoText("-._~Az09"), "-._~Az09");
  // In address lists ':', ';', '@' and '.' stay as they are, while '+' is escaped.
  EXPECT_EQ(EncodeMailtoAddresses("smtp:a.b@c.d;smtp:e+f@g.h"), "smtp:a.b@c.d;smtp:e%2Bf@g.h");
  EXPECT_EQ(EncodeMailtoAddresses("x&y@z?#"), "x%26y@z%3F%23");
}

TEST(BuildMailtoUrl, PartsAndSeparators) {
  EXPECT_EQ(BuildMailtoUrl("a@b.c", "", "", "T", "X"), "mailto:a@b.c?subject=T&body=X");
  // When both are present, cc comes before bcc, and an empty part leaves out its key.
  EXPECT_EQ(BuildMailtoUrl("A", "", "B", "T", "X"), "mailto:A?bcc=B&subject=T&body=X");
  // An empty To still gives "mailto:" directly followed by '?'.
  EXPECT_EQ(BuildMailtoUrl("", "C", "", "T", "X"), "mailto:?cc=C&subject=T&body=X");
  // The subject and body keys are always written, even when empty.
  EXPECT_EQ(BuildMailtoUrl("A", "C", "B", "", ""), "mailto:A?cc=C&bcc=B&subject=&body=");
}

// Spaces at the ends and code page 1252 bytes must come back byte for byte once SplitMailto
// decodes the URL.
TEST(BuildMailtoUrl, BodyAndSubjectDecodeBackExactly) {
  const std::string text = "R&D #1 100% \xE0 faire\r\nsecond line; \x80 ~ end?";
  const std::string subject = "  a=b & c\xE9  ";
  const std::string url = BuildMailtoUrl("a@b.c", "", "", subject, text);
  const MailtoParts parts = SplitMailto(url);
  EXPECT_EQ(parts.to, "a@b.c");
  EXPECT_EQ(parts.subject, subject);
  EXPECT_EQ(parts.body, text);
}

// Codes 31 and 2 each have their own text, and -1 gets the general one.
TEST(ShellOpenErrorText, NamesTheMissingHandler) {
  EXPECT_EQ(ShellOpenErrorText(31), "No program is registered for mailto: links");
  EXPECT_EQ(ShellOpenErrorText(2), "The mail program was not found");
  EXPECT_EQ(ShellOpenErrorText(-1), "The mail program could not be started");
}

}  // namespace
}  // namespace pnb
