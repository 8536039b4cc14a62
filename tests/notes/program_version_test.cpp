/*
 * Checks that a version prints as its three numbers joined by dots, and that the program counts as
 * newer than a stored version text only when that text is empty or three plain numbers below it;
 * texts with padding, missing or extra parts, letters or a part too large all give false.
 */
#include "notes/program_version.h"

#include <gtest/gtest.h>

namespace pnb {
namespace {

TEST(ProgramVersion, Text) {
  EXPECT_EQ(ProgramVersionText({1, 0, 0}), "1.0.0");
  EXPECT_EQ(ProgramVersionText({2, 10, 305}), "2.10.305");
  EXPECT_EQ(ProgramVersionText({-1, 0, 0}), "-1.0.0");
}

TEST(ProgramVersion, IsProgramNewerThan) {
  const ProgramVersion program{2, 1, 0};
  struct Row { const char* text; bool newer; } rows[] = {
      {"", true},         {"2.0.9", true},   {"1.9.9", true},    {"2.1.9", false},
      {"2.1.0", false},   {"2.2.0", false},  {"3.0.0", false},   {"2.x.0", false},
      {"2.0", false},     {"2.0.", false},   {"a.b.c", false},   {"2.0.1.5", false},
      {"2..0", false},    {" 2.0.0", false}, {"-1.0.0", true},   {"99999999999.0.0", false},
  };
  for (const Row& r : rows) EXPECT_EQ(IsProgramNewerThan(program, r.text), r.newer) << r.text;
}

}  // namespace
}  // namespace pnb
