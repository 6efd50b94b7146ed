// Turning one turn's colours into eliminations.
#ifndef FIVELETTER_GUESSLOOP_APPLY_FEEDBACK_H_
#define FIVELETTER_GUESSLOOP_APPLY_FEEDBACK_H_

#include <array>
#include <cstddef>
#include <string>

#include "game/colours.h"
#include "words/eliminate_words.h"
#include "words/five_words.h"

namespace fiveletter {

// The letter tests that the codes of one guess stand for, in the order they
// are applied, letter by letter:
//   green:  the word must hold the letter, and at this position;
//   yellow: not at this position, but the word must hold it;
//   grey:   the word must not hold the letter anywhere, except when the same
//           guess marks that letter green or yellow elsewhere: the game
//           colours a surplus copy of a letter grey, which then means only
//           "not at this position".
// A code other than kGreen, kYellow and kGrey, as the player may type, and a
// code for a position past the end of a short guess, give no test.
struct TurnTests {
  std::array<LetterTest, 2 * kWordLength> tests{};  // at most two per letter
  std::size_t count = 0;

  const LetterTest* begin() const { return tests.data(); }
  const LetterTest* end() const { return tests.data() + count; }
};
TurnTests feedbackTests(const std::string& guess, const TurnCodes& codes);

// Applies the codes of one guess to the table: one eliminateWords call for
// each of feedbackTests, in order. A word survives exactly when it fails none
// of them. Returns the number of slots blanked.
int applyFeedback(FiveWords& fiveWords, const std::string& guess, const TurnCodes& codes);

}  // namespace fiveletter

#endif  // FIVELETTER_GUESSLOOP_APPLY_FEEDBACK_H_
