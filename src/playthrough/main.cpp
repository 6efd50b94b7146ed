// fiveletter_playthrough: how the assistant plays over its whole word list,
// from the first guesses given or from the best ones (see playthrough_tool.h).
#include <iostream>
#include <string>
#include <vector>

#include "playthrough/load_ordered.h"
#include "playthrough/playthrough_tool.h"
#include "words/read_five_words.h"

int main(int argc, char** argv) {
  FiveWords ordered;
  if (!loadOrdered(kWordListName, ordered)) {
    std::cerr << "fiveletter_playthrough: cannot read " << kWordListName << " here\n";
    return 1;
  }
  return runPlaythrough(std::vector<std::string>(argv + 1, argv + argc), ordered,
                        std::cout, std::cerr);
}
