/*
 * Counts, finds and copies the live words of a table by scanning it from slot 0, with one shared
 * predicate deciding what is live.
 */
#include "words/live_words.h"

#include <algorithm>
#include <iterator>

namespace fiveletter {

namespace {

bool isLive(const std::string& word) {
  return !word.empty();
}

}  // namespace

int countLiveWords(const FiveWords& fiveWords) {
  return static_cast<int>(std::count_if(fiveWords.begin(), fiveWords.end(), isLive));
}

std::size_t firstLiveSlot(const FiveWords& fiveWords) {
  auto live = std::find_if(fiveWords.begin(), fiveWords.end(), isLive);
  // When nothing is live, find_if returns end(), which makes this difference kTableSize.
  return static_cast<std::size_t>(live - fiveWords.begin());
}

std::vector<std::string> liveWords(const FiveWords& fiveWords) {
  std::vector<std::string> words;
  std::copy_if(fiveWords.begin(), fiveWords.end(), std::back_inserter(words), isLive);
  return words;
}

}  // namespace fiveletter
