// One guess of a game and the colours the game gave it.
#ifndef FIVELETTER_GAME_TURN_H_
#define FIVELETTER_GAME_TURN_H_

#include <string>

#include "game/colours.h"

namespace fiveletter {

// A guess of five letters a to z and the colours the game gave it.
struct Turn {
  std::string guess;
  TurnCodes codes{};
};

}  // namespace fiveletter

#endif  // FIVELETTER_GAME_TURN_H_
