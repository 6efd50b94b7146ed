// For tests and benchmarks: the shipped word list, at the path that the
// target defines as FIVELETTER_SHIPPED_LIST, read by the assistant's own
// loader, byte for byte as every platform reads it.
#ifndef FIVELETTER_TESTING_SHIPPED_LIST_H_
#define FIVELETTER_TESTING_SHIPPED_LIST_H_

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "guessloop/load_ordered.h"
#include "words/live_words.h"
#include "words/read_five_words.h"

namespace fiveletter {

// Loads the list, in file order or ordered as at start-up. A list that does
// not load whole, a word a slot, stops the program at once: every figure
// taken from it would be wrong.
inline FiveWords loadShippedList(bool ordered) {
  FiveWords table;
  const WordListStatus status = ordered ? loadOrdered(FIVELETTER_SHIPPED_LIST, table)
                                        : readFiveWords(table, FIVELETTER_SHIPPED_LIST);
  if (status != WordListStatus::kLoaded ||
      countLiveWords(table) != static_cast<int>(kTableSize)) {
    std::cerr << FIVELETTER_SHIPPED_LIST << " does not hold " << kTableSize
              << " words, one a line\n";
    std::abort();
  }
  return table;
}

// The list as loaded, in file order.
inline const FiveWords& shippedList() {
  static const FiveWords table = loadShippedList(false);
  return table;
}

// The list ordered as the assistant orders it at start-up.
inline const FiveWords& shippedOrdered() {
  static const FiveWords table = loadShippedList(true);
  return table;
}

// The bytes of the file, as they are.
inline std::string shippedText() {
  std::ifstream file(FIVELETTER_SHIPPED_LIST, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file),
                     std::istreambuf_iterator<char>());
}

}  // namespace fiveletter

#endif  // FIVELETTER_TESTING_SHIPPED_LIST_H_
