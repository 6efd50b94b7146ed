// Helpers for tests: small candidate tables, and (from live_words.h) what is
// left live in them.
#ifndef FIVELETTER_TESTING_TEST_TABLE_H_
#define FIVELETTER_TESTING_TEST_TABLE_H_

#include <string>
#include <vector>

#include "words/five_words.h"
#include "words/live_words.h"

namespace fiveletter {

// A table whose first slots hold `words` in order (an empty string is a blank
// slot); the rest are blank.
inline FiveWords tableOf(const std::vector<std::string>& words) {
  FiveWords table;
  for (std::size_t i = 0; i < words.size(); ++i) {
    table[i] = words[i];
  }
  return table;
}

}  // namespace fiveletter

#endif  // FIVELETTER_TESTING_TEST_TABLE_H_
