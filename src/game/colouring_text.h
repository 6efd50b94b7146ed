// A colouring as the player types it and as the programs print it: five
// digits 1 to 3, such as 33213.
#ifndef FIVELETTER_GAME_COLOURING_TEXT_H_
#define FIVELETTER_GAME_COLOURING_TEXT_H_

#include <string>

#include "game/colours.h"

namespace fiveletter {

// Reads `text`, exactly five digits 1 to 3, into `codes`; false, leaving
// `codes` alone, when it is anything else.
bool readColouring(const std::string& text, TurnCodes& codes);

// The five codes, each 1 to 3, as such digits.
std::string colouringText(const TurnCodes& codes);

}  // namespace fiveletter

#endif  // FIVELETTER_GAME_COLOURING_TEXT_H_
