#pragma once
// The caption bar's picture: a gradient from grey to the face colour, with
// its text and frame in one colour.
#include <cstdint>
#include <vector>

namespace pnb {

struct Rgb {
  uint8_t r, g, b;
  bool operator==(const Rgb& o) const { return r == o.r && g == o.g && b == o.b; }
};

// One of the 256 bands of the caption bar's gradient.
struct GradientBand {
  int left, right;  // x from left to right (exclusive)
  Rgb colour;
};

// MulDiv as the platform does it: a * b / c rounded to the nearest integer
// (halves away from zero); -1 when c is 0.
int32_t MulDivRound(int32_t a, int32_t b, int32_t c);

// The 256 bands over width pixels, from grey (128, 128, 128) to end.
std::vector<GradientBand> CaptionBarBands(int width, Rgb end);

// The caption bar's text and frame colour.
constexpr Rgb kCaptionTextColour = {249, 239, 205};

}  // namespace pnb
