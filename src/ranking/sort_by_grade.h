// The one-time ordering of the candidate table.
#ifndef FIVELETTER_RANKING_SORT_BY_GRADE_H_
#define FIVELETTER_RANKING_SORT_BY_GRADE_H_

#include "words/five_words.h"

namespace fiveletter {

// Orders all slots of the table, blank ones included, by ascending grade
// (gradeWord; a blank slot grades 0.0), so that the first live slot always
// holds the live word with the lowest grade. The order is exactly that of an
// exchange sort comparing slot k with every later slot l and exchanging the
// two when grade k is strictly greater: equal grades are never exchanged with
// each other, and ties end in the order that loop leaves them.
void sortByGrade(FiveWords& fiveWords);

}  // namespace fiveletter

#endif  // FIVELETTER_RANKING_SORT_BY_GRADE_H_
