// Plays the turns alone on arbitrary bytes (see fuzz_input.h): the table is
// loaded from the input and played in file order, watched by the oracle (see
// fuzz_oracle.h) when the input asks for it. The start-up ordering runs the
// same loop whatever the input and costs far more than the turns, so leaving
// it to the whole-program target lets this one try many more inputs.
#include <sstream>

#include "fuzz_input.h"
#include "fuzz_oracle.h"
#include "guessloop/guess_loop.h"
#include "words/live_words.h"
#include "words/read_five_words.h"

namespace fiveletter {

// One input: the program played on it, every fault trapped.
int fuzzOneInput(const std::uint8_t* data, std::size_t size) {
  const FuzzInput input = splitFuzzInput(data, size);
  std::istringstream wordList(input.wordList);
  std::ostringstream screen;
  FiveWords fiveWords;
  if (readFiveWords(fiveWords, wordList) == WordListStatus::kUnreadable) {
    __builtin_trap();  // a string stream never fails to read
  }
  const int remaining = countLiveWords(fiveWords);
  unsigned char pick = 0;
  std::string guesses;
  if (oracleInput(input.typed, pick, guesses)) {
    Oracle oracle(fiveWords, false, pick, guesses, screen);  // watches the table itself
    std::istream typed(&oracle);
    playTurns(fiveWords, remaining, typed, screen);
    oracle.finish();
  } else {
    std::istringstream typed(guesses);
    playTurns(fiveWords, remaining, typed, screen);
  }
  if (countLiveWords(fiveWords) > remaining) {
    __builtin_trap();  // a turn never brings a word back
  }
  return 0;
}

}  // namespace fiveletter

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return fiveletter::fuzzOneInput(data, size);
}
