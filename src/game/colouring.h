// A colouring of five letters as one small number, the key the searches and
// their tables use.
#ifndef FIVELETTER_GAME_COLOURING_H_
#define FIVELETTER_GAME_COLOURING_H_

#include <cstdint>

#include "game/colours.h"

namespace fiveletter {

// The colourings of five letters, numbered 0 to 242 (see colouringKey).
inline constexpr int kColourings = 243;

// The five codes of a colouring, each 1 to 3, as one number: position p
// weighs 3^p. colouringOf is its inverse.
std::uint8_t colouringKey(const TurnCodes& codes);
TurnCodes colouringOf(std::uint8_t key);

}  // namespace fiveletter

#endif  // FIVELETTER_GAME_COLOURING_H_
