// How a fuzz input is read: the bytes up to the first line "----" are the word
// list, the rest is what the player types. Without that line the whole input
// is the word list and nothing is typed.
#ifndef FIVELETTER_FUZZ_FUZZ_INPUT_H_
#define FIVELETTER_FUZZ_FUZZ_INPUT_H_

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

namespace fiveletter {

struct FuzzInput {
  std::string wordList;
  std::string typed;
};

inline FuzzInput splitFuzzInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const std::string marker = "\n----\n";
  const std::size_t split = ("\n" + bytes).find(marker);
  const std::size_t listEnd = split == std::string::npos ? size : split;
  const std::size_t typedStart = std::min(size, listEnd + marker.size() - 1);
  return {bytes.substr(0, listEnd), bytes.substr(typedStart)};
}

}  // namespace fiveletter

#endif  // FIVELETTER_FUZZ_FUZZ_INPUT_H_
