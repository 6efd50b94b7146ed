// A word list loaded and ordered as the assistant does at start-up.
#ifndef FIVELETTER_PLAYTHROUGH_LOAD_ORDERED_H_
#define FIVELETTER_PLAYTHROUGH_LOAD_ORDERED_H_

#include <string>

#include "words/five_words.h"
#include "words/read_five_words.h"

// Reads the word list at `path` into `ordered`, which must be blank, and
// orders it unless it cannot be read; returns how loading went.
[[nodiscard]] WordListStatus loadOrdered(const std::string& path, FiveWords& ordered);

#endif  // FIVELETTER_PLAYTHROUGH_LOAD_ORDERED_H_
