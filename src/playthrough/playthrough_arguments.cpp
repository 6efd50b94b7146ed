#include "playthrough/playthrough_arguments.h"

#include <algorithm>
#include <utility>

#include "guessloop/turns.h"
#include "words/five_words.h"
#include "words/is_guess.h"

namespace {

using Mode = PlaythroughRequest::Mode;

constexpr const char* kUsage =
    "usage: tools/playthrough [--answers FILE] OPENING...\n"
    "       tools/playthrough [--answers FILE] --rank N [OPENING [--colours C,...]]\n"
    "       tools/playthrough [--answers FILE] --pairs N\n"
    "       tools/playthrough [--answers FILE] --book FIRST\n"
    "       tools/playthrough [--answers FILE] --books N\n"
    "       tools/playthrough [--answers FILE] --coached [OPENING]\n"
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
    "  --colours C,...  the coach: with --rank N OPENING, plays only the answers\n"
    "               that give the guesses of OPENING these colours, one colouring\n"
    "               per guess, each five digits 1 to 3 (1 green, 2 yellow, 3 grey):\n"
    "               --rank 3 slate,frump --colours 33333,32333\n"
    "  --pairs N    every ordered pair of list words as the opening: the N best.\n"
    "  --book FIRST  for each colouring of the guess FIRST that leaves the game\n"
    "               open, the best second guess of all list words, marked\n"
    "               (suggested) when it is the assistant's own; then the row of\n"
    "               the player who types FIRST, then the book's second guess for\n"
    "               the colours FIRST got, then the assistant's suggestions.\n"
    "  --books N    every word of the list as the first guess of a book: the N\n"
    "               best books.\n"
    "  --coached [OPENING]  the row of a player who types OPENING, then at every\n"
    "               turn the coach's first choice; without OPENING, the first\n"
    "               guess too.\n"
    "  --answers FILE  plays only the words of FILE (one a line) as the answers,\n"
    "               each line one game: a word listed twice is played twice.\n"
    "N is 1 to 9 digits; an N above the number of openings prints them all. The\n"
    "best win the most games, then take the fewest guesses on average, then come\n"
    "first in byte order. The coach ranks every word of the list as the next\n"
    "guess, with the assistant's suggestions after it: the most games won, then\n"
    "the fewest guesses, then the assistant's own suggestion, then byte order.\n"
    "--pairs, --books and --coached show their progress on standard error when\n"
    "it is a terminal.\n";

constexpr const char* kGuessRule = ": a guess is five lower-case letters a to z";
constexpr const char* kModes =
    ": only one of --rank, --pairs, --book, --books and --coached, once";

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

bool isOption(const std::string& arg) {
  for (const char* option : {"--rank", "--pairs", "--answers", "--book", "--books",
                             "--colours", "--coached"}) {
    if (arg == option) {
      return true;
    }
  }
  return false;
}

// What an option's value is.
std::string valueOf(const std::string& option) {
  if (option == "--answers") {
    return "a FILE";
  }
  if (option == "--book") {
    return "a first guess";
  }
  return option == "--colours" ? "colourings C,..." : "a number N";
}

// The first guess of --book: exactly one guess.
bool readFirst(const std::string& value, PlaythroughRequest& request,
               std::string& error) {
  Opening opening;
  if (!readOpening(value, opening, error)) {
    error = "--book " + error;
    return false;
  }
  if (opening.size() != 1) {
    error = "--book " + value + ": the book is for one first guess";
    return false;
  }
  request.first = opening[0];
  return true;
}

// The colourings of --colours, separated by commas.
bool readColours(const std::string& value, PlaythroughRequest& request,
                 std::string& error) {
  if (!request.colours.empty()) {
    error = "--colours: given twice";
    return false;
  }
  for (std::size_t start = 0;;) {
    const std::size_t comma = std::min(value.find(',', start), value.size());
    const std::string colouring = value.substr(start, comma - start);
    const auto isColour = [](char c) { return c >= '1' && c <= '3'; };
    if (colouring.size() != static_cast<std::size_t>(kWordLength) ||
        !std::all_of(colouring.begin(), colouring.end(), isColour)) {
      error = "--colours " + value + ": " +
              (colouring.empty() ? "an empty one" : colouring) +
              " is no colouring: one is five digits 1 to 3";
      return false;
    }
    request.colours.push_back(colouring);
    if (comma == value.size()) {
      return true;
    }
    start = comma + 1;
  }
}

// Sets the mode of a ranking option; false, with `error`, when one is set.
bool setMode(const std::string& option, PlaythroughRequest& request, bool& ranked,
             std::string& error) {
  if (ranked) {
    error = option + kModes;
    return false;
  }
  ranked = true;
  const std::pair<const char*, Mode> modes[] = {{"--rank", Mode::kRankNext},
                                                {"--pairs", Mode::kPairs},
                                                {"--book", Mode::kBook},
                                                {"--books", Mode::kBooks},
                                                {"--coached", Mode::kCoached}};
  for (const auto& mode : modes) {
    if (option == mode.first) {
      request.mode = mode.second;
    }
  }
  return true;
}

// Reads one option and its value, from args[i]; false, with `error`, when bad.
bool readOption(const std::vector<std::string>& args, std::size_t& i,
                PlaythroughRequest& request, bool& ranked, std::string& error) {
  const std::string& option = args[i];
  if (option == "--coached") {
    return setMode(option, request, ranked, error);
  }
  if (i + 1 == args.size()) {
    error = option + ": needs " + valueOf(option);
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
  if (option == "--colours") {
    return readColours(value, request, error);
  }
  if (!setMode(option, request, ranked, error)) {
    return false;
  }
  if (option == "--book") {
    return readFirst(value, request, error);
  }
  return readCount(option, value, request.count, error);
}

// Checks the colours against the opening they are for.
bool checkColours(const PlaythroughRequest& request,
                  const std::vector<std::string>& given, std::string& error) {
  if (request.colours.empty()) {
    return true;
  }
  if (request.mode != Mode::kRankNext || request.openings.size() != 1) {
    error = "--colours: goes with --rank N and one OPENING";
    return false;
  }
  const std::size_t guesses = request.openings[0].size();
  if (request.colours.size() != guesses) {
    const std::size_t colourings = request.colours.size();
    error = "--colours: " + std::to_string(colourings) +
            (colourings == 1 ? " colouring for " : " colourings for ") + given[0] +
            ", which is " + std::to_string(guesses) +
            (guesses == 1 ? " guess" : " guesses") + ": give one per guess";
    return false;
  }
  return true;
}

// Checks that the openings fit the mode.
bool checkOpenings(PlaythroughRequest& request, const std::vector<std::string>& given,
                   std::string& error) {
  if (request.mode == Mode::kRows && request.openings.empty()) {
    error =
        "no opening: give one, or --rank N, --pairs N, --book FIRST, --books N or "
        "--coached";
    return false;
  }
  for (const auto& none :
       {std::make_pair(Mode::kPairs, "--pairs"), std::make_pair(Mode::kBook, "--book"),
        std::make_pair(Mode::kBooks, "--books")}) {
    if (request.mode == none.first && !request.openings.empty()) {
      error = given[0] + ": " + none.second + " takes no opening";
      return false;
    }
  }
  if (request.mode == Mode::kCoached && request.openings.size() > 1) {
    error = given[1] + ": --coached takes at most one opening";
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
  return checkColours(request, given, error);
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
    if (isOption(arg)) {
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
