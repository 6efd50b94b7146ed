#include "words/read_five_words.h"

#include <string>
#include <unordered_set>

#include "words/word_file.h"

namespace {

// Whether any line left in the input holds text once its line end is gone.
bool holdsMoreText(std::istream& newfile) {
  std::string line;
  while (readWordLine(newfile, line)) {
    if (!line.empty()) {
      return true;
    }
  }
  return false;
}

}  // namespace

WordListStatus readFiveWords(FiveWords& fiveWords, std::istream& newfile) {
  std::unordered_set<std::string> seen;
  std::size_t slot = 0;
  for (; slot < kTableSize && readWordLine(newfile, fiveWords[slot]); ++slot) {
    std::string& word = fiveWords[slot];
    if (slot == 0) {
      dropByteOrderMark(word);
    }
    // A word listed twice would never be announced: both copies pass every
    // test, so the count never comes down to one.
    if (!word.empty() && !seen.insert(word).second) {
      word.clear();
    }
  }
  const bool extraText = holdsMoreText(newfile);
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
