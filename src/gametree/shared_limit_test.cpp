// The limit the threads of a search share: held as given up to the most games
// lost it can hold, and no limit past that.
#include "gametree/shared_limit.h"

#include <gtest/gtest.h>

#include <string>

namespace fiveletter {

namespace {

std::string text(const Cost& limit) {
  return std::to_string(limit.lost) + " lost, " + std::to_string(limit.guesses) +
         " guesses";
}

constexpr int kMost = SharedLimit::kMostLost;

struct LimitCase {
  Cost given;
  Cost held;
};

const LimitCase kLimitCases[] = {
    {{0, 0}, {0, 0}},           {{3, 1234}, {3, 1234}},
    {{kMost, 5}, {kMost, 5}},   {{kMost - 1, 5}, {kMost - 1, 5}},
    {{kMost + 1, 5}, kNoLimit}, {kNoLimit, kNoLimit},
};

TEST(SharedLimit, HoldsUpToTheMostGamesLostAndNoLimitPastThem) {
  for (const LimitCase& c : kLimitCases) {
    EXPECT_EQ(text(SharedLimit(c.given).get()), text(c.held)) << text(c.given);
    // Lowering a limit that is none yet holds the same.
    SharedLimit lowered;
    Tally tally;
    tally.lost = c.given.lost;
    tally.guesses = c.given.guesses;
    lowered.lower(tally);
    EXPECT_EQ(text(lowered.get()), text(c.held)) << "lowered to " << text(c.given);
  }
}

TEST(SharedLimit, OnlyLowers) {
  SharedLimit limit(Cost{4, 100});
  Tally looser;
  looser.lost = 4;
  looser.guesses = 101;
  limit.lower(looser);
  EXPECT_EQ(text(limit.get()), text({4, 100}));
  Tally tighter;
  tighter.lost = 3;
  tighter.guesses = 500;
  limit.lower(tighter);
  EXPECT_EQ(text(limit.get()), text({3, 500}));
}

}  // namespace

}  // namespace fiveletter
