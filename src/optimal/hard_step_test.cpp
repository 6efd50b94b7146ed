#include "optimal/hard_step.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/colouring.h"
#include "game/score_guess.h"

namespace fiveletter {

namespace {

// Words of repeated letters and shared places, so that colourings add
// greens, counts of one letter and of two.
const std::vector<std::string> kWords = {"eerie", "erase", "geese", "every", "stale",
                                         "slate", "tease", "sheet", "start", "taste",
                                         "otter", "tater", "rarer", "error", "arise"};

HardRule ruleAfter(const HardRule& before, const std::string& guess,
                   const std::string& answer) {
  HardRule rule = before;
  rule.add(guess, colouringKey(scoreGuess(guess, answer)));
  return rule;
}

// Every second guess that keeps the rule of the first, against every answer:
// a word keeps the rule after both exactly when it keeps the first one's
// and passes the step between them.
TEST(HardStep, AllowsWhatTheTighterRuleAllowsOfTheLooserOnes) {
  int tightened = 0;
  for (const std::string& first : kWords) {
    for (const std::string& answer : kWords) {
      const HardRule before = ruleAfter({}, first, answer);
      for (const std::string& second : kWords) {
        if (!before.allows(second)) {
          continue;
        }
        const HardRule after = ruleAfter(before, second, answer);
        const HardStep step(before, after);
        tightened += step.none() ? 0 : 1;
        for (const std::string& word : kWords) {
          EXPECT_EQ(after.allows(word),
                    before.allows(word) && step.passes(word, letterCountsOf(word)))
              << first << ' ' << second << ' ' << answer << ' ' << word;
        }
      }
    }
  }
  EXPECT_GT(tightened, 0);
}

}  // namespace

}  // namespace fiveletter
