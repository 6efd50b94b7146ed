// The fuzz targets' oracle. The first byte of the typed part of an input
// picks the answer among the live words, and every later token is a guess:
// the player types it with the game's own colours for that answer. The
// assistant is watched at every prompt and at the end of the run, and a fault
// is reported when the answer is ruled out, when a count printed is not the
// number of words that fit every colour typed so far, when a word other than
// the answer is announced, or when the run ends where no correct run ends. A
// typed part that starts with '!' types the bytes after it as they are, with
// none of these checks.
#ifndef FIVELETTER_FUZZ_FUZZ_ORACLE_H_
#define FIVELETTER_FUZZ_FUZZ_ORACLE_H_

#include <algorithm>
#include <cstddef>
#include <functional>
#include <sstream>
#include <streambuf>
#include <string>
#include <utility>
#include <vector>

#include "game/colours.h"
#include "game/score_guess.h"
#include "guessloop/apply_feedback.h"
#include "guessloop/guess_loop.h"
#include "testing/ends_with.h"
#include "testing/typed_line.h"
#include "words/live_words.h"

namespace fiveletter {

enum class OracleFault {
  kAnswerRuledOut,  // the true colours ruled the answer out of the table
  kWrongCount,      // a count printed, or missing, is not the words that fit
  kWrongAnswer,     // a word other than the answer announced
  kBadEnd,          // the run ended where no correct run ends
};

// The fuzz targets trap on a fault, so that libFuzzer keeps the input.
inline void trapOnFault(OracleFault) {
  __builtin_trap();
}

// Whether `word` fits the colours the game gave `guess`, letter by letter, as
// the assistant reads them (see apply_feedback.h): green, the letter is here;
// yellow, it is in the word but not here; grey, it is nowhere in the word,
// or only not here when the guess has the letter green or yellow elsewhere.
// Stated here again, word by word, so that the counts are not checked
// against the very code that made them.
inline bool fitsColours(const std::string& word, const std::string& guess,
                        const TurnCodes& codes) {
  const std::string letters = word.substr(0, kWordLength);
  const std::size_t length = std::min<std::size_t>(guess.size(), kWordLength);
  for (std::size_t j = 0; j < length; ++j) {
    const char ch = guess[j];
    const bool here = j < letters.size() && letters[j] == ch;
    const bool inWord = letters.find(ch) != std::string::npos;
    bool foundElsewhere = false;
    for (std::size_t k = 0; k < length; ++k) {
      foundElsewhere |= guess[k] == ch && (codes[k] == kGreen || codes[k] == kYellow);
    }
    const bool fits = codes[j] == kGreen    ? here
                      : codes[j] == kYellow ? !here && inWord
                      : codes[j] == kGrey   ? !(foundElsewhere ? here : inWord)
                                            : true;
    if (!fits) {
      return false;
    }
  }
  return true;
}

class Oracle : public std::streambuf {
 public:
  // `table` is the candidate table as the assistant holds it, or a copy that
  // the oracle narrows with each guess typed (`narrowsTable`), ordered as the
  // assistant orders its own; the answer must stay in it. `typed` starts
  // after the answer's byte. Every fault goes to `report`.
  Oracle(FiveWords& table, bool narrowsTable, unsigned char pick, std::string typed,
         std::ostringstream& screen,
         std::function<void(OracleFault)> report = trapOnFault)
      : table_(table),
        narrows_(narrowsTable),
        fitting_(liveWords(table)),
        guesses_(std::move(typed)),
        screen_(screen),
        report_(std::move(report)) {
    if (!fitting_.empty()) {
      answer_ = fitting_[pick % fitting_.size()];
    }
  }

  bool armed() const { return !answer_.empty(); }

  // Checks what the assistant wrote after the last prompt, and that the run
  // ended as a correct run ends, once it is done.
  void finish() {
    if (armed()) {
      const std::string shown = screen_.str();
      checkTable();
      checkEnd(shown);
    }
  }

 protected:
  int_type underflow() override {
    if (!armed()) {
      return traits_type::eof();  // no live word to be the answer
    }
    const std::string shown = screen_.str();
    screen_.str("");
    checkTable();
    if (last_ == Last::kClosing) {
      report_(OracleFault::kBadEnd);  // the closing number must end the run
      return traits_type::eof();
    }
    line_ = endsWith(shown, kClosingPrompt) ? closingInput(shown) : nextGuess(shown);
    if (line_.empty()) {
      return traits_type::eof();
    }
    setg(line_.data(), line_.data(), line_.data() + line_.size());
    return traits_type::to_int_type(line_[0]);
  }

 private:
  enum class Last { kNothing, kGuess, kClosing, kNoGuessLeft };

  void checkTable() const {
    if (std::find(table_.begin(), table_.end(), answer_) == table_.end()) {
      report_(OracleFault::kAnswerRuledOut);
    }
  }

  // At the closing prompt: the answer must be the word announced. Any number
  // closes the program.
  std::string closingInput(const std::string& shown) {
    // A list word may hold the texts of the announcement, so only the end counts.
    if (!endsWith(shown, kAnswerLine + answer_ + "\n" + kClosingPrompt)) {
      report_(OracleFault::kWrongAnswer);
    }
    last_ = Last::kClosing;
    return "0\n";
  }

  // At a guess prompt: after a guess, the turn's report must give the count.
  // Types the next guess, with the game's colours; empty when none is left.
  std::string nextGuess(const std::string& shown) {
    if (last_ == Last::kGuess) {
      checkCount(shown, kGuessPrompt);
    }
    std::string guess;
    if (!(guesses_ >> guess)) {
      last_ = Last::kNoGuessLeft;
      return "";
    }
    const TurnCodes codes = scoreGuess(guess, answer_);
    if (narrows_) {
      applyFeedback(table_, guess, codes);
    }
    fitting_.erase(std::remove_if(fitting_.begin(), fitting_.end(),
                                  [&](const std::string& word) {
                                    return !fitsColours(word, guess, codes);
                                  }),
                   fitting_.end());
    ++guessesTyped_;
    last_ = Last::kGuess;
    return typedLine(guess, codes);
  }

  // A run ends after the closing number, when the player types no more, or
  // after the report of the last turn the game allows.
  void checkEnd(const std::string& shown) const {
    const bool ended = last_ == Last::kClosing       ? shown.empty()
                       : last_ == Last::kNoGuessLeft ? shown == "\n"
                       : last_ == Last::kGuess       ? guessesTyped_ == kTurns
                                                     : false;
    if (!ended) {
      report_(OracleFault::kBadEnd);
    } else if (last_ == Last::kGuess) {
      checkCount(shown, "");
    }
  }

  // The count of a turn's report, "word\n\ncount\n\n" and then `tail`.
  void checkCount(const std::string& shown, const std::string& tail) const {
    if (reportedCount(shown, tail) != std::to_string(fitting_.size())) {
      report_(OracleFault::kWrongCount);
    }
  }

  static std::string reportedCount(const std::string& shown, const std::string& tail) {
    const std::string end = "\n\n" + tail;
    if (shown.size() <= end.size() || !endsWith(shown, end)) {
      return "";
    }
    const std::size_t countEnd = shown.size() - end.size();
    const std::size_t start = shown.rfind("\n\n", countEnd - 1);
    return start == std::string::npos ? ""
                                      : shown.substr(start + 2, countEnd - start - 2);
  }

  FiveWords& table_;
  const bool narrows_;
  std::vector<std::string> fitting_;  // the live words that fit every colour typed
  std::string answer_;
  std::istringstream guesses_;
  std::ostringstream& screen_;
  const std::function<void(OracleFault)> report_;
  int guessesTyped_ = 0;
  Last last_ = Last::kNothing;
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

}  // namespace fiveletter

#endif  // FIVELETTER_FUZZ_FUZZ_ORACLE_H_
