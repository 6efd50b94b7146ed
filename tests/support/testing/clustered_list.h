// For tests of searches that prune: a list of 68 words in clusters that
// differ in one letter only (right, night, might, ...), so that many guesses
// lose games, each in its own way, and means differ; small enough to play
// every search to the end.
#ifndef FIVELETTER_TESTING_CLUSTERED_LIST_H_
#define FIVELETTER_TESTING_CLUSTERED_LIST_H_

#include "ranking/sort_by_grade.h"
#include "testing/test_table.h"

namespace fiveletter {

inline FiveWords clusteredList() {
  FiveWords table = tableOf({
      "right", "night", "might", "fight", "light", "eight", "tight", "sight", "found",
      "sound", "round", "bound", "pound", "wound", "hound", "mound", "watch", "catch",
      "match", "patch", "batch", "hatch", "latch", "house", "mouse", "louse", "rouse",
      "douse", "souse", "power", "lower", "tower", "mower", "cower", "bower", "waste",
      "taste", "paste", "haste", "caste", "baste", "dummy", "mummy", "tummy", "rummy",
      "gummy", "yummy", "ratty", "natty", "tatty", "fatty", "patty", "catty", "later",
      "water", "eater", "cater", "hater", "table", "cable", "fable", "gable", "sable",
      "lunch", "bunch", "punch", "hunch", "munch",
  });
  sortByGrade(table);
  return table;
}

}  // namespace fiveletter

#endif  // FIVELETTER_TESTING_CLUSTERED_LIST_H_
