// The letter-weight grade of one word.
#ifndef FIVELETTER_RANKING_GRADE_WORD_H_
#define FIVELETTER_RANKING_GRADE_WORD_H_

#include <string>

namespace fiveletter {

// Grades the first five bytes of a word (fewer when it is shorter): each
// lower-case letter a to z adds its weight, a letter seen earlier in the word
// adds only its weight divided by 15, and every other byte adds nothing. The
// sum, formed in position order in double precision, is divided by 5.0, so
// the grade of a word with no letter a to z is 0.0.
double gradeWord(const std::string& word);

}  // namespace fiveletter

#endif  // FIVELETTER_RANKING_GRADE_WORD_H_
