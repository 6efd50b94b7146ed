/*
 * Packs five colour codes into a base-3 number and unpacks them again, position 0 being the lowest
 * digit.
 */
#include "game/colouring.h"

#include <cstddef>

namespace fiveletter {

std::uint8_t colouringKey(const TurnCodes& codes) {
  int key = 0;
  // Starts at the last position, so position 0 is added last and is never multiplied by 3.
  for (std::size_t p = kWordLength; p-- > 0;) {
    key = key * 3 + (codes[p] - kGreen);
  }
  return static_cast<std::uint8_t>(key);
}

TurnCodes colouringOf(std::uint8_t key) {
  TurnCodes codes;
  for (int& code : codes) {
    code = kGreen + key % 3;
    key = static_cast<std::uint8_t>(key / 3);
  }
  return codes;
}

}  // namespace fiveletter
