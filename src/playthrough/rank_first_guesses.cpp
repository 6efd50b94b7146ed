#include "playthrough/rank_first_guesses.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <system_error>
#include <thread>

#include "playthrough/play_all_answers.h"

namespace {

std::vector<RankedGuess> everyLiveWord(const FiveWords& ordered) {
  std::vector<RankedGuess> ranked;
  for (const std::string& word : ordered) {
    if (!word.empty()) {
      ranked.push_back({word, Tally{}});
    }
  }
  return ranked;
}

// Each thread takes the next first guess not yet taken until none is left;
// every guess is played by exactly one thread into its own entry.
void playEach(const FiveWords& ordered, std::vector<RankedGuess>& ranked,
              std::atomic<std::size_t>& next) {
  for (std::size_t i = next++; i < ranked.size(); i = next++) {
    ranked[i].tally = playAllAnswers(ordered, ranked[i].firstGuess);
  }
}

bool ranksBefore(const RankedGuess& a, const RankedGuess& b) {
  if (playsBetter(a.tally, b.tally)) {
    return true;
  }
  return !playsBetter(b.tally, a.tally) && a.firstGuess < b.firstGuess;
}

}  // namespace

std::vector<RankedGuess> rankFirstGuesses(const FiveWords& ordered, unsigned threads) {
  std::vector<RankedGuess> ranked = everyLiveWord(ordered);
  std::atomic<std::size_t> next{0};
  std::vector<std::thread> workers;
  for (unsigned t = 1; t < threads; ++t) {
    try {
      workers.emplace_back(playEach, std::cref(ordered), std::ref(ranked),
                           std::ref(next));
    } catch (const std::system_error&) {
      break;  // no more threads to be had: the ones started do the rest
    }
  }
  playEach(ordered, ranked, next);
  for (std::thread& worker : workers) {
    worker.join();
  }
  std::sort(ranked.begin(), ranked.end(), ranksBefore);
  return ranked;
}
