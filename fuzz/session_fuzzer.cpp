// Plays the whole assistant in-process on arbitrary bytes (see fuzz_input.h):
// loading, the start-up ordering and up to six turns, watched by the oracle
// (see fuzz_oracle.h) when the input asks for it.
#include <sstream>

#include "fuzz_input.h"
#include "fuzz_oracle.h"
#include "guessloop/guess_loop.h"
#include "guessloop/load_ordered.h"

namespace fiveletter {

// One input: the program played on it, every fault trapped.
int fuzzOneInput(const std::uint8_t* data, std::size_t size) {
  const FuzzInput input = splitFuzzInput(data, size);
  std::istringstream wordList(input.wordList);
  std::ostringstream screen;
  unsigned char pick = 0;
  std::string guesses;
  int status = 0;
  if (oracleInput(input.typed, pick, guesses)) {
    // The oracle narrows a table of its own, loaded and ordered as the
    // assistant's is.
    FiveWords model;
    std::istringstream modelList(input.wordList);
    (void)loadOrdered(modelList, model);
    Oracle oracle(model, true, pick, guesses, screen);
    std::istream typed(&oracle);
    status = runAssistant(wordList, typed, screen);
    oracle.finish();
  } else {
    std::istringstream typed(guesses);
    status = runAssistant(wordList, typed, screen);
  }
  if (status != 0 && status != 1) {
    __builtin_trap();
  }
  return 0;
}

}  // namespace fiveletter

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return fiveletter::fuzzOneInput(data, size);
}
