// Loading the candidate table from the word-list file.
#ifndef FIVELETTER_WORDS_READ_FIVE_WORDS_H_
#define FIVELETTER_WORDS_READ_FIVE_WORDS_H_

#include <istream>

#include "words/five_words.h"

namespace fiveletter {

// The name of the word-list file, looked up in the current folder only.
inline constexpr const char* kWordListName = "fivewords.txt";

// How loading went. The loader itself writes nothing; its caller reports.
enum class WordListStatus {
  kUnreadable,            // the file did not open, or a read failed
  kLoaded,                // every line of text in the file is in the table
  kLoadedWithExtraLines,  // a line after the last slot's holds text, not loaded
};

// Reads the list line by line into slots 0, 1, 2, ... until the input ends or
// the last slot is filled. The table must be blank when the loader is called:
// the slots past the last line are left blank. Each line gives the word that
// WordLines reads from it (word_lines.h): the line less its line feed and the
// blanks around its text, a byte-order mark at the start of the input
// dropped, and the text of a line longer than kMaxWordBytes cut to that many
// bytes followed by "...", which makes it no five-letter word. A line of
// blanks gives a blank slot, as does a word that an earlier line already
// holds: each word is one candidate. After the last slot the input is read
// only up to the first byte of text, if any, to tell whether there is more.
// However long the lines and however many, memory stays bounded.
[[nodiscard]] WordListStatus readFiveWords(FiveWords& fiveWords, std::istream& newfile);

// Opens the file at `path` and reads it as above, byte for byte on every
// platform. A file that cannot be opened, or whose reading fails part-way (a
// folder, an I/O error), is kUnreadable, whatever the standard library does
// with its stream flags.
[[nodiscard]] WordListStatus readFiveWords(FiveWords& fiveWords, const char* path);

}  // namespace fiveletter

#endif  // FIVELETTER_WORDS_READ_FIVE_WORDS_H_
