// fiveletter-coach: the best next guess, by the exact search, after each
// guess and the colours the game gave it.
#include <iostream>
#include <string>
#include <vector>

#include "coachloop/read_pool.h"
#include "coachloop/run_coach.h"
#include "playthrough/progress_line.h"
#include "words/read_five_words.h"

int main(int argc, char** argv) {
  return runCoach(std::vector<std::string>(argv + 1, argv + argc),
                  {kWordListName, kPoolName}, std::cin, std::cout, std::cerr,
                  standardErrorIsTerminal());
}
