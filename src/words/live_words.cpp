#include "words/live_words.h"

#include <algorithm>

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
  return static_cast<std::size_t>(live - fiveWords.begin());
}
