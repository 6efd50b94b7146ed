// What the programs say of a word list they cannot play, or play only in
// part: the one home of those texts, each program in the words its players
// and its tests know.
#ifndef FIVELETTER_WORDS_LIST_REPORT_H_
#define FIVELETTER_WORDS_LIST_REPORT_H_

#include <ostream>
#include <string>

#include "words/read_five_words.h"

namespace fiveletter {

// Who speaks. The assistant and the play-through tool, which plays as the
// assistant does, name the list fivewords.txt, the file the player knows,
// whatever path was read; the coach names the path.
enum class ListSpeaker { kAssistant, kPlaythrough, kCoach };

// How loading the list went.
struct ListLoad {
  std::string path;  // the file read
  WordListStatus status = WordListStatus::kUnreadable;
  int liveWords = 0;    // the words loaded
  std::string leftOut;  // said once the list could be read, before the rest:
                        // the coach's line on the lines it left out, or nothing
};

// The line said when no list was found in `placesLooked` ("here or in
// FOLDER"), line end included; the tool says it after its name, as it says
// everything.
std::string listNotFoundText(ListSpeaker who, const std::string& placesLooked);

// Says on `out` what went wrong with the list, or that only its first
// kTableSize lines are played; false, after saying it, when the list cannot
// be read or holds no word.
bool reportListLoad(ListSpeaker who, const ListLoad& load, std::ostream& out);

}  // namespace fiveletter

#endif  // FIVELETTER_WORDS_LIST_REPORT_H_
