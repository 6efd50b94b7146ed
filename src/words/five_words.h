// The candidate table: every word of the list that is still a candidate.
#ifndef FIVELETTER_WORDS_FIVE_WORDS_H_
#define FIVELETTER_WORDS_FIVE_WORDS_H_

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>

namespace fiveletter {

// Number of slots in the candidate table; the word list holds this many words.
inline constexpr std::size_t kTableSize = 2311;

// Letters per word. Only positions 0 to kWordLength - 1 of a word or guess
// are ever compared or graded.
inline constexpr int kWordLength = 5;

// The positions of `word` that are compared or graded: a shorter word has
// fewer.
inline std::size_t lettersIn(const std::string& word) {
  return std::min<std::size_t>(word.size(), kWordLength);
}

// A slot is live when its string is not empty; the empty string is a blank
// slot, meaning the word was eliminated or the slot was never filled. Slots are
// blanked in place, never removed or moved, once the table has been ordered.
using FiveWords = std::array<std::string, kTableSize>;

}  // namespace fiveletter

#endif  // FIVELETTER_WORDS_FIVE_WORDS_H_
