// Paths in UTF-8, texts shown in code page 1252: the conversions between them.
#include "platform/text_codec.h"

#include <gtest/gtest.h>

namespace pnb {
namespace {

TEST(TextCodec, PathsSurviveTheRoundTripThroughUtf16) {
  const std::string paths[] = {
      "C:\\Program Files\\Pinnacleboard\\",
      u8"C:\\Users\\\u0418\u0432\u0430\u043d\\AppData\\Roaming\\",  // Cyrillic
      u8"D:\\\u30e1\u30e2\\Caf\u00e9 \U0001F4DD\\PnbNotes.dat",     // Japanese, Latin-1, outside the BMP
  };
  for (const std::string& path : paths) EXPECT_EQ(Utf16ToUtf8(Utf8ToUtf16(path)), path);
  EXPECT_EQ(Utf8ToUtf16(u8"\U0001F4DD").size(), 2u) << "a surrogate pair";
}

TEST(TextCodec, ShownPathsKeepWhatCodePage1252HoldsAndMarkTheRest) {
  struct Case {
    std::string utf8, shown;
    bool fits;
  };
  const Case cases[] = {
      {"C:\\Notes\\", "C:\\Notes\\", true},
      {u8"C:\\Caf\u00e9 \u20ac\\", "C:\\Caf\xE9 \x80\\", true},
      {u8"C:\\\u0417\u0430\u043c\u0435\u0442\u043a\u0438\\", "C:\\???????\\", false},
      {"bad \xFF byte", "bad ? byte", false},
      {"cut \xD0", "cut ?", false},
  };
  for (const Case& c : cases) {
    bool fits = !c.fits;
    EXPECT_EQ(Utf8ToCp1252(c.utf8, &fits), c.shown) << c.utf8;
    EXPECT_EQ(fits, c.fits) << c.utf8;
  }
  // Every byte of the code page comes back as itself.
  for (int b = 1; b < 256; ++b) {
    const std::string one(1, static_cast<char>(b));
    EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(one)), one) << b;
  }
}

}  // namespace
}  // namespace pnb
