#include "words/list_report.h"

#include "words/five_words.h"

namespace fiveletter {

namespace {

// The list as the speaker names it.
std::string listName(ListSpeaker who, const ListLoad& load) {
  return who == ListSpeaker::kCoach ? load.path : kWordListName;
}

std::string unreadableText(ListSpeaker who, const ListLoad& load) {
  return who == ListSpeaker::kCoach ? "Can't read the word list " + load.path + "\n"
                                    : "File failed to open!\n";
}

// The coach counts words, having left out the lines that hold none.
std::string extraLinesText(ListSpeaker who, const ListLoad& load) {
  return "Only the first " + std::to_string(kTableSize) +
         (who == ListSpeaker::kCoach ? " words of " : " lines of ") +
         listName(who, load) + " are used\n";
}

}  // namespace

std::string listNotFoundText(ListSpeaker who, const std::string& placesLooked) {
  if (who == ListSpeaker::kAssistant) {
    return unreadableText(who, {});  // as of a list it found and could not read
  }
  const std::string why = std::string("read the word list: no ") + kWordListName + " " +
                          placesLooked + "; give one with --list FILE.\n";
  return (who == ListSpeaker::kCoach ? "Can't " : "can't ") + why;
}

bool reportListLoad(ListSpeaker who, const ListLoad& load, std::ostream& out) {
  if (load.status == WordListStatus::kUnreadable) {
    out << unreadableText(who, load);
    return false;
  }
  out << load.leftOut;
  if (load.liveWords == 0) {
    out << "The word list " << listName(who, load) << " holds no words\n";
    return false;
  }
  if (load.status == WordListStatus::kLoadedWithExtraLines) {
    out << extraLinesText(who, load);
  }
  return true;
}

}  // namespace fiveletter
