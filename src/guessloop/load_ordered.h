// The word list loaded and ordered as the assistant does at start-up, for the
// assistant itself and for every tool and test that plays as it does.
#ifndef FIVELETTER_GUESSLOOP_LOAD_ORDERED_H_
#define FIVELETTER_GUESSLOOP_LOAD_ORDERED_H_

#include <istream>
#include <string>

#include "words/five_words.h"
#include "words/read_five_words.h"

namespace fiveletter {

// Reads the word list from `wordList` into `ordered`, which must be blank, and
// orders it lowest grade first whenever it could be read, a list longer than
// the table included; returns how loading went.
[[nodiscard]] WordListStatus loadOrdered(std::istream& wordList, FiveWords& ordered);

// The same for the file at `path`, read byte for byte on every platform.
[[nodiscard]] WordListStatus loadOrdered(const std::string& path, FiveWords& ordered);

}  // namespace fiveletter

#endif  // FIVELETTER_GUESSLOOP_LOAD_ORDERED_H_
