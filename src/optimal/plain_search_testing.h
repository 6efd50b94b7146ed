// For tests of the exact search: a plain search to check it against, which
// tries every guess allowed at every node and plays each to the end, with no
// bound, and what the tests share around it. Small lists only.
#ifndef FIVELETTER_OPTIMAL_PLAIN_SEARCH_TESTING_H_
#define FIVELETTER_OPTIMAL_PLAIN_SEARCH_TESTING_H_

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "game/colour_table.h"
#include "game/is_guess.h"
#include "game/tally.h"
#include "optimal/hard_rule.h"
#include "optimal/optimal_search.h"

namespace fiveletter {

// The best moves and costs as OptimalSearch defines them, found the long way.
// The best move of each node is kept, under all that it depends on: the
// answers, the turns and the rule in full.
class PlainSearch {
 public:
  PlainSearch(const ColourTable& set, bool hard) : set_(set), hard_(hard) {}

  Cost after(int guess, const std::vector<int>& answers, int turns,
             const HardRule& rule) const {
    // With no turn left, or a guess hard mode may not play, every game is
    // lost.
    if (turns <= 0 || !allows(rule, guess)) {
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
    const NodeKey key{answers, turns, rule.green, rule.least};
    const auto known = known_.find(key);
    if (known != known_.end()) {
      return known->second;
    }
    const Move move = search(answers, turns, rule);
    known_.emplace(key, move);
    return move;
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
  using NodeKey = std::tuple<std::vector<int>, int, std::array<char, kWordLength>,
                             std::array<std::uint8_t, 26>>;

  Move search(const std::vector<int>& answers, int turns, const HardRule& rule) const {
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
    // A guess hard mode may not play loses the game, as one past the turns.
    for (int turn = 1, guess = first; turn <= turns && guess >= 0 && allows(rule, guess);
         ++turn) {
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

  const ColourTable& set_;
  bool hard_;
  mutable std::map<NodeKey, Move> known_;
};

// The answer numbers of every answer of `set`.
inline std::vector<int> everyAnswer(const ColourTable& set) {
  std::vector<int> answers(set.answers.size());
  for (std::size_t a = 0; a < answers.size(); ++a) {
    answers[a] = static_cast<int>(a);
  }
  return answers;
}

// Every answer of the set split by `guess`'s colourings, the guess's own
// game left out.
inline std::map<std::uint8_t, std::vector<int>> colouringsOf(const ColourTable& set,
                                                             int guess) {
  std::map<std::uint8_t, std::vector<int>> parts;
  for (const int answer : everyAnswer(set)) {
    const auto at = static_cast<std::size_t>(answer);
    if (set.guessWord[static_cast<std::size_t>(guess)] != set.answerWord[at]) {
      parts[set.colouring(guess, at)].push_back(answer);
    }
  }
  return parts;
}

inline void expectSameMove(const Move& found, const Move& plain) {
  EXPECT_EQ(found.guess, plain.guess);
  EXPECT_EQ(found.cost.lost, plain.cost.lost);
  EXPECT_EQ(found.cost.guesses, plain.cost.guesses);
}

// A search and the plain one, for one list, mode and number of turns.
struct Searches {
  const ColourTable& set;
  const PlainSearch& plain;
  OptimalSearch& search;
  int turns;
};

// Each first guess's cost, in guess order.
inline void expectEveryFirstGuess(const Searches& s) {
  const std::vector<int> answers = everyAnswer(s.set);
  for (int guess = 0; guess < static_cast<int>(s.set.guesses.size()); ++guess) {
    SCOPED_TRACE(s.set.guesses[static_cast<std::size_t>(guess)]);
    const Cost cost = s.search.after(guess, answers, s.turns, {});
    const Cost expected = s.plain.after(guess, answers, s.turns, {});
    EXPECT_EQ(cost.lost, expected.lost);
    EXPECT_EQ(cost.guesses, expected.guesses);
  }
}

// The best second guess after each colouring of `first`.
inline void expectSecondGuesses(const Searches& s, int first) {
  for (const auto& [colouring, part] : colouringsOf(s.set, first)) {
    SCOPED_TRACE(s.set.guesses[static_cast<std::size_t>(first)] + " " +
                 std::to_string(colouring));
    const HardRule rule = s.plain.ruleAfter({}, first, colouring);
    expectSameMove(s.search.best(part, s.turns - 1, rule),
                   s.plain.best(part, s.turns - 1, rule));
  }
}

}  // namespace fiveletter

#endif  // FIVELETTER_OPTIMAL_PLAIN_SEARCH_TESTING_H_
