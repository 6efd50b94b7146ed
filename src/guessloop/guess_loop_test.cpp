/*
 * Runs whole assistant sessions in memory and compares everything written with the expected screen
 * text. Each case gives a word list, the player's typing and the output, and one parameterised
 * test passes the first two to runAssistant through string streams. Most cases end on a turn that
 * rules out every word, and differ in whether the lower-case hint follows that message.
 */
#include "guessloop/guess_loop.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "testing/case_name.h"
#include "testing/screen_texts.h"

namespace fiveletter {

namespace {

struct SessionCase {
  const char* name;
  std::string list;
  std::string typed;
  std::string output;
};

const std::string kLowerCase = "Type guesses in lower case, letters a to z only\n";
const std::string kList = "fuzzy\njazzy\ncrane\nslate\n";
// The prompts run together without line breaks, since what the player types goes to the input
// stream and never reaches the output.
const std::string kTurn = kGuessPrompt + letterPrompts();

class GuessLoopTest : public testing::TestWithParam<SessionCase> {};

TEST_P(GuessLoopTest, PlaysTheSession) {
  std::istringstream wordList(GetParam().list), in(GetParam().typed);
  std::ostringstream out;
  // Running out of words or of input still returns 0; status 1 is kept for a list that is
  // unreadable or holds no word.
  EXPECT_EQ(runAssistant(wordList, in, out), 0);
  EXPECT_EQ(out.str(), GetParam().output);
}

// In the last case five greys on X match no lower-case word, so all 4 words stay; the second guess
// prompt then meets the end of input, which adds the final newline.
const SessionCase kCases[] = {
    // The colours were right; the capitals ruled every word out.
    {"CapitalsThatLeaveNoWord", kList, "CRANE 3 2 3 3 3\n",
     kTurn + kNoWordsLeft + kLowerCase},
    {"ShortGuessInCapitals", kList, "CR 3 2 3 3 3\n", kTurn + kNoWordsLeft + kLowerCase},
    {"DigitAmongTheFirstFive", kList, "cr4ne 1 1 1 1 1\n",
     kTurn + kNoWordsLeft + kLowerCase},
    {"LowerCaseGuessThatLeavesNoWord", kList, "crane 1 1 1 1 3\n", kTurn + kNoWordsLeft},
    {"ByteOutsideAtoZPastTheFifth", kList, "crane! 1 1 1 1 3\n",
     kGuessPrompt + ("Error guess length! Words can only be five letters long\n" +
                     letterPrompts() + kNoWordsLeft)},
    // Bytes just outside a to z on either side.
    {"ByteBeforeA", kList, "`rane 1 1 1 1 1\n", kTurn + kNoWordsLeft + kLowerCase},
    {"ByteAfterZ", kList, "{uzzy 1 1 1 1 1\n", kTurn + kNoWordsLeft + kLowerCase},
    {"ZAndAAreLetters", "fuzzy\njazzy\n", "zaaaz 1 3 3 3 3\n", kTurn + kNoWordsLeft},
    // Only the turn that leaves no word counts: capitals that leave words
    // are no fault.
    {"CapitalsThatLeaveWords", kList, "XXXXX 3 3 3 3 3\n",
     kTurn + "fuzzy\n\n4\n\n" + kGuessPrompt + "\n"},
};

INSTANTIATE_TEST_SUITE_P(Cases, GuessLoopTest, testing::ValuesIn(kCases), CaseName());

}  // namespace

}  // namespace fiveletter
