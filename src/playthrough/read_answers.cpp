#include "playthrough/read_answers.h"

#include "words/is_guess.h"
#include "words/word_file.h"

AnswersStatus readAnswers(const std::string& path, std::vector<std::string>& answers,
                          std::size_t& badLine) {
  answers.clear();
  WordFile file(path.c_str());
  if (!file.opened()) {
    return AnswersStatus::kUnreadable;
  }
  std::string word;
  for (std::size_t number = 1; readWordLine(file.stream(), word); ++number) {
    if (number == 1) {
      dropByteOrderMark(word);
    }
    if (word.empty()) {
      continue;
    }
    if (!isGuess(word)) {
      badLine = number;
      return AnswersStatus::kBadLine;
    }
    answers.push_back(word);
  }
  if (file.failed()) {
    return AnswersStatus::kUnreadable;
  }
  return answers.empty() ? AnswersStatus::kEmpty : AnswersStatus::kRead;
}
