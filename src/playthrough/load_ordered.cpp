#include "playthrough/load_ordered.h"

#include <fstream>

#include "ranking/sort_by_grade.h"
#include "words/read_five_words.h"

bool loadOrdered(const std::string& path, FiveWords& ordered) {
  std::ifstream newfile(path);
  if (!newfile.is_open() ||
      readFiveWords(ordered, newfile) == WordListStatus::kUnreadable) {
    return false;
  }
  sortByGrade(ordered);
  return true;
}
