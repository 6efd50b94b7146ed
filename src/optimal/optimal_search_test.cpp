// The exact search against a plain one written here: every guess allowed
// tried at every node, played to the end, with no bound and no memo. The
// lists are small enough for that, and tight enough that games are lost
// within two to four turns, so that the search's bounds cut.
#include "optimal/optimal_search.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "ranking/sort_by_grade.h"
#include "testing/case_name.h"
#include "testing/shipped_list.h"
#include "testing/test_table.h"
#include "words/is_guess.h"

namespace {

class PlainSearch {
 public:
  PlainSearch(const GameSet& set, bool hard) : set_(set), hard_(hard) {}

  Cost after(int guess, const std::vector<int>& answers, int turns,
             const HardRule& rule) const {
    if (turns <= 0) {
      return {static_cast<int>(answers.size()), 0};
    }
    Cost cost;
    std::map<std::uint8_t, std::vector<int>> parts;
    for (const int answer : answers) {
      if (wins(guess, answer)) {
        cost.guesses += 1;
      } else {
        parts[set_.colouring(guess, static_cast<std::size_t>(answer))].push_back(answer);
      }
    }
    for (const auto& [colouring, part] : parts) {
      const Cost rest = best(part, turns - 1, ruleAfter(rule, guess, colouring)).cost;
      cost.lost += rest.lost;
      // Every game won after this guess pays it too.
      cost.guesses += rest.guesses + static_cast<int>(part.size()) - rest.lost;
    }
    return cost;
  }

  Move best(const std::vector<int>& answers, int turns, const HardRule& rule) const {
    Move best{-1, {static_cast<int>(answers.size()), 0}};
    for (int guess = 0; guess < static_cast<int>(set_.guesses.size()); ++guess) {
      if (answers.empty() || !allows(rule, guess)) {
        continue;
      }
      const Cost cost = after(guess, answers, turns, rule);
      if (best.guess < 0 || cost < best.cost) {
        best = {guess, cost};
      }
    }
    return best;
  }

  // Each game played on its own: `first`, then the best guess for the
  // answers that gave the same colourings so far.
  Tally play(int first, int turns) const {
    Tally tally;
    for (int answer = 0; answer < static_cast<int>(set_.answers.size()); ++answer) {
      tally.add(playGame(first, answer, turns));
    }
    return tally;
  }

  HardRule ruleAfter(const HardRule& rule, int guess, std::uint8_t colouring) const {
    HardRule next = rule;
    if (hard_) {
      next.add(set_.guesses[static_cast<std::size_t>(guess)], colouring);
    }
    return next;
  }

 private:
  bool wins(int guess, int answer) const {
    return set_.guessWord[static_cast<std::size_t>(guess)] ==
           set_.answerWord[static_cast<std::size_t>(answer)];
  }
  bool allows(const HardRule& rule, int guess) const {
    const std::string& word = set_.guesses[static_cast<std::size_t>(guess)];
    return !hard_ || (isGuess(word) && rule.allows(word));
  }
  int playGame(int first, int answer, int turns) const {
    std::vector<int> live(set_.answers.size());
    for (std::size_t a = 0; a < live.size(); ++a) {
      live[a] = static_cast<int>(a);
    }
    HardRule rule;
    for (int turn = 1, guess = first; turn <= turns && guess >= 0; ++turn) {
      if (wins(guess, answer)) {
        return turn;
      }
      const std::uint8_t colouring =
          set_.colouring(guess, static_cast<std::size_t>(answer));
      std::vector<int> next;
      for (const int other : live) {
        if (!wins(guess, other) &&
            set_.colouring(guess, static_cast<std::size_t>(other)) == colouring) {
          next.push_back(other);
        }
      }
      live = next;
      rule = ruleAfter(rule, guess, colouring);
      guess = best(live, turns - turn, rule).guess;
    }
    return 0;
  }

  const GameSet& set_;
  bool hard_;
};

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
  };
  return cases;
}

GameSet gameSetOf(const ListCase& list) {
  FiveWords table = tableOf(list.words);
  sortByGrade(table);
  return makeGameSet(table, list.answers.empty() ? nullptr : &list.answers,
                     list.extraGuesses, 2);
}

std::vector<int> everyAnswer(const GameSet& set) {
  std::vector<int> answers(set.answers.size());
  for (std::size_t a = 0; a < answers.size(); ++a) {
    answers[a] = static_cast<int>(a);
  }
  return answers;
}

void expectSameMove(const Move& found, const Move& plain) {
  EXPECT_EQ(found.guess, plain.guess);
  EXPECT_EQ(found.cost.lost, plain.cost.lost);
  EXPECT_EQ(found.cost.guesses, plain.cost.guesses);
}

void expectSameTally(const Tally& found, const Tally& plain) {
  EXPECT_EQ(found.wonIn, plain.wonIn);
  EXPECT_EQ(found.lost, plain.lost);
  EXPECT_EQ(found.guesses, plain.guesses);
}

// Every answer of the set split by `guess`'s colourings, the guess's own
// game left out.
std::map<std::uint8_t, std::vector<int>> colouringsOf(const GameSet& set, int guess) {
  std::map<std::uint8_t, std::vector<int>> parts;
  for (const int answer : everyAnswer(set)) {
    const auto at = static_cast<std::size_t>(answer);
    if (set.guessWord[static_cast<std::size_t>(guess)] != set.answerWord[at]) {
      parts[set.colouring(guess, at)].push_back(answer);
    }
  }
  return parts;
}

// A search and the plain one, for one list, mode and number of turns.
struct Searches {
  const GameSet& set;
  const PlainSearch& plain;
  OptimalSearch& search;
  int turns;
};

void expectEveryFirstGuess(const Searches& s) {
  const std::vector<int> answers = everyAnswer(s.set);
  for (int guess = 0; guess < static_cast<int>(s.set.guesses.size()); ++guess) {
    SCOPED_TRACE(s.set.guesses[static_cast<std::size_t>(guess)]);
    const Cost cost = s.search.after(guess, answers, s.turns, {});
    const Cost expected = s.plain.after(guess, answers, s.turns, {});
    EXPECT_EQ(cost.lost, expected.lost);
    EXPECT_EQ(cost.guesses, expected.guesses);
  }
}

void expectSecondGuesses(const Searches& s, int first) {
  for (const auto& [colouring, part] : colouringsOf(s.set, first)) {
    SCOPED_TRACE(s.set.guesses[static_cast<std::size_t>(first)] + " " +
                 std::to_string(colouring));
    const HardRule rule = s.plain.ruleAfter({}, first, colouring);
    expectSameMove(s.search.best(part, s.turns - 1, rule),
                   s.plain.best(part, s.turns - 1, rule));
  }
}

class EqualsThePlainSearch : public testing::TestWithParam<ListCase> {};

// Every first guess's cost, the best first guess, the best second guess for
// the colourings of three first guesses, and whole games played from two
// first guesses: all as the plain search finds them, in both modes, on 1 and
// 3 threads.
TEST_P(EqualsThePlainSearch, WithinTwoToFourTurns) {
  const GameSet set = gameSetOf(GetParam());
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

INSTANTIATE_TEST_SUITE_P(OptimalSearch, EqualsThePlainSearch,
                         testing::ValuesIn(listCases()), CaseName());

// slate's figures on the shipped list: every game won, in 7959 guesses, and
// the games played from it add up so.
TEST(OptimalSearch, PlaysSlateOnTheShippedList) {
  const GameSet set = makeGameSet(shippedOrdered(), nullptr, {}, 4);
  OptimalSearch search(set, {}, 4);
  const int slate = set.guessId("slate");
  const Cost cost = search.after(slate, everyAnswer(set), 6, {});
  EXPECT_EQ(cost.lost, 0);
  EXPECT_EQ(cost.guesses, 7959);
  const Tally tally = search.play(slate);
  EXPECT_EQ(tally.lost, 0);
  EXPECT_EQ(tally.guesses, 7959);
}

}  // namespace
