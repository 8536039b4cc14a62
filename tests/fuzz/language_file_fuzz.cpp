// Any bytes as a language file, whole and in two pieces: the same texts.
#include <cstddef>
#include <cstdint>
#include <string>

#include "settings/language.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const pnb::LanguageFileTexts whole = pnb::ReadLanguageText(bytes);
  pnb::LanguageFileReader reader;
  const size_t half = size / 2;
  if (reader.Feed(bytes.data(), half)) reader.Feed(bytes.data() + half, size - half);
  const pnb::LanguageFileTexts split = reader.Finish();
  if (whole.hasSection != split.hasSection || whole.texts != split.texts) __builtin_trap();
  pnb::LanguageTable table;
  pnb::ApplyLanguageTexts(table, whole);
  return 0;
}
