// The coach's session in-process, on small lists and pools where each of its
// rules shows: the pool taking over when no list word fits, the turn limit
// reached, a named answer typed back, and what each refusal leaves alone.
#include "coach/coach_session.h"

#include <gtest/gtest.h>

#include <chrono>
#include <sstream>
#include <string>
#include <vector>

#include "ranking/sort_by_grade.h"
#include "testing/case_name.h"
#include "testing/coach_words.h"
#include "testing/ends_with.h"
#include "testing/shipped_list.h"
#include "testing/test_table.h"

namespace fiveletter {

namespace {

const std::vector<std::string>& kList = kCoachList;
const std::vector<std::string>& kPool = kCoachPool;

const std::vector<std::string> kOnlyIlls(kIlls.begin(), kIlls.begin() + 7);
const std::vector<std::string> kNoIlls(kIlls.begin() + 7, kIlls.end());

// The screen after each line typed, one string a line.
std::vector<std::string> play(const std::vector<std::string>& lines,
                              const OptimalRules& rules = {},
                              const std::vector<std::string>& pool = kPool,
                              const std::vector<std::string>& list = kList) {
  FiveWords ordered = tableOf(list);
  sortByGrade(ordered);
  CoachSession session(ordered, pool, rules);
  session.settleFirst(nullptr);
  std::vector<std::string> screens;
  for (const std::string& line : lines) {
    std::ostringstream out;
    session.answer(line, out);
    screens.push_back(out.str());
  }
  return screens;
}

bool holds(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// A screen without the line that rates the guess typed, which comes first.
std::string afterRating(const std::string& screen) {
  return startsWith(screen, "Your guess ") ? screen.substr(screen.find('\n') + 1)
                                           : screen;
}

// Up to ten words that fit are listed, and no more.
TEST(CoachSessionTest, ListsTheWordsThatFitWhenTenOrFewerDo) {
  const std::vector<std::string> screens = play({"ooooo 33333", "fxxxx 33333"});
  EXPECT_TRUE(startsWith(afterRating(screens[0]), "11 words fit.\n")) << screens[0];
  EXPECT_TRUE(startsWith(afterRating(screens[1]),
                         "10 words fit: jazzy, civic, cynic, melee, eerie, river, steel, "
                         "tepid, slate, crane.\n"))
      << screens[1];
}

// A search for the next guess shows its progress on the error stream only,
// after the quiet time, and clears it before the answer: the screen is what
// it is without it.
TEST(CoachSessionTest, ASearchsProgressIsClearedAndLeavesTheScreenAlone) {
  FiveWords ordered = tableOf(kList);
  sortByGrade(ordered);
  const std::string typed = "ooooo 33333";  // 11 words fit: searched, not stored
  CoachSession plain(ordered, kPool, {});
  plain.settleFirst(nullptr);
  std::ostringstream expected;
  plain.answer(typed, expected);
  const std::string drawn = "100% done, 0:00 elapsed";
  const struct {
    const char* name;
    std::chrono::milliseconds quiet;
    bool shown;
  } cases[] = {{"no quiet time", std::chrono::milliseconds(0), true},
               {"quicker than the quiet time", std::chrono::hours(1), false}};
  for (const auto& c : cases) {
    CoachSession session(ordered, kPool, {});
    session.settleFirst(nullptr);
    std::ostringstream err, out;
    session.showProgressOn(err, c.quiet);
    session.answer(typed, out);
    EXPECT_EQ(out.str(), expected.str()) << c.name;
    if (c.shown) {
      EXPECT_TRUE(startsWith(err.str(), "\r")) << c.name;
      EXPECT_TRUE(holds(err.str(), drawn)) << c.name;
      EXPECT_TRUE(endsWith(err.str(), "\r" + std::string(drawn.size(), ' ') + "\r"))
          << c.name;
    } else {
      EXPECT_EQ(err.str(), "") << c.name;
    }
  }
}

// On the shipped list within five guesses, a first guess that leaves many
// words is answered from the stored tables, with no search and so no
// progress, where one that leaves fewer is searched.
TEST(CoachSessionTest, AFirstGuessThatLeavesManyWordsIsAnsweredAtOnce) {
  const struct {
    const char* typed;
    bool searched;
  } cases[] = {{"mamma 33333", false}, {"shush 33333", false}, {"crane 33333", true}};
  for (const auto& c : cases) {
    CoachSession session(shippedOrdered(), {}, {5, false});
    session.settleFirst(nullptr);
    std::ostringstream err, out;
    session.showProgressOn(err, std::chrono::milliseconds(0));
    session.answer(c.typed, out);
    EXPECT_TRUE(holds(out.str(), "Best next guess: ")) << c.typed << "\n" << out.str();
    EXPECT_EQ(err.str().empty(), !c.searched) << c.typed;
  }
}

// When the pool words that fit change, the search follows them: its guess
// is one of the words the last colours leave, not one they ruled out.
TEST(CoachSessionTest, ThePoolSearchFollowsThePoolWordsThatFit) {
  const std::vector<std::string> screens =
      play({"hoist 31111", "mxxxx 33333", "joist 11111"});
  EXPECT_EQ(afterRating(screens[0]),
            "No word of the list fits, but 3 of the wider pool do: moist, joist, foist.\n"
            "Best next guess: moist\nIt wins all 3 games left, 2.00 more guesses on "
            "average.\n");
  EXPECT_EQ(afterRating(screens[1]),
            "No word of the list fits, but 2 of the wider pool do: joist, foist.\n"
            "Best next guess: joist\nIt wins all 2 games left, 1.50 more guesses on "
            "average.\n");
  // A pool word that fits, typed all green, wins.
  EXPECT_TRUE(startsWith(afterRating(screens[2]), "You won in 3 guesses!\n"))
      << screens[2];
}

// All green says the guess is the answer: a word of the list or the pool
// that fits every guess before, and no other.
TEST(CoachSessionTest, AllGreenOnlyForAWordThatFits) {
  const std::string slip =
      "No word gives those colours after your guesses: check for a typing slip, or undo "
      "an earlier one.\n";
  const std::vector<std::string> screens =
      play({"hoist 31111", "boost 11111", "zzzzz 11111", "slate 11111", "foist 11111"});
  EXPECT_EQ(screens[1], slip);  // a pool word the colours ruled out
  EXPECT_EQ(screens[2], slip);  // no word at all
  EXPECT_EQ(screens[3], slip);  // a list word the colours ruled out
  EXPECT_TRUE(startsWith(afterRating(screens[4]), "You won in 2 guesses!\n"))
      << screens[4];
}

// Past the turn limit the games left are still to be won, within the six
// guesses of the game.
TEST(CoachSessionTest, PastTheTurnLimitPlaysOnToWin) {
  const std::vector<std::string> screens =
      play({"qqqqq 33333", "qqqqq 33333", "qqqqq 33333"}, {2, false});
  EXPECT_TRUE(holds(screens[0], "It wins 1 of the 15 games left")) << screens[0];
  for (std::size_t s = 1; s < screens.size(); ++s) {
    EXPECT_TRUE(holds(screens[s], "It wins all 15 games left")) << screens[s];
  }
}

struct CostCase {
  const char* name;
  std::vector<std::string> lines;
  OptimalRules rules;
  std::string ends;  // how the screen after the last line ends
};

class CoachCostTest : public testing::TestWithParam<CostCase> {};

// Mid-game the mean counts the guesses still to come, so a guess that tells
// nothing new leaves it as it was; the start, shown again, counts them all.
TEST_P(CoachCostTest, CountsTheMeanFromTheNextGuess) {
  const std::vector<std::string> screens = play(GetParam().lines, GetParam().rules);
  EXPECT_TRUE(endsWith(screens.back(), GetParam().ends)) << screens.back();
}

const std::string kCraneLeft =
    "Best next guess: crane\nIt wins all 15 games left, 2.07 more guesses on average.\n";

const CostCase kCostCases[] = {
    {"AllWonAfterOneGuess", {"qqqqq 33333"}, {}, kCraneLeft},
    {"AllWonAfterThreeGuesses",
     {"qqqqq 33333", "qqqqq 33333", "qqqqq 33333"},
     {},
     kCraneLeft},
    {"SomeWonAfterFourGuesses",
     {"qqqqq 33333", "qqqqq 33333", "qqqqq 33333", "qqqqq 33333"},
     {},
     "It wins 13 of the 15 games left, 1.92 more guesses on average.\n"},
    {"SomeWonWithinTheLimit",
     {"qqqqq 33333"},
     {2, false},
     "It wins 1 of the 15 games left, 1.00 more guesses on average.\n"},
    {"StartAgainAfterUndo",
     {"qqqqq 33333", "undo"},
     {},
     "Best first guess: crane\nIt wins all 15 games, 2.07 guesses on average.\n"},
};

INSTANTIATE_TEST_SUITE_P(Costs, CoachCostTest, testing::ValuesIn(kCostCases), CaseName());

struct NextGuessCase {
  const char* name;
  std::vector<std::string> list, pool;
  OptimalRules rules;
  std::string typed;
  std::string said;  // the line of the best next guess
};

class CoachNextGuessTest : public testing::TestWithParam<NextGuessCase> {};

// A best next guess that is none of the words that fit, list words or else
// the pool's, says that it can't be the answer; one that is one of them
// says nothing more.
TEST_P(CoachNextGuessTest, SaysWhenItCantBeTheAnswer) {
  const NextGuessCase& c = GetParam();
  const std::string screen = play({c.typed}, c.rules, c.pool, c.list)[0];
  EXPECT_TRUE(holds(screen, "\n" + c.said + "\nIt wins ")) << screen;
}

const std::string kWhomp =
    "Best next guess: whomp, which can't be the answer but tells the 7 words apart best.";

const NextGuessCase kNextGuessCases[] = {
    {"ListWordThatFits", kList, kPool, {}, "qqqqq 33333", "Best next guess: crane"},
    {"ListWordThatCantBe", kIlls, {}, {}, "xills 31111", kWhomp},
    // Hard mode keeps the greens: only an -ills word may follow xills.
    {"HardModeFits", kIlls, {}, {6, true}, "xills 31111", "Best next guess: kills"},
    // Hard mode asks for an s, anywhere: swamp holds it where it can't be.
    {"HardModeCantBe",
     kIlls,
     {},
     {6, true},
     "sxxxx 23333",
     "Best next guess: swamp, which can't be the answer but tells the 7 words apart "
     "best."},
    {"PoolWordThatFits", kList, kPool, {}, "hoist 31111", "Best next guess: moist"},
    {"ListWordOverThePool", kNoIlls, kOnlyIlls, {}, "xills 31111", kWhomp},
};

INSTANTIATE_TEST_SUITE_P(Guesses, CoachNextGuessTest, testing::ValuesIn(kNextGuessCases),
                         CaseName());

// Undo right after an end takes back the guess that ended it, but once a
// new game has begun, the old one is gone.
TEST(CoachSessionTest, UndoBringsBackAnEndedGameOnlyRightAfterTheEnd) {
  const std::vector<std::string> screens =
      play({"slate 11111", "undo", "slate 11111", "fuzzy 33333", "undo", "undo"});
  EXPECT_TRUE(startsWith(screens[1], "Took back slate.\nBest first guess: crane\n"))
      << screens[1];
  EXPECT_TRUE(startsWith(screens[4], "Took back fuzzy.\nBest first guess: crane\n"))
      << screens[4];
  EXPECT_EQ(screens[5], "Nothing to undo.\n");
}

// Undo takes a guess's rating back with it: the game's summary counts only
// the guesses kept, and a game brought back by undo brings its ratings back.
TEST(CoachSessionTest, UndoTakesTheRatingBackWithTheGuess) {
  const std::vector<std::string> screens =
      play({"qqqqq 33333", "undo", "crane 11111", "undo", "undo", "qqqqq 33333",
            "crane 11111"});
  EXPECT_TRUE(startsWith(screens[0],
                         "Your guess costs 1.00 of a guess a game more than "
                         "crane.\n"))
      << screens[0];
  EXPECT_TRUE(holds(screens[2], "\nEvery guess was one of the best.\n\nNew game.\n"))
      << screens[2];
  EXPECT_TRUE(
      holds(screens[6], "\nYour guesses cost 1.00 of a guess over best play.\n\n"))
      << screens[6];
  const std::vector<std::string> back =
      play({"qqqqq 33333", "crane 11111", "undo", "crane 11111"});
  EXPECT_EQ(back[3], back[1]);
}

// Once a new game has begun, the game that ended is gone with its ratings:
// undone back to nothing, the next game sums up only its own guesses.
TEST(CoachSessionTest, AGameGoneForGoodTakesItsRatingsWithIt) {
  const std::vector<std::string> screens =
      play({"qqqqq 33333", "crane 11111", "slate 33333", "undo", "undo", "crane 11111"});
  EXPECT_TRUE(holds(screens[1], "\nYour guesses cost 1.00 of a guess over best play.\n"))
      << screens[1];
  EXPECT_EQ(screens[4], "Nothing to undo.\n");
  EXPECT_TRUE(holds(screens[5], "\nEvery guess was one of the best.\n\nNew game.\n"))
      << screens[5];
}

// After hoist 31311 one list word fits, coast, and two pool words, boost
// and roost.
const char* const kCoastNamed =
    "1 word fits: coast.\nThe answer is coast\nType it in to win in 2 guesses.\n"
    "If not, 2 words of the wider pool fit: boost, roost.\n";

// Words bo?st, which fit hoist 31311 as coast does.
std::vector<std::string> boasts(std::size_t count) {
  std::vector<std::string> words;
  for (char letter : std::string("abcdefgjklmn").substr(0, count)) {
    words.push_back(std::string("bo") + letter + "st");
  }
  return words;
}

struct PoolAlsoCase {
  const char* name;
  std::vector<std::string> pool;
  std::vector<std::string> lines;
  std::string said;  // what follows "Type it in to win in N guesses."
};

class CoachPoolAlsoTest : public testing::TestWithParam<PoolAlsoCase> {};

// A list word named may not be the answer: the pool words that fit are
// said after it, in the pool's order, up to ten listed. Nothing is said
// when none fits, nor when the word named is the pool's.
TEST_P(CoachPoolAlsoTest, SaysThePoolWordsThatFitBesideTheAnswerNamed) {
  const std::string screen = play(GetParam().lines, {}, GetParam().pool).back();
  const std::size_t typeIt = screen.find("Type it in to win in ");
  ASSERT_NE(typeIt, std::string::npos) << screen;
  const std::size_t from = screen.find('\n', typeIt) + 1;
  // What follows it, up to the line that sums up the game.
  const std::size_t summary = screen.rfind('\n', screen.find("\n\nNew game.\n") - 1) + 1;
  EXPECT_EQ(screen.substr(from, summary - from), GetParam().said) << screen;
}

const PoolAlsoCase kPoolAlsoCases[] = {
    {"NoPoolWord", {"ghost", "midst"}, {"hoist 31311"}, ""},
    {"OnePoolWord",
     {"ghost", "boost"},
     {"hoist 31311"},
     "If not, 1 word of the wider pool fits: boost.\n"},
    {"TwoPoolWordsInThePoolsOrder",
     {"roost", "ghost", "boost"},
     {"hoist 31311"},
     "If not, 2 words of the wider pool fit: roost, boost.\n"},
    {"TenPoolWords",
     boasts(10),
     {"hoist 31311"},
     "If not, 10 words of the wider pool fit: boast, bobst, bocst, bodst, boest, bofst, "
     "bogst, bojst, bokst, bolst.\n"},
    {"ElevenPoolWords",
     boasts(11),
     {"hoist 31311"},
     "If not, 11 words of the wider pool fit.\n"},
    {"TwelvePoolWords",
     boasts(12),
     {"hoist 31311"},
     "If not, 12 words of the wider pool fit.\n"},
    {"NamedFromThePool", kPool, {"hoist 31111", "mxxxx 33333", "jxxxx 33333"}, ""},
    {"NamedAgainAfterUndo",
     kPool,
     {"hoist 31311", "coast 31311", "undo"},
     "If not, 2 words of the wider pool fit: boost, roost.\n"},
};

INSTANTIATE_TEST_SUITE_P(Pools, CoachPoolAlsoTest, testing::ValuesIn(kPoolAlsoCases),
                         CaseName());

// The named answer typed back: all green wins the game that ended; other
// colours that some word fits carry that game on, and the pool words that fit
// take over; colours no word fits begin a new game.
TEST(CoachSessionTest, TheNamedAnswerTypedBack) {
  const std::vector<std::string> won = play({"hoist 31311", "COAST 11111"});
  EXPECT_TRUE(startsWith(afterRating(won[0]), kCoastNamed)) << won[0];
  EXPECT_TRUE(startsWith(afterRating(won[1]), "You won in 2 guesses!\n")) << won[1];

  const std::vector<std::string> resumed =
      play({"hoist 31311", "coast 31311", "undo", "coast 3 1 3 1 1", "roost 11111"});
  EXPECT_EQ(afterRating(resumed[1]),
            "No word of the list fits, but 2 of the wider pool do: boost, roost.\n"
            "Best next guess: boost\nIt wins all 2 games left, 1.50 more guesses on "
            "average.\n");
  EXPECT_TRUE(startsWith(resumed[2], "Took back coast.\n" + std::string(kCoastNamed)))
      << resumed[2];
  EXPECT_EQ(resumed[3], resumed[1]);
  EXPECT_TRUE(startsWith(afterRating(resumed[4]), "You won in 3 guesses!\n"))
      << resumed[4];

  // A slip typed in between changes nothing: the named answer still wins
  // the game it ended, and still carries it on.
  const std::vector<std::string> slip =
      play({"hoist 31311", "zzzzz 11111", "zzzzz 11133", "coast 11111"});
  EXPECT_TRUE(startsWith(afterRating(slip[3]), "You won in 2 guesses!\n")) << slip[3];
  const std::vector<std::string> slipResumed =
      play({"hoist 31311", "zzzzz 11133", "coast 31311"});
  EXPECT_EQ(slipResumed[2], resumed[1]);

  // No word fits coast 33333 after hoist: it begins a game of its own.
  const std::vector<std::string> fresh = play({"hoist 31311", "coast 33333"});
  EXPECT_TRUE(
      startsWith(afterRating(fresh[1]), "4 words fit: fuzzy, melee, eerie, river.\n"))
      << fresh[1];
}

}  // namespace

}  // namespace fiveletter
