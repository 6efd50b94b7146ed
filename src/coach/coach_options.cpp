/*
 * Turns the coach's arguments into its options and holds the usage text. Help and version count
 * only as the sole argument; otherwise a loop walks the list with an index that the readers share.
 * Each argument is tried as a rules option, then as a file option, and a reader that takes a value
 * moves the index onto it. The first refusal ends the walk with the reason in `error`, and what
 * was read before it stays in `options`.
 */
#include "coach/coach_options.h"

#include <cstddef>

#include "game/turns.h"
#include "optimal/rules_options.h"

namespace fiveletter {

const char* coachUsage() {
  return "Usage: fiveletter-coach [--hard] [--within N] [--list FILE] [--pool FILE]\n"
         "  --hard       hard mode: every guess keeps the letters found so far\n"
         "  --within N   win every game within N guesses (1 to 6), if it can be done\n"
         "  --list FILE  the word list (fivewords.txt here, or the installed one)\n"
         "  --pool FILE  the wider pool of answers (fivewords-pool.txt, likewise)\n"
         "  --help       show this\n"
         "  --version    show the version\n";
}

namespace {

// The value of the option at `args[a]`, the argument after it; false when
// there is none.
bool readValue(const std::vector<std::string>& args, std::size_t& a, std::string& value) {
  // The size is tested first, as args[a + 1] would otherwise lie past the end.
  if (a + 1 == args.size() || args[a + 1].empty()) {
    return false;
  }
  // With --list at 0 this leaves `a` at 1, and the loop's own step goes on to 2. A value that
  // starts with dashes is taken too.
  value = args[++a];
  return true;
}

// Reads --list or --pool at `args[a]` and its file.
bool readFileOption(const std::vector<std::string>& args, std::size_t& a,
                    CoachOptions& options, std::string& error) {
  const std::string& option = args[a];
  // Other names must be refused before the value is read, since the choice of path below takes
  // anything but --list for --pool.
  if (option != "--list" && option != "--pool") {
    error = option + ": no such option";
    return false;
  }
  if (!readValue(args, a, option == "--list" ? options.listPath : options.poolPath)) {
    error = option + ": FILE is missing";
    return false;
  }
  return true;
}

// Reads the option at `args[a]` and its value, if it takes one.
bool readOption(const std::vector<std::string>& args, std::size_t& a,
                CoachOptions& options, std::string& error) {
  switch (readRulesOption(args, a, options.rules)) {
    case RulesRead::kRead:
      return true;
    case RulesRead::kLimitMissing:
    case RulesRead::kLimitBad:
      error = "--within: N is a number from 1 to 6";
      return false;
    case RulesRead::kNone:
      break;
  }
  return readFileOption(args, a, options, error);
}

}  // namespace

bool parseCoachOptions(const std::vector<std::string>& args, CoachOptions& options,
                       std::string& error) {
  // Beside other arguments these fall through to the loop, which refuses them as unknown options.
  if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
    options.action = CoachOptions::Action::kHelp;
    return true;
  }
  if (args.size() == 1 && args[0] == "--version") {
    options.action = CoachOptions::Action::kVersion;
    return true;
  }
  for (std::size_t a = 0; a < args.size(); ++a) {
    if (!readOption(args, a, options, error)) {
      return false;
    }
  }
  return true;
}

}  // namespace fiveletter
