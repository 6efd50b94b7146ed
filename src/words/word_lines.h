// Reading the lines of a file of words as people save them, in bounded
// memory: no blanks around a word, no byte-order mark, and no line kept whole
// past a fixed length.
#ifndef FIVELETTER_WORDS_WORD_LINES_H_
#define FIVELETTER_WORDS_WORD_LINES_H_

#include <cstddef>
#include <istream>
#include <string>

namespace fiveletter {

// The longest word kept whole. A longer line's text keeps its first
// kMaxWordBytes bytes, followed by kCutMark to show it was cut: it is no
// five-letter word either way, and a line of any length costs no more memory.
inline constexpr std::size_t kMaxWordBytes = 64;
inline constexpr const char* kCutMark = "...";

class WordLines {
 public:
  explicit WordLines(std::istream& in) : in_(in) {}

  // Reads the next line's word: the line less its line feed and the blanks
  // around its text (space, tab, CR, vertical tab, form feed), cut as above;
  // the empty string for a line of blanks. A UTF-8 byte-order mark, which
  // editors on Windows may put at the start of a file, is no part of the
  // first word. False when no line is left, or the stream went bad.
  bool next(std::string& word);

  // Whether the rest of the input holds text, a byte other than a blank or a
  // line feed. Reads up to that byte only, and leaves it unread.
  bool textFollows();

 private:
  std::istream& in_;
  bool atStart_ = true;
};

}  // namespace fiveletter

#endif  // FIVELETTER_WORDS_WORD_LINES_H_
