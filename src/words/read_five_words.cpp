#include "words/read_five_words.h"

#include <array>
#include <cstdio>
#include <streambuf>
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

}  // namespace

WordListStatus readFiveWords(FiveWords& fiveWords, std::istream& newfile) {
  std::size_t slot = 0;
  while (slot < kTableSize && readLine(newfile, fiveWords[slot])) {
    ++slot;
  }
  const bool extraText = slot == kTableSize && holdsMoreText(newfile);
  // A stream that reports failed reads does so with badbit; the plain end of
  // the input never sets it.
  if (newfile.bad()) {
    return WordListStatus::kUnreadable;
  }
  return extraText ? WordListStatus::kLoadedWithExtraLines : WordListStatus::kLoaded;
}

WordListStatus readFiveWords(FiveWords& fiveWords, const char* path) {
  // Text mode, so that a Windows C library turns CR LF into a line feed.
  std::FILE* file = std::fopen(path, "r");
  if (file == nullptr) {
    return WordListStatus::kUnreadable;
  }
  StdioReadBuf buffer(file);
  std::istream newfile(&buffer);
  const WordListStatus status = readFiveWords(fiveWords, newfile);
  const bool readFailed = std::ferror(file) != 0;
  std::fclose(file);
  return readFailed ? WordListStatus::kUnreadable : status;
}

WordListStatus readFiveWords(FiveWords& fiveWords) {
  return readFiveWords(fiveWords, kWordListName);
}
