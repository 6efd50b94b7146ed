// Helpers for tests: small candidate tables and what is left live in them.
#ifndef FIVELETTER_TESTING_TEST_TABLE_H_
#define FIVELETTER_TESTING_TEST_TABLE_H_

#include <string>
#include <vector>

#include "words/five_words.h"

// A table whose first slots hold `words` in order (an empty string is a blank
// slot); the rest are blank.
inline FiveWords tableOf(const std::vector<std::string>& words) {
  FiveWords table;
  for (std::size_t i = 0; i < words.size(); ++i) {
    table[i] = words[i];
  }
  return table;
}

// The live words of a table, in slot order.
inline std::vector<std::string> liveWords(const FiveWords& table) {
  std::vector<std::string> live;
  for (const std::string& word : table) {
    if (!word.empty()) {
      live.push_back(word);
    }
  }
  return live;
}

#endif  // FIVELETTER_TESTING_TEST_TABLE_H_
