// Plays the whole assistant in-process on arbitrary bytes (see fuzz_input.h):
// loading, the start-up ordering and up to six turns.
#include <sstream>

#include "fuzz_input.h"
#include "guessloop/guess_loop.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const FuzzInput input = splitFuzzInput(data, size);
  std::istringstream wordList(input.wordList);
  std::istringstream typed(input.typed);
  std::ostringstream screen;
  const int status = runAssistant(wordList, typed, screen);
  if (status != 0 && status != 1) {
    __builtin_trap();
  }
  return 0;
}
