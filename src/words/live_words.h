// Queries over the live (non-blank) slots of the candidate table.
#ifndef FIVELETTER_WORDS_LIVE_WORDS_H_
#define FIVELETTER_WORDS_LIVE_WORDS_H_

#include <cstddef>
#include <string>
#include <vector>

#include "words/five_words.h"

namespace fiveletter {

// Returns how many slots of the table are live.
int countLiveWords(const FiveWords& fiveWords);

// Returns the index of the first live slot, or kTableSize when every slot is
// blank.
std::size_t firstLiveSlot(const FiveWords& fiveWords);

// Returns the words of the live slots, in slot order.
std::vector<std::string> liveWords(const FiveWords& fiveWords);

}  // namespace fiveletter

#endif  // FIVELETTER_WORDS_LIVE_WORDS_H_
