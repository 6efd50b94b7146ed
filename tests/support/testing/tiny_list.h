// For tests: a tiny word list whose games are worked out by hand in
// play_game_test.cpp.
#ifndef FIVELETTER_TESTING_TINY_LIST_H_
#define FIVELETTER_TESTING_TINY_LIST_H_

#include "ranking/sort_by_grade.h"
#include "testing/test_table.h"

namespace fiveletter {

// Seven words that differ only in their first letter, and crane. Ordered by
// grade they are tight (its second t adds a fifteenth), wight, fight, bight,
// might, light, sight (the lighter the first letter, the lower), then crane.
inline FiveWords tinyList() {
  FiveWords table =
      tableOf({"crane", "sight", "light", "might", "bight", "fight", "wight", "tight"});
  sortByGrade(table);
  return table;
}

}  // namespace fiveletter

#endif  // FIVELETTER_TESTING_TINY_LIST_H_
