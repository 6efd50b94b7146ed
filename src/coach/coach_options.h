// The coach's command line: --hard, --within N, --list FILE and --pool FILE,
// in any order, or --help or --version alone.
#ifndef FIVELETTER_COACH_COACH_OPTIONS_H_
#define FIVELETTER_COACH_COACH_OPTIONS_H_

#include <string>
#include <vector>

#include "optimal/optimal_search.h"

namespace fiveletter {

struct CoachOptions {
  enum class Action { kPlay, kHelp, kVersion };
  Action action = Action::kPlay;
  OptimalRules rules;
  std::string listPath;  // empty: looked for where the coach looks
  std::string poolPath;  // empty: looked for where the coach looks
};

// The usage text, which ends with a line end.
const char* coachUsage();

// Reads the arguments (without the program name) into `options`; false,
// with `error` naming the argument and why, on an argument it does not know,
// a limit that is not 1 to 6 or an option without its file.
bool parseCoachOptions(const std::vector<std::string>& args, CoachOptions& options,
                       std::string& error);

}  // namespace fiveletter

#endif  // FIVELETTER_COACH_COACH_OPTIONS_H_
