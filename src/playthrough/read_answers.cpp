/*
 * Turns text into a list of answers and stops at the first line that is not a guess. The path
 * overload opens the file, runs the stream overload on it and then lets a failed file override the
 * status that gave.
 */
#include "playthrough/read_answers.h"

#include "game/is_guess.h"
#include "words/word_file.h"
#include "words/word_lines.h"

namespace fiveletter {

AnswersStatus readAnswers(std::istream& in, std::vector<std::string>& answers,
                          std::size_t& badLine) {
  answers.clear();
  WordLines lines(in);
  std::string word;
  // Counts skipped blank lines too, so in "\n\nnigh\n" the bad line is 3.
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
  // A stream that reports failed reads does so with badbit; the plain end of
  // the input never sets it.
  if (in.bad()) {
    return AnswersStatus::kUnreadable;
  }
  return answers.empty() ? AnswersStatus::kEmpty : AnswersStatus::kRead;
}

AnswersStatus readAnswers(const std::string& path, std::vector<std::string>& answers,
                          std::size_t& badLine) {
  answers.clear();
  WordFile file(path.c_str());
  if (!file.opened()) {
    return AnswersStatus::kUnreadable;
  }
  const AnswersStatus status = readAnswers(file.stream(), answers, badLine);
  return file.failed() ? AnswersStatus::kUnreadable : status;
}

}  // namespace fiveletter
