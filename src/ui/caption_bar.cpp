/*
 * Computes the caption bar's 256 gradient bands across a width, with MulDivRound doing every
 * scaled step.
 */
#include "ui/caption_bar.h"

namespace pnb {

int32_t MulDivRound(int32_t a, int32_t b, int32_t c) {
  if (c == 0) return -1;
  const int64_t product = static_cast<int64_t>(a) * b;
  const bool negative = (product < 0) != (c < 0);
  const uint64_t p = static_cast<uint64_t>(product < 0 ? -product : product);
  const uint64_t d = static_cast<uint64_t>(c < 0 ? -static_cast<int64_t>(c) : c);
  // Adding half the divisor to the magnitudes rounds halves away from zero: 3 * 5 / 2 gives 8, and
  // -3 * 5 / 2 gives -8.
  const int64_t q = static_cast<int64_t>((p + d / 2) / d);
  return static_cast<int32_t>(negative ? -q : q);
}

std::vector<GradientBand> CaptionBarBands(int width, Rgb end) {
  const Rgb start = {128, 128, 128};
  auto channel = [](int i, uint8_t s, uint8_t e) {
    return static_cast<uint8_t>(s + MulDivRound(i, e - s, 255));
  };
  std::vector<GradientBand> bands;
  bands.reserve(256);
  for (int i = 0; i < 256; ++i) {
    // Band i spans i*width/256 up to (i+1)*width/256, so at width 512 band 3 covers 6 to 8; below
    // 256 pixels some bands are empty.
    bands.push_back({MulDivRound(i, width, 256), MulDivRound(i + 1, width, 256),
                     {channel(i, start.r, end.r), channel(i, start.g, end.g),
                      channel(i, start.b, end.b)}});
  }
  return bands;
}

}  // namespace pnb
