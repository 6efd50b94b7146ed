// Plays the whole assistant in-process on arbitrary bytes: the input up to
// the first line "----" is the word list, the rest is what the player types.
// Without that line the whole input is the word list and nothing is typed.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "guessloop/guess_loop.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const std::string marker = "\n----\n";
  const std::size_t split = ("\n" + bytes).find(marker);
  const std::size_t listEnd = split == std::string::npos ? size : split;
  const std::size_t typedStart = std::min(size, listEnd + marker.size() - 1);
  std::istringstream wordList(bytes.substr(0, listEnd));
  std::istringstream typed(bytes.substr(typedStart));
  std::ostringstream screen;
  const int status = runAssistant(wordList, typed, screen);
  if (status != 0 && status != 1) {
    __builtin_trap();
  }
  return 0;
}
