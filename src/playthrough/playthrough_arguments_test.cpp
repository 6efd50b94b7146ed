#include "playthrough/playthrough_arguments.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/case_name.h"

namespace {

using Args = std::vector<std::string>;
using Mode = PlaythroughRequest::Mode;

struct BadCase {
  const char* name;
  Args args;
  std::string error;
};

void PrintTo(const BadCase& c, std::ostream* os) {
  *os << c.name;
}

class BadArgumentsTest : public testing::TestWithParam<BadCase> {};

TEST_P(BadArgumentsTest, NameTheArgumentAndWhy) {
  PlaythroughRequest request;
  std::string error;
  EXPECT_FALSE(parseArguments(GetParam().args, request, error));
  EXPECT_EQ(error, GetParam().error);
}

const std::string kGuess = ": a guess is five lower-case letters a to z";
const std::string kCount = ": N is a number from 1 to 999999999";
const std::string kModes =
    ": only one of --rank, --pairs, --book, --books and --coached, once";

const BadCase kBadCases[] = {
    {"Nothing",
     {},
     "no opening: give one, or --rank N, --pairs N, --book FIRST, --books N or "
     "--coached"},
    {"Capitals", {"CRANE"}, "CRANE" + kGuess},
    {"Short", {"ab"}, "ab" + kGuess},
    {"Long", {"cranes"}, "cranes" + kGuess},
    {"Digit", {"crane", "cr4ne"}, "cr4ne" + kGuess},
    // The bytes just before a and just after z.
    {"Backquote", {"`rane"}, "`rane" + kGuess},
    {"Brace", {"cran{"}, "cran{" + kGuess},
    {"NulByte", {std::string("cr\0ne", 5)}, std::string("cr\0ne", 5) + kGuess},
    {"BadSecondGuess", {"slant,Crimp"}, "Crimp" + kGuess},
    {"EmptyGuess", {"slant,"}, "slant," + kGuess},
    {"EmptyArgument", {""}, "an empty argument" + kGuess},
    {"SevenGuesses",
     {"aaaaa,bbbbb,ccccc,ddddd,eeeee,fffff,ggggg"},
     "aaaaa,bbbbb,ccccc,ddddd,eeeee,fffff,ggggg: an opening is at most 6 guesses"},
    {"RankWithoutN", {"--rank"}, "--rank: needs a number N"},
    {"PairsWithoutN", {"--pairs"}, "--pairs: needs a number N"},
    {"RankZero", {"--rank", "0"}, "--rank 0" + kCount},
    {"RankWord", {"--rank", "x"}, "--rank x" + kCount},
    {"RankNegative", {"--rank", "-1"}, "--rank -1" + kCount},
    {"RankTenDigits", {"--rank", "1000000000"}, "--rank 1000000000" + kCount},
    {"PairsZero", {"--pairs", "0"}, "--pairs 0" + kCount},
    {"RankTwoOpenings",
     {"--rank", "2", "crane", "slate"},
     "slate: --rank takes at most one opening"},
    {"RankAfterSixGuesses",
     {"--rank", "2", "aaaaa,bbbbb,ccccc,ddddd,eeeee,fffff"},
     "aaaaa,bbbbb,ccccc,ddddd,eeeee,fffff: --rank adds a guess to the opening, so it "
     "is at most 5 guesses"},
    {"PairsWithOpening", {"crane", "--pairs", "3"}, "crane: --pairs takes no opening"},
    {"RankAndPairs", {"--rank", "3", "--pairs", "3"}, "--pairs" + kModes},
    {"RankTwice", {"--rank", "3", "--rank", "3"}, "--rank" + kModes},
    {"BookAndCoached", {"--book", "slate", "--coached"}, "--coached" + kModes},
    {"BooksAndRank", {"--books", "3", "--rank", "3"}, "--rank" + kModes},
    {"BookWithoutGuess", {"--book"}, "--book: needs a first guess"},
    {"BookOfTwoGuesses",
     {"--book", "slate,crony"},
     "--book slate,crony: the book is for one first guess"},
    {"BookOfCapitals", {"--book", "SLATE"}, "--book SLATE" + kGuess},
    {"BookOfSixLetters", {"--book", "slates"}, "--book slates" + kGuess},
    {"BookWithOpening", {"--book", "slate", "crane"}, "crane: --book takes no opening"},
    {"BooksWithoutN", {"--books"}, "--books: needs a number N"},
    {"BooksZero", {"--books", "0"}, "--books 0" + kCount},
    {"BooksWithOpening", {"crane", "--books", "2"}, "crane: --books takes no opening"},
    {"CoachedTwoOpenings",
     {"--coached", "crane", "slate"},
     "slate: --coached takes at most one opening"},
    {"ColoursWithoutValue",
     {"--rank", "2", "slate", "--colours"},
     "--colours: needs colourings C,..."},
    {"ColoursOfFourDigits",
     {"--rank", "2", "slate,crony", "--colours", "33213,3133"},
     "--colours 33213,3133: 3133 is no colouring: one is five digits 1 to 3"},
    // The digits just before 1 and just after 3.
    {"ColoursWithZero",
     {"--rank", "2", "slate", "--colours", "03213"},
     "--colours 03213: 03213 is no colouring: one is five digits 1 to 3"},
    {"ColoursWithFour",
     {"--rank", "2", "slate", "--colours", "33334"},
     "--colours 33334: 33334 is no colouring: one is five digits 1 to 3"},
    {"ColoursEmpty",
     {"--rank", "2", "slate,crony", "--colours", "33213,"},
     "--colours 33213,: an empty one is no colouring: one is five digits 1 to 3"},
    {"ColoursTooFew",
     {"--rank", "2", "slate,crony", "--colours", "33213"},
     "--colours: 1 colouring for slate,crony, which is 2 guesses: give one per guess"},
    {"ColoursTooMany",
     {"--rank", "2", "slate", "--colours", "33213,31333"},
     "--colours: 2 colourings for slate, which is 1 guess: give one per guess"},
    {"ColoursWithoutOpening",
     {"--rank", "2", "--colours", "33213"},
     "--colours: goes with --rank N and one OPENING"},
    {"ColoursWithoutRank",
     {"slate", "--colours", "33213"},
     "--colours: goes with --rank N and one OPENING"},
    {"ColoursTwice",
     {"--rank", "2", "slate", "--colours", "33213", "--colours", "33213"},
     "--colours: given twice"},
    {"AnswersWithoutFile", {"crane", "--answers"}, "--answers: needs a FILE"},
    {"AnswersEmptyFile", {"crane", "--answers", ""}, "--answers: needs a FILE"},
    {"AnswersTwice",
     {"--answers", "a", "--answers", "b", "crane"},
     "--answers: given twice"},
    {"UnknownOption", {"--ranks", "3"}, "--ranks: no such option"},
    {"ShortOption", {"-r", "3"}, "-r: no such option"},
    // A lone dash names no option: it is a guess, and a bad one.
    {"LoneDash", {"-"}, "-" + kGuess},
};

INSTANTIATE_TEST_SUITE_P(Cases, BadArgumentsTest, testing::ValuesIn(kBadCases),
                         CaseName());

TEST(ParseArguments, ReadsEveryMode) {
  PlaythroughRequest request;
  std::string error;
  ASSERT_TRUE(parseArguments({"slant,crimp", "crane"}, request, error));
  EXPECT_EQ(request.mode, Mode::kRows);
  EXPECT_EQ(request.openings, (std::vector<Opening>{{"slant", "crimp"}, {"crane"}}));
  EXPECT_EQ(request.answersPath, "");

  ASSERT_TRUE(parseArguments({"--rank", "000000010"}, request, error));
  EXPECT_EQ(request.mode, Mode::kRankNext);
  EXPECT_EQ(request.count, 10u);
  EXPECT_TRUE(request.openings.empty());

  ASSERT_TRUE(parseArguments({"slant", "--answers", "mine.txt", "--rank", "999999999"},
                             request, error));
  EXPECT_EQ(request.mode, Mode::kRankNext);
  EXPECT_EQ(request.count, 999999999u);
  EXPECT_EQ(request.openings, (std::vector<Opening>{{"slant"}}));
  EXPECT_EQ(request.answersPath, "mine.txt");

  ASSERT_TRUE(parseArguments({"--pairs", "3"}, request, error));
  EXPECT_EQ(request.mode, Mode::kPairs);
  EXPECT_EQ(request.count, 3u);

  ASSERT_TRUE(parseArguments({"aaaaa,bbbbb,ccccc,ddddd,eeeee,fffff"}, request, error));
  EXPECT_EQ(request.openings[0].size(), 6u);

  // Every letter from a to z.
  ASSERT_TRUE(parseArguments({"fuzzy,jazzy", "azure"}, request, error)) << error;
  EXPECT_EQ(request.openings, (std::vector<Opening>{{"fuzzy", "jazzy"}, {"azure"}}));

  ASSERT_TRUE(parseArguments({"--book", "slate"}, request, error));
  EXPECT_EQ(request.mode, Mode::kBook);
  EXPECT_EQ(request.first, "slate");
  EXPECT_TRUE(request.openings.empty());

  ASSERT_TRUE(parseArguments({"--books", "10"}, request, error));
  EXPECT_EQ(request.mode, Mode::kBooks);
  EXPECT_EQ(request.count, 10u);

  ASSERT_TRUE(parseArguments({"--coached"}, request, error));
  EXPECT_EQ(request.mode, Mode::kCoached);
  EXPECT_TRUE(request.openings.empty());
  ASSERT_TRUE(parseArguments({"slate,crony", "--coached"}, request, error));
  EXPECT_EQ(request.openings, (std::vector<Opening>{{"slate", "crony"}}));

  ASSERT_TRUE(parseArguments({"--colours", "33213,31333", "--rank", "5", "slate,crony"},
                             request, error));
  EXPECT_EQ(request.mode, Mode::kRankNext);
  EXPECT_EQ(request.colours, (std::vector<std::string>{"33213", "31333"}));
  EXPECT_EQ(request.openings, (std::vector<Opening>{{"slate", "crony"}}));

  ASSERT_TRUE(parseArguments({"--help"}, request, error));
  EXPECT_EQ(request.mode, Mode::kHelp);
  ASSERT_TRUE(parseArguments({"CRANE", "-h"}, request, error));  // help wins
  EXPECT_EQ(request.mode, Mode::kHelp);
}

}  // namespace
