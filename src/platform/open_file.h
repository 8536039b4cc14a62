#pragma once
// Opening a file by its UTF-8 path for reading with the C library, which on
// Windows only understands UTF-8 paths through its wide function.
#include <cstdio>
#include <string>

namespace pnb {

// fopen(path, "rb") with path in UTF-8; errno as fopen leaves it.
std::FILE* OpenForReading(const std::string& path);

}  // namespace pnb
