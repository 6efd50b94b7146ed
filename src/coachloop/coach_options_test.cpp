// The coach's options, alone and together, and those it refuses.
#include "coachloop/coach_options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// With no arguments the rules stay at six turns and normal play. When --within is repeated the
// last one counts, so 4 then 6 gives 6.
TEST(CoachOptionsTest, ReadsEachOptionInAnyOrder) {
  const struct {
    std::vector<std::string> args;
    int turns;
    bool hard;
  } cases[] = {{{}, 6, false},
               {{"--hard"}, 6, true},
               {{"--within", "5"}, 5, false},
               {{"--within", "5", "--hard"}, 5, true},
               {{"--hard", "--within", "1"}, 1, true},
               {{"--within", "4", "--within", "6"}, 6, false}};
  for (const auto& c : cases) {
    // Fresh rules for each case, so no limit or hard flag carries over from the one before.
    OptimalRules rules;
    ASSERT_TRUE(parseCoachOptions(c.args, rules)) << testing::PrintToString(c.args);
    EXPECT_EQ(rules.turns, c.turns) << testing::PrintToString(c.args);
    EXPECT_EQ(rules.hard, c.hard) << testing::PrintToString(c.args);
  }
}

// 0 and 7 sit just outside the range, and 55 must not pass on its first digit. A lone -h is
// refused here because runCoach answers it before parsing.
TEST(CoachOptionsTest, RefusesWhatItDoesNotKnow) {
  const std::vector<std::vector<std::string>> cases = {
      {"--within"},          {"--within", "0"}, {"--within", "7"}, {"--within", "55"},
      {"--within", "x"},     {"--within=5"},    {"--hard", "x"},   {"-h"},
      {"--within", "--hard"}};
  for (const auto& args : cases) {
    OptimalRules rules;
    EXPECT_FALSE(parseCoachOptions(args, rules)) << testing::PrintToString(args);
  }
}

}  // namespace
