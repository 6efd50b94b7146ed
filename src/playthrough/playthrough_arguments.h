// The play-through tool's command line.
#ifndef FIVELETTER_PLAYTHROUGH_PLAYTHROUGH_ARGUMENTS_H_
#define FIVELETTER_PLAYTHROUGH_PLAYTHROUGH_ARGUMENTS_H_

#include <cstddef>
#include <string>
#include <vector>

// The guesses a player types in order before following the assistant.
using Opening = std::vector<std::string>;

struct PlaythroughRequest {
  enum class Mode { kRows, kRankNext, kPairs, kBook, kBooks, kCoached, kHelp };
  Mode mode = Mode::kRows;
  std::vector<Opening> openings;  // kRows: one or more; kRankNext, kCoached: at most one
  std::size_t count = 0;          // kRankNext, kPairs and kBooks: how many rows
  std::string first;              // kBook: the first guess
  // kRankNext: the colours the game gave each guess of the opening, five
  // digits 1 to 3 each, or none.
  std::vector<std::string> colours;
  std::string answersPath;  // empty: every word of the list is an answer
};

// The usage text, which ends with a line end.
const char* playthroughUsage();

// Reads the arguments (without the program name) into `request`. On a bad
// argument returns false with `error` naming it and saying why.
bool parseArguments(const std::vector<std::string>& args, PlaythroughRequest& request,
                    std::string& error);

#endif  // FIVELETTER_PLAYTHROUGH_PLAYTHROUGH_ARGUMENTS_H_
