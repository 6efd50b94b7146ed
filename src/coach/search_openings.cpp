#include "coach/search_openings.h"

#include "game/answers_that_fit.h"
#include "game/colouring.h"
#include "optimal/hard_rule.h"

namespace fiveletter {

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
    const auto key = static_cast<std::uint8_t>(colouring);
    const std::vector<int> answers = answersThatFit(
        set.answers,
        {{set.guesses[static_cast<std::size_t>(first.guess)], colouringOf(key)}});
    if (answers.size() < 2) {
      continue;
    }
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
