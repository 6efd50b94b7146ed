// fiveletter_stored_tables: searches a word list under every rule set the
// coach keeps, and writes stored_tables.cpp again, whole, with what the search
// found, so that the coach answers at once on that list. Under the rule sets
// that keep first costs, it searches every list word as the first guess too,
// about half an hour each for the shipped list on a shared 15-core machine;
// under those that keep many seconds, every colouring of every list word that
// leaves many words, some minutes.
#ifndef FIVELETTER_COACH_WRITE_STORED_TABLES_H_
#define FIVELETTER_COACH_WRITE_STORED_TABLES_H_

#include <ostream>
#include <string>
#include <vector>

namespace fiveletter {

// `args` (without the program name): the word list, then the folder to write
// the file into. Says on `err` which search runs, with a progress line when
// `progressShown`. Returns the exit status: 0 when the file is written, 1 when
// the list cannot be read, the folder is not there (then nothing is searched)
// or the file cannot be written, 2 on a bad command line.
int writeStoredTables(const std::vector<std::string>& args, std::ostream& err,
                      bool progressShown);

}  // namespace fiveletter

#endif  // FIVELETTER_COACH_WRITE_STORED_TABLES_H_
