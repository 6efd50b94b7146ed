/*
 * Runs the exact search and turns its moves, which name guesses by index, into rows of words,
 * colourings and costs. Each of the three searches splits the answers by the colouring a first
 * guess gives them, then has the search play on from those groups with one turn fewer. One
 * OptimalSearch can serve several calls, but it must be made for the same `set` and `rules` passed
 * beside it, since its indices are looked up in `set.guesses`.
 */
#include "coach/search_openings.h"

#include <algorithm>
#include <numeric>

#include "coach/guess_cost.h"
#include "game/answers_that_fit.h"
#include "game/colouring.h"
#include "optimal/hard_rule.h"

namespace fiveletter {

SearchedOpening searchOpening(const ColourTable& set, const OptimalRules& rules,
                              unsigned threads, const OpeningProgress& progress) {
  OptimalSearch search(set, rules, threads);
  return searchOpening(search, set, rules, progress);
}

SearchedOpening searchOpening(OptimalSearch& search, const ColourTable& set,
                              const OptimalRules& rules,
                              const OpeningProgress& progress) {
  const Move first = search.bestFirst(progress);
  if (first.guess < 0) {
    return {};  // no answers, or no guess allowed
  }
  // The three empty lists are `seconds`, filled below, and `firstCosts` and `afterOthers`, which
  // stay empty here.
  SearchedOpening opening{
      set.guesses[static_cast<std::size_t>(first.guess)], first.cost, {}, {}, {}};
  for (int colouring = 0; colouring < kColourings; ++colouring) {
    const auto key = static_cast<std::uint8_t>(colouring);
    const std::vector<int> answers = answersThatFit(
        set.answers,
        {{set.guesses[static_cast<std::size_t>(first.guess)], colouringOf(key)}});
    // A lone answer leaves nothing to choose, so it gets no row; the rising loop keeps the rows in
    // colouring order.
    if (answers.size() < 2) {
      continue;
    }
    // Made afresh for each colouring, so that no constraint carries over from the one before;
    // without hard mode it stays empty.
    HardRule rule;
    if (rules.hard) {
      rule.add(opening.guess, key);
    }
    // The first guess has used a turn: with six turns, the search here has five.
    const Move second = search.best(answers, rules.turns - 1, rule);
    opening.seconds.push_back(
        {key, set.guesses[static_cast<std::size_t>(second.guess)], second.cost});
  }
  return opening;
}

std::vector<FirstCost> searchFirstCosts(OptimalSearch& search, const ColourTable& set,
                                        const OptimalRules& rules,
                                        const OpeningProgress& progress) {
  std::vector<int> answers(set.answers.size());
  std::iota(answers.begin(), answers.end(), 0);
  std::vector<FirstCost> costs;
  for (std::size_t guess = 0; guess < set.guesses.size(); ++guess) {
    // The sum of each colouring's best play, searched on every thread, is
    // the guess's cost as OptimalSearch::after gives it, found sooner: that
    // gives each colouring one thread, and the largest keeps the rest waiting.
    costs.push_back(
        {set.guesses[guess], guessCost(search, set, set.guesses[guess], answers,
                                       rules.turns, HardRule{}, rules.hard)});
    // An empty callback is allowed, and calling one would throw. Counting from `guess + 1` makes
    // the last call report the full total.
    if (progress) {
      progress(guess + 1, set.guesses.size());
    }
  }
  return costs;
}

namespace {

// The answers of `set` by the colouring they give `guess`.
std::vector<std::vector<int>> answersByColouring(const ColourTable& set, int guess) {
  // Colourings that no answer gives keep an empty part, so a part's index is its colouring key.
  std::vector<std::vector<int>> parts(kColourings);
  for (std::size_t answer = 0; answer < set.answers.size(); ++answer) {
    parts[set.colouring(guess, answer)].push_back(static_cast<int>(answer));
  }
  return parts;
}

// The best second guess after `first` coloured `colouring`, which leaves
// `answers`.
SearchedAfterOther secondAfter(OptimalSearch& search, const ColourTable& set,
                               const OptimalRules& rules, const std::string& first,
                               std::uint8_t colouring, const std::vector<int>& answers) {
  HardRule rule;
  if (rules.hard) {
    rule.add(first, colouring);
  }
  const Move second = search.best(answers, rules.turns - 1, rule);
  return {first, colouring, set.guesses[static_cast<std::size_t>(second.guess)],
          second.cost};
}

}  // namespace

std::vector<SearchedAfterOther> searchAfterOthers(
    OptimalSearch& search, const ColourTable& set, const OptimalRules& rules,
    const std::string& first, std::size_t many, const OpeningProgress& progress) {
  // Sorted in a copy, as `set` is const and its word indices follow its own order.
  std::vector<std::string> words = set.words;
  std::sort(words.begin(), words.end());
  std::vector<SearchedAfterOther> found;
  for (std::size_t done = 0; done < words.size(); ++done) {
    const std::vector<std::vector<int>> parts =
        answersByColouring(set, set.guessId(words[done]));
    // For `first` the loop ends at once, yet its progress is still told below, so the count
    // reaches the total.
    for (std::size_t key = 0; key < parts.size() && words[done] != first; ++key) {
      // With `many` at 0, empty parts would be searched too.
      if (parts[key].size() >= many) {
        const SearchedAfterOther second = secondAfter(
            search, set, rules, words[done], static_cast<std::uint8_t>(key), parts[key]);
        if (second.cost.lost > 0) {
          found.push_back(second);
        }
      }
    }
    if (progress) {
      progress(done + 1, words.size());
    }
  }
  return found;
}

}  // namespace fiveletter
