// For tests and fuzz targets that play the assistant: what a player types for
// one guess.
#ifndef FIVELETTER_TESTING_TYPED_LINE_H_
#define FIVELETTER_TESTING_TYPED_LINE_H_

#include <string>

#include "game/colouring_text.h"

namespace fiveletter {

// The guess, then its five colour codes, each 1 to 3, on one line:
// "crane 3 2 3 3 1\n".
inline std::string typedLine(const std::string& guess, const TurnCodes& codes) {
  std::string line = guess;
  for (const char digit : colouringText(codes)) {
    line += ' ';
    line += digit;
  }
  return line + "\n";
}

}  // namespace fiveletter

#endif  // FIVELETTER_TESTING_TYPED_LINE_H_
