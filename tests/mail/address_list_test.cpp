// Address lists: the editor's cleaning rule, "smtp:" prefixes and the
// splitting into recipient entries.
#include "mail/address_list.h"

#include <gtest/gtest.h>

namespace pnb {
namespace {

TEST(CleanAddressList, AcceptsAndCleansOrRejects) {
  struct Case {
    const char* in;
    bool ok;
    const char* out;
  };
  const Case cases[] = {
      {"", true, ""},
      {"a@b.c", true, "a@b.c"},
      {"   a@b.c", true, "a@b.c"},
      {"a@b.c; d@e.f;  g@h.i", true, "a@b.c;d@e.f;g@h.i"},
      {"a@b.c; ", true, "a@b.c;"},      // a blank after the final ';' goes
      {"a@b.c ;d@e.f", false, ""},      // blank before a separator
      {"a b@c.d", false, ""},           // blank inside an address
      {"a@b.c ", false, ""},            // blank after the last address
      {"   ", true, ""},
  };
  for (const Case& c : cases) {
    std::string list = c.in;
    EXPECT_EQ(mail::CleanAddressList(list), c.ok) << c.in;
    EXPECT_EQ(list, c.ok ? c.out : c.in) << c.in;  // a rejected list is left as it was
  }
}

TEST(AddSmtpPrefixes, BeforeEveryEntry) {
  EXPECT_EQ(AddSmtpPrefixes(""), "");
  EXPECT_EQ(AddSmtpPrefixes("a@b.c"), "smtp:a@b.c");
  EXPECT_EQ(AddSmtpPrefixes("a@b.c;d@e.f"), "smtp:a@b.c;smtp:d@e.f");
  EXPECT_EQ(AddSmtpPrefixes("a;"), "smtp:a;smtp:");
}

TEST(SplitAddressList, EntriesWithClassPrefixesAppended) {
  std::vector<std::string> entries{"kept"};
  SplitAddressList("a;b", RecipientClass::To, entries);
  SplitAddressList("", RecipientClass::Cc, entries);
  SplitAddressList("c;;d", RecipientClass::Bcc, entries);
  SplitAddressList("x;", RecipientClass::To, entries);
  EXPECT_EQ(entries, (std::vector<std::string>{"kept", "a", "b", "CC:", "BCC:c", "BCC:", "BCC:d",
                                                "x", ""}));
}

}  // namespace
}  // namespace pnb
