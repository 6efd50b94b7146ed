// The coach's ranking must equal playing every list word to the end and
// sorting, whatever the pruning and the threads.
#include "assisted/rank_guesses.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "assisted/games_after.h"
#include "game/colouring.h"
#include "game/colouring_text.h"
#include "testing/clustered_list.h"
#include "testing/tiny_list.h"

namespace fiveletter {

namespace {

// Every list word played to the end after `branch`, sorted: what the ranking
// must equal.
std::vector<RankedGuess> oneByOne(const GameSet& set, const Prefix& branch) {
  TreeWalker walker(set);
  std::vector<RankedGuess> all;
  for (int guess = 0; guess < static_cast<int>(set.words.size()); ++guess) {
    RankedGuess choice{guess, Tally{}};
    walker.playNext(branch, guess, choice.tally);
    all.push_back(choice);
  }
  const int suggestion = suggestionIn(branch.pending.front());
  std::sort(all.begin(), all.end(), [&](const RankedGuess& a, const RankedGuess& b) {
    return choiceBefore(set, suggestion, a, b);
  });
  return all;
}

// One line per choice: the word, games won in 1 to 6, lost, guesses.
std::vector<std::string> lines(const GameSet& set,
                               const std::vector<RankedGuess>& choices) {
  std::vector<std::string> out;
  for (const RankedGuess& choice : choices) {
    std::string line = set.guesses[static_cast<std::size_t>(choice.guess)];
    for (int games : choice.tally.wonIn) {
      line += " " + std::to_string(games);
    }
    out.push_back(line + " " + std::to_string(choice.tally.lost) + " " +
                  std::to_string(choice.tally.guesses));
  }
  return out;
}

Prefix after(const GameSet& set, const std::vector<std::string>& opening,
             const std::vector<std::string>& colours) {
  std::vector<std::uint8_t> keys;
  for (const std::string& text : colours) {
    TurnCodes codes{};
    EXPECT_TRUE(readColouring(text, codes)) << text;
    keys.push_back(colouringKey(codes));
  }
  Prefix games;
  EXPECT_TRUE(gamesAfter(set, set.guessIds(opening), keys, games));
  return games;
}

TEST(GuessRanker, TwoGuessesDeepOnTheTinyList) {
  // crane greys every -ight word, and tight leaves the six others, each
  // 3 1 1 1 1. Any of them typed third wins itself in 3; the assistant then
  // types the rest in table order (wight, fight, bight, might, light, sight)
  // and wins three more in 4 to 6. crane and tight tell nothing, so only
  // three are won. The six tie, and the assistant's suggestion, wight, comes
  // first, then byte order.
  const GameSet set = makeGameSet(tinyList(), nullptr, {}, 1);
  const Prefix games = after(set, {"crane", "tight"}, {"33333", "31111"});
  EXPECT_EQ(games.pending.front().answers.size(), 6u);
  const std::vector<std::string> expected = {
      "wight 0 0 1 1 1 1 2 18", "bight 0 0 1 1 1 1 2 18", "fight 0 0 1 1 1 1 2 18",
      "light 0 0 1 1 1 1 2 18", "might 0 0 1 1 1 1 2 18", "sight 0 0 1 1 1 1 2 18",
      "crane 0 0 0 1 1 1 3 15", "tight 0 0 0 1 1 1 3 15"};
  for (const bool prune : {true, false}) {
    GuessRanker ranker(set, SearchOptions{2, prune});
    EXPECT_EQ(lines(set, ranker.rank(games, 99)), expected) << "prune " << prune;
  }
  EXPECT_EQ(lines(set, oneByOne(set, games)), expected);
}

TEST(GuessRanker, OneWordLiveStillBreaksTiesByTheSuggestion) {
  // fuzzy, not in the list, greys crane; flwmb's f then leaves fight alone
  // live. No guess can win fuzzy, so every one loses the game and they all
  // tie: fight, the suggestion, comes first, then byte order.
  const std::vector<std::string> answers = {"fuzzy"}, extra = {"flwmb"};
  const GameSet set = makeGameSet(tinyList(), &answers, extra, 1);
  const Prefix games = after(set, {"crane", "flwmb"}, {"33333", "13333"});
  EXPECT_EQ(suggestionIn(games.pending.front()), set.guessId("fight"));
  for (const bool prune : {true, false}) {
    GuessRanker ranker(set, SearchOptions{1, prune});
    EXPECT_EQ(
        lines(set, ranker.rank(games, 2)),
        (std::vector<std::string>{"fight 0 0 0 0 0 0 1 0", "bight 0 0 0 0 0 0 1 0"}))
        << "prune " << prune;
  }
}

TEST(GamesAfter, NoAnswerGivesTheColours) {
  const GameSet set = makeGameSet(tinyList(), nullptr, {}, 1);
  Prefix games;
  // tight, all green, is the only answer it colours 11111; crane is not one.
  EXPECT_FALSE(gamesAfter(set, set.guessIds({"tight", "crane"}), {0, 0}, games));
  EXPECT_TRUE(games.pending.empty());
}

// Branches of the clustered list one and two guesses deep, where guesses
// lose games and means differ.
class ClusteredRankTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    set_ = new GameSet(makeGameSet(clusteredList(), nullptr, {}, 2));
    branches_ = new std::vector<Prefix>;
    for (const char* first : {"fight", "crane", "mower"}) {
      const int id = set_->guessId(first);
      Prefix prefix = playPrefix(*set_, {id < 0 ? 0 : id});
      for (Pending& branch : prefix.pending) {
        branches_->push_back(branchPrefix(prefix.opening, std::move(branch)));
      }
    }
    branches_->push_back(playPrefix(*set_, {}));  // before the first guess
  }
  static void TearDownTestSuite() {
    delete set_;
    delete branches_;
  }
  static const GameSet* set_;
  static std::vector<Prefix>* branches_;
};

const GameSet* ClusteredRankTest::set_;
std::vector<Prefix>* ClusteredRankTest::branches_;

TEST_F(ClusteredRankTest, PrunedAndUnprunedEqualEveryWordPlayedToTheEnd) {
  SearchCounts pruned, unpruned;
  std::size_t lossesDiffer = 0, meansDiffer = 0;
  for (const Prefix& branch : *branches_) {
    const std::vector<RankedGuess> played = oneByOne(*set_, branch);
    const std::vector<std::string> all = lines(*set_, played);
    lossesDiffer += played.back().tally.lost > played.front().tally.lost;
    meansDiffer += played[1].tally.lost == played[0].tally.lost &&
                   played[1].tally.guesses > played[0].tally.guesses;
    for (const std::size_t count : {std::size_t{1}, std::size_t{3}, std::size_t{200}}) {
      const std::vector<std::string> expected(
          all.begin(), all.begin() + static_cast<long>(std::min(count, all.size())));
      for (const unsigned threads : {1u, 3u}) {
        for (const bool prune : {true, false}) {
          GuessRanker ranker(*set_,
                             SearchOptions{threads, prune, prune ? &pruned : &unpruned});
          EXPECT_EQ(lines(*set_, ranker.rank(branch, count)), expected)
              << count << " best, " << threads << " threads, prune " << prune;
        }
      }
    }
  }
  // Both cuts can bite: words lose more games than the best, and the best
  // two lose alike but take more guesses.
  EXPECT_GT(lossesDiffer, 0u);
  EXPECT_GT(meansDiffer, 0u);
  // The six pruned rankings of each branch cut more than half of the
  // words they tried; unpruned, every word is played to the end.
  EXPECT_GT(pruned.cut.load(), branches_->size() * set_->words.size() * 3);
  EXPECT_EQ(unpruned.cut.load(), 0u);
}

TEST(GuessRanker, PruningPlaysNoMoreWordsThanTodayOnOneThread) {
  // One thread tries the words in a fixed order: the suggestion first, then
  // in a branch of at most 64 games its answers, then the rest. Of the 68
  // list words it plays at most 17 to the end for a branch of exactly 64
  // games, and at most 10 for one of 68, whose answers are not tried first.
  // A looser limit plays more; another order may play fewer, with the same
  // ranking.
  const FiveWords list = clusteredList();
  std::vector<std::string> all;
  for (const std::string& word : list) {
    if (!word.empty()) {
      all.push_back(word);
    }
  }
  const struct {
    std::size_t games;
    std::size_t played;  // at most
  } cases[] = {{64, 17}, {68, 10}};
  for (const auto& c : cases) {
    const std::vector<std::string> answers(all.begin(),
                                           all.begin() + static_cast<long>(c.games));
    const GameSet set = makeGameSet(list, &answers, {}, 2);
    const Prefix games = playPrefix(set, {});
    ASSERT_EQ(games.pending.front().answers.size(), c.games);
    SearchCounts counts;
    GuessRanker ranker(set, SearchOptions{1, true, &counts});
    const std::vector<RankedGuess> played = oneByOne(set, games);
    EXPECT_EQ(lines(set, ranker.rank(games, 3)),
              lines(set, std::vector<RankedGuess>(played.begin(), played.begin() + 3)));
    EXPECT_LE(counts.played.load(), c.played) << c.games << " games";
    EXPECT_EQ(counts.played + counts.cut, set.words.size()) << c.games << " games";
  }
}

TEST_F(ClusteredRankTest, ACapKeepsOnlyTheWordsWithinIt) {
  // The cap of a book: a word counts only when it plays within it.
  GuessRanker ranker(*set_, SearchOptions{2, true});
  for (const Prefix& branch : *branches_) {
    const std::vector<RankedGuess> all = oneByOne(*set_, branch);
    const Tally& best = all.front().tally;
    const Cost exact{best.lost, best.guesses};
    EXPECT_EQ(lines(*set_, ranker.rank(branch, 1, exact)), lines(*set_, {all.front()}));
    EXPECT_TRUE(ranker.rank(branch, 1, {best.lost, best.guesses - 1}).empty());
    EXPECT_TRUE(ranker.rank(branch, 1, {best.lost - 1, LLONG_MAX}).empty());
    // No guesses to spare: a word that loses fewer games still counts.
    EXPECT_EQ(lines(*set_, ranker.rank(branch, 1, {best.lost + 1, -1})),
              lines(*set_, {all.front()}));
    EXPECT_TRUE(ranker.rank(branch, 1, {best.lost, -1}).empty());
    EXPECT_TRUE(ranker.rank(branch, 0).empty());
  }
}

}  // namespace

}  // namespace fiveletter
