// fiveletter_stored_tables: the coach's stored tables made again for a word
// list (see write_stored_tables.h), or their first guesses ranked (see
// first_guess_ranking.h).
#include <iostream>
#include <string>
#include <vector>

#include "coach/first_guess_ranking.h"
#include "coach/write_stored_tables.h"
#include "progress/progress_line.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (!args.empty() && args[0] == fiveletter::kFirstGuessesOption) {
    return fiveletter::printFirstGuesses(args, std::cout, std::cerr);
  }
  return fiveletter::writeStoredTables(args, std::cerr,
                                       fiveletter::standardErrorIsTerminal());
}
