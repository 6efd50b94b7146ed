// The coach's whole session: options, the list and the pool, then games
// until the player quits or the input ends.
#ifndef FIVELETTER_COACH_RUN_COACH_H_
#define FIVELETTER_COACH_RUN_COACH_H_

#include <istream>
#include <ostream>
#include <string>
#include <vector>

#include "datafiles/data_file.h"

namespace fiveletter {

// Reads `args` (without the program name), loads the word list and the pool
// (named by --list and --pool, or looked for in `folders`), writes the best
// first guess and answers each line of `in` on `out`; progress of a long
// search goes to `err` when `progressShown`. Returns the exit status: 2 on a
// bad option (one line on `err`), 1 when the list cannot be found or read or
// holds no word, 0 after --help, --version, quit or the end of input.
int runCoach(const std::vector<std::string>& args, const DataFolders& folders,
             std::istream& in, std::ostream& out, std::ostream& err, bool progressShown);

}  // namespace fiveletter

#endif  // FIVELETTER_COACH_RUN_COACH_H_
