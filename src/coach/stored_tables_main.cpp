// fiveletter_stored_tables: the coach's stored tables made again for a word
// list (see write_stored_tables.h).
#include <iostream>
#include <string>
#include <vector>

#include "coach/write_stored_tables.h"
#include "progress/progress_line.h"

int main(int argc, char** argv) {
  return fiveletter::writeStoredTables(std::vector<std::string>(argv + 1, argv + argc),
                                       std::cerr, fiveletter::standardErrorIsTerminal());
}
