#include "coach/search_openings.h"

#include "game/colouring.h"
#include "optimal/hard_rule.h"

namespace fiveletter {

namespace {

// The answers of `set` that colour `guess` as `colouring`.
std::vector<int> answersColouring(const ColourTable& set, int guess, int colouring) {
  std::vector<int> answers;
  for (std::size_t a = 0; a < set.answers.size(); ++a) {
    if (set.colouring(guess, a) == colouring) {
      answers.push_back(static_cast<int>(a));
    }
  }
  return answers;
}

}  // namespace

SearchedOpening searchOpening(
    const ColourTable& set, const OptimalRules& rules, unsigned threads,
    const std::function<void(std::size_t, std::size_t)>& progress) {
  OptimalSearch search(set, rules, threads);
  const Move first = search.bestFirst(progress);
  if (first.guess < 0) {
    return {};  // no answers, or no guess allowed
  }
  SearchedOpening opening{
      set.guesses[static_cast<std::size_t>(first.guess)], first.cost, {}};
  for (int colouring = 0; colouring < kColourings; ++colouring) {
    const std::vector<int> answers = answersColouring(set, first.guess, colouring);
    if (answers.size() < 2) {
      continue;
    }
    const auto key = static_cast<std::uint8_t>(colouring);
    HardRule rule;
    if (rules.hard) {
      rule.add(opening.guess, key);
    }
    const Move second = search.best(answers, rules.turns - 1, rule);
    opening.seconds.push_back(
        {key, set.guesses[static_cast<std::size_t>(second.guess)], second.cost});
  }
  return opening;
}

}  // namespace fiveletter
