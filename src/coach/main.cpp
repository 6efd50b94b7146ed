// fiveletter-coach: the best next guess, by the exact search, after each
// guess and the colours the game gave it.
#include <iostream>
#include <string>
#include <vector>

#include "coach/run_coach.h"
#include "datafiles/data_file.h"
#include "progress/progress_line.h"

int main(int argc, char** argv) {
  return fiveletter::runCoach(std::vector<std::string>(argv + 1, argv + argc),
                              fiveletter::dataFoldersOf(argc > 0 ? argv[0] : nullptr),
                              std::cin, std::cout, std::cerr,
                              fiveletter::standardErrorIsTerminal());
}
