#include "playthrough/playthrough_tool.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "testing/tiny_list.h"

namespace {

using Args = std::vector<std::string>;

const char kHeader[] =
    "| opening | 1 | 2 | 3 | 4 | 5 | 6 | lost | mean |\n"
    "|---|---|---|---|---|---|---|---|---|\n";

std::string run(const Args& args, const std::vector<std::string>* answers = nullptr) {
  PlaythroughRequest request;
  std::string error;
  EXPECT_TRUE(parseArguments(args, request, error)) << error;
  std::ostringstream out;
  runPlaythrough(request, tinyList(), answers, 3, out);
  return out.str();
}

TEST(Playthrough, PrintsOneRowPerOpeningInTheOrderGiven) {
  EXPECT_EQ(run({"tight", "crane", "crane,light"}),
            std::string(kHeader) +
                "| tight | 1 | 2 | 1 | 1 | 1 | 1 | 1 | 3.29 |\n"
                "| crane | 1 | 1 | 1 | 1 | 1 | 1 | 2 | 3.50 |\n"
                "| crane,light | 1 | 1 | 1 | 1 | 1 | 1 | 2 | 3.50 |\n");
}

TEST(Playthrough, RanksEveryWordOfTheListAsTheFirstGuess) {
  // Every -ight first guess wins all but one game, the same way as tight (see
  // play_game_test.cpp), so they tie and come in byte order; crane loses two.
  const std::string ight = " | 1 | 2 | 1 | 1 | 1 | 1 | 1 | 3.29 |\n";
  std::string expected = kHeader;
  for (const char* word :
       {"bight", "fight", "light", "might", "sight", "tight", "wight"}) {
    expected += std::string("| ") + word + ight;
  }
  expected += "| crane | 1 | 1 | 1 | 1 | 1 | 1 | 2 | 3.50 |\n";
  EXPECT_EQ(run({"--rank", "9"}), expected);  // more rows than openings: all
  EXPECT_EQ(run({"--rank", "2"}),
            std::string(kHeader) + "| bight" + ight + "| fight" + ight);
}

TEST(Playthrough, RanksTheNextGuessAndPairs) {
  // After crane, which every -ight answer colours all grey, the next guess
  // plays as a first guess does on the seven -ight words alone.
  const std::string after = run({"--rank", "3", "crane"});
  EXPECT_EQ(after, std::string(kHeader) +
                       "| crane,bight | 1 | 1 | 1 | 1 | 1 | 1 | 2 | 3.50 |\n"
                       "| crane,fight | 1 | 1 | 1 | 1 | 1 | 1 | 2 | 3.50 |\n"
                       "| crane,light | 1 | 1 | 1 | 1 | 1 | 1 | 2 | 3.50 |\n");
  const std::string pairs = run({"--pairs", "2"});
  EXPECT_EQ(pairs.substr(0, sizeof kHeader - 1), kHeader);
  EXPECT_EQ(std::count(pairs.begin(), pairs.end(), '\n'), 4);
}

TEST(Playthrough, PlaysOnlyTheAnswersGiven) {
  // night is no list word: only an opening that types it wins it.
  const std::vector<std::string> answers = {"night", "sight", "night"};
  EXPECT_EQ(run({"tight", "tight,night", "flwmb"}, &answers),
            std::string(kHeader) + "| tight | 0 | 0 | 0 | 0 | 0 | 0 | 3 | - |\n" +
                "| tight,night | 0 | 2 | 0 | 0 | 0 | 0 | 1 | 2.00 |\n" +
                "| flwmb | 0 | 0 | 1 | 0 | 0 | 0 | 2 | 3.00 |\n");
}

// The whole tool, with files in a scratch folder.
class PlaythroughMainTest : public testing::Test {
 protected:
  void SetUp() override {
    // Each test its own files: ctest runs the tests side by side.
    const std::string name =
        testing::UnitTest::GetInstance()->current_test_info()->name();
    list_ = testing::TempDir() + "playthrough_list_" + name + ".txt";
    answers_ = testing::TempDir() + "playthrough_answers_" + name + ".txt";
    write(list_, "crane\nsight\nlight\nmight\nbight\nfight\nwight\ntight\n");
  }
  void TearDown() override {
    std::remove(list_.c_str());
    std::remove(answers_.c_str());
  }
  static void write(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
  }
  int run(const Args& args) {
    std::ostringstream out, err;
    const int status = playthroughMain(args, list_, out, err);
    out_ = out.str();
    err_ = err.str();
    return status;
  }
  std::string list_, answers_, out_, err_;
};

TEST_F(PlaythroughMainTest, PrintsTheTable) {
  EXPECT_EQ(run({"tight"}), 0);
  EXPECT_EQ(out_,
            std::string(kHeader) + "| tight | 1 | 2 | 1 | 1 | 1 | 1 | 1 | 3.29 |\n");
  EXPECT_EQ(err_, "");
}

TEST_F(PlaythroughMainTest, HelpGoesToStandardOutput) {
  EXPECT_EQ(run({"--help"}), 0);
  EXPECT_EQ(out_.rfind("usage: tools/playthrough", 0), 0u);
  EXPECT_EQ(err_, "");
}

TEST_F(PlaythroughMainTest, BadArgumentsGiveTheReasonAndTheUsage) {
  EXPECT_EQ(run({"CRANE"}), 2);
  EXPECT_EQ(out_, "");
  EXPECT_EQ(err_.rfind("CRANE: a guess is five lower-case letters a to z\n"
                       "usage: tools/playthrough",
                       0),
            0u);
}

TEST_F(PlaythroughMainTest, ListThatCannotBePlayed) {
  write(list_, "\n\n");
  EXPECT_EQ(run({"tight"}), 1);
  EXPECT_EQ(err_, "The word list fivewords.txt holds no words\n");
  std::remove(list_.c_str());
  EXPECT_EQ(run({"tight"}), 1);
  EXPECT_EQ(err_, "File failed to open!\n");
  EXPECT_EQ(out_, "");
}

TEST_F(PlaythroughMainTest, ListLongerThanTheTableIsPlayedAsOrdered) {
  // The shipped list with a line of text past its last slot plays as the
  // shipped list does, ordered: in file order slant would lose about half as
  // many games.
  std::ifstream shipped(FIVELETTER_SHIPPED_LIST, std::ios::binary);
  const std::string words((std::istreambuf_iterator<char>(shipped)),
                          std::istreambuf_iterator<char>());
  write(list_, words + "extra\n");
  std::ostringstream expected, ignored;
  ASSERT_EQ(
      playthroughMain({"slant", "crane"}, FIVELETTER_SHIPPED_LIST, expected, ignored), 0);
  EXPECT_EQ(run({"slant", "crane"}), 0);
  EXPECT_EQ(out_, expected.str());
  EXPECT_EQ(err_, "Only the first 2311 lines of fivewords.txt are used\n");
}

TEST_F(PlaythroughMainTest, AnswersFile) {
  // As the word list: a byte-order mark and blanks around words are no part
  // of them.
  write(answers_, "\xEF\xBB\xBF  night\r\n\n\fsight\v\n");
  EXPECT_EQ(run({"--answers", answers_, "tight,night"}), 0);
  EXPECT_EQ(out_, std::string(kHeader) +
                      "| tight,night | 0 | 1 | 0 | 0 | 0 | 0 | 1 | 2.00 |\n");

  write(answers_, "night\nNight\n");
  EXPECT_EQ(run({"--answers", answers_, "tight"}), 2);
  EXPECT_EQ(err_, "tools/playthrough: " + answers_ +
                      " line 2: an answer is five lower-case letters a to z\n");

  write(answers_, "\n \n");
  EXPECT_EQ(run({"--answers", answers_, "tight"}), 1);
  EXPECT_EQ(err_, "tools/playthrough: the answers file " + answers_ + " holds no word\n");

  EXPECT_EQ(run({"--answers", answers_ + ".missing", "tight"}), 1);
  EXPECT_EQ(err_,
            "tools/playthrough: cannot read the answers file " + answers_ + ".missing\n");
  EXPECT_EQ(out_, "");
}

}  // namespace
