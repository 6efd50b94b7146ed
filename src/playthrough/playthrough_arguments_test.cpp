/*
 * Runs parseArguments over two tables of command lines. Lines in the first must be refused with an
 * exact message, and lines in the second must be accepted and read into exact field values. Each
 * table feeds a parameterized test, so each entry runs and fails on its own. The second test
 * parses into a request that already holds other values, which also shows whether the parser
 * resets what the arguments leave out. Expected requests are built from a default one, so an entry
 * states only what differs from the defaults.
 */
#include "playthrough/playthrough_arguments.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/case_name.h"

namespace fiveletter {

namespace {

using Args = std::vector<std::string>;
using Mode = PlaythroughRequest::Mode;

// One command line to refuse and the whole message it must give. `error` is a std::string rather
// than a C string because most messages are joined from parts, and because the NulByte entry
// expects a zero byte in the middle, which would end a C string early.
struct BadCase {
  const char* name;
  Args args;
  std::string error;
};

// Holds no state of its own; TestWithParam hands each test its table entry through GetParam().
class BadArgumentsTest : public testing::TestWithParam<BadCase> {};

// Compares the whole message, not a part of it, so a change of wording in the parser needs the
// same change in the table below.
TEST_P(BadArgumentsTest, NameTheArgumentAndWhy) {
  // Nothing is expected of the request after a refusal: the parser promises only `error` then, so
  // callers must not use the fields.
  PlaythroughRequest request;
  std::string error;
  EXPECT_FALSE(parseArguments(GetParam().args, request, error));
  EXPECT_EQ(error, GetParam().error);
}

// The tails of messages that many entries share. An entry puts the argument at fault in front:
// "CRANE" + kGuess reads "CRANE: a guess is five lower-case letters a to z". These strings are
// built at start-up in the order they are written, so they must stay above the table that joins
// them.
const std::string kGuess = ": a guess is five lower-case letters a to z";
// Both ends of the range are tried: 0 and the ten digits of 1000000000 are refused here, while the
// good cases accept 999999999.
const std::string kCount = ": N is a number from 1 to 999999999";
// Follows the second mode option on the line, the one that clashes: --rank 3 --pairs 3 blames
// --pairs. This shorter list is expected while --optimal is not on the line.
const std::string kModes =
    ": only one of --rank, --pairs, --book, --books and --coached, once";
// Expected as soon as either of the clashing options is --optimal, whichever comes first, and also
// when --optimal is given twice.
const std::string kModesWithOptimal =
    ": only one of --rank, --pairs, --book, --books, --coached and --optimal, once";
// The limit is on digits as well as on value: 0000000006 is six, but its ten digits are refused,
// while the good cases accept 06.
const std::string kTurnsRule = ": N is a number from 1 to 6";

// A message starts with the argument at fault, and with its option too when a value is wrong:
// --rank 0 gives "--rank 0: N is...". Of slant,Crimp only Crimp is named, but slant, with nothing
// after the comma is named whole, since the bad guess has no text to show. An opening may hold six
// guesses, but only five with --rank, which adds one. A repeated colour option is named as typed,
// while the message about a missing --rank says --colours for either spelling.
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
    {"ColoursOfSixDigits",
     {"--rank", "2", "slate", "--colours", "332133"},
     "--colours 332133: 332133 is no colouring: one is five digits 1 to 3"},
    {"ColorsOfFourDigits",
     {"--rank", "2", "slate", "--colors", "3133"},
     "--colors 3133: 3133 is no colouring: one is five digits 1 to 3"},
    {"ColorsWithoutValue",
     {"--rank", "2", "slate", "--colors"},
     "--colors: needs colourings C,..."},
    {"ColorsWithoutRank",
     {"slate", "--colors", "33213"},
     "--colours: goes with --rank N and one OPENING"},
    // Both spellings are the one option.
    {"ColoursAndColors",
     {"--rank", "2", "slate", "--colours", "33213", "--colors", "33213"},
     "--colors: given twice"},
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
    {"OptimalOfTwoGuesses",
     {"--optimal", "slate,crony"},
     "--optimal slate,crony: the search is for one first guess"},
    {"OptimalOfCapitals", {"--optimal", "SLATE"}, "--optimal SLATE" + kGuess},
    {"OptimalOfSixLetters", {"--optimal", "slates"}, "--optimal slates" + kGuess},
    {"OptimalOfLoneDash", {"--optimal", "-"}, "--optimal -" + kGuess},
    {"OptimalOfEmptyGuess", {"--optimal", ""}, "--optimal an empty argument" + kGuess},
    // What is written as an option is no FIRST.
    {"OptimalThenUnknownOption", {"--optimal", "-x"}, "-x: no such option"},
    {"OptimalWithOpening", {"crane", "--optimal"}, "crane: --optimal takes no opening"},
    {"OptimalWithFirstAndOpening",
     {"--optimal", "slate", "crane"},
     "crane: --optimal takes no opening"},
    {"OptimalAndRank", {"--optimal", "--rank", "3"}, "--rank" + kModesWithOptimal},
    {"BookAndOptimal", {"--book", "slate", "--optimal"}, "--optimal" + kModesWithOptimal},
    {"OptimalTwice", {"--optimal", "--optimal"}, "--optimal" + kModesWithOptimal},
    {"WithinWithoutN", {"--optimal", "--within"}, "--within: needs a number N"},
    {"WithinZero", {"--optimal", "--within", "0"}, "--within 0" + kTurnsRule},
    {"WithinSeven", {"--optimal", "--within", "7"}, "--within 7" + kTurnsRule},
    {"WithinWord", {"--optimal", "--within", "x"}, "--within x" + kTurnsRule},
    {"WithinTenDigits",
     {"--optimal", "--within", "0000000006"},
     "--within 0000000006" + kTurnsRule},
    {"WithinTwice",
     {"--optimal", "--within", "5", "--within", "5"},
     "--within: given twice"},
    {"WithinWithRank", {"--rank", "3", "--within", "5"}, "--within: goes with --optimal"},
    {"WithinWithOpening", {"crane", "--within", "5"}, "--within: goes with --optimal"},
    {"HardWithBooks", {"--books", "3", "--hard"}, "--hard: goes with --optimal"},
    {"HardWithOpening", {"--hard", "crane"}, "--hard: goes with --optimal"},
    {"HardTwice", {"--optimal", "--hard", "--hard"}, "--hard: given twice"},
    {"UnknownOption", {"--ranks", "3"}, "--ranks: no such option"},
    {"ShortOption", {"-r", "3"}, "-r: no such option"},
    // A lone dash names no option: it is a guess, and a bad one.
    {"LoneDash", {"-"}, "-" + kGuess},
};

// Makes one test per entry, under the prefix Cases. CaseName() supplies the last part of each
// test's name; GoogleTest needs those to be unique within the table.
INSTANTIATE_TEST_SUITE_P(Cases, BadArgumentsTest, testing::ValuesIn(kBadCases),
                         CaseName());

// One command line to accept, with the request it must produce. The expected request is complete:
// a field the entry doesn't set is expected at its default, not ignored.
struct GoodCase {
  const char* name;
  Args args;
  PlaythroughRequest request;  // what they read as
};

// A request of `mode`, with the fields `set` sets; the rest as they start.
PlaythroughRequest requestOf(Mode mode, void (*set)(PlaythroughRequest&) = nullptr) {
  // Starts from the struct's own defaults, so a changed default in PlaythroughRequest changes what
  // the entries expect too.
  PlaythroughRequest request;
  request.mode = mode;
  // Without `set` only the mode differs from the defaults, which is what --coached or --help alone
  // must give. `set` is a plain function pointer, so the lambdas in the table can't capture
  // anything.
  if (set != nullptr) {
    set(request);
  }
  return request;
}

// Every field set, as another run might have left them.
PlaythroughRequest leftOver() {
  // The values need only differ from the defaults, so that one which survives parsing is noticed.
  return requestOf(Mode::kPairs, [](PlaythroughRequest& r) {
    r.openings = {{"lefto"}};
    r.count = 7;
    r.first = "lefto";
    r.colours = {"33333"};
    r.answersPath = "left.txt";
    // Neither the turns nor hard mode is at its default here, so a plain --optimal must put both
    // back.
    r.rules = {3, true};
  });
}

// Like the fixture for bad lines, only passes the entry on.
class GoodArgumentsTest : public testing::TestWithParam<GoodCase> {};

// Parses over the left-over request, then compares field by field, because PlaythroughRequest has
// no operator==. A field is checked only if it has a line here.
TEST_P(GoodArgumentsTest, ReadEveryField) {
  // A fresh request would hide a missing reset. For --coached alone, count must go from 7 to 0 and
  // the opening lefto must be gone.
  PlaythroughRequest request = leftOver();
  std::string error;
  // ASSERT stops the test on a refusal, since the fields mean nothing then, and the parser's
  // message is printed as the reason.
  ASSERT_TRUE(parseArguments(GetParam().args, request, error)) << error;
  const PlaythroughRequest& want = GetParam().request;
  EXPECT_EQ(request.mode, want.mode);
  EXPECT_EQ(request.openings, want.openings);
  EXPECT_EQ(request.count, want.count);
  EXPECT_EQ(request.first, want.first);
  EXPECT_EQ(request.colours, want.colours);
  EXPECT_EQ(request.answersPath, want.answersPath);
  EXPECT_EQ(request.rules.turns, want.rules.turns);
  EXPECT_EQ(request.rules.hard, want.rules.hard);
}

using R = PlaythroughRequest;

// Options stand before, after and between openings on purpose, because their order must not
// matter. OptimalWithinSix sets no rules: it expects 06 to read as six turns, the number the rules
// start with.
const GoodCase kGoodCases[] = {
    {"Openings",
     {"slant,crimp", "crane"},
     requestOf(Mode::kRows,
               [](R& r) {
                 // A comma joins guesses of one opening and a new argument starts another, so
                 // slant,crimp crane is two openings, of two guesses and one.
                 r.openings = {{"slant", "crimp"}, {"crane"}};
               })},
    {"SixGuesses",
     {"aaaaa,bbbbb,ccccc,ddddd,eeeee,fffff"},
     requestOf(Mode::kRows,
               [](R& r) {
                 // Six guesses are the most an opening may hold; the bad cases refuse seven.
                 r.openings = {{"aaaaa", "bbbbb", "ccccc", "ddddd", "eeeee", "fffff"}};
               })},
    // Every letter from a to z.
    {"EveryLetter",
     {"fuzzy,jazzy", "azure"},
     requestOf(Mode::kRows,
               [](R& r) {
                 r.openings = {{"fuzzy", "jazzy"}, {"azure"}};
               })},
    {"RankFirstGuess",
     {"--rank", "000000010"},
     requestOf(Mode::kRankNext, [](R& r) { r.count = 10; })},
    {"RankAfterOpening",
     {"slant", "--answers", "mine.txt", "--rank", "999999999"},
     requestOf(Mode::kRankNext,
               [](R& r) {
                 r.openings = {{"slant"}};
                 // The largest count allowed: one more would need a tenth digit.
                 r.count = 999999999;
                 r.answersPath = "mine.txt";
               })},
    {"Pairs", {"--pairs", "3"}, requestOf(Mode::kPairs, [](R& r) { r.count = 3; })},
    {"Book",
     {"--book", "slate"},
     requestOf(Mode::kBook, [](R& r) { r.first = "slate"; })},
    {"Books", {"--books", "10"}, requestOf(Mode::kBooks, [](R& r) { r.count = 10; })},
    {"Coached", {"--coached"}, requestOf(Mode::kCoached)},
    {"CoachedOpening",
     {"slate,crony", "--coached"},
     requestOf(Mode::kCoached,
               [](R& r) {
                 // With --coached the opening may be left out, as in the entry above, and it may
                 // come before the option.
                 r.openings = {{"slate", "crony"}};
               })},
    {"Colours",
     {"--colours", "33213,31333", "--rank", "5", "slate,crony"},
     requestOf(Mode::kRankNext,
               [](R& r) {
                 r.openings = {{"slate", "crony"}};
                 r.count = 5;
                 // One colouring per guess, in the same order: 33213 for slate and 31333 for
                 // crony. Here --colours comes before both --rank and the opening, so whether they
                 // fit together can be judged only once all the arguments are read.
                 r.colours = {"33213", "31333"};
               })},
    {"Colors",
     {"--colors", "33213,31333", "--rank", "5", "slate,crony"},
     requestOf(Mode::kRankNext,
               [](R& r) {
                 r.openings = {{"slate", "crony"}};
                 r.count = 5;
                 // The other spelling must fill the same field with the same values.
                 r.colours = {"33213", "31333"};
               })},
    {"Optimal", {"--optimal"}, requestOf(Mode::kOptimal)},
    {"OptimalFirst",
     {"--optimal", "slate"},
     requestOf(Mode::kOptimal, [](R& r) { r.first = "slate"; })},
    // What follows --optimal written as an option is no FIRST.
    {"OptimalAnswers",
     {"--optimal", "--answers", "mine.txt"},
     requestOf(Mode::kOptimal, [](R& r) { r.answersPath = "mine.txt"; })},
    {"OptimalWithinOneHard",
     {"--hard", "--within", "1", "--optimal", "crane"},
     requestOf(Mode::kOptimal,
               [](R& r) {
                 // The word right after --optimal is its first guess, not an opening, so
                 // `openings` must end up empty.
                 r.first = "crane";
                 // One turn, the lowest --within takes, and hard mode. Both options come before
                 // --optimal, so the rule that they go with it can't be applied as they are read.
                 r.rules = {1, true};
               })},
    {"OptimalWithinSix",
     {"--optimal", "fuzzy", "--within", "06"},
     requestOf(Mode::kOptimal, [](R& r) { r.first = "fuzzy"; })},
    {"Help", {"--help"}, requestOf(Mode::kHelp)},
    // Help wins wherever it stands, even as the value of an option.
    {"HelpAfterBadGuess", {"CRANE", "-h"}, requestOf(Mode::kHelp)},
    {"HelpAsValue", {"--answers", "--help"}, requestOf(Mode::kHelp)},
};

// Kept apart from the bad cases because the two tables have different entry types; the shared
// prefix Cases causes no clash, as the fixture name is part of the test name.
INSTANTIATE_TEST_SUITE_P(Cases, GoodArgumentsTest, testing::ValuesIn(kGoodCases),
                         CaseName());

}  // namespace

}  // namespace fiveletter
