// The coach's whole session: options, the list and the pool, then games
// until the player quits or the input ends.
#ifndef FIVELETTER_COACHLOOP_RUN_COACH_H_
#define FIVELETTER_COACHLOOP_RUN_COACH_H_

#include <istream>
#include <ostream>
#include <string>
#include <vector>

struct CoachFiles {
  std::string list;  // the word list, ordered as the assistant orders it
  std::string pool;  // the wider pool, read when it is there
};

// Reads `args` (without the program name), loads the files, writes the best
// first guess and answers each line of `in` on `out`; progress of a long
// search goes to `err` when `progressShown`. Returns the exit status: 2 on a
// bad option (usage on `err`), 1 when the list cannot be read or holds no
// word, 0 after quit or at the end of input.
int runCoach(const std::vector<std::string>& args, const CoachFiles& files,
             std::istream& in, std::ostream& out, std::ostream& err, bool progressShown);

#endif  // FIVELETTER_COACHLOOP_RUN_COACH_H_
