// fiveletter_stored_tables: searches a word list under every set of rules the
// coach keeps, and rewrites stored_openings.cpp and stored_seconds.cpp with
// what the search found, so that the coach answers at once on that list.
#ifndef FIVELETTER_COACH_WRITE_STORED_TABLES_H_
#define FIVELETTER_COACH_WRITE_STORED_TABLES_H_

#include <ostream>
#include <string>
#include <vector>

namespace fiveletter {

// `args` (without the program name): the word list, then the folder that
// holds both source files. Says on `err` which search runs, with a progress
// line when `progressShown`. Returns the exit status: 0 when both files are
// written, 1 when the list or a file cannot be read or written, or a file
// lacks the lines to rewrite (then neither is written), 2 on a bad command
// line.
int writeStoredTables(const std::vector<std::string>& args, std::ostream& err,
                      bool progressShown);

}  // namespace fiveletter

#endif  // FIVELETTER_COACH_WRITE_STORED_TABLES_H_
