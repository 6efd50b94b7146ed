// The coach's command line: --hard, --within N, in any order.
#ifndef FIVELETTER_COACHLOOP_COACH_OPTIONS_H_
#define FIVELETTER_COACHLOOP_COACH_OPTIONS_H_

#include <string>
#include <vector>

#include "optimal/optimal_search.h"

// The usage text, which ends with a line end.
const char* coachUsage();

// Reads the arguments (without the program name) into `rules`; false, with
// `error` naming the argument and why, on an argument it does not know or a
// limit that is not 1 to 6.
bool parseCoachOptions(const std::vector<std::string>& args, OptimalRules& rules,
                       std::string& error);

#endif  // FIVELETTER_COACHLOOP_COACH_OPTIONS_H_
