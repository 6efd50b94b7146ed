// The play-through tool's command line.
#ifndef FIVELETTER_PLAYTHROUGH_PLAYTHROUGH_ARGUMENTS_H_
#define FIVELETTER_PLAYTHROUGH_PLAYTHROUGH_ARGUMENTS_H_

#include <cstddef>
#include <string>
#include <vector>

#include "game/turns.h"
#include "optimal/optimal_search.h"

namespace fiveletter {

// The guesses a player types in order before following the assistant.
using Opening = std::vector<std::string>;

struct PlaythroughRequest {
  enum class Mode { kRows, kRankNext, kPairs, kBook, kBooks, kCoached, kOptimal, kHelp };
  Mode mode = Mode::kRows;
  std::vector<Opening> openings;  // kRows: one or more; kRankNext, kCoached: at most one
  std::size_t count = 0;          // kRankNext, kPairs and kBooks: how many rows
  // kBook: the first guess; kOptimal: the first guess, or empty for the best.
  std::string first;
  // kRankNext: the colours the game gave each guess of the opening, five
  // digits 1 to 3 each, or none.
  std::vector<std::string> colours;
  std::string answersPath;  // empty: every word of the list is an answer
  std::string listPath;     // empty: the list found where the tool looks
  OptimalRules rules;       // kOptimal: the turns within, 1 to 6, and hard mode
};

// The usage text, which ends with a line end.
const char* playthroughUsage();

// Reads the arguments (without the program name) into `request`. On a bad
// argument returns false with `error` naming it and saying why.
bool parseArguments(const std::vector<std::string>& args, PlaythroughRequest& request,
                    std::string& error);

}  // namespace fiveletter

#endif  // FIVELETTER_PLAYTHROUGH_PLAYTHROUGH_ARGUMENTS_H_
