#include "playthrough/load_ordered.h"

#include "ranking/sort_by_grade.h"
#include "words/read_five_words.h"

bool loadOrdered(const std::string& path, FiveWords& ordered) {
  if (readFiveWords(ordered, path.c_str()) == WordListStatus::kUnreadable) {
    return false;
  }
  sortByGrade(ordered);
  return true;
}
