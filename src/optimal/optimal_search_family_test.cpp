// The exact search against the plain one on lists of words that share four
// letters (hasty, nasty, pasty, ...), where every guess tells little: games
// are lost or nearly so at every turn limit, guesses tie, the caps under
// which a node's guesses are tried from both ends are in play, and the memo
// holds bounds of cut searches at many nodes. Lists made by hand, lists
// drawn from families of such words and lists drawn from the whole pool;
// within 2 to 6 turns, in both modes, on 1 and 3 threads.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <ostream>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "optimal/optimal_search.h"
#include "optimal/plain_search_testing.h"
#include "ranking/sort_by_grade.h"
#include "testing/case_name.h"
#include "testing/test_table.h"

namespace fiveletter {

namespace {

// Words that differ in one letter only.
const std::vector<std::vector<std::string>>& families() {
  static const std::vector<std::vector<std::string>> words = {
      {"hasty", "nasty", "pasty", "tasty", "vasty"},
      {"caper", "gaper", "paper", "taper", "japer", "vaper"},
      {"eager", "lager", "pager", "wager", "cager", "sager"},
      {"right", "night", "might", "fight", "light", "eight", "tight", "sight", "wight",
       "bight"},
      {"found", "sound", "round", "bound", "pound", "wound", "hound", "mound"},
      {"watch", "catch", "match", "patch", "batch", "hatch", "latch"},
      {"power", "lower", "tower", "mower", "cower", "bower", "sower", "rower"},
      {"waste", "taste", "paste", "haste", "caste", "baste"},
      {"dummy", "mummy", "tummy", "rummy", "gummy", "yummy"},
      {"ratty", "natty", "tatty", "fatty", "patty", "catty"},
  };
  return words;
}

// Words of no family, which tell many of the families' first letters apart.
const std::vector<std::string>& splitters() {
  static const std::vector<std::string> words = {
      "champ", "blown", "frisk", "glyph", "dwelt",
      "vouch", "mercy", "thumb", "whelp", "gawky",
  };
  return words;
}

// Guesses that are never answers.
const std::vector<std::string>& notAnswers() {
  static const std::vector<std::string> words = {"bench", "lymph", "cramp",
                                                 "twerp", "mouth", "depth"};
  return words;
}

struct WordList {
  std::string name;
  std::vector<std::string> words;         // the answers, and guesses
  std::vector<std::string> extraGuesses;  // guesses only
};

// Draws from std::mt19937's own output, which the standard fixes, so that
// every standard library draws the same lists: its distributions and
// std::shuffle are its own.
class Draw {
 public:
  explicit Draw(std::uint32_t seed) : engine_(seed) {}

  // 0 to n - 1; n is small, so each about as often.
  std::size_t below(std::size_t n) { return static_cast<std::size_t>(engine_()) % n; }
  // `count` of `from`'s items (all when it has fewer), in the order drawn.
  template <class Item>
  std::vector<Item> some(std::vector<Item> from, std::size_t count) {
    count = std::min(count, from.size());
    for (std::size_t i = 0; i < count; ++i) {
      std::swap(from[i], from[i + below(from.size() - i)]);
    }
    from.resize(count);
    return from;
  }

 private:
  std::mt19937 engine_;
};

void append(std::vector<std::string>& to, const std::vector<std::string>& words) {
  to.insert(to.end(), words.begin(), words.end());
}

// Ten or eleven answers of families drawn one after the other, four of each
// at least while there is room; one of them at times a splitter instead. As
// guesses besides, a splitter or two and at times a word of no list.
WordList familyList(Draw& draw, std::string name) {
  const std::size_t size = 10 + draw.below(2);
  std::vector<std::size_t> order(families().size());
  for (std::size_t f = 0; f < order.size(); ++f) {
    order[f] = f;
  }
  std::vector<std::string> words;
  for (const std::size_t f : draw.some(order, order.size())) {
    const std::vector<std::string>& family = families()[f];
    const std::size_t room = size - words.size();
    append(words, draw.some(family, std::min(room, 4 + draw.below(family.size() - 3))));
    if (words.size() == size) {
      break;
    }
  }
  std::vector<std::string> others = draw.some(splitters(), 3);
  if (draw.below(2) == 0) {
    words.back() = others.back();
  }
  others.resize(1 + draw.below(2));
  append(others, draw.some(notAnswers(), draw.below(2)));
  return {std::move(name), words, others};
}

// Ten to twelve answers of the whole pool, and up to two words of no list.
WordList poolList(Draw& draw, std::string name) {
  std::vector<std::string> pool = splitters();
  for (const std::vector<std::string>& family : families()) {
    append(pool, family);
  }
  return {std::move(name), draw.some(pool, 10 + draw.below(3)),
          draw.some(notAnswers(), draw.below(3))};
}

// Twenty-four to thirty answers, every word of families drawn one after the
// other, and a splitter or two as guesses only.
WordList crowdList(Draw& draw, std::string name) {
  const std::size_t size = 24 + draw.below(7);
  std::vector<std::string> words;
  for (const std::vector<std::string>& family :
       draw.some(families(), families().size())) {
    append(words, draw.some(family, size - words.size()));
    if (words.size() == size) {
      break;
    }
  }
  return {std::move(name), words, draw.some(splitters(), 1 + draw.below(2))};
}

const std::vector<WordList>& crowdLists() {
  static const std::vector<WordList> lists = [] {
    std::vector<WordList> drawn;
    Draw draw(20270103);
    for (int i = 0; i < 8; ++i) {
      drawn.push_back(crowdList(draw, "crowd" + std::to_string(i)));
    }
    return drawn;
  }();
  return lists;
}

const std::vector<WordList>& wordLists() {
  static const std::vector<WordList> lists = [] {
    std::vector<WordList> drawn = {
        // In hard mode lousy leaves the -asty words under a rule that allows
        // only them and lousy, crumb leaves them under none: two nodes of the
        // same answers and turns, but not the same rule.
        {"twins",
         {"hasty", "nasty", "pasty", "tasty", "vasty", "caper", "gaper", "paper", "taper",
          "japer"},
         {"lousy", "thump", "crumb"}},
        // Within four turns the first guess of most colourings loses a game,
        // and the only best one, whelp, is the middle one of the try order:
        // the one the caps' search from both ends comes to last.
        {"middle",
         {"cager", "lager", "pager", "sager", "wager", "ratty", "patty", "natty", "tatty",
          "rummy"},
         {"champ", "whelp"}},
        // The same outside hard mode at second guesses, of five answers and
        // four turns left.
        {"middleLater",
         {"tatty", "patty", "catty", "fatty", "ratty", "natty", "tower", "lower", "bower",
          "mower"},
         {"dwelt", "depth"}},
        // In hard mode within four turns the only best first guess, vouch,
        // is the last of the try order, which the search from both ends
        // comes to second.
        {"lastTried",
         {"nasty", "pasty", "hasty", "tasty", "vasty", "sager", "lager", "cager", "wager",
          "dwelt"},
         {"thumb", "vouch"}},
        // In hard mode, nodes after two guesses of the same answers, turns
        // and first guess's rule, that the second guesses leave under rules
        // of their own.
        {"laterTwins",
         {"patch", "catch", "hatch", "match", "latch", "watch", "mummy", "rummy", "tummy",
          "yummy", "natty"},
         {"mercy", "dwelt"}},
    };
    Draw draw(20240611);
    for (int i = 0; i < 14; ++i) {
      drawn.push_back(familyList(draw, "family" + std::to_string(i)));
    }
    for (int i = 0; i < 6; ++i) {
      drawn.push_back(poolList(draw, "pool" + std::to_string(i)));
    }
    return drawn;
  }();
  return lists;
}

ColourTable colourTableOf(const WordList& list) {
  FiveWords table = tableOf(list.words);
  sortByGrade(table);
  return makeColourTable(table, nullptr, list.extraGuesses, 2);
}

// The best first guess's colourings, then every other first guess's.
void expectEverySecondGuess(const Searches& s, int best) {
  expectSecondGuesses(s, best);
  for (int first = 0; first < static_cast<int>(s.set.guesses.size()); ++first) {
    if (first != best) {
      expectSecondGuesses(s, first);
    }
  }
}

// Every first guess's cost, then the best first guess and the best second
// guess at every node after every first guess, asked of a fresh search.
void expectCostsThenMoves(const Searches& s, const Move& plainFirst) {
  expectEveryFirstGuess(s);
  expectSameMove(s.search.bestFirst(nullptr), plainFirst);
  expectEverySecondGuess(s, plainFirst.guess);
}

class FamiliesEqualThePlainSearch : public testing::TestWithParam<WordList> {};

// Two searches asked nothing before. One finds the best first guess, then
// the best second guess at every node after every first guess, the first of
// these where the memo holds only what the first guess's search left, often
// a bound. The other finds every first guess's cost first, so that in hard
// mode a node is searched right after another of the same answers and turns
// but not the same rule; then the first and second guesses.
TEST_P(FamiliesEqualThePlainSearch, WithinTwoToSixTurns) {
  const ColourTable set = colourTableOf(GetParam());
  for (const bool hard : {false, true}) {
    const PlainSearch plain(set, hard);
    for (int turns = 2; turns <= 6; ++turns) {
      const Move plainFirst = plain.best(everyAnswer(set), turns, {});
      for (const unsigned threads : {1u, 3u}) {
        SCOPED_TRACE(std::string(hard ? "hard, " : "") + std::to_string(turns) +
                     " turns, " + std::to_string(threads) + " threads");
        OptimalSearch firstFirst(set, {turns, hard}, threads);
        const Searches first{set, plain, firstFirst, turns};
        expectSameMove(firstFirst.bestFirst(nullptr), plainFirst);
        expectEverySecondGuess(first, plainFirst.guess);
        OptimalSearch costsFirst(set, {turns, hard}, threads);
        expectCostsThenMoves({set, plain, costsFirst, turns}, plainFirst);
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(OptimalSearch, FamiliesEqualThePlainSearch,
                         testing::ValuesIn(wordLists()), CaseName());

class CrowdsEqualThePlainSearch : public testing::TestWithParam<WordList> {};

// Within three and four turns many nodes of a crowd lose games, and many of
// them hold the same few answers that no guess tells apart, or that lose a
// game with three turns left: sets that the search keeps in normal play, and
// looks for in every node after. Every first guess's cost, then the best
// first guess and the best second guess at every node after every first
// guess.
TEST_P(CrowdsEqualThePlainSearch, WithinThreeAndFourTurns) {
  const ColourTable set = colourTableOf(GetParam());
  const PlainSearch plain(set, false);
  for (int turns = 3; turns <= 4; ++turns) {
    const Move plainFirst = plain.best(everyAnswer(set), turns, {});
    for (const unsigned threads : {1u, 4u}) {
      SCOPED_TRACE(std::to_string(turns) + " turns, " + std::to_string(threads) +
                   " threads");
      OptimalSearch search(set, {turns, false}, threads);
      expectCostsThenMoves({set, plain, search, turns}, plainFirst);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(OptimalSearch, CrowdsEqualThePlainSearch,
                         testing::ValuesIn(crowdLists()), CaseName());

}  // namespace

}  // namespace fiveletter
