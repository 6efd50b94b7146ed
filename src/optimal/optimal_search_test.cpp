// The exact search against the plain one of plain_search_testing.h: every
// guess allowed tried at every node, played to the end, with no bound. The
// lists are small enough for that, and tight enough that games are lost
// within two to four turns, so that the search's bounds cut.
#include "optimal/optimal_search.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "optimal/plain_search_testing.h"
#include "ranking/sort_by_grade.h"
#include "testing/case_name.h"
#include "testing/shipped_list.h"
#include "testing/test_table.h"

namespace fiveletter {

namespace {

struct ListCase {
  const char* name;
  std::vector<std::string> words;
  std::vector<std::string> answers;  // none: the words
  std::vector<std::string> extraGuesses;
};

const std::vector<ListCase>& listCases() {
  static const std::vector<ListCase> cases = {
      {"rhymes",
       {"right", "night", "might", "fight", "light", "eight", "tight", "sight", "found",
        "sound", "round", "bound"},
       {},
       {}},
      {"clusters",
       {"watch", "catch", "match", "patch", "house", "mouse", "louse", "power", "lower",
        "tower", "waste", "taste", "paste", "dummy"},
       {},
       {}},
      // Words of several clusters, where a first guess of lower number that
      // splits the answers into fewer colourings ties the best.
      {"ties",
       {"bunch", "douse", "light", "bound", "eater", "rouse", "punch", "mound", "eight",
        "waste", "hunch"},
       {},
       {}},
      // Rhymes where, in hard mode, the guess of most colourings, tried
      // first, loses games and is not the best.
      {"traps",
       {"baker", "faker", "maker", "taker", "waker", "bound", "found", "hound", "mound",
        "pound", "round", "sound", "wound", "climb"},
       {},
       {}},
      // Answers that are not all words of the list, one no guess at all, and
      // guesses that are no answer.
      {"extras",
       {"hatch", "latch", "batch", "mower", "cower", "bower", "ratty", "natty", "tatty",
        "fatty", "later", "water"},
       {"hatch", "latch", "batch", "mower", "cower", "ratty", "natty", "tatty", "later",
        "zzzzz"},
       {"cloth", "fable"}},
      // Words the loader takes that are not five letters a to z: guesses and
      // answers outside hard mode, which plays only guesses of a to z.
      {"capitals",
       {"right", "night", "Might", "fight", "light", "eight", "tight", "Sight", "found",
        "sound", "round", "bound"},
       {},
       {}},
  };
  return cases;
}

ColourTable colourTableOf(const ListCase& list) {
  FiveWords table = tableOf(list.words);
  sortByGrade(table);
  return makeColourTable(table, list.answers.empty() ? nullptr : &list.answers,
                         list.extraGuesses, 2);
}

void expectSameTally(const Tally& found, const Tally& plain) {
  EXPECT_EQ(found.wonIn, plain.wonIn);
  EXPECT_EQ(found.lost, plain.lost);
  EXPECT_EQ(found.guesses, plain.guesses);
}

class EqualsThePlainSearch : public testing::TestWithParam<ListCase> {};

// Every first guess's cost, the best first guess, the best second guess for
// the colourings of three first guesses, and whole games played from two
// first guesses: all as the plain search finds them, in both modes, on 1 and
// 3 threads.
TEST_P(EqualsThePlainSearch, WithinTwoToFourTurns) {
  const ColourTable set = colourTableOf(GetParam());
  const int last = static_cast<int>(set.guesses.size()) - 1;
  for (const bool hard : {false, true}) {
    const PlainSearch plain(set, hard);
    for (const int turns : {2, 3, 4}) {
      const Move plainFirst = plain.best(everyAnswer(set), turns, {});
      for (const unsigned threads : {1u, 3u}) {
        SCOPED_TRACE(std::string(hard ? "hard, " : "") + std::to_string(turns) +
                     " turns, " + std::to_string(threads) + " threads");
        OptimalSearch search(set, {turns, hard}, threads);
        const Searches searches{set, plain, search, turns};
        expectEveryFirstGuess(searches);
        expectSameMove(search.bestFirst(nullptr), plainFirst);
        expectSameMove(search.best(everyAnswer(set), turns, {}), plainFirst);
        for (const int first : {plainFirst.guess, 0, last}) {
          expectSecondGuesses(searches, first);
        }
        for (const int first : {plainFirst.guess, last}) {
          expectSameTally(search.play(first), plain.play(first, turns));
        }
      }
    }
  }
}

// With no turn left every game is lost; with one, only the guess's own game
// is won; played within one guess, only the first guess's game.
TEST_P(EqualsThePlainSearch, WithNoTurnOrOneLeft) {
  const ColourTable set = colourTableOf(GetParam());
  const std::vector<int> answers = everyAnswer(set);
  for (const bool hard : {false, true}) {
    SCOPED_TRACE(hard ? "hard" : "");
    const PlainSearch plain(set, hard);
    OptimalSearch search(set, {6, hard}, 1);
    for (int guess = 0; guess < static_cast<int>(set.guesses.size()); ++guess) {
      for (const int turns : {0, 1}) {
        SCOPED_TRACE(set.guesses[static_cast<std::size_t>(guess)] + ", " +
                     std::to_string(turns) + " turns");
        const Cost cost = search.after(guess, answers, turns, {});
        const Cost expected = plain.after(guess, answers, turns, {});
        EXPECT_EQ(cost.lost, expected.lost);
        EXPECT_EQ(cost.guesses, expected.guesses);
      }
    }
    OptimalSearch withinOne(set, {1, hard}, 1);
    for (const int first : {0, static_cast<int>(set.guesses.size()) - 1}) {
      expectSameTally(withinOne.play(first), plain.play(first, 1));
    }
  }
}

// In hard mode the answers asked about may include some the rule forbids:
// those games are lost, never won.
TEST_P(EqualsThePlainSearch, AnswersTheHardRuleForbidsAreLost) {
  const ColourTable set = colourTableOf(GetParam());
  const PlainSearch plain(set, true);
  OptimalSearch search(set, {4, true}, 1);
  for (const int first : {0, static_cast<int>(set.guesses.size()) - 1}) {
    for (const auto& [colouring, part] : colouringsOf(set, first)) {
      SCOPED_TRACE(set.guesses[static_cast<std::size_t>(first)] + " " +
                   std::to_string(colouring));
      const HardRule rule = plain.ruleAfter({}, first, colouring);
      expectSameMove(search.best(everyAnswer(set), 3, rule),
                     plain.best(everyAnswer(set), 3, rule));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(OptimalSearch, EqualsThePlainSearch,
                         testing::ValuesIn(listCases()), CaseName());

// slate's figures on the shipped list: every game won, in 7960 guesses, and
// the games played from it add up so.
TEST(OptimalSearch, PlaysSlateOnTheShippedList) {
  const ColourTable set = makeColourTable(shippedOrdered(), nullptr, {}, 4);
  OptimalSearch search(set, {}, 4);
  const int slate = set.guessId("slate");
  const Cost cost = search.after(slate, everyAnswer(set), 6, {});
  EXPECT_EQ(cost.lost, 0);
  EXPECT_EQ(cost.guesses, 7960);
  const Tally tally = search.play(slate);
  EXPECT_EQ(tally.lost, 0);
  EXPECT_EQ(tally.guesses, 7960);
}

}  // namespace

}  // namespace fiveletter
