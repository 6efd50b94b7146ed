#include "words/read_five_words.h"

#include <array>
#include <cstdio>
#include <memory>
#include <streambuf>
#include <string>
#include <unordered_set>

namespace {

// Blanks around a word are no part of it: lists saved by hand or on Windows
// (CR LF line ends) hold them, and a word that kept one could never be the
// answer, nor be printed cleanly.
bool isBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

void trimBlanks(std::string& line) {
  std::size_t end = line.size();
  while (end > 0 && isBlank(line[end - 1])) {
    --end;
  }
  std::size_t start = 0;
  while (start < end && isBlank(line[start])) {
    ++start;
  }
  line = line.substr(start, end - start);
}

// Reads one line without its line end and blanks; false when none is left.
bool readLine(std::istream& newfile, std::string& line) {
  if (!std::getline(newfile, line)) {
    return false;
  }
  trimBlanks(line);
  return true;
}

// Editors on Windows may start a UTF-8 file with a byte-order mark.
void dropByteOrderMark(std::string& line) {
  const std::string mark = "\xEF\xBB\xBF";
  if (line.compare(0, mark.size(), mark) == 0) {
    line.erase(0, mark.size());
    trimBlanks(line);
  }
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

// A read-only stream buffer over a C stdio file. A filebuf cannot tell a failed
// read from the end of the file in the same way with every standard library
// (libstdc++ sets badbit on reading a folder, libc++ does not), but ferror
// on the FILE it reads from can.
class StdioReadBuf : public std::streambuf {
 public:
  explicit StdioReadBuf(std::FILE* file) : file_(file) {}

 protected:
  int_type underflow() override {
    const std::size_t got = std::fread(buffer_.data(), 1, buffer_.size(), file_);
    setg(buffer_.data(), buffer_.data(), buffer_.data() + got);
    return got == 0 ? traits_type::eof() : traits_type::to_int_type(buffer_[0]);
  }

 private:
  std::FILE* file_;
  std::array<char, 4096> buffer_{};
};

struct CloseFile {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

}  // namespace

WordListStatus readFiveWords(FiveWords& fiveWords, std::istream& newfile) {
  std::unordered_set<std::string> seen;
  std::size_t slot = 0;
  for (; slot < kTableSize && readLine(newfile, fiveWords[slot]); ++slot) {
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
  // Binary mode, so that every platform reads the same bytes: a Windows C
  // library in text mode would end the list at a stray 0x1A byte and drop
  // CRs that Linux keeps. CRs are blanks to the loader either way.
  const std::unique_ptr<std::FILE, CloseFile> file(std::fopen(path, "rb"));
  if (!file) {
    return WordListStatus::kUnreadable;
  }
  StdioReadBuf buffer(file.get());
  std::istream newfile(&buffer);
  const WordListStatus status = readFiveWords(fiveWords, newfile);
  return std::ferror(file.get()) != 0 ? WordListStatus::kUnreadable : status;
}

WordListStatus readFiveWords(FiveWords& fiveWords) {
  return readFiveWords(fiveWords, kWordListName);
}
