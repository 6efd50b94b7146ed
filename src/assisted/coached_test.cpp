// The coached player on tiny lists worked out by hand, pruned against
// unpruned, and against every game played through the guess loop with the
// coach's choices typed.
#include "assisted/coached.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "testing/clustered_list.h"
#include "testing/figures.h"
#include "testing/play_game.h"
#include "testing/shipped_list.h"
#include "testing/tiny_list.h"

namespace fiveletter {

namespace {

std::vector<std::string> words(const GameSet& set, const std::vector<int>& guesses) {
  std::vector<std::string> out;
  for (int guess : guesses) {
    out.push_back(set.guesses[static_cast<std::size_t>(guess)]);
  }
  return out;
}

// Plays every answer through the guess loop with the coach's guesses typed,
// and checks that each guess depends only on the colours seen before it.
Tally throughTheGuessLoop(const FiveWords& ordered, const GameSet& set,
                          const std::vector<std::vector<int>>& paths) {
  std::map<std::string, int> chosen;  // the guesses and colours so far: the next guess
  Tally games;
  for (std::size_t answer = 0; answer < set.answers.size(); ++answer) {
    std::string seen;
    for (const int guess : paths[answer]) {
      EXPECT_EQ(chosen.emplace(seen, guess).first->second, guess) << "after " << seen;
      seen += set.guesses[static_cast<std::size_t>(guess)] + " " +
              std::to_string(set.colouring(guess, answer)) + " ";
    }
    const std::string& word = set.answers[answer];
    games.add(guessesToWin(playGame(ordered, word, words(set, paths[answer])), word));
  }
  return games;
}

TEST(Coached, TinyListAsWorkedOutByHand) {
  // Every -ight first guess ties (each loses one game, as tight does), and
  // so does every word at each later turn, where each rules out only
  // itself: the coach takes the assistant's suggestion each time and plays
  // as tight then the assistant do.
  const FiveWords ordered = tinyList();
  const GameSet set = makeGameSet(ordered, nullptr, {}, 1);
  std::vector<std::vector<int>> paths;
  const Tally coached = playCoached(set, {}, {2, true}, &paths);
  EXPECT_EQ(figures(coached), "1 2 1 1 1 1 1 23");
  EXPECT_EQ(words(set, paths[0]), (std::vector<std::string>{"tight"}));
  EXPECT_EQ(figures(throughTheGuessLoop(ordered, set, paths)), figures(coached));
  // After crane, tight and then each suggestion: as crane then the assistant.
  EXPECT_EQ(figures(playCoached(set, {set.guessId("crane")}, {1, true})),
            "1 1 1 1 1 1 2 21");
}

TEST(Coached, PrunedAndUnprunedPlayAlike) {
  const FiveWords ordered = clusteredList();
  const GameSet set = makeGameSet(ordered, nullptr, {}, 2);
  for (const std::vector<int>& opening :
       {std::vector<int>{}, std::vector<int>{set.guessId("fight")}}) {
    std::vector<std::vector<int>> unprunedPaths;
    const Tally unpruned = playCoached(set, opening, {1, false}, &unprunedPaths);
    EXPECT_EQ(figures(throughTheGuessLoop(ordered, set, unprunedPaths)),
              figures(unpruned));
    for (const unsigned threads : {1u, 3u}) {
      std::vector<std::vector<int>> paths;
      EXPECT_EQ(figures(playCoached(set, opening, {threads, true}, &paths)),
                figures(unpruned));
      EXPECT_EQ(paths, unprunedPaths) << threads << " threads";
    }
  }
}

// After an opening, each branch it leaves open is ranked on one thread, so the
// guesses cut do not depend on how many threads share the branches.
TEST(Coached, CutsAsManyOnAnyThreadsAfterAnOpening) {
  const GameSet set = makeGameSet(clusteredList(), nullptr, {}, 2);
  const std::vector<int> opening = {set.guessId("fight")};
  SearchCounts one;
  playCoached(set, opening, {1, true, &one});
  ASSERT_GT(one.cut.load(), 0u);
  for (int run = 0; run < 3; ++run) {  // on every run, however the threads go
    for (const unsigned threads : {2u, 3u, 4u, 8u}) {
      SearchCounts counts;
      playCoached(set, opening, {threads, true, &counts});
      EXPECT_EQ(counts.cut.load(), one.cut.load()) << threads << " threads";
    }
  }
}

// The coach chooses the first guess once, then plays the branches it leaves
// open apart, on every thread: the progress counts each of them once, 1 to
// their number.
TEST(Coached, ProgressCountsEachBranchTheFirstGuessLeaves) {
  const GameSet set = makeGameSet(clusteredList(), nullptr, {}, 2);
  std::vector<std::vector<int>> paths;
  playCoached(set, {}, {1, true}, &paths);
  const std::size_t branches = playPrefix(set, {paths[0][0]}).pending.size();
  ASSERT_GT(branches, 5u);
  for (const std::vector<int>& opening :
       {std::vector<int>{}, std::vector<int>{paths[0][0]}}) {
    std::mutex mutex;
    std::vector<std::size_t> done;
    playCoached(set, opening, {3, true}, nullptr,
                [&](std::size_t items, std::size_t total) {
                  const std::lock_guard<std::mutex> lock(mutex);
                  EXPECT_EQ(total, branches);
                  done.push_back(items);
                });
    std::sort(done.begin(), done.end());
    std::vector<std::size_t> expected(branches);
    for (std::size_t i = 0; i < branches; ++i) {
      expected[i] = i + 1;
    }
    EXPECT_EQ(done, expected) << opening.size() << "-guess opening";
  }
}

TEST(Coached, ShippedListThroughTheGuessLoop) {
  const FiveWords& ordered = shippedOrdered();
  const GameSet set = makeGameSet(ordered, nullptr, {}, 4);
  // Figures written down from an earlier run.
  const struct {
    std::vector<std::string> opening;
    const char* expected;
  } cases[] = {{{}, "1 84 887 1147 185 7 0 8385"},
               {{"slate"}, "1 86 1130 958 131 5 0 8080"}};
  for (const auto& c : cases) {
    std::vector<std::vector<int>> paths;
    const Tally coached = playCoached(set, set.guessIds(c.opening), {4, true}, &paths);
    EXPECT_EQ(figures(coached), c.expected);
    EXPECT_EQ(figures(throughTheGuessLoop(ordered, set, paths)), figures(coached));
  }
}

}  // namespace

}  // namespace fiveletter
