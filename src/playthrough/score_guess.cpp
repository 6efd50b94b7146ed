/*
 * Colours a guess in two passes, greens first and then yellows from left to right, each yellow
 * using up one copy of a letter that no green has claimed.
 */
#include "playthrough/score_guess.h"

#include <algorithm>
#include <array>

TurnCodes scoreGuess(const std::string& guess, const std::string& answer) {
  const std::size_t inGuess = std::min<std::size_t>(guess.size(), kWordLength);
  const std::size_t inAnswer = std::min<std::size_t>(answer.size(), kWordLength);
  TurnCodes codes;
  codes.fill(kGrey);
  std::array<int, 256> unmatched{};  // copies of each byte not yet matched
  for (std::size_t p = 0; p < inAnswer; ++p) {
    if (p < inGuess && guess[p] == answer[p]) {
      codes[p] = kGreen;
    } else {
      ++unmatched[static_cast<unsigned char>(answer[p])];
    }
  }
  for (std::size_t p = 0; p < inGuess; ++p) {
    int& copies = unmatched[static_cast<unsigned char>(guess[p])];
    // For guess eerie and answer crane, the last e is green and leaves no e to match, so the first
    // two stay grey while r turns yellow.
    if (codes[p] != kGreen && copies > 0) {
      codes[p] = kYellow;
      --copies;
    }
  }
  return codes;
}
