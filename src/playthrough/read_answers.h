// Reading a player's own record of answers.
#ifndef FIVELETTER_PLAYTHROUGH_READ_ANSWERS_H_
#define FIVELETTER_PLAYTHROUGH_READ_ANSWERS_H_

#include <string>
#include <vector>

enum class AnswersStatus {
  kRead,        // at least one answer
  kUnreadable,  // the file did not open, or a read failed
  kEmpty,       // no answer in it
  kBadLine,     // a line that is not five letters a to z
};

// Reads the answers in the file at `path`, one a line, each played as a game,
// as the word list is read: the blanks around a word (space, tab, CR, vertical
// tab, form feed) and a byte-order mark are no part of it. Lines of only
// blanks are skipped.
// For kBadLine, `badLine` is that line's number, counting from 1.
AnswersStatus readAnswers(const std::string& path, std::vector<std::string>& answers,
                          std::size_t& badLine);

#endif  // FIVELETTER_PLAYTHROUGH_READ_ANSWERS_H_
