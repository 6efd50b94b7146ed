// The mask form of a letter test must blank exactly the words that
// eliminateWords blanks, for every test the guess loop makes and for words of
// any length.
#include "gametree/universe.h"

#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <utility>
#include <vector>

#include "guessloop/apply_feedback.h"

namespace fiveletter {

namespace {

// Short words leave later positions without a letter, the s of cranes lies beyond the fifth
// position, and crane appears twice, so equal words must survive or go as separate members.
const std::vector<std::string> kWords = {"crane", "slate", "eerie", "cocoa",
                                         "c",     "ab",    "CRANE", "cranes",
                                         "xxxxa", "tepid", "crane", "ocean"};

// Applies one test to the full set and reads the words back in bit order. The ids are the list's
// own positions in order, so the result compares directly with a plain pass over kWords.
std::vector<std::string> survivorsOf(const Universe& universe, const LetterTest& test,
                                     const LetterIndex& letters) {
  std::vector<Block> live(universe.blocks()), out(universe.blocks());
  universe.fill(live.data());
  const MaskTest mask = maskTest(test, letters);
  universe.narrow(live.data(), &mask, 1, out.data());
  std::vector<std::string> left;
  for (std::size_t bit = 0; bit < kWords.size(); ++bit) {
    if ((out[bit / 64] >> (bit % 64) & 1) != 0) {
      left.push_back(kWords[universe.id(bit)]);
    }
  }
  return left;
}

TEST(Universe, NarrowsExactlyAsTheEliminationRule) {
  const LetterIndex letters = indexLetters(kWords);
  std::vector<std::uint16_t> ids(kWords.size());
  std::iota(ids.begin(), ids.end(), std::uint16_t{0});
  Universe universe;
  universe.build(kWords, letters, ids.data(), ids.size());
  // Each position and the whole word, with letters that words hold, one only
  // a capital word holds, and one no word holds.
  std::vector<std::pair<int, int>> ranges = {{0, kWordLength}};
  for (int p = 0; p < kWordLength; ++p) {
    ranges.emplace_back(p, p + 1);
  }
  // z is in no word, so it maps to letter 0 and its empty masks: requiring it must leave nobody,
  // and removing it everybody.
  for (char letter : std::string("aceCxsz")) {
    for (const auto& [start, end] : ranges) {
      for (bool removeIfFound : {false, true}) {
        const LetterTest test{letter, start, end, removeIfFound};
        std::vector<std::string> expected;
        for (const std::string& word : kWords) {
          if (!failsTest(word, test)) {
            expected.push_back(word);
          }
        }
        EXPECT_EQ(survivorsOf(universe, test, letters), expected)
            << letter << " " << start << " " << end << " " << removeIfFound;
      }
    }
  }
}

TEST(Universe, TheGuessLoopTestsOnePositionOrTheWholeWord) {
  // Every colouring, with a code the loop ignores, of guesses of any shape.
  for (const std::string guess : {"crane", "geese", "ab", "cranes"}) {
    // A key is five base-4 digits, lowest first, so the 1024 keys cover codes 0 to 3 at every
    // position; key 6 gives 2, 1, 0, 0, 0.
    for (int key = 0; key < 4 * 4 * 4 * 4 * 4; ++key) {
      TurnCodes codes;
      for (int p = 0, rest = key; p < kWordLength; ++p, rest /= 4) {
        codes[static_cast<std::size_t>(p)] = rest % 4;  // 0 is ignored
      }
      for (const LetterTest& test : feedbackTests(guess, codes)) {
        // maskTest keeps only startPos of a range that is not the whole word, so a test over two
        // or more positions would silently shrink to its first. The mask form is exact only for
        // these two shapes.
        const bool wholeWord = test.startPos == 0 && test.endPos == kWordLength;
        const bool onePosition = test.startPos >= 0 && test.startPos < kWordLength &&
                                 test.endPos == test.startPos + 1;
        EXPECT_TRUE(wholeWord || onePosition) << guess << " " << key;
      }
    }
  }
}

TEST(Universe, FindsTheFirstMembersAcrossBlocks) {
  std::vector<Block> set(3, 0);
  EXPECT_EQ(firstBits(set.data(), 3).count, 0);
  // Bit 5 of block 1 is member 64 + 5 = 69.
  set[1] = Block{1} << 5;
  EXPECT_EQ(firstBits(set.data(), 3).count, 1);
  EXPECT_EQ(firstBits(set.data(), 3).first, 69u);
  set[2] = 1;
  EXPECT_GT(firstBits(set.data(), 3).count, 1);
  EXPECT_EQ(firstBits(set.data(), 3).first, 69u);
  // Members 69 and 127 now share block 1, so counting stops there and block 2 is not read.
  set[1] |= Block{1} << 63;
  EXPECT_GT(firstBits(set.data(), 3).count, 1);
  EXPECT_EQ(firstBits(set.data(), 3).first, 69u);
}

// The 256 bytes fill 51 words of five and one of a single byte. The highest number is 256, one
// more than eight bits can hold.
TEST(Universe, NumbersEveryByteThatAWordHolds) {
  std::string everyByte;
  for (int c = 0; c < 256; ++c) {
    everyByte.push_back(static_cast<char>(c));
  }
  std::vector<std::string> words;
  for (std::size_t i = 0; i < everyByte.size(); i += 5) {
    words.push_back(everyByte.substr(i, 5));
  }
  const LetterIndex letters = indexLetters(words);
  std::vector<std::uint16_t> numbers(letters.begin(), letters.end());
  std::sort(numbers.begin(), numbers.end());
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    EXPECT_EQ(numbers[i], i + 1);  // 256 distinct numbers, none of them 0
  }
}

}  // namespace

}  // namespace fiveletter
