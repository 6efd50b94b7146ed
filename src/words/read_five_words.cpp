#include "words/read_five_words.h"

#include <string>
#include <unordered_set>

#include "words/word_file.h"
#include "words/word_lines.h"

namespace fiveletter {

WordListStatus readFiveWords(FiveWords& fiveWords, std::istream& newfile) {
  WordLines lines(newfile);
  std::unordered_set<std::string> seen;
  for (std::size_t slot = 0; slot < kTableSize && lines.next(fiveWords[slot]); ++slot) {
    std::string& word = fiveWords[slot];
    // A word listed twice would never be announced: both copies pass every
    // test, so the count never comes down to one.
    if (!word.empty() && !seen.insert(word).second) {
      word.clear();
    }
  }
  const bool extraText = lines.textFollows();
  // A stream that reports failed reads does so with badbit; the plain end of
  // the input never sets it.
  if (newfile.bad()) {
    return WordListStatus::kUnreadable;
  }
  return extraText ? WordListStatus::kLoadedWithExtraLines : WordListStatus::kLoaded;
}

WordListStatus readFiveWords(FiveWords& fiveWords, const char* path) {
  WordFile file(path);
  if (!file.opened()) {
    return WordListStatus::kUnreadable;
  }
  const WordListStatus status = readFiveWords(fiveWords, file.stream());
  return file.failed() ? WordListStatus::kUnreadable : status;
}

}  // namespace fiveletter
