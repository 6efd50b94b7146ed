// fiveletter: narrows a five-letter word list by the colours a guessing game
// gives each guess, and suggests the next guess.
#include <iostream>
#include <string>

#include "datafiles/data_file.h"
#include "guessloop/guess_loop.h"
#include "words/list_report.h"

int main(int, char** argv) {
  // fivewords.txt here, or else the installed one.
  const fiveletter::DataFolders folders = fiveletter::dataFoldersOf(argv[0]);
  const std::string found = fiveletter::findDataFile(fiveletter::kWordListName, folders);
  if (found.empty()) {
    std::cout << fiveletter::listNotFoundText(fiveletter::ListSpeaker::kAssistant,
                                              fiveletter::placesLooked(folders));
    return 1;
  }
  return fiveletter::runAssistant(found, std::cin, std::cout);
}
