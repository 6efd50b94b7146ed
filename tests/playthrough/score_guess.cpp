/*
 * Two passes: the first settles the greens and counts the answer's other letters, the second
 * spends those counts on yellows.
 */
#include "score_guess.h"

#include <array>

TurnCodes scoreGuess(const std::string& guess, const std::string& answer) {
  TurnCodes codes;
  std::array<int, 256> unmatched{};  // copies of each byte not yet matched
  for (std::size_t p = 0; p < kWordLength; ++p) {
    codes[p] = guess[p] == answer[p] ? kGreen : kGrey;
    if (codes[p] != kGreen) {
      ++unmatched[static_cast<unsigned char>(answer[p])];
    }
  }
  // For geese against crane, the green e is never counted, so both earlier e's stay grey.
  for (std::size_t p = 0; p < kWordLength; ++p) {
    int& copies = unmatched[static_cast<unsigned char>(guess[p])];
    if (codes[p] != kGreen && copies > 0) {
      codes[p] = kYellow;
      --copies;
    }
  }
  return codes;
}
