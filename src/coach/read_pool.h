// The wider pool of words that may be answers when no list word fits, and
// the lines of a word file that hold no word the game takes.
#ifndef FIVELETTER_COACH_READ_POOL_H_
#define FIVELETTER_COACH_READ_POOL_H_

#include <istream>
#include <string>
#include <vector>

#include "words/five_words.h"
#include "words/read_five_words.h"

namespace fiveletter {

// The name of the pool file, as the coach looks for it.
inline constexpr const char* kPoolName = "fivewords-pool.txt";

// The lines of a word file that hold text but not five letters a to z.
struct LeftOut {
  int lines = 0;
  int first = 0;  // the line number of the first, counted from 1
};

// The words of `in`, one a line, that are five letters a to z and not live in
// `ordered`, in file order, each once; the other lines of text are counted
// in `leftOut`.
std::vector<std::string> readPool(std::istream& in, const FiveWords& ordered,
                                  LeftOut& leftOut);

// The same for the file at `path`, read byte for byte on every platform;
// false, with no words, when it cannot be opened or read.
bool readPoolFile(const std::string& path, const FiveWords& ordered,
                  std::vector<std::string>& pool, LeftOut& leftOut);

// Reads the coach's word list from `in` into `ordered`, which must be blank,
// as the assistant's loader reads it, less the lines that are not five
// letters a to z (counted in `leftOut`), and orders it as at start-up.
WordListStatus readCoachList(std::istream& in, FiveWords& ordered, LeftOut& leftOut);

// The same for the file at `path`, read byte for byte on every platform.
WordListStatus readCoachList(const std::string& path, FiveWords& ordered,
                             LeftOut& leftOut);

// Blanks every word of `table`, as the loader fills it from a file's lines
// (slot n from line n + 1), that is not five letters a to z.
LeftOut leaveOutNonWords(FiveWords& table);

// One line that says how many lines of `file` were left out, or nothing when
// none was.
std::string leftOutText(const std::string& file, const LeftOut& leftOut);

}  // namespace fiveletter

#endif  // FIVELETTER_COACH_READ_POOL_H_
