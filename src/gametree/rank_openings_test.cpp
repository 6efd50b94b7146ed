// The searches must give exactly the order that playing every opening to the
// end and sorting them gives, whatever the pruning and the threads.
#include "gametree/rank_openings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "gametree/tree_walk.h"
#include "guessloop/load_ordered.h"

namespace {

// Every 50th word of the shipped list, 47 words: small enough to play every
// pair to the end, big enough for losses and ties.
FiveWords smallList() {
  FiveWords shipped;
  EXPECT_EQ(loadOrdered(FIVELETTER_SHIPPED_LIST, shipped), WordListStatus::kLoaded);
  FiveWords small;
  std::size_t next = 0;
  for (std::size_t slot = 0; slot < kTableSize; slot += 50) {
    small[next++] = shipped[slot];
  }
  return small;
}

// Plays each opening to the end and sorts them: what the searches must equal.
std::vector<RankedOpening> oneByOne(const GameSet& set,
                                    const std::vector<std::vector<int>>& openings) {
  std::vector<RankedOpening> ranked;
  TreeWalker walker(set);
  for (const std::vector<int>& opening : openings) {
    RankedOpening row{opening, Tally{}};
    walker.playOpening(opening, row.tally);
    ranked.push_back(row);
  }
  std::sort(ranked.begin(), ranked.end(),
            [&set](const RankedOpening& a, const RankedOpening& b) {
              return ranksBefore(set, a, b);
            });
  return ranked;
}

std::vector<std::string> rows(const GameSet& set,
                              const std::vector<RankedOpening>& ranked) {
  std::vector<std::string> out;
  for (const RankedOpening& row : ranked) {
    std::string text;
    for (int guess : row.opening) {
      text += set.guesses[static_cast<std::size_t>(guess)] + ",";
    }
    for (int games : row.tally.wonIn) {
      text += " " + std::to_string(games);
    }
    out.push_back(text + " " + std::to_string(row.tally.lost) + " " +
                  std::to_string(row.tally.guesses));
  }
  return out;
}

std::vector<std::string> firstRows(std::vector<std::string> all, std::size_t count) {
  all.resize(std::min(all.size(), count));
  return all;
}

class SearchTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    set_ = new GameSet(makeGameSet(smallList(), nullptr, {}, 4));
    std::vector<std::vector<int>> pairs, afterSecond, singles;
    const int words = static_cast<int>(set_->words.size());
    for (int first = 0; first < words; ++first) {
      for (int second = 0; second < words; ++second) {
        pairs.push_back({first, second});
      }
      afterSecond.push_back({words - 1, first});  // after the last word
      singles.push_back({first});
    }
    pairs_ = new std::vector<std::string>(rows(*set_, oneByOne(*set_, pairs)));
    next_ = new std::vector<std::string>(rows(*set_, oneByOne(*set_, afterSecond)));
    firsts_ = new std::vector<std::string>(rows(*set_, oneByOne(*set_, singles)));
  }
  static void TearDownTestSuite() {
    delete set_;
    delete pairs_;
    delete next_;
    delete firsts_;
  }
  static const GameSet* set_;
  static const std::vector<std::string>* pairs_;
  static const std::vector<std::string>* next_;
  static const std::vector<std::string>* firsts_;
};

const GameSet* SearchTest::set_;
const std::vector<std::string>* SearchTest::pairs_;
const std::vector<std::string>* SearchTest::next_;
const std::vector<std::string>* SearchTest::firsts_;

TEST_F(SearchTest, PairsInTheOrderOfPlayingEachToTheEnd) {
  ASSERT_EQ(pairs_->size(), 47u * 47u);
  for (std::size_t count : {std::size_t{1}, std::size_t{5}, std::size_t{60},
                            std::size_t{47 * 47}, std::size_t{999999999}}) {
    for (unsigned threads : {1u, 2u, 3u, 16u}) {
      for (bool prune : {true, false}) {
        EXPECT_EQ(rows(*set_, rankPairs(*set_, count, {threads, prune})),
                  firstRows(*pairs_, count))
            << count << " rows, " << threads << " threads, prune " << prune;
      }
    }
  }
}

TEST_F(SearchTest, NextGuessesInTheOrderOfPlayingEachToTheEnd) {
  // With no opening the next guess is the first guess.
  const std::vector<int> afterLast = {static_cast<int>(set_->words.size()) - 1};
  const struct {
    std::vector<int> opening;
    const std::vector<std::string>* expected;
  } cases[] = {{{}, firsts_}, {afterLast, next_}};
  for (const auto& c : cases) {
    for (std::size_t count : {std::size_t{1}, std::size_t{7}, std::size_t{1000}}) {
      for (unsigned threads : {1u, 2u, 3u, 16u}) {
        for (bool prune : {true, false}) {
          EXPECT_EQ(
              rows(*set_, rankNextGuesses(*set_, c.opening, count, {threads, prune})),
              firstRows(*c.expected, count))
              << c.opening.size() << "-guess opening, " << count << " rows, " << threads
              << " threads, prune " << prune;
        }
      }
    }
  }
}

TEST_F(SearchTest, TiesComeInByteOrderOfTheOpening) {
  // Each row is "first,second," (12 bytes), then its figures.
  std::size_t ties = 0;
  for (std::size_t i = 1; i < pairs_->size(); ++i) {
    const std::string& before = (*pairs_)[i - 1];
    const std::string& row = (*pairs_)[i];
    if (before.substr(12) == row.substr(12)) {
      ++ties;
      EXPECT_LT(before.substr(0, 12), row.substr(0, 12));
    }
  }
  EXPECT_GT(ties, 0u);  // the list has ties to order
}

}  // namespace
