#include "guessloop/apply_feedback.h"

#include <algorithm>
#include <cstddef>

#include "words/eliminate_words.h"

namespace {

bool isCode(int code) {
  return code == kGreen || code == kYellow || code == kGrey;
}

// The positions of the guess that hold a letter: a short guess has fewer.
std::size_t lettersIn(const std::string& guess) {
  return std::min<std::size_t>(guess.size(), kWordLength);
}

// Whether the guess marks its letter at `position` green or yellow at another
// position too.
bool foundElsewhere(const std::string& guess, const TurnCodes& codes,
                    std::size_t position) {
  for (std::size_t k = 0; k < lettersIn(guess); ++k) {
    const bool found = codes[k] == kGreen || codes[k] == kYellow;
    if (k != position && found && guess[k] == guess[position]) {
      return true;
    }
  }
  return false;
}

// Applies the code at one position of the guess; returns the slots blanked.
int applyCode(FiveWords& fiveWords, const std::string& guess, const TurnCodes& codes,
              std::size_t position) {
  const char ch = guess[position];
  const int here = static_cast<int>(position);
  int removed = 0;
  switch (codes[position]) {
    case kGreen:
      removed += eliminateWords(fiveWords, ch, 0, kWordLength, false);
      removed += eliminateWords(fiveWords, ch, here, here + 1, false);
      break;
    case kYellow:
      removed += eliminateWords(fiveWords, ch, here, here + 1, true);
      removed += eliminateWords(fiveWords, ch, 0, kWordLength, false);
      break;
    default:
      removed += foundElsewhere(guess, codes, position)
                     ? eliminateWords(fiveWords, ch, here, here + 1, true)
                     : eliminateWords(fiveWords, ch, 0, kWordLength, true);
  }
  return removed;
}

}  // namespace

int applyFeedback(FiveWords& fiveWords, const std::string& guess,
                  const TurnCodes& codes) {
  int removed = 0;
  for (std::size_t j = 0; j < lettersIn(guess); ++j) {
    if (isCode(codes[j])) {
      removed += applyCode(fiveWords, guess, codes, j);
    }
  }
  return removed;
}
