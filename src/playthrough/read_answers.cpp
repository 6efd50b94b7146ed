#include "playthrough/read_answers.h"

#include "words/is_guess.h"
#include "words/word_file.h"
#include "words/word_lines.h"

AnswersStatus readAnswers(const std::string& path, std::vector<std::string>& answers,
                          std::size_t& badLine) {
  answers.clear();
  WordFile file(path.c_str());
  if (!file.opened()) {
    return AnswersStatus::kUnreadable;
  }
  WordLines lines(file.stream());
  std::string word;
  for (std::size_t number = 1; lines.next(word); ++number) {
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
