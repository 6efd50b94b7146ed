#include "playthrough/playthrough_tool.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "testing/clustered_list.h"
#include "testing/scratch_folder.h"
#include "testing/shipped_list.h"
#include "testing/tiny_list.h"

namespace fiveletter {

namespace {

using Args = std::vector<std::string>;

const char kHeader[] =
    "| opening | 1 | 2 | 3 | 4 | 5 | 6 | lost | mean |\n"
    "|---|---|---|---|---|---|---|---|---|\n";

std::string run(const Args& args, const std::vector<std::string>* answers = nullptr) {
  PlaythroughRequest request;
  std::string error;
  EXPECT_TRUE(parseArguments(args, request, error)) << error;
  std::ostringstream out, err;
  EXPECT_EQ(runPlaythrough(request, tinyList(), answers, {3}, false, out, err), 0);
  EXPECT_EQ(err.str(), "");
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

// The exact search's best play after the first guess. After tight, crane is
// told apart by its colours and each other -ight word is a guess of its own,
// so one of them is lost; after crane every -ight word is, and two are lost.
TEST(Playthrough, OptimalPlaysBestAfterTheFirstGuess) {
  const std::string tight = "| tight + optimal | 1 | 2 | 1 | 1 | 1 | 1 | 1 | 3.29 |\n";
  EXPECT_EQ(run({"--optimal", "tight"}), kHeader + tight);
  EXPECT_EQ(run({"--optimal", "tight", "--hard"}),
            std::string(kHeader) +
                "| tight + optimal, hard | 1 | 2 | 1 | 1 | 1 | 1 | 1 | 3.29 |\n");
  EXPECT_EQ(
      run({"--optimal", "crane"}),
      std::string(kHeader) + "| crane + optimal | 1 | 1 | 1 | 1 | 1 | 1 | 2 | 3.50 |\n");
  EXPECT_EQ(run({"--optimal", "tight", "--within", "5"}),
            std::string(kHeader) +
                "| tight + optimal within 5 | 1 | 2 | 1 | 1 | 1 | 0 | 2 | 2.83 |\n");
  // Every -ight word ties as the best first guess; the first in the list's
  // order is the one shown, and crane never is.
  const std::string best = run({"--optimal"});
  EXPECT_NE(best.find(" + optimal | 1 | 2 | 1 | 1 | 1 | 1 | 1 | 3.29 |\n"),
            std::string::npos)
      << best;
  EXPECT_EQ(best.find("crane"), std::string::npos) << best;
  // night is no list word, so no strategy wins it.
  const std::vector<std::string> answers = {"night", "sight", "tight"};
  EXPECT_EQ(
      run({"--optimal", "tight"}, &answers),
      std::string(kHeader) + "| tight + optimal | 1 | 1 | 0 | 0 | 0 | 0 | 1 | 1.50 |\n");
}

// The rows of best play on the shipped list: in hard mode slate cannot win
// every game, slant can.
TEST(Playthrough, OptimalRowsOnTheShippedList) {
  const struct {
    Args args;
    const char* row;
  } cases[] = {
      {{"--optimal", "slate"},
       "| slate + optimal | 1 | 85 | 1185 | 969 | 68 | 3 | 0 | 3.44 |\n"},
      {{"--optimal", "slate", "--within", "5"},
       "| slate + optimal within 5 | 1 | 84 | 1171 | 984 | 71 | 0 | 0 | 3.45 |\n"},
      {{"--optimal", "slant", "--hard"},
       "| slant + optimal, hard | 1 | 128 | 1021 | 986 | 152 | 23 | 0 | 3.53 |\n"},
      {{"--optimal", "slate", "--hard"},
       "| slate + optimal, hard | 1 | 148 | 997 | 997 | 151 | 16 | 1 | 3.52 |\n"},
  };
  for (const auto& c : cases) {
    PlaythroughRequest request;
    std::string error;
    ASSERT_TRUE(parseArguments(c.args, request, error)) << error;
    std::ostringstream out, err;
    EXPECT_EQ(runPlaythrough(request, shippedOrdered(), nullptr, {4}, false, out, err),
              0);
    EXPECT_EQ(out.str(), kHeader + std::string(c.row));
  }
}

// Every search of the tool prunes: on a list where guesses lose games, each
// cuts some openings or guesses, and --books some books too, before playing
// them to the end. Pruning switched off would only make the tool slower, so
// only the counts show it.
TEST(Playthrough, EverySearchPrunes) {
  const struct {
    Args args;
    bool books;  // it ranks books, which are counted apart
  } cases[] = {{{"--rank", "3"}, false},
               {{"--rank", "3", "fight"}, false},
               {{"--pairs", "3"}, false},
               {{"--book", "fight"}, false},
               {{"--books", "2"}, true},
               {{"--coached", "fight"}, false},
               {{"--rank", "3", "crane", "--colours", "33333"}, false}};
  for (const auto& c : cases) {
    PlaythroughRequest request;
    std::string error;
    ASSERT_TRUE(parseArguments(c.args, request, error)) << error;
    std::ostringstream out, err;
    SearchCounts guesses, books;
    EXPECT_EQ(runPlaythrough(request, clusteredList(), nullptr,
                             {2, true, &guesses, &books}, false, out, err),
              0);
    EXPECT_GT(guesses.played.load(), 0u) << c.args[0] << " " << c.args[1];
    EXPECT_GT(guesses.cut.load(), 0u) << c.args[0] << " " << c.args[1];
    EXPECT_EQ(books.cut.load() > 0, c.books) << c.args[0] << " " << c.args[1];
    EXPECT_EQ(books.played.load() > 0, c.books) << c.args[0] << " " << c.args[1];
  }
}

// The whole tool, with its files in a folder of its own.
class PlaythroughMainTest : public testing::Test {
 protected:
  void SetUp() override {
    write(list_, "crane\nsight\nlight\nmight\nbight\nfight\nwight\ntight\n");
  }
  static void write(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
  }
  int run(const Args& args, bool progress = false) {
    std::ostringstream out, err;
    const ToolPlaces places{"tools/playthrough", {folder_.path().string(), ""}};
    const int status = playthroughMain(args, places, out, err, progress);
    out_ = out.str();
    err_ = err.str();
    return status;
  }
  const ScratchFolder folder_;
  const std::string list_ = folder_.file("fivewords.txt");
  const std::string answers_ = folder_.file("answers.txt");
  std::string out_, err_;
};

TEST_F(PlaythroughMainTest, PrintsTheTable) {
  EXPECT_EQ(run({"tight"}), 0);
  EXPECT_EQ(out_,
            std::string(kHeader) + "| tight | 1 | 2 | 1 | 1 | 1 | 1 | 1 | 3.29 |\n");
  EXPECT_EQ(err_, "");
}

// Asked to, the searches that show their progress show it on the error
// stream: at least the line for the last item done, which is then blanked
// out, so that what follows starts on a clean line. The tables stay the same.
TEST_F(PlaythroughMainTest, ProgressWhenAskedAndOnlyOnTheErrorStream) {
  const struct {
    Args args;
    bool shown;
  } cases[] = {{{"--pairs", "2"}, true},     {{"--books", "2"}, true},
               {{"--coached"}, true},        {{"--rank", "2"}, false},
               {{"--book", "crane"}, false}, {{"tight"}, false},
               {{"--optimal"}, true},        {{"--optimal", "tight"}, false}};
  const std::string blanked = "\r" + std::string(23, ' ') + "\r";
  for (const auto& c : cases) {
    EXPECT_EQ(run(c.args), 0) << c.args[0];
    EXPECT_EQ(err_, "") << c.args[0];
    const std::string table = out_;
    EXPECT_EQ(run(c.args, true), 0) << c.args[0];
    EXPECT_EQ(out_, table) << c.args[0];
    if (!c.shown) {
      EXPECT_EQ(err_, "") << c.args[0];
      continue;
    }
    // The line last written, "100% done, 0:00 elapsed" or some seconds more,
    // then blanks over its 23 characters.
    ASSERT_GE(err_.size(), 24 + blanked.size()) << c.args[0];
    const std::string last = err_.substr(err_.size() - 24 - blanked.size());
    EXPECT_EQ(last.substr(0, 15), "\r100% done, 0:0") << c.args[0] << ": " << err_;
    EXPECT_EQ(last.substr(16), " elapsed" + blanked) << c.args[0] << ": " << err_;
  }
}

TEST_F(PlaythroughMainTest, HelpGoesToStandardOutput) {
  EXPECT_EQ(run({"--help"}), 0);
  EXPECT_EQ(out_.rfind("usage: tools/playthrough", 0), 0u);
  EXPECT_EQ(err_, "");
}

TEST_F(PlaythroughMainTest, BadArgumentsGiveTheReasonAndWhereToLook) {
  const struct {
    Args args;
    std::string reason;
  } cases[] = {
      {{"CRANE"}, "CRANE: a guess is five lower-case letters a to z"},
      {{"--pairs"}, "--pairs: needs a number N"},
      {{"-r", "3"}, "-r: no such option"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(run(c.args), 2);
    EXPECT_EQ(out_, "");
    EXPECT_EQ(err_,
              "tools/playthrough: " + c.reason + "\nTry 'tools/playthrough --help'.\n");
  }
}

TEST_F(PlaythroughMainTest, GuessesAndAnswersWithAZ) {
  // Neither answer is a list word: only the opening that types it first wins
  // it. After fuzzy the z greens of pizza rule out every list word, and the
  // game ends before pizza is typed.
  write(answers_, "pizza\njazzy\n");
  EXPECT_EQ(run({"--answers", answers_, "jazzy", "pizza", "fuzzy,pizza"}), 0);
  EXPECT_EQ(out_, std::string(kHeader) +
                      "| jazzy | 1 | 0 | 0 | 0 | 0 | 0 | 1 | 1.00 |\n"
                      "| pizza | 1 | 0 | 0 | 0 | 0 | 0 | 1 | 1.00 |\n"
                      "| fuzzy,pizza | 0 | 0 | 0 | 0 | 0 | 0 | 2 | - |\n");
  EXPECT_EQ(err_, "");
}

// --list names the list, whatever was found; with neither, the tool says
// where it looked.
TEST_F(PlaythroughMainTest, TheListOfListOrTheOneFound) {
  const std::string other = folder_.file("other.txt");
  write(other, "tight\ncrane\n");
  const ToolPlaces nowhere{"x", {folder_.file("none"), folder_.file("installed")}};
  std::ostringstream out, err;
  EXPECT_EQ(playthroughMain({"--list", other, "tight"}, nowhere, out, err, false), 0);
  EXPECT_EQ(out.str(),
            std::string(kHeader) + "| tight | 1 | 1 | 0 | 0 | 0 | 0 | 0 | 1.50 |\n");
  std::ostringstream none, noneErr;
  EXPECT_EQ(playthroughMain({"tight"}, nowhere, none, noneErr, false), 1);
  EXPECT_EQ(noneErr.str(),
            "tools/playthrough: can't read the word list: no fivewords.txt "
            "here or in " +
                nowhere.folders.installed + "; give one with --list FILE.\n");
  EXPECT_EQ(none.str(), "");
}

TEST_F(PlaythroughMainTest, ListThatCannotBePlayed) {
  write(list_, "\n\n");
  EXPECT_EQ(run({"tight"}), 1);
  EXPECT_EQ(err_, "The word list fivewords.txt holds no words\n");
  // A list that is there but cannot be read gets the assistant's message;
  // one that is not there, where the tool looked.
  std::filesystem::remove(list_);
  std::filesystem::create_directory(list_);
  EXPECT_EQ(run({"tight"}), 1);
  EXPECT_EQ(err_, "File failed to open!\n");
  EXPECT_EQ(out_, "");
  std::filesystem::remove(list_);
  EXPECT_EQ(run({"tight"}), 1);
  EXPECT_EQ(err_,
            "tools/playthrough: can't read the word list: no fivewords.txt here; "
            "give one with --list FILE.\n");
}

TEST_F(PlaythroughMainTest, ListLongerThanTheTableIsPlayedAsOrdered) {
  // The shipped list with a line of text past its last slot plays as the
  // shipped list does, ordered: in file order slant would lose about half as
  // many games.
  write(list_, shippedText() + "extra\n");
  std::ostringstream expected, ignored;
  ASSERT_EQ(playthroughMain({"--list", FIVELETTER_SHIPPED_LIST, "slant", "crane"}, {},
                            expected, ignored, false),
            0);
  EXPECT_EQ(run({"slant", "crane"}), 0);
  EXPECT_EQ(out_, expected.str());
  EXPECT_EQ(err_, "Only the first 2311 lines of fivewords.txt are used\n");
}

TEST_F(PlaythroughMainTest, AnswersFile) {
  // As the word list: a byte-order mark and blanks around words are no part
  // of them. Each line is a game, a word listed twice two games.
  write(answers_, "\xEF\xBB\xBF  night\r\n\n\fsight\v\nnight\n");
  EXPECT_EQ(run({"--answers", answers_, "tight,night"}), 0);
  EXPECT_EQ(out_, std::string(kHeader) +
                      "| tight,night | 0 | 2 | 0 | 0 | 0 | 0 | 1 | 2.00 |\n");
  EXPECT_EQ(err_, "");
}

TEST_F(PlaythroughMainTest, AnswersFileThatCannotBePlayed) {
  const auto expectError = [this](const std::string& path, int status,
                                  const std::string& error) {
    EXPECT_EQ(run({"--answers", path, "tight"}), status) << path;
    EXPECT_EQ(err_, "tools/playthrough: " + error + "\n");
    EXPECT_EQ(out_, "");
  };
  write(answers_, "night\nNight\n");
  expectError(answers_, 2,
              answers_ + " line 2: an answer is five lower-case letters a to z");
  write(answers_, "\n \n");
  expectError(answers_, 1, "the answers file " + answers_ + " holds no word");
  const std::string missing = folder_.file("missing.txt");
  expectError(missing, 1, "cannot read the answers file " + missing);
  // A folder opens as a file on some systems, and its first read fails.
  const std::string folder = folder_.path().string();
  expectError(folder, 1, "cannot read the answers file " + folder);
}

// Each line of an answers file is a game, but the exact search plays each
// word once, so it refuses a word given twice rather than count it once.
TEST_F(PlaythroughMainTest, OptimalRefusesAnAnswerGivenTwice) {
  write(answers_, "sight\nnight\nsight\n");
  EXPECT_EQ(run({"--answers", answers_, "--optimal", "tight"}), 2);
  EXPECT_EQ(
      err_,
      "tools/playthrough: --optimal: the answers hold sight twice; the search plays "
      "each word once\n");
  EXPECT_EQ(out_, "");
  EXPECT_EQ(run({"--answers", answers_, "tight"}), 0);
}

}  // namespace

}  // namespace fiveletter
