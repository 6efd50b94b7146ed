// A set of list words with a bit mask per letter test, so that the words that
// survive a letter test are a bit set ANDed with one mask.
#ifndef FIVELETTER_GAMETREE_UNIVERSE_H_
#define FIVELETTER_GAMETREE_UNIVERSE_H_

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "words/eliminate_words.h"
#include "words/five_words.h"

namespace fiveletter {

// One 64-bit block of a bit set; bit i of a set stands for member i.
using Block = std::uint64_t;

// Numbers the bytes that occur in the first five positions of any list word
// from 1 up; 0 is every other byte, which no word holds.
using LetterIndex = std::array<std::uint16_t, 256>;
LetterIndex indexLetters(const std::vector<std::string>& words);

// A letter test in mask form: the words holding `letter` at `slot` (slots 0
// to 4 are positions, kAnywhere is the whole word).
struct MaskTest {
  std::uint16_t letter;
  std::uint8_t slot;
  bool removeIfFound;
};
inline constexpr std::uint8_t kAnywhere = kWordLength;

// The mask form of a test of one position, 0 to 4, or of the whole word, the
// two kinds of test that feedbackTests makes; exact for words of any length.
MaskTest maskTest(const LetterTest& test, const LetterIndex& letters);

class Universe {
 public:
  // Members are the words[ids[i]] for i < count, bit i standing for ids[i];
  // ids ascend, so the first set bit of a set is its first word in table order.
  void build(const std::vector<std::string>& words, const LetterIndex& letters,
             const std::uint16_t* ids, std::size_t count);

  std::size_t blocks() const { return blocks_; }
  std::uint16_t id(std::size_t bit) const { return ids_[bit]; }
  const Block* mask(std::uint16_t letter, std::uint8_t slot) const {
    return &masks_[(letter * (kAnywhere + 1u) + slot) * blocks_];
  }

  // Sets `out` to the members of `live` that pass every test.
  void narrow(const Block* live, const MaskTest* tests, std::size_t count,
              Block* out) const;
  // Sets `out` to every member.
  void fill(Block* out) const;

 private:
  std::vector<std::uint16_t> ids_;
  std::size_t blocks_ = 0;
  std::vector<Block> masks_;  // [letter][slot][block]
};

// The number of set bits, 0, 1, or any number above 1 when there are more
// (counting stops at the block that holds the second), and the first one.
struct FirstBits {
  int count;
  std::size_t first;
};
FirstBits firstBits(const Block* set, std::size_t blocks);

}  // namespace fiveletter

#endif  // FIVELETTER_GAMETREE_UNIVERSE_H_
