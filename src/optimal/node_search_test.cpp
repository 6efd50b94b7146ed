// One node's search asked twice, first below a budget that cuts it, then with
// a wider one: the second answer must be exact, whatever the first left in
// the memo. The lists are of words in families that share four letters,
// where every guess tells little and a cut lands close to the true value.
#include "optimal/node_search.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/colour_table.h"
#include "optimal/partition.h"
#include "optimal/plain_search_testing.h"
#include "optimal/search_context.h"
#include "optimal/search_memo.h"
#include "ranking/sort_by_grade.h"
#include "testing/test_table.h"

namespace fiveletter {

namespace {

constexpr std::size_t kMemoBytes = std::size_t{1} << 24;

const std::vector<std::vector<std::string>>& familyLists() {
  static const std::vector<std::vector<std::string>> lists = {
      {"night", "gummy", "watch", "catch", "batch", "pasty", "gaper", "round", "sager",
       "eager"},
      {"might", "waste", "match", "tatty", "wound", "dwelt", "wager", "bight", "yummy",
       "batch", "light", "ratty", "hatch", "thumb", "latch"},
      {"sound", "vasty", "hasty", "mound", "natty", "wight", "wound", "right", "blown",
       "haste", "japer", "gaper", "pasty", "waste", "mouth"},
  };
  return lists;
}

ColourTable colourTableOf(const std::vector<std::string>& words,
                          const std::vector<std::string>& extraGuesses = {}) {
  FiveWords table = tableOf(words);
  sortByGrade(table);
  return makeColourTable(table, nullptr, extraGuesses, 1);
}

// Every pair of budgets, one at or below the node's value and one above it,
// on a fresh memo that holds nothing, or holds the one-guess bound a
// parent's search leaves there.
TEST(NodeSearchTest, ACutThenAWiderBudgetGivesTheExactValue) {
  int cuts = 0;
  for (const auto& words : familyLists()) {
    const ColourTable set = colourTableOf(words);
    const SearchContext context = makeSearchContext(set, false);
    std::vector<int> answers(set.answers.size());
    for (std::size_t a = 0; a < answers.size(); ++a) {
      answers[a] = static_cast<int>(a);
    }
    const HardRule rule;
    for (const int turns : {3, 4}) {
      const Node node{&answers, turns, &rule, &context.guesses};
      SearchMemo exactMemo(kMemoBytes);
      const Value exact = NodeSearch(context, exactMemo).value(node, kNoBound);
      for (Value cut = leastValue(node.size(), turns) + 1; cut <= exact; ++cut) {
        for (Value wide = exact + 1; wide <= exact + 3; ++wide) {
          for (const bool floorKnown : {false, true}) {
            SCOPED_TRACE(words[0] + ", " + std::to_string(turns) + " turns, cut at " +
                         std::to_string(cut) + ", then " + std::to_string(wide) +
                         (floorKnown ? ", floor known" : ""));
            SearchMemo memo(kMemoBytes);
            NodeSearch search(context, memo);
            if (floorKnown) {
              memo.store(memoKey(answers, turns, rule),
                         {search.orderedGuesses(node).front().first, false});
            }
            const Value bounded = search.value(node, cut);
            EXPECT_GE(bounded, cut);
            EXPECT_LE(bounded, exact);
            EXPECT_EQ(search.value(node, wide), exact);
            ++cuts;
          }
        }
      }
    }
  }
  EXPECT_GT(cuts, 0);  // some budget cut below each value
}

// Lists of a dozen words or fewer, many of whose sets of answers lose games
// within two and three turns and hold others that lose.
struct SubsetList {
  std::vector<std::string> words;         // the answers, and guesses
  std::vector<std::string> extraGuesses;  // guesses only
};

const std::vector<SubsetList>& subsetLists() {
  static const std::vector<SubsetList> lists = {
      {{"tatty", "patty", "catty", "fatty", "ratty", "natty", "tower", "lower", "bower",
        "mower"},
       {"dwelt", "depth"}},
      {{"night", "gummy", "watch", "catch", "batch", "pasty", "gaper", "round", "sager",
        "eager", "vouch", "thumb"},
       {}},
      {{"sound", "vasty", "hasty", "mound", "natty", "wight", "wound", "right", "blown",
        "haste", "japer", "gaper"},
       {}},
  };
  return lists;
}

// The answers of each bit of `mask`.
std::vector<int> answersOf(unsigned mask) {
  std::vector<int> answers;
  for (int a = 0; mask >> a != 0; ++a) {
    if ((mask >> a & 1u) != 0) {
      answers.push_back(a);
    }
  }
  return answers;
}

// Each set of three answers or more, the largest masks first or the
// smallest, asked of one search below its exact value and then with no
// bound: both times the plain search's value.
void expectEverySet(const SearchContext& context, const PlainSearch& plain, int turns,
                    bool downwards) {
  SearchMemo memo(kMemoBytes);
  NodeSearch search(context, memo);
  const HardRule rule;
  const unsigned all = 1u << context.set->answers.size();
  for (unsigned i = 1; i < all; ++i) {
    const std::vector<int> answers = answersOf(downwards ? all - i : i);
    if (answers.size() >= 3) {
      const Cost cost = plain.best(answers, turns, rule).cost;
      const Value exact = lostValue(cost.lost, turns) + cost.guesses;
      const Node node{&answers, turns, &rule, &context.guesses};
      EXPECT_EQ(search.value(node, exact), exact)
          << "answers " << (downwards ? all - i : i);
      EXPECT_EQ(search.value(node, kNoBound), exact)
          << "answers " << (downwards ? all - i : i);
    }
  }
}

// Every set of a few answers searched one after the other by one search, in
// normal play: the sets that lose a game it keeps from one node it looks for
// in every later one, many of which hold them.
TEST(NodeSearchTest, EverySetOfAFewAnswersEqualsThePlainSearch) {
  for (const auto& [words, extraGuesses] : subsetLists()) {
    const ColourTable set = colourTableOf(words, extraGuesses);
    const SearchContext context = makeSearchContext(set, false);
    const PlainSearch plain(set, false);
    for (const int turns : {2, 3}) {
      for (const bool downwards : {true, false}) {
        SCOPED_TRACE(words[0] + ", " + std::to_string(turns) + " turns" +
                     (downwards ? ", largest masks first" : ""));
        expectEverySet(context, plain, turns, downwards);
      }
    }
  }
}

// In hard mode a child is made once and then asked for again, as the search
// of a guess does after the bound of one guess: both times it is the same
// node, its own rule and the guesses that rule allows.
TEST(NodeSearchTest, AChildMadeAgainIsTheSameNode) {
  const ColourTable set = colourTableOf(familyLists()[0]);
  const SearchContext context = makeSearchContext(set, true);
  std::vector<int> answers(set.answers.size());
  for (std::size_t a = 0; a < answers.size(); ++a) {
    answers[a] = static_cast<int>(a);
  }
  const HardRule rule;
  const Node root{&answers, 4, &rule, &context.guesses};
  SearchMemo memo(kMemoBytes);
  NodeSearch search(context, memo);
  int ruled = 0;
  for (const int guess : context.guesses) {
    for (const Part& part : search.partitioner().split(guess, answers)) {
      ChildNode owned;
      const Node first = search.child(root, guess, part, owned);
      const HardRule made = *first.rule;
      const std::vector<int> guesses = *first.guesses;
      const Node again = search.child(root, guess, part, owned, true);
      EXPECT_TRUE(*again.rule == made);
      EXPECT_EQ(*again.guesses, guesses);
      EXPECT_EQ(again.turnsLeft, 3);
      ruled += !(made == rule);
    }
  }
  EXPECT_GT(ruled, 0);  // some colouring tells the rule something
}

}  // namespace

}  // namespace fiveletter
