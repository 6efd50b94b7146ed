// The rules' options as both programs read them: what is read, how far the
// reading moves, and every kind of slip, with the rules left as they were.
#include "optimal/rules_options.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

namespace fiveletter {

namespace {

TEST(RulesOptionsTest, ReadsHardAndWithinAndTellsEachSlip) {
  const struct {
    std::vector<std::string> args;
    std::size_t at;
    RulesRead read;
    std::size_t after;  // where `a` stands after the call
    int turns;
    bool hard;
  } cases[] = {
      {{"--hard"}, 0, RulesRead::kRead, 0, 4, true},
      {{"--within", "5"}, 0, RulesRead::kRead, 1, 5, false},
      {{"slate", "--within", "1", "--hard"}, 1, RulesRead::kRead, 2, 1, false},
      {{"--within", "6"}, 0, RulesRead::kRead, 1, 6, false},
      // Leading zeros count for nothing, up to nine digits in all.
      {{"--within", "06"}, 0, RulesRead::kRead, 1, 6, false},
      {{"--within", "000000002"}, 0, RulesRead::kRead, 1, 2, false},
      {{"--within", "0000000002"}, 0, RulesRead::kLimitBad, 1, 4, false},
      {{"--within"}, 0, RulesRead::kLimitMissing, 0, 4, false},
      {{"--hard", "--within"}, 1, RulesRead::kLimitMissing, 1, 4, false},
      {{"--within", "0"}, 0, RulesRead::kLimitBad, 1, 4, false},
      {{"--within", "00"}, 0, RulesRead::kLimitBad, 1, 4, false},
      {{"--within", "7"}, 0, RulesRead::kLimitBad, 1, 4, false},
      {{"--within", "60"}, 0, RulesRead::kLimitBad, 1, 4, false},
      {{"--within", "55"}, 0, RulesRead::kLimitBad, 1, 4, false},
      {{"--within", ""}, 0, RulesRead::kLimitBad, 1, 4, false},
      {{"--within", "x"}, 0, RulesRead::kLimitBad, 1, 4, false},
      {{"--within", "-5"}, 0, RulesRead::kLimitBad, 1, 4, false},
      {{"--within", "5 "}, 0, RulesRead::kLimitBad, 1, 4, false},
      // The bytes just before 0 and just after 9.
      {{"--within", "/"}, 0, RulesRead::kLimitBad, 1, 4, false},
      {{"--within", "0:"}, 0, RulesRead::kLimitBad, 1, 4, false},
      // The next argument is N, whatever it looks like.
      {{"--within", "--hard"}, 0, RulesRead::kLimitBad, 1, 4, false},
      {{"--within=5"}, 0, RulesRead::kNone, 0, 4, false},
      {{"--Hard"}, 0, RulesRead::kNone, 0, 4, false},
      {{"--list", "--hard"}, 0, RulesRead::kNone, 0, 4, false},
  };
  for (const auto& c : cases) {
    OptimalRules rules{4, false};
    std::size_t a = c.at;
    EXPECT_EQ(readRulesOption(c.args, a, rules), c.read)
        << testing::PrintToString(c.args);
    EXPECT_EQ(a, c.after) << testing::PrintToString(c.args);
    EXPECT_EQ(rules.turns, c.turns) << testing::PrintToString(c.args);
    EXPECT_EQ(rules.hard, c.hard) << testing::PrintToString(c.args);
  }
}

}  // namespace

}  // namespace fiveletter
