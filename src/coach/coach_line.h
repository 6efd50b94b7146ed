// One line typed to the coach: a guess and its colours, a command, or a
// line it cannot use, and why.
#ifndef FIVELETTER_COACH_COACH_LINE_H_
#define FIVELETTER_COACH_COACH_LINE_H_

#include <string>

#include "game/colours.h"

namespace fiveletter {

struct CoachLine {
  enum class Kind { kGuess, kUndo, kQuit, kHelp, kBadGuess, kBadColours, kUnknown };
  Kind kind = Kind::kUnknown;
  std::string guess;  // kGuess: five letters a to z
  TurnCodes codes{};  // kGuess: the five colours, 1 to 3
};

// Reads `line`: a word and its colours, as one group of five digits 1 to 3 or
// spread over several (`slate 33213`, `slate 3 3 2 1 3`), capitals folded to
// lower case; or `undo`, `quit`, `help` alone. Five letters alone, or a
// first word of five letters a to z followed by anything but five colours, is
// kBadColours; a first word of other length or bytes that holds a letter,
// followed by a digit, is kBadGuess. Anything else is kUnknown.
CoachLine parseCoachLine(const std::string& line);

}  // namespace fiveletter

#endif  // FIVELETTER_COACH_COACH_LINE_H_
