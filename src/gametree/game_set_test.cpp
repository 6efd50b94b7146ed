// The game set holds the colour table the searches read, and masks that
// narrow the list as the guess loop's own eliminations do.
#include "gametree/game_set.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "guessloop/apply_feedback.h"
#include "testing/test_table.h"
#include "words/live_words.h"

namespace fiveletter {

namespace {

// Repeated letters, and words of other lengths and bytes, as a list of the
// wrong shape may hold.
const std::vector<std::string> kWords = {"geese", "eerie", "speed", "abbey", "babes",
                                         "error", "sassy", "esses", "rover", "CRANE",
                                         "cran",  "crane", "ee",    "crate!"};

TEST(GameSet, HoldsTheColourTableOfTheSameArguments) {
  const FiveWords table = tableOf(kWords);
  const std::vector<std::string> answers = {"crane", "night", "geese", "ee"};
  const std::vector<std::string> extras = {"night", "crane", "fuzzy"};
  const ColourTable colours = makeColourTable(table, &answers, extras, 1);
  const GameSet set = makeGameSet(table, &answers, extras, 3);
  EXPECT_EQ(set.words, colours.words);
  EXPECT_EQ(set.guesses, colours.guesses);
  EXPECT_EQ(set.answers, colours.answers);
  EXPECT_EQ(set.guessWord, colours.guessWord);
  EXPECT_EQ(set.answerWord, colours.answerWord);
  EXPECT_EQ(set.colours, colours.colours);
}

// The list words that pass the mask tests of `guess` coloured `colouring`.
std::vector<std::string> narrowed(const GameSet& set, int guess, std::uint8_t colouring) {
  std::vector<Block> all(set.root.blocks()), live(set.root.blocks());
  set.root.fill(all.data());
  const MaskTests& tests = set.testsFor(guess, colouring);
  set.root.narrow(all.data(), tests.tests.data(), tests.count, live.data());
  std::vector<std::string> words;
  for (std::size_t bit = 0; bit < set.words.size(); ++bit) {
    if ((live[bit / 64] >> (bit % 64) & 1) != 0) {
      words.push_back(set.words[set.root.id(bit)]);
    }
  }
  return words;
}

TEST(GameSet, MasksLeaveTheWordsTheGuessLoopLeaves) {
  // Every guess, and every colouring an answer gives it.
  const FiveWords table = tableOf(kWords);
  const GameSet set = makeGameSet(table, nullptr, {"fuzzy", "ab"}, 2);
  for (std::size_t g = 0; g < set.guesses.size(); ++g) {
    const int guess = static_cast<int>(g);
    for (std::size_t a = 0; a < set.answers.size(); ++a) {
      const std::uint8_t colouring = set.colouring(guess, a);
      FiveWords left = table;
      applyFeedback(left, set.guesses[g], colouringOf(colouring));
      EXPECT_EQ(narrowed(set, guess, colouring), liveWords(left))
          << set.guesses[g] << " against " << set.answers[a];
    }
  }
}

}  // namespace

}  // namespace fiveletter
