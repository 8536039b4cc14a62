#pragma once
// Builds notes-file images field by field, independently of the program's
// writer, so tests can compare bytes and craft damaged files.
#include <cstdint>
#include <cstring>
#include <string>

namespace pnbtest {

class FileImage {
public:
  FileImage& Raw(const std::string& s) { bytes += s; return *this; }
  FileImage& U8(uint8_t v) { bytes.push_back(static_cast<char>(v)); return *this; }
  FileImage& U16(uint16_t v) { return U8(v & 0xFF).U8(v >> 8); }
  FileImage& I32(int32_t v) {
    for (int i = 0; i < 4; ++i) U8(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i)));
    return *this;
  }
  FileImage& F64(double d) {
    uint64_t bits;
    std::memcpy(&bits, &d, 8);
    for (int i = 0; i < 8; ++i) U8(static_cast<uint8_t>(bits >> (8 * i)));
    return *this;
  }
  FileImage& Str(const std::string& s) { return I32(static_cast<int32_t>(s.size())).Raw(s); }
  // The 31-byte title field; filler goes into the bytes past the length.
  FileImage& Title(const std::string& t, char filler = '\0') {
    U8(static_cast<uint8_t>(t.size()));
    Raw(t);
    return Raw(std::string(30 - t.size(), filler));
  }
  FileImage& Header(int32_t major, int32_t minor, int32_t release, double lastAccess,
                    int32_t owners, uint8_t spare = 0) {
    Raw("ZkPq\xB5\xE4").U8(spare).I32(major).I32(minor).I32(release);
    return F64(lastAccess).I32(owners);
  }
  FileImage& Owner(const std::string& name, int32_t id, double lastShown) {
    return Str(name).I32(id).F64(lastShown);
  }

  std::string bytes;
};

}  // namespace pnbtest
