#include "playthrough/read_answers.h"

#include <cstdio>
#include <memory>

#include "playthrough/playthrough_arguments.h"

namespace {

struct CloseFile {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

std::string trimmed(const std::string& line) {
  const char* blanks = " \t\r";
  const std::size_t start = line.find_first_not_of(blanks);
  if (start == std::string::npos) {
    return "";
  }
  return line.substr(start, line.find_last_not_of(blanks) - start + 1);
}

// Reads one line without its line feed; false when none is left.
bool readLine(std::FILE* file, std::string& line) {
  line.clear();
  int c = 0;
  while ((c = std::fgetc(file)) != EOF && c != '\n') {
    line.push_back(static_cast<char>(c));
  }
  return c == '\n' || !line.empty();
}

}  // namespace

AnswersStatus readAnswers(const std::string& path, std::vector<std::string>& answers,
                          std::size_t& badLine) {
  answers.clear();
  const std::unique_ptr<std::FILE, CloseFile> file(std::fopen(path.c_str(), "rb"));
  if (!file) {
    return AnswersStatus::kUnreadable;
  }
  std::string line;
  for (std::size_t number = 1; readLine(file.get(), line); ++number) {
    const std::string word = trimmed(line);
    if (word.empty()) {
      continue;
    }
    if (!isGuess(word)) {
      badLine = number;
      return AnswersStatus::kBadLine;
    }
    answers.push_back(word);
  }
  if (std::ferror(file.get()) != 0) {
    return AnswersStatus::kUnreadable;
  }
  return answers.empty() ? AnswersStatus::kEmpty : AnswersStatus::kRead;
}
