// How many guesses the game allows.
#ifndef FIVELETTER_GUESSLOOP_TURNS_H_
#define FIVELETTER_GUESSLOOP_TURNS_H_

namespace fiveletter {

// Turns a session plays at most, as many guesses as the game allows.
inline constexpr int kTurns = 6;

}  // namespace fiveletter

#endif  // FIVELETTER_GUESSLOOP_TURNS_H_
