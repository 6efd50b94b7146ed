/*
 * Fills the caller's table from a file, then sorts it in place.
 */
#include "playthrough/load_ordered.h"

#include "ranking/sort_by_grade.h"

WordListStatus loadOrdered(const std::string& path, FiveWords& ordered) {
  const WordListStatus status = readFiveWords(ordered, path.c_str());
  // Every status but this one still gets sorted.
  if (status != WordListStatus::kUnreadable) {
    sortByGrade(ordered);
  }
  return status;
}
