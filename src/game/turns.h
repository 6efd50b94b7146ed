// How many guesses the game allows.
#ifndef FIVELETTER_GAME_TURNS_H_
#define FIVELETTER_GAME_TURNS_H_

namespace fiveletter {

// Turns a session plays at most, as many guesses as the game allows.
inline constexpr int kTurns = 6;

}  // namespace fiveletter

#endif  // FIVELETTER_GAME_TURNS_H_
