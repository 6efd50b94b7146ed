#include "words/word_file.h"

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
  line.erase(end);
  line.erase(0, start);
}

}  // namespace

bool readWordLine(std::istream& in, std::string& line) {
  if (!std::getline(in, line)) {
    return false;
  }
  trimBlanks(line);
  return true;
}

void dropByteOrderMark(std::string& firstLine) {
  const std::string mark = "\xEF\xBB\xBF";
  if (firstLine.compare(0, mark.size(), mark) == 0) {
    firstLine.erase(0, mark.size());
    trimBlanks(firstLine);
  }
}

WordFile::WordFile(const char* path)
    : file_(std::fopen(path, "rb")), buffer_(file_.get()), stream_(&buffer_) {}

WordFile::Buffer::int_type WordFile::Buffer::underflow() {
  const std::size_t got = std::fread(bytes_.data(), 1, bytes_.size(), file_);
  setg(bytes_.data(), bytes_.data(), bytes_.data() + got);
  return got == 0 ? traits_type::eof() : traits_type::to_int_type(bytes_[0]);
}
