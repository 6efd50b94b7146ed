#include "playthrough/playthrough_arguments.h"

#include <algorithm>
#include <optional>

#include "game/colouring_text.h"
#include "game/is_guess.h"
#include "game/turns.h"
#include "optimal/rules_options.h"
#include "words/five_words.h"

namespace fiveletter {

namespace {

using Mode = PlaythroughRequest::Mode;

constexpr const char* kUsage =
    "usage: tools/playthrough [--answers FILE] OPENING...\n"
    "       tools/playthrough [--answers FILE] --rank N [OPENING [--colours C,...]]\n"
    "       tools/playthrough [--answers FILE] --pairs N\n"
    "       tools/playthrough [--answers FILE] --book FIRST\n"
    "       tools/playthrough [--answers FILE] --books N\n"
    "       tools/playthrough [--answers FILE] --coached [OPENING]\n"
    "       tools/playthrough [--answers FILE] --optimal [FIRST] [--within N]\n"
    "                         [--hard]\n"
    "       tools/playthrough --help\n"
    "Plays the assistant over fivewords.txt (or the list of --list FILE), every\n"
    "word of it as the answer, and prints a Markdown table of how the games went.\n"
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
    "  --colors C,...  the same as --colours.\n"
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
    "  --optimal [FIRST]  the exact search: the strategy that loses the fewest\n"
    "               games, then takes the fewest guesses in total; with FIRST,\n"
    "               the best play after the first guess FIRST.\n"
    "  --within N   with --optimal: a game is lost unless it is won within N\n"
    "               guesses, N from 1 to 6 (6 without --within).\n"
    "  --hard       with --optimal: hard mode, where every guess keeps each green\n"
    "               letter in its place and holds each letter shown green or\n"
    "               yellow as many times as one earlier guess showed it.\n"
    "  --answers FILE  plays only the words of FILE (one a line) as the answers,\n"
    "               each line one game: a word listed twice is played twice.\n"
    "  --list FILE  plays over the word list FILE (fivewords.txt in this folder,\n"
    "               or the installed one, without it).\n"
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
// The same, when one of the two is --optimal.
constexpr const char* kModesWithOptimal =
    ": only one of --rank, --pairs, --book, --books, --coached and --optimal, once";

// The pieces of `text` between its commas; all of it when it has none.
std::vector<std::string> splitAtCommas(const std::string& text) {
  std::vector<std::string> pieces(1);
  for (char c : text) {
    if (c == ',') {
      pieces.emplace_back();
    } else {
      pieces.back() += c;
    }
  }
  return pieces;
}

// Whether `arg` is written as an option; a lone dash is not.
bool looksLikeOption(const std::string& arg) {
  return arg.size() > 1 && arg[0] == '-';
}

// Splits an opening at its commas; false, with `error`, when it is no opening.
bool readOpening(const std::string& arg, Opening& opening, std::string& error) {
  opening = splitAtCommas(arg);
  for (const std::string& guess : opening) {
    if (!isGuess(guess)) {
      const std::string& bad = guess.empty() ? arg : guess;
      error = (bad.empty() ? "an empty argument" : bad) + kGuessRule;
      return false;
    }
  }
  if (opening.size() > static_cast<std::size_t>(kTurns)) {
    error = arg + ": an opening is at most " + std::to_string(kTurns) + " guesses";
    return false;
  }
  return true;
}

// A number from 1 to `most`, of 1 to 9 digits.
bool readNumber(const std::string& option, const std::string& text, std::size_t most,
                std::size_t& number, std::string& error) {
  const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
  if (text.empty() || text.size() > 9 ||
      !std::all_of(text.begin(), text.end(), isDigit) || std::stoul(text) == 0 ||
      std::stoul(text) > most) {
    error = option + " " + text + ": N is a number from 1 to " + std::to_string(most);
    return false;
  }
  number = std::stoul(text);
  return true;
}

// Reads an option's value, as typed after `option`, into the request; false,
// with `error`, when it is bad.
using Reader = bool (*)(const std::string& option, const std::string& value,
                        PlaythroughRequest& request, std::string& error);

// The count of rows of --rank, --pairs and --books.
bool readRows(const std::string& option, const std::string& value,
              PlaythroughRequest& request, std::string& error) {
  return readNumber(option, value, 999999999, request.count, error);
}

// A first guess: exactly one guess, else `why` not.
bool readFirst(const std::string& option, const std::string& value, const char* why,
               PlaythroughRequest& request, std::string& error) {
  Opening opening;
  if (!readOpening(value, opening, error)) {
    error = option + " " + error;
    return false;
  }
  if (opening.size() != 1) {
    error = option + " " + value + ": " + why;
    return false;
  }
  request.first = opening[0];
  return true;
}

bool readBookFirst(const std::string& option, const std::string& value,
                   PlaythroughRequest& request, std::string& error) {
  return readFirst(option, value, "the book is for one first guess", request, error);
}

bool readOptimalFirst(const std::string& option, const std::string& value,
                      PlaythroughRequest& request, std::string& error) {
  return readFirst(option, value, "the search is for one first guess", request, error);
}

// The colourings of --colours, separated by commas.
bool readColours(const std::string& option, const std::string& value,
                 PlaythroughRequest& request, std::string& error) {
  request.colours = splitAtCommas(value);
  for (const std::string& colouring : request.colours) {
    TurnCodes codes{};
    if (!readColouring(colouring, codes)) {
      error = option + " " + value + ": " +
              (colouring.empty() ? "an empty one" : colouring) +
              " is no colouring: one is five digits 1 to 3";
      return false;
    }
  }
  return true;
}

// A file's path, which cannot be empty.
bool readPath(const std::string& option, const std::string& value, std::string& path,
              std::string& error) {
  if (value.empty()) {
    error = option + ": needs a FILE";
    return false;
  }
  path = value;
  return true;
}

bool readAnswersPath(const std::string& option, const std::string& value,
                     PlaythroughRequest& request, std::string& error) {
  return readPath(option, value, request.answersPath, error);
}

bool readListPath(const std::string& option, const std::string& value,
                  PlaythroughRequest& request, std::string& error) {
  return readPath(option, value, request.listPath, error);
}

bool fitsColours(const PlaythroughRequest& request) {
  return request.mode == Mode::kRankNext && request.openings.size() == 1;
}

bool fitsOptimal(const PlaythroughRequest& request) {
  return request.mode == Mode::kOptimal;
}

// Whether an option takes the next argument as its value: never, always, or
// when there is one that is not written as an option; or whether it is one of
// the search's rules, which their own parser reads with its value.
enum class Takes { kNothing, kValue, kValueIfAny, kRules };

// The openings a mode takes.
enum class OpeningRule { kAny, kNone, kAtMostOne };

// An option: how it is spelt, what it takes, what it sets, and what it needs.
struct Option {
  const char* name;
  const char* alias;  // another spelling of it, or null
  Takes takes;
  const char* value;         // what its value is, for the message when it is missing
  std::optional<Mode> mode;  // the mode it sets: one mode for the whole run
  Reader read;               // null: it has nothing to read
  OpeningRule openings;      // with a mode: the openings that mode takes
  bool (*fits)(const PlaythroughRequest&);  // null: it goes with any request
  const char* goesWith;  // what it goes with, for the message when it does not fit
};

// Every option of the tool, once. Help wins wherever it stands.
const Option kOptions[] = {
    {"--rank", nullptr, Takes::kValue, "a number N", Mode::kRankNext, readRows,
     OpeningRule::kAtMostOne, nullptr, nullptr},
    {"--pairs", nullptr, Takes::kValue, "a number N", Mode::kPairs, readRows,
     OpeningRule::kNone, nullptr, nullptr},
    {"--book", nullptr, Takes::kValue, "a first guess", Mode::kBook, readBookFirst,
     OpeningRule::kNone, nullptr, nullptr},
    {"--books", nullptr, Takes::kValue, "a number N", Mode::kBooks, readRows,
     OpeningRule::kNone, nullptr, nullptr},
    {"--coached", nullptr, Takes::kNothing, nullptr, Mode::kCoached, nullptr,
     OpeningRule::kAtMostOne, nullptr, nullptr},
    {"--optimal", nullptr, Takes::kValueIfAny, nullptr, Mode::kOptimal, readOptimalFirst,
     OpeningRule::kNone, nullptr, nullptr},
    {"--colours", "--colors", Takes::kValue, "colourings C,...", std::nullopt,
     readColours, OpeningRule::kAny, fitsColours, "--rank N and one OPENING"},
    {"--answers", nullptr, Takes::kValue, "a FILE", std::nullopt, readAnswersPath,
     OpeningRule::kAny, nullptr, nullptr},
    {"--list", nullptr, Takes::kValue, "a FILE", std::nullopt, readListPath,
     OpeningRule::kAny, nullptr, nullptr},
    {"--within", nullptr, Takes::kRules, "a number N", std::nullopt, nullptr,
     OpeningRule::kAny, fitsOptimal, "--optimal"},
    {"--hard", nullptr, Takes::kRules, nullptr, std::nullopt, nullptr, OpeningRule::kAny,
     fitsOptimal, "--optimal"},
    {"--help", "-h", Takes::kNothing, nullptr, Mode::kHelp, nullptr, OpeningRule::kAny,
     nullptr, nullptr},
};

// The option `arg` names, or null.
const Option* findOption(const std::string& arg) {
  for (const Option& option : kOptions) {
    if (arg == option.name || (option.alias != nullptr && arg == option.alias)) {
      return &option;
    }
  }
  return nullptr;
}

// What the arguments have said so far.
struct Reading {
  PlaythroughRequest& request;
  std::vector<const Option*> seen;  // the options, in the order given
  std::vector<std::string> given;   // the openings as typed
};

// Points `value` at the value of the option at args[i], moving i past it,
// or at null when it has none; false, with `error`, when a value is due.
bool takeValue(const std::vector<std::string>& args, std::size_t& i, const Option& option,
               const std::string*& value, std::string& error) {
  const bool next = i + 1 < args.size();
  value = nullptr;
  if (option.takes == Takes::kValue && !next) {
    error = args[i] + ": needs " + option.value;
    return false;
  }
  if (option.takes == Takes::kValue ||
      (option.takes == Takes::kValueIfAny && next && !looksLikeOption(args[i + 1]))) {
    value = &args[++i];
  }
  return true;
}

// Refuses a second mode, and any other option given twice.
bool checkOnce(const std::string& typed, const Option& option, const Reading& reading,
               std::string& error) {
  for (const Option* seen : reading.seen) {
    if (option.mode && seen->mode) {
      const bool optimal = option.mode == Mode::kOptimal || seen->mode == Mode::kOptimal;
      error = typed + (optimal ? kModesWithOptimal : kModes);
      return false;
    }
    if (seen == &option) {
      error = typed + ": given twice";
      return false;
    }
  }
  return true;
}

// Reads the rules option at args[i], as typed, and its value through the
// rules' own parser, checked in the order of any other option's: a missing
// value, then a second time, then a bad value.
bool readRules(const std::vector<std::string>& args, std::size_t& i, const Option& option,
               Reading& reading, std::string& error) {
  const std::string& typed = args[i];
  const RulesRead read = readRulesOption(args, i, reading.request.rules);
  if (read == RulesRead::kLimitMissing) {
    error = typed + ": needs " + option.value;
    return false;
  }
  if (!checkOnce(typed, option, reading, error)) {
    return false;
  }
  reading.seen.push_back(&option);
  if (read == RulesRead::kLimitBad) {
    error = typed + " " + args[i] + ": N is a number from 1 to " + std::to_string(kTurns);
    return false;
  }
  return true;
}

// Reads the option at args[i], as typed, and its value; false, with `error`,
// when bad.
bool readOption(const std::vector<std::string>& args, std::size_t& i,
                const Option& option, Reading& reading, std::string& error) {
  if (option.takes == Takes::kRules) {
    return readRules(args, i, option, reading, error);
  }
  const std::string& typed = args[i];
  const std::string* value = nullptr;
  if (!takeValue(args, i, option, value, error) ||
      !checkOnce(typed, option, reading, error)) {
    return false;
  }
  reading.seen.push_back(&option);
  if (option.mode) {
    reading.request.mode = *option.mode;
  }
  if (option.read == nullptr || (option.takes == Takes::kValueIfAny && !value)) {
    return true;
  }
  return option.read(typed, value ? *value : std::string(), reading.request, error);
}

// Reads args[i], an option with its value or an opening; false, with
// `error`, when bad.
bool readArgument(const std::vector<std::string>& args, std::size_t& i, Reading& reading,
                  std::string& error) {
  const std::string& arg = args[i];
  if (const Option* option = findOption(arg)) {
    return readOption(args, i, *option, reading, error);
  }
  if (looksLikeOption(arg)) {
    error = arg + ": no such option";
    return false;
  }
  Opening opening;
  if (!readOpening(arg, opening, error)) {
    return false;
  }
  reading.request.openings.push_back(opening);
  reading.given.push_back(arg);
  return true;
}

// Checks that the openings fit the mode.
bool checkOpenings(const Reading& reading, std::string& error) {
  const auto setsMode = [](const Option* option) { return option->mode.has_value(); };
  const auto mode = std::find_if(reading.seen.begin(), reading.seen.end(), setsMode);
  const std::vector<std::string>& given = reading.given;
  if (mode == reading.seen.end() && given.empty()) {
    error =
        "no opening: give one, or --rank N, --pairs N, --book FIRST, --books N or "
        "--coached";
    return false;
  }
  if (mode == reading.seen.end()) {
    return true;  // rows: any openings
  }
  const char* name = (*mode)->name;
  if ((*mode)->openings == OpeningRule::kNone && !given.empty()) {
    error = given[0] + ": " + name + " takes no opening";
    return false;
  }
  if ((*mode)->openings == OpeningRule::kAtMostOne && given.size() > 1) {
    error = given[1] + ": " + name + " takes at most one opening";
    return false;
  }
  return true;
}

// Checks that the opening --rank adds a guess to leaves room for it.
bool checkRankedOpening(const Reading& reading, std::string& error) {
  const PlaythroughRequest& request = reading.request;
  if (request.mode == Mode::kRankNext && request.openings.size() == 1 &&
      request.openings[0].size() >= static_cast<std::size_t>(kTurns)) {
    error = reading.given[0] + ": --rank adds a guess to the opening, so it is at most " +
            std::to_string(kTurns - 1) + " guesses";
    return false;
  }
  return true;
}

// Checks that each option given goes with the rest of the request.
bool checkFits(const Reading& reading, std::string& error) {
  for (const Option* option : reading.seen) {
    if (option->fits != nullptr && !option->fits(reading.request)) {
      error = std::string(option->name) + ": goes with " + option->goesWith;
      return false;
    }
  }
  return true;
}

// Checks that the colours, if any, give one colouring per guess of the one
// opening (checkFits has seen to it that there is one).
bool checkColourCount(const Reading& reading, std::string& error) {
  const PlaythroughRequest& request = reading.request;
  if (request.colours.empty()) {
    return true;
  }
  const std::size_t guesses = request.openings[0].size();
  const std::size_t colourings = request.colours.size();
  if (colourings != guesses) {
    error = "--colours: " + std::to_string(colourings) +
            (colourings == 1 ? " colouring for " : " colourings for ") +
            reading.given[0] + ", which is " + std::to_string(guesses) +
            (guesses == 1 ? " guess" : " guesses") + ": give one per guess";
    return false;
  }
  return true;
}

bool isHelp(const std::string& arg) {
  const Option* option = findOption(arg);
  return option != nullptr && option->mode == Mode::kHelp;
}

}  // namespace

const char* playthroughUsage() {
  return kUsage;
}

bool parseArguments(const std::vector<std::string>& args, PlaythroughRequest& request,
                    std::string& error) {
  request = PlaythroughRequest{};
  if (std::any_of(args.begin(), args.end(), isHelp)) {
    request.mode = Mode::kHelp;
    return true;
  }
  Reading reading{request, {}, {}};
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (!readArgument(args, i, reading, error)) {
      return false;
    }
  }
  return checkOpenings(reading, error) && checkRankedOpening(reading, error) &&
         checkFits(reading, error) && checkColourCount(reading, error);
}

}  // namespace fiveletter
