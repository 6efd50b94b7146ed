// The searches must give exactly the order that playing every opening to the
// end and sorting them gives, whatever the pruning and the threads, on a list
// where openings lose games, so that pruning cuts.
#include "gametree/rank_openings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "gametree/tree_walk.h"
#include "testing/shipped_list.h"

namespace fiveletter {

namespace {

// The words of the shipped list whose last four letters at least five other
// words end in too (-ight, -ound, -aste, ...), in the shipped order: words
// the assistant cannot always tell apart in six guesses, so that every
// opening loses games, and openings lose different numbers of them.
FiveWords rhymingList() {
  const FiveWords& shipped = shippedOrdered();
  std::map<std::string, int> rhymes;
  for (const std::string& word : shipped) {
    ++rhymes[word.substr(1)];
  }
  FiveWords rhyming;
  std::size_t next = 0;
  for (const std::string& word : shipped) {
    if (rhymes[word.substr(1)] >= 6) {
      rhyming[next++] = word;
    }
  }
  return rhyming;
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

// A row of figures per opening, "first,second," then the tally.
struct Rows {
  std::vector<std::string> text;
  std::vector<int> lost;
};

Rows rows(const GameSet& set, const std::vector<RankedOpening>& ranked) {
  Rows out;
  for (const RankedOpening& row : ranked) {
    std::string text;
    for (int guess : row.opening) {
      text += set.guesses[static_cast<std::size_t>(guess)] + ",";
    }
    for (int games : row.tally.wonIn) {
      text += " " + std::to_string(games);
    }
    out.text.push_back(text + " " + std::to_string(row.tally.lost) + " " +
                       std::to_string(row.tally.guesses));
    out.lost.push_back(row.tally.lost);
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
    set_ = new GameSet(makeGameSet(rhymingList(), nullptr, {}, 4));
    std::vector<std::vector<int>> pairs, afterOpening, singles;
    const int words = static_cast<int>(set_->words.size());
    for (int first = 0; first < words; ++first) {
      for (int second = 0; second < words; ++second) {
        pairs.push_back({first, second});
      }
      afterOpening.push_back({kOpening, first});
      singles.push_back({first});
    }
    pairs_ = new Rows(rows(*set_, oneByOne(*set_, pairs)));
    next_ = new Rows(rows(*set_, oneByOne(*set_, afterOpening)));
    firsts_ = new Rows(rows(*set_, oneByOne(*set_, singles)));
  }
  static void TearDownTestSuite() {
    delete set_;
    delete pairs_;
    delete next_;
    delete firsts_;
  }
  static std::size_t words() { return set_->words.size(); }

  static constexpr int kOpening = 0;  // the word of the rarest letters
  static const GameSet* set_;
  static const Rows* pairs_;
  static const Rows* next_;
  static const Rows* firsts_;
};

const GameSet* SearchTest::set_;
const Rows* SearchTest::pairs_;
const Rows* SearchTest::next_;
const Rows* SearchTest::firsts_;

// Pruning cuts only where the best openings lose games, and a wrong loss
// limit shows only where the best lose different numbers of them.
TEST_F(SearchTest, TheListLosesGamesToPruneOn) {
  ASSERT_GE(words(), 40u);
  EXPECT_GT(*std::min_element(firsts_->lost.begin(), firsts_->lost.end()), 0);
  EXPECT_LT(firsts_->lost[0], firsts_->lost[9]);
  EXPECT_LT(next_->lost[0], next_->lost[9]);
  EXPECT_LT(pairs_->lost[0], pairs_->lost[59]);
  EXPECT_LT(pairs_->lost[59], pairs_->lost[299]);
}

// The counts run from a heap that fills at once to one that never fills.
TEST_F(SearchTest, PairsInTheOrderOfPlayingEachToTheEnd) {
  const std::size_t all = words() * words();
  ASSERT_EQ(pairs_->text.size(), all);
  for (std::size_t count : {std::size_t{1}, std::size_t{5}, std::size_t{60},
                            std::size_t{300}, all, std::size_t{999999999}}) {
    for (unsigned threads : {1u, 2u, 3u, 16u}) {
      for (bool prune : {true, false}) {
        SearchCounts counts;
        EXPECT_EQ(rows(*set_, rankPairs(*set_, count, {threads, prune, &counts})).text,
                  firstRows(pairs_->text, count))
            << count << " rows, " << threads << " threads, prune " << prune;
        EXPECT_EQ(counts.played + counts.cut, all);
      }
    }
  }
}

TEST_F(SearchTest, NextGuessesInTheOrderOfPlayingEachToTheEnd) {
  // With no opening the next guess is the first guess.
  const struct {
    std::vector<int> opening;
    const Rows* expected;
  } cases[] = {{{}, firsts_}, {{kOpening}, next_}};
  for (const auto& c : cases) {
    for (std::size_t count :
         {std::size_t{1}, std::size_t{7}, std::size_t{20}, words(), std::size_t{1000}}) {
      for (unsigned threads : {0u, 1u, 2u, 3u, 16u}) {  // 0 is taken as 1
        for (bool prune : {true, false}) {
          SearchCounts counts;
          EXPECT_EQ(rows(*set_, rankNextGuesses(*set_, c.opening, count,
                                                {threads, prune, &counts}))
                        .text,
                    firstRows(c.expected->text, count))
              << c.opening.size() << "-guess opening, " << count << " rows, " << threads
              << " threads, prune " << prune;
          EXPECT_EQ(counts.played + counts.cut, words());
        }
      }
    }
  }
}

// Pruning must cut: switched off or loosened, every search above still
// gives the right order, only slower. On one thread it plays 34 of the 2209
// pairs to the end today and cuts the rest; with the limit one game looser
// it would play 86.
TEST_F(SearchTest, PruningCutsAtLeast97InEvery100Pairs) {
  SearchCounts pruned, unpruned;
  rankPairs(*set_, 10, {1, true, &pruned});
  rankPairs(*set_, 10, {1, false, &unpruned});
  EXPECT_EQ(unpruned.cut, 0u);
  EXPECT_GE(pruned.cut * 100, (pruned.played + pruned.cut) * 97)
      << pruned.cut << " cut, " << pruned.played << " played";
}

// On one thread the search is the same every run, so it may play no more
// openings to the end than it does today: any looser limit, one lowered
// later, or one that cuts by games lost alone and not then by guesses, plays
// more (an order that finds the best sooner may play fewer). Pruned or not,
// every opening is played or cut once; unpruned, none is cut. A second
// search adds its counts to those of the first.
TEST_F(SearchTest, PruningPlaysNoMoreThanTodayOnOneThread) {
  const struct {
    bool pairs;
    std::vector<int> opening;   // before the next guess, when not pairs
    std::size_t count, played;  // played: at most
  } cases[] = {{true, {}, 5, 20},
               {true, {}, 10, 34},
               {false, {}, 10, 13},
               {false, {kOpening}, 12, 18}};
  for (const auto& c : cases) {
    const auto search = [&](bool prune, SearchCounts& counts) {
      if (c.pairs) {
        rankPairs(*set_, c.count, {1, prune, &counts});
      } else {
        rankNextGuesses(*set_, c.opening, c.count, {1, prune, &counts});
      }
    };
    SearchCounts pruned, unpruned;
    search(true, pruned);
    search(false, unpruned);
    EXPECT_EQ(unpruned.cut, 0u);
    EXPECT_LE(pruned.played.load(), c.played) << c.count << " best, pairs " << c.pairs;
    EXPECT_EQ(pruned.played + pruned.cut, unpruned.played.load())
        << c.count << " best, pairs " << c.pairs;
    const std::size_t played = pruned.played, cut = pruned.cut;
    search(true, pruned);
    EXPECT_EQ(pruned.played, 2 * played) << c.count << " best twice, pairs " << c.pairs;
    EXPECT_EQ(pruned.cut, 2 * cut) << c.count << " best twice, pairs " << c.pairs;
  }
}

// The progress line is told of each first guess once it is done: 1, 2, ...
// up to every word, whatever thread finishes it.
TEST_F(SearchTest, PairsProgressCountsEachFirstGuessOnce) {
  for (unsigned threads : {1u, 3u}) {
    std::mutex mutex;
    std::vector<std::size_t> done;
    rankPairs(*set_, 5, {threads, true}, [&](std::size_t items, std::size_t total) {
      const std::lock_guard<std::mutex> lock(mutex);
      EXPECT_EQ(total, words());
      done.push_back(items);
    });
    std::sort(done.begin(), done.end());
    std::vector<std::size_t> expected(words());
    for (std::size_t i = 0; i < expected.size(); ++i) {
      expected[i] = i + 1;
    }
    EXPECT_EQ(done, expected) << threads << " threads";
  }
}

TEST_F(SearchTest, TiesComeInByteOrderOfTheOpening) {
  // Each row is "first,second," (12 bytes), then its figures.
  std::size_t ties = 0;
  const std::vector<std::string>& pairs = pairs_->text;
  for (std::size_t i = 1; i < pairs.size(); ++i) {
    if (pairs[i - 1].substr(12) == pairs[i].substr(12)) {
      ++ties;
      EXPECT_LT(pairs[i - 1].substr(0, 12), pairs[i].substr(0, 12));
    }
  }
  EXPECT_GT(ties, 0u);  // the list has ties to order
}

}  // namespace

}  // namespace fiveletter
