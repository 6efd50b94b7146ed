/*
 * Turns letter tests on a word list into bit-set arithmetic. indexLetters numbers the bytes in
 * use, build lays out a mask per letter and slot under those numbers, and maskTest puts a test in
 * the same terms for narrow to AND. build and maskTest must be given the same LetterIndex, or
 * narrow reads another letter's mask.
 */
#include "gametree/universe.h"

#include <algorithm>

namespace fiveletter {

LetterIndex indexLetters(const std::vector<std::string>& words) {
  LetterIndex letters{};
  std::uint16_t next = 1;
  for (const std::string& word : words) {
    for (std::size_t p = 0; p < lettersIn(word); ++p) {
      std::uint16_t& index = letters[static_cast<unsigned char>(word[p])];
      if (index == 0) {
        index = next++;
      }
    }
  }
  return letters;
}

MaskTest maskTest(const LetterTest& test, const LetterIndex& letters) {
  const bool wholeWord = test.startPos == 0 && test.endPos == kWordLength;
  return {letters[static_cast<unsigned char>(test.letter)],
          wholeWord ? kAnywhere : static_cast<std::uint8_t>(test.startPos),
          test.removeIfFound};
}

void Universe::build(const std::vector<std::string>& words, const LetterIndex& letters,
                     const std::uint16_t* ids, std::size_t count) {
  ids_.assign(ids, ids + count);
  // Rounds up: 64 members take one block, 65 take two, and an empty set still gets one.
  blocks_ = std::max<std::size_t>(1, (count + 63) / 64);
  const std::size_t letterCount = *std::max_element(letters.begin(), letters.end()) + 1u;
  // Row 0 stays zero when `letters` was made from these words, so a letter none of them holds
  // matches nobody.
  masks_.assign(letterCount * (kAnywhere + 1u) * blocks_, 0);
  for (std::size_t bit = 0; bit < count; ++bit) {
    const std::string& word = words[ids[bit]];
    const Block b = Block{1} << (bit % 64);
    for (std::size_t p = 0; p < lettersIn(word); ++p) {
      const std::uint16_t letter = letters[static_cast<unsigned char>(word[p])];
      masks_[(letter * (kAnywhere + 1u) + p) * blocks_ + bit / 64] |= b;
      masks_[(letter * (kAnywhere + 1u) + kAnywhere) * blocks_ + bit / 64] |= b;
    }
  }
}

void Universe::narrow(const Block* live, const MaskTest* tests, std::size_t count,
                      Block* out) const {
  std::copy(live, live + blocks_, out);
  for (const MaskTest* test = tests; test != tests + count; ++test) {
    // Flipping also sets the bits past the last member; they stay clear in `out` only because they
    // are clear in `live`.
    const Block flip = test->removeIfFound ? ~Block{0} : 0;
    const Block* found = mask(test->letter, test->slot);
    for (std::size_t i = 0; i < blocks_; ++i) {
      out[i] &= found[i] ^ flip;
    }
  }
}

void Universe::fill(Block* out) const {
  std::fill(out, out + blocks_, 0);
  for (std::size_t bit = 0; bit < ids_.size(); ++bit) {
    out[bit / 64] |= Block{1} << (bit % 64);
  }
}

FirstBits firstBits(const Block* set, std::size_t blocks) {
  FirstBits bits{0, 0};
  for (std::size_t i = 0; i < blocks && bits.count < 2; ++i) {
    // Empty blocks have to be skipped, since __builtin_ctzll is undefined for zero.
    if (set[i] == 0) {
      continue;
    }
    if (bits.count == 0) {
      bits.first = i * 64 + static_cast<std::size_t>(__builtin_ctzll(set[i]));
    }
    bits.count += __builtin_popcountll(set[i]);
  }
  return bits;
}

}  // namespace fiveletter
