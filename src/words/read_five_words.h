// Loading the candidate table from the word-list file.
#ifndef FIVELETTER_WORDS_READ_FIVE_WORDS_H_
#define FIVELETTER_WORDS_READ_FIVE_WORDS_H_

#include <istream>

#include "words/five_words.h"

// The name of the word-list file, looked up in the current folder only.
inline constexpr const char* kWordListName = "fivewords.txt";

// How loading went. The loader itself writes nothing; its caller reports.
enum class WordListStatus {
  kUnreadable,            // the file did not open, or a read failed
  kLoaded,                // every line of text in the file is in the table
  kLoadedWithExtraLines,  // lines after the last slot held text, left unread
};

// Reads the list line by line into slots 0, 1, 2, ... until the input ends or
// the last slot is filled. The table must be blank when the loader is called:
// the slots past the last line are left blank. A line is stored as read, less
// its line feed and the blanks around it (space, tab, CR, vertical tab, form
// feed), so a line of blanks gives a blank slot, as does a word that an
// earlier line already holds: each word is one candidate. A UTF-8 byte-order
// mark at the start of the input is no part of the first word. Afterwards the
// rest of the input is only looked at, to tell whether it holds text.
[[nodiscard]] WordListStatus readFiveWords(FiveWords& fiveWords, std::istream& newfile);

// Opens the file at `path` and reads it as above, byte for byte on every
// platform. A file that cannot be opened, or whose reading fails part-way (a
// folder, an I/O error), is kUnreadable, whatever the standard library does
// with its stream flags.
[[nodiscard]] WordListStatus readFiveWords(FiveWords& fiveWords, const char* path);

#endif  // FIVELETTER_WORDS_READ_FIVE_WORDS_H_
