#pragma once
// One table row per benchmark on standard output, tab-separated, for
// bench/run to line up: name, our figure, the floor's, ratio, goal, verdict.
#include <cstdio>
#include <string>

namespace pnbbench {

// Three significant digits, without an exponent for large figures.
inline std::string Figure(double value, const char* unit) {
  char text[64];
  std::snprintf(text, sizeof text, value >= 100 ? "%.0f %s" : "%.3g %s", value, unit);
  return text;
}

// ratio defaults to ours / floor; timed pairs pass the median of their
// pairs' ratios, which a busy moment on a shared machine moves less.
inline void PrintRow(const std::string& name, double ours, double floor, const char* unit,
                     double goal, double ratio = -1) {
  if (ratio < 0) ratio = floor > 0 ? ours / floor : 0;
  std::printf("ROW\t%s\t%s\t%s\t%.2fx\t<= %.1fx\t%s\n", name.c_str(), Figure(ours, unit).c_str(),
              Figure(floor, unit).c_str(), ratio, goal,
              floor > 0 && ratio <= goal ? "met" : "MISSED");
  std::fflush(stdout);
}

// A figure reported without a goal: the ratio says what it costs.
inline void PrintInfoRow(const std::string& name, double ours, double other, const char* unit,
                         double ratio) {
  std::printf("ROW\t%s\t%s\t%s\t%.2fx\t-\tinfo\n", name.c_str(), Figure(ours, unit).c_str(),
              Figure(other, unit).c_str(), ratio);
  std::fflush(stdout);
}

// A benchmark that cannot run yet, or could not measure.
inline void PrintMissingRow(const std::string& name, const std::string& why, double goal) {
  std::printf("ROW\t%s\t%s\t-\t-\t<= %.1fx\t-\n", name.c_str(), why.c_str(), goal);
  std::fflush(stdout);
}

}  // namespace pnbbench
