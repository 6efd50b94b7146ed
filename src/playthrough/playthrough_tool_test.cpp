#include "playthrough/playthrough_tool.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "playthrough/tiny_list.h"

namespace {

using Args = std::vector<std::string>;

const char kHeader[] =
    "| first guess | 1 | 2 | 3 | 4 | 5 | 6 | lost | mean |\n"
    "|---|---|---|---|---|---|---|---|---|\n";

struct ToolRun {
  int status;
  std::string out, err;
};

ToolRun run(const Args& args) {
  std::ostringstream out, err;
  const int status = runPlaythrough(args, tinyList(), out, err);
  return {status, out.str(), err.str()};
}

class BadArgumentsTest : public testing::TestWithParam<Args> {};

TEST_P(BadArgumentsTest, GiveTheUsageAndStatusTwo) {
  const ToolRun got = run(GetParam());
  EXPECT_EQ(got.status, 2);
  EXPECT_EQ(got.out, "");
  EXPECT_NE(got.err.find("usage: fiveletter_playthrough"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadArgumentsTest,
    testing::Values(Args{}, Args{"ab"}, Args{"cranes"}, Args{"Crane"}, Args{"cr4ne"},
                    Args{"crane", "ab"}, Args{std::string("cr\0ne", 5)}, Args{"--rank"},
                    Args{"--rank", "0"}, Args{"--rank", "x"}, Args{"--rank", "-1"},
                    Args{"--rank", "9999999999"}, Args{"--rank", "2", "crane"}));

TEST(Playthrough, PrintsOneRowPerFirstGuessInTheOrderGiven) {
  const ToolRun got = run({"tight", "crane"});
  EXPECT_EQ(got.status, 0);
  EXPECT_EQ(got.out, std::string(kHeader) +
                         "| tight | 1 | 2 | 1 | 1 | 1 | 1 | 1 | 3.29 |\n"
                         "| crane | 1 | 1 | 1 | 1 | 1 | 1 | 2 | 3.50 |\n");
  EXPECT_EQ(got.err, "");
}

TEST(Playthrough, RanksEveryWordOfTheList) {
  // Every -ight first guess wins all but one game, the same way as tight (see
  // play_game_test.cpp), so they tie and come in byte order; crane loses two.
  const std::string ight = " | 1 | 2 | 1 | 1 | 1 | 1 | 1 | 3.29 |\n";
  std::string expected = kHeader;
  for (const char* word :
       {"bight", "fight", "light", "might", "sight", "tight", "wight"}) {
    expected += std::string("| ") + word + ight;
  }
  expected += "| crane | 1 | 1 | 1 | 1 | 1 | 1 | 2 | 3.50 |\n";
  EXPECT_EQ(run({"--rank", "9"}).out, expected);
  EXPECT_EQ(run({"--rank", "2"}).out,
            std::string(kHeader) + "| bight" + ight + "| fight" + ight);
}

}  // namespace
