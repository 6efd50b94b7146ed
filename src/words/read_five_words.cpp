#include "words/read_five_words.h"

#include <fstream>
#include <string>

namespace {

// Reads one line without its line end; false when no line is left.
bool readLine(std::istream& newfile, std::string& line) {
  if (!std::getline(newfile, line)) {
    return false;
  }
  // Lists written on Windows end their lines with CR LF; the CR is no part
  // of the word and would otherwise be printed with it.
  if (!line.empty() && line.back() == '\r') {
    line.pop_back();
  }
  return true;
}

// Whether any line left in the input holds text once its line end is gone.
bool holdsMoreText(std::istream& newfile) {
  std::string line;
  while (readLine(newfile, line)) {
    if (!line.empty()) {
      return true;
    }
  }
  return false;
}

}  // namespace

WordListStatus readFiveWords(FiveWords& fiveWords, std::istream& newfile) {
  std::size_t slot = 0;
  while (slot < kTableSize && readLine(newfile, fiveWords[slot])) {
    ++slot;
  }
  const bool extraText = slot == kTableSize && holdsMoreText(newfile);
  // getline sets badbit only when reading itself failed (a folder, an I/O
  // error), never at the plain end of the file.
  if (newfile.bad()) {
    return WordListStatus::kUnreadable;
  }
  return extraText ? WordListStatus::kLoadedWithExtraLines : WordListStatus::kLoaded;
}

WordListStatus readFiveWords(FiveWords& fiveWords) {
  std::ifstream newfile(kWordListName);
  if (!newfile.is_open()) {
    return WordListStatus::kUnreadable;
  }
  return readFiveWords(fiveWords, newfile);
}
