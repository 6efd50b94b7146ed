// The options of the exact search's rules, read alike by the coach and the
// play-through tool: --hard, and --within N.
#ifndef FIVELETTER_OPTIMAL_RULES_OPTIONS_H_
#define FIVELETTER_OPTIMAL_RULES_OPTIONS_H_

#include <cstddef>
#include <string>
#include <vector>

#include "optimal/optimal_search.h"

namespace fiveletter {

// What reading an argument as a rules option found; each program words the
// slips its own way.
enum class RulesRead {
  kNone,          // neither --hard nor --within: nothing read
  kRead,          // read into the rules
  kLimitMissing,  // --within is the last argument
  kLimitBad,      // --within's N is not 1 to kTurns written in 1 to 9 digits
};

// Reads args[a] into `rules` when it is --hard or --within N. --within takes
// the next argument as its N, whatever it is, and moves `a` onto it.
RulesRead readRulesOption(const std::vector<std::string>& args, std::size_t& a,
                          OptimalRules& rules);

}  // namespace fiveletter

#endif  // FIVELETTER_OPTIMAL_RULES_OPTIONS_H_
