// Reading a player's own record of answers.
#ifndef FIVELETTER_PLAYTHROUGH_READ_ANSWERS_H_
#define FIVELETTER_PLAYTHROUGH_READ_ANSWERS_H_

#include <cstddef>
#include <istream>
#include <string>
#include <vector>

namespace fiveletter {

enum class AnswersStatus {
  kRead,        // at least one answer
  kUnreadable,  // the file did not open, or a read failed
  kEmpty,       // no answer in it
  kBadLine,     // a line that is not five letters a to z
};

// Reads the answers, one a line, each line one game (a word listed twice is
// played twice), as the word list is read: the blanks around a word (space,
// tab, CR, vertical tab, form feed) and a byte-order mark are no part of it.
// Lines of only blanks are skipped. For kBadLine, `badLine` is that line's
// number, counting from 1. A read that fails part-way is kUnreadable, whatever
// was read before it.
AnswersStatus readAnswers(std::istream& in, std::vector<std::string>& answers,
                          std::size_t& badLine);

// The same from the file at `path`, byte for byte on every platform; a file
// that cannot be opened, or whose reading fails (a folder, an I/O error), is
// kUnreadable.
AnswersStatus readAnswers(const std::string& path, std::vector<std::string>& answers,
                          std::size_t& badLine);

}  // namespace fiveletter

#endif  // FIVELETTER_PLAYTHROUGH_READ_ANSWERS_H_
