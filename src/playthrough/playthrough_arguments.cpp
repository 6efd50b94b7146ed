#include "playthrough/playthrough_arguments.h"

#include <algorithm>

#include "guessloop/turns.h"
#include "words/is_guess.h"

namespace {

using Mode = PlaythroughRequest::Mode;

constexpr const char* kUsage =
    "usage: tools/playthrough [--answers FILE] OPENING...\n"
    "       tools/playthrough [--answers FILE] --rank N [OPENING]\n"
    "       tools/playthrough [--answers FILE] --pairs N\n"
    "       tools/playthrough --help\n"
    "Plays the assistant over fivewords.txt in this folder, every word of it as\n"
    "the answer, and prints a Markdown table of how the games went.\n"
    "  OPENING...   one row per opening, in the order given. An opening is the\n"
    "               guesses the player types first, whatever the assistant\n"
    "               suggests, separated by commas (slant or slant,crimp): one to\n"
    "               six guesses of five lower-case letters a to z each, list\n"
    "               words or not. After it the player types the assistant's\n"
    "               suggestions, and once the assistant announces the answer,\n"
    "               that word.\n"
    "  --rank N     every word of the list tried as the next guess after\n"
    "               OPENING (as the first guess without one): the N best.\n"
    "  --pairs N    every ordered pair of list words as the opening: the N best.\n"
    "  --answers FILE  plays only the words of FILE (one a line) as the answers,\n"
    "               each line one game: a word listed twice is played twice.\n"
    "N is 1 to 9 digits; an N above the number of openings prints them all. The\n"
    "best win the most games, then take the fewest guesses on average, then come\n"
    "first in byte order.\n";

constexpr const char* kGuessRule = ": a guess is five lower-case letters a to z";

// Splits an opening at its commas; false, with `error`, when it is no opening.
bool readOpening(const std::string& arg, Opening& opening, std::string& error) {
  opening.clear();
  for (std::size_t start = 0;;) {
    const std::size_t comma = std::min(arg.find(',', start), arg.size());
    opening.push_back(arg.substr(start, comma - start));
    if (!isGuess(opening.back())) {
      const std::string& bad = opening.back().empty() ? arg : opening.back();
      error = (bad.empty() ? "an empty argument" : bad) + kGuessRule;
      return false;
    }
    if (comma == arg.size()) {
      break;
    }
    start = comma + 1;
  }
  if (opening.size() > static_cast<std::size_t>(kTurns)) {
    error = arg + ": an opening is at most " + std::to_string(kTurns) + " guesses";
    return false;
  }
  return true;
}

// A count of rows: 1 to 9 digits, not 0.
bool readCount(const std::string& option, const std::string& text, std::size_t& count,
               std::string& error) {
  const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
  if (text.empty() || text.size() > 9 ||
      !std::all_of(text.begin(), text.end(), isDigit) || std::stoul(text) == 0) {
    error = option + " " + text + ": N is a number from 1 to 999999999";
    return false;
  }
  count = std::stoul(text);
  return true;
}

// Reads one option and its value, from args[i]; false, with `error`, when bad.
bool readOption(const std::vector<std::string>& args, std::size_t& i,
                PlaythroughRequest& request, bool& ranked, std::string& error) {
  const std::string& option = args[i];
  if (i + 1 == args.size()) {
    error = option + (option == "--answers" ? ": needs a FILE" : ": needs a number N");
    return false;
  }
  const std::string& value = args[++i];
  if (option == "--answers") {
    if (!request.answersPath.empty()) {
      error = option + ": given twice";
      return false;
    }
    if (value.empty()) {
      error = option + ": needs a FILE";
      return false;
    }
    request.answersPath = value;
    return true;
  }
  if (ranked) {
    error = option + ": only one of --rank and --pairs, once";
    return false;
  }
  ranked = true;
  request.mode = option == "--rank" ? Mode::kRankNext : Mode::kPairs;
  return readCount(option, value, request.count, error);
}

// Checks that the openings fit the mode.
bool checkOpenings(PlaythroughRequest& request, const std::vector<std::string>& given,
                   std::string& error) {
  if (request.mode == Mode::kRows && request.openings.empty()) {
    error = "no opening: give one, or --rank N, or --pairs N";
    return false;
  }
  if (request.mode == Mode::kPairs && !request.openings.empty()) {
    error = given[0] + ": --pairs takes no opening";
    return false;
  }
  if (request.mode == Mode::kRankNext && request.openings.size() > 1) {
    error = given[1] + ": --rank takes at most one opening";
    return false;
  }
  if (request.mode == Mode::kRankNext && request.openings.size() == 1 &&
      request.openings[0].size() >= static_cast<std::size_t>(kTurns)) {
    error = given[0] + ": --rank adds a guess to the opening, so it is at most " +
            std::to_string(kTurns - 1) + " guesses";
    return false;
  }
  return true;
}

}  // namespace

const char* playthroughUsage() {
  return kUsage;
}

bool parseArguments(const std::vector<std::string>& args, PlaythroughRequest& request,
                    std::string& error) {
  request = PlaythroughRequest{};
  const auto isHelp = [](const std::string& arg) {
    return arg == "--help" || arg == "-h";
  };
  if (std::any_of(args.begin(), args.end(), isHelp)) {
    request.mode = Mode::kHelp;
    return true;
  }
  bool ranked = false;
  std::vector<std::string> given;  // the openings as typed
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--rank" || arg == "--pairs" || arg == "--answers") {
      if (!readOption(args, i, request, ranked, error)) {
        return false;
      }
      continue;
    }
    if (arg.size() > 1 && arg[0] == '-') {
      error = arg + ": no such option";
      return false;
    }
    Opening opening;
    if (!readOpening(arg, opening, error)) {
      return false;
    }
    request.openings.push_back(opening);
    given.push_back(arg);
  }
  return checkOpenings(request, given, error);
}
