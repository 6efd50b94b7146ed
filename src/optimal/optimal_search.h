// The exact search: the strategy with the fewest guesses in total over a set
// of answers, every game won within the guesses left where that can be done,
// with any guess of the colour table as a guess.
#ifndef FIVELETTER_OPTIMAL_OPTIMAL_SEARCH_H_
#define FIVELETTER_OPTIMAL_OPTIMAL_SEARCH_H_

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "game/colour_table.h"
#include "game/tally.h"
#include "optimal/hard_rule.h"

namespace fiveletter {

struct OptimalRules {
  int turns = 6;      // every game is to be won within this many guesses,
                      // taken as 0 to kTurns
  bool hard = false;  // every guess keeps the hard rule of the guesses before
};

struct Move {
  int guess = -1;  // a guess number of the table; -1 when there are no
                   // games, or in hard mode no guess is allowed
  Cost cost;       // of its games, their guesses counted from this one on
};

// The table's answers must be different words, as makeColourTable makes them
// when it is given no answers. Answers are answer numbers of the table, in any
// order; an answer that no guess allowed is, is lost, never won. Results are
// the same on any number of threads; among guesses of equal cost the one of
// the lowest guess number is chosen. In hard mode only guesses of five
// letters a to z are played. One call at a time: the calls share the
// search's threads and what it has learnt, which makes later calls faster.
class OptimalSearch {
 public:
  OptimalSearch(const ColourTable& set, OptimalRules rules, unsigned threads);
  ~OptimalSearch();

  // The best next guess for the games of `answers`, with `turnsLeft` guesses
  // left and, in hard mode, `rule` kept; `progress`, when given, is called as
  // bestFirst calls it, over the guesses allowed there.
  Move best(const std::vector<int>& answers, int turnsLeft, const HardRule& rule,
            const std::function<void(std::size_t, std::size_t)>& progress = {});
  // What `guess` next costs, with best play after it; every game is lost
  // when the guess may not be played (hard mode).
  Cost after(int guess, const std::vector<int>& answers, int turnsLeft,
             const HardRule& rule);
  // The best first guess over every answer of the set, every guess tried;
  // `progress(done, total)` is called as first guesses are settled, on the
  // search's threads, one call at a time, `total` the guesses allowed.
  Move bestFirst(const std::function<void(std::size_t, std::size_t)>& progress);
  // Every answer of the set played with `first` first and best play after
  // it, counted as the game counts guesses.
  Tally play(int first);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace fiveletter

#endif  // FIVELETTER_OPTIMAL_OPTIMAL_SEARCH_H_
