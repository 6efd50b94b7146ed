// fiveletter_playthrough: how the assistant plays over its whole word list,
// from the openings given or from the best ones (see playthrough_tool.h).
#include <iostream>
#include <string>
#include <vector>

#include "playthrough/playthrough_tool.h"
#include "playthrough/progress_line.h"
#include "words/read_five_words.h"

int main(int argc, char** argv) {
  return playthroughMain(std::vector<std::string>(argv + 1, argv + argc), kWordListName,
                         std::cout, std::cerr, standardErrorIsTerminal());
}
