#include "guessloop/apply_feedback.h"

#include <cstddef>

namespace fiveletter {

namespace {

bool isCode(int code) {
  return code == kGreen || code == kYellow || code == kGrey;
}

// Whether the guess marks its letter at `position` green or yellow at another
// position too.
bool foundElsewhere(const std::string& guess, const TurnCodes& codes,
                    std::size_t position) {
  for (std::size_t k = 0; k < lettersIn(guess); ++k) {
    const bool found = codes[k] == kGreen || codes[k] == kYellow;
    // The letter at `position` itself is grey, so never found.
    if (found && guess[k] == guess[position]) {
      return true;
    }
  }
  return false;
}

// Adds the tests for the code at one position of the guess.
void addTests(const std::string& guess, const TurnCodes& codes, std::size_t position,
              TurnTests& tests) {
  const char ch = guess[position];
  const int here = static_cast<int>(position);
  switch (codes[position]) {
    case kGreen:
      tests.tests[tests.count++] = {ch, 0, kWordLength, false};
      tests.tests[tests.count++] = {ch, here, here + 1, false};
      break;
    case kYellow:
      tests.tests[tests.count++] = {ch, here, here + 1, true};
      tests.tests[tests.count++] = {ch, 0, kWordLength, false};
      break;
    default:
      tests.tests[tests.count++] = foundElsewhere(guess, codes, position)
                                       ? LetterTest{ch, here, here + 1, true}
                                       : LetterTest{ch, 0, kWordLength, true};
  }
}

}  // namespace

TurnTests feedbackTests(const std::string& guess, const TurnCodes& codes) {
  TurnTests tests;
  for (std::size_t j = 0; j < lettersIn(guess); ++j) {
    if (isCode(codes[j])) {
      addTests(guess, codes, j, tests);
    }
  }
  return tests;
}

int applyFeedback(FiveWords& fiveWords, const std::string& guess,
                  const TurnCodes& codes) {
  int removed = 0;
  for (const LetterTest& test : feedbackTests(guess, codes)) {
    removed += eliminateWords(fiveWords, test.letter, test.startPos, test.endPos,
                              test.removeIfFound);
  }
  return removed;
}

}  // namespace fiveletter
