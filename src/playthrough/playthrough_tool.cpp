#include "playthrough/playthrough_tool.h"

#include <algorithm>
#include <thread>

#include "playthrough/play_all_answers.h"
#include "playthrough/rank_first_guesses.h"

namespace {

constexpr const char* kUsage =
    "usage: fiveletter_playthrough GUESS...   (each GUESS five letters a to z)\n"
    "       fiveletter_playthrough --rank N   (the N best first guesses)\n"
    "Plays every word of fivewords.txt in this folder as the answer.\n";

bool isFirstGuess(const std::string& word) {
  const auto isLetter = [](char c) { return c >= 'a' && c <= 'z'; };
  return word.size() == kWordLength && std::all_of(word.begin(), word.end(), isLetter);
}

// A count of rows: digits only, at least 1; false when it is not one.
bool readCount(const std::string& text, std::size_t& count) {
  const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
  if (text.empty() || text.size() > 9 ||
      !std::all_of(text.begin(), text.end(), isDigit)) {
    return false;
  }
  count = std::stoul(text);
  return count > 0;
}

void printRanking(const FiveWords& ordered, std::size_t rows, std::ostream& out) {
  const unsigned threads = std::max(1u, std::thread::hardware_concurrency());
  const std::vector<RankedGuess> ranked = rankFirstGuesses(ordered, threads);
  printTableHeader(out);
  for (std::size_t i = 0; i < std::min(rows, ranked.size()); ++i) {
    printRow(out, ranked[i].firstGuess, ranked[i].tally);
  }
}

}  // namespace

int runPlaythrough(const std::vector<std::string>& args, const FiveWords& ordered,
                   std::ostream& out, std::ostream& err) {
  std::size_t rows = 0;
  if (args.size() == 2 && args[0] == "--rank" && readCount(args[1], rows)) {
    printRanking(ordered, rows, out);
    return 0;
  }
  if (args.empty() || !std::all_of(args.begin(), args.end(), isFirstGuess)) {
    err << kUsage;
    return 2;
  }
  printTableHeader(out);
  for (const std::string& firstGuess : args) {
    printRow(out, firstGuess, playAllAnswers(ordered, firstGuess));
  }
  return 0;
}
