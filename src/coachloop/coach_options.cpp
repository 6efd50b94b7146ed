/*
 * Reads the arguments from left to right straight into the caller's rules and stops at the first
 * one it cannot use. A setting without an option keeps the caller's value, and a later --within
 * replaces an earlier one.
 */
#include "coachloop/coach_options.h"

#include <cstddef>

#include "guessloop/turns.h"

const char* coachUsage() {
  return "Usage: fiveletter-coach [--hard] [--within N]\n"
         "  --hard      hard mode: every guess keeps the letters found so far\n"
         "  --within N  win every game within N guesses (1 to 6), if it can be done\n"
         "  --help      show this\n";
}

namespace {

// The limit of --within: one digit 1 to kTurns.
bool readLimit(const std::string& text, int& turns) {
  if (text.size() != 1 || text[0] < '1' || text[0] > '0' + kTurns) {
    return false;
  }
  turns = text[0] - '0';
  return true;
}

}  // namespace

bool parseCoachOptions(const std::vector<std::string>& args, OptimalRules& rules,
                       std::string& error) {
  for (std::size_t a = 0; a < args.size(); ++a) {
    if (args[a] == "--hard") {
      rules.hard = true;
    } else if (args[a] != "--within") {
      error = args[a] + ": no such option";
      return false;
    } else if (a + 1 == args.size() || !readLimit(args[++a], rules.turns)) {
      // A --within at the very end is caught before ++a could step past the arguments.
      error = "--within: N is a number from 1 to 6";
      return false;
    }
  }
  return true;
}
