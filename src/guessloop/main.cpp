// fiveletter: narrows a five-letter word list by the colours a guessing game
// gives each guess, and suggests the next guess.
#include <iostream>
#include <string>

#include "datafiles/data_file.h"
#include "guessloop/guess_loop.h"

int main(int, char** argv) {
  // fivewords.txt here, or else the installed one; when neither is there,
  // reading the one here fails as it always has.
  const std::string found = fiveletter::findDataFile(fiveletter::kWordListName,
                                                     fiveletter::dataFoldersOf(argv[0]));
  return fiveletter::runAssistant(found.empty() ? fiveletter::kWordListName : found,
                                  std::cin, std::cout);
}
