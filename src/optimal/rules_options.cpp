#include "optimal/rules_options.h"

#include <algorithm>

#include "game/turns.h"

namespace fiveletter {

namespace {

// N of --within: 1 to 9 digits whose value is 1 to kTurns, so that leading
// zeros count for nothing.
bool readLimit(const std::string& text, int& turns) {
  const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
  if (text.empty() || text.size() > 9 ||
      !std::all_of(text.begin(), text.end(), isDigit)) {
    return false;
  }
  const std::size_t last = text.size() - 1;
  if (text.find_first_not_of('0') != last || text[last] > '0' + kTurns) {
    return false;
  }
  turns = text[last] - '0';
  return true;
}

}  // namespace

RulesRead readRulesOption(const std::vector<std::string>& args, std::size_t& a,
                          OptimalRules& rules) {
  if (args[a] == "--hard") {
    rules.hard = true;
    return RulesRead::kRead;
  }
  if (args[a] != "--within") {
    return RulesRead::kNone;
  }
  if (a + 1 == args.size()) {
    return RulesRead::kLimitMissing;
  }
  return readLimit(args[++a], rules.turns) ? RulesRead::kRead : RulesRead::kLimitBad;
}

}  // namespace fiveletter
