// The fuzz targets' oracle. The first byte of the typed part of an input
// picks the answer among the live words, and every later token is a guess:
// the player types it with the game's own colours for that answer. The
// assistant is watched at every prompt, and the run traps when the answer is
// ruled out, when a count printed is not the number of live words, or when a
// word other than the answer is announced. A typed part that starts with '!'
// types the bytes after it as they are, with none of these checks.
#ifndef FIVELETTER_FUZZ_FUZZ_ORACLE_H_
#define FIVELETTER_FUZZ_FUZZ_ORACLE_H_

#include <algorithm>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "gametree/score_guess.h"
#include "guessloop/apply_feedback.h"
#include "guessloop/guess_loop.h"
#include "testing/ends_with.h"
#include "words/live_words.h"

class Oracle : public std::streambuf {
 public:
  // `table` is the candidate table as the assistant holds it, or a copy that
  // the oracle narrows with each guess typed (`narrowsTable`), ordered as the
  // assistant orders its own. `typed` starts after the answer's byte.
  Oracle(FiveWords& table, bool narrowsTable, unsigned char pick, std::string typed,
         std::ostringstream& screen)
      : table_(table), narrows_(narrowsTable), guesses_(typed), screen_(screen) {
    const std::vector<std::string> live = liveWords(table);
    if (!live.empty()) {
      answer_ = live[pick % live.size()];
    }
  }

  bool armed() const { return !answer_.empty(); }

  // Checks what the assistant wrote after the last prompt, once it is done.
  void finish() const {
    if (armed()) {
      check(screen_.str());
    }
  }

 protected:
  int_type underflow() override {
    if (!armed()) {
      return traits_type::eof();  // no live word to be the answer
    }
    check(screen_.str());
    screen_.str("");
    std::string guess;
    if (!(guesses_ >> guess)) {
      return traits_type::eof();
    }
    const TurnCodes codes = scoreGuess(guess, answer_);
    line_ = guess;
    for (int code : codes) {
      line_ += " " + std::to_string(code);
    }
    line_ += "\n";
    if (narrows_) {
      applyFeedback(table_, guess, codes);
    }
    setg(line_.data(), line_.data(), line_.data() + line_.size());
    return traits_type::to_int_type(line_[0]);
  }

 private:
  // What the assistant wrote since the last prompt, and its table now.
  void check(const std::string& shown) const {
    if (std::find(table_.begin(), table_.end(), answer_) == table_.end()) {
      __builtin_trap();  // the true colours ruled the answer out
    }
    // The answer is announced as "\nThe answer is word\n" and the closing
    // prompt; a list word may hold those texts too, so only the end counts.
    const std::string closing = kClosingPrompt;
    const std::string announced = kAnswerLine + answer_ + "\n" + closing;
    if (endsWith(shown, closing) && !endsWith(shown, announced)) {
      __builtin_trap();  // a word other than the answer announced
    }
    const std::string count = countBeforePrompt(shown);
    if (!count.empty() && count != std::to_string(countLiveWords(table_))) {
      __builtin_trap();  // the count printed is not the number of live words
    }
  }

  // The count of a turn's report, "word\n\ncount\n\n" and the next guess
  // prompt; empty when `shown` does not end that way.
  static std::string countBeforePrompt(const std::string& shown) {
    const std::string tail = std::string("\n\n") + kGuessPrompt;
    if (shown.size() <= tail.size() || !endsWith(shown, tail)) {
      return "";
    }
    const std::size_t end = shown.size() - tail.size();
    const std::size_t start = shown.rfind("\n\n", end - 1);
    return start == std::string::npos ? "" : shown.substr(start + 2, end - start - 2);
  }

  FiveWords& table_;
  const bool narrows_;
  std::string answer_;
  std::istringstream guesses_;
  std::ostringstream& screen_;
  std::string line_;
};

// Reads the typed part of an input: true, with the answer's byte and the
// guesses, for the oracle; false, with the bytes to type, for typing as is.
inline bool oracleInput(const std::string& typed, unsigned char& pick,
                        std::string& rest) {
  if (typed.empty() || typed[0] == '!') {
    rest = typed.empty() ? "" : typed.substr(1);
    return false;
  }
  pick = static_cast<unsigned char>(typed[0]);
  rest = typed.substr(1);
  return true;
}

#endif  // FIVELETTER_FUZZ_FUZZ_ORACLE_H_
