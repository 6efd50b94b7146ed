// Prints how the assistant plays over the whole word list from each first
// guess given: how many answers are known after 1 to 6 guesses, how many are
// not found within six, and the mean number of guesses over those found.
//
// Usage: fiveletter_playthrough GUESS...   (reads fivewords.txt here)
#include <array>
#include <iomanip>
#include <iostream>
#include <string>

#include "load_ordered.h"
#include "play_game.h"
#include "words/read_five_words.h"

namespace {

void printRow(const FiveWords& ordered, const std::string& firstGuess) {
  std::array<int, 7> knownAfter{};  // index 0: not found within six
  int guesses = 0;
  for (const std::string& answer : ordered) {
    const GameResult game = playGame(ordered, answer, firstGuess);
    ++knownAfter[static_cast<std::size_t>(game.knownAfter)];
    guesses += game.knownAfter;
  }
  std::cout << "| " << firstGuess;
  for (std::size_t n = 1; n <= 6; ++n) {
    std::cout << " | " << knownAfter[n];
  }
  const int found = static_cast<int>(kTableSize) - knownAfter[0];
  std::cout << " | " << knownAfter[0] << " | " << std::fixed << std::setprecision(2)
            << static_cast<double>(guesses) / found << " |\n";
}

}  // namespace

int main(int argc, char** argv) {
  FiveWords ordered;
  if (argc < 2 || !loadOrdered(kWordListName, ordered)) {
    std::cerr << "usage: fiveletter_playthrough GUESS... (with fivewords.txt here)\n";
    return 2;
  }
  std::cout << "| first guess | 1 | 2 | 3 | 4 | 5 | 6 | not within six | mean |\n"
            << "|---|---|---|---|---|---|---|---|---|\n";
  for (int i = 1; i < argc; ++i) {
    printRow(ordered, argv[i]);
  }
  return 0;
}
