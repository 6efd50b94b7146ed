// The colours the game gives the letters of a guess, as the player types
// them, and a guess with its colours.
#ifndef FIVELETTER_GAME_COLOURS_H_
#define FIVELETTER_GAME_COLOURS_H_

#include <algorithm>
#include <array>
#include <string>

#include "words/five_words.h"

namespace fiveletter {

// The code of each colour: 1 green (the letter, here), 2 yellow (in the
// answer, elsewhere), 3 grey (not in the answer, or no copy of it left).
inline constexpr int kGreen = 1;
inline constexpr int kYellow = 2;
inline constexpr int kGrey = 3;

// The five codes of one guess, in letter order.
using TurnCodes = std::array<int, kWordLength>;

// Whether the colours say the guess is the answer: every letter green.
inline bool allGreen(const TurnCodes& codes) {
  return std::all_of(codes.begin(), codes.end(), [](int code) { return code == kGreen; });
}

// A guess of five letters a to z and the colours the game gave it.
struct Turn {
  std::string guess;
  TurnCodes codes{};
};

}  // namespace fiveletter

#endif  // FIVELETTER_GAME_COLOURS_H_
