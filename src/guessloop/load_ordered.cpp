#include "guessloop/load_ordered.h"

#include "ranking/sort_by_grade.h"

namespace fiveletter {

namespace {

// Every list that could be read is ordered: one that is only longer than the
// table is played as well, and must be played in the same order.
WordListStatus orderIfRead(WordListStatus status, FiveWords& table) {
  if (status != WordListStatus::kUnreadable) {
    sortByGrade(table);
  }
  return status;
}

}  // namespace

WordListStatus loadOrdered(std::istream& wordList, FiveWords& ordered) {
  return orderIfRead(readFiveWords(ordered, wordList), ordered);
}

WordListStatus loadOrdered(const std::string& path, FiveWords& ordered) {
  return orderIfRead(readFiveWords(ordered, path.c_str()), ordered);
}

}  // namespace fiveletter
