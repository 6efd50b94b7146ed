// The coach fuzz target's oracle: a stream buffer that types the script's
// lines (see coach_script.h) at the coach's prompts, and checks each answer
// against what the model of the session (coach_model.h) says it must be:
// every refusal, help and end exactly; the words said to fit, and their
// count, as the colours typed leave them; a suggestion one of the guesses
// the search may give, keeping hard mode, said not to be the answer when it
// is none of the words that fit, with a cost text that counts the games
// left and the guesses still to come; the screen of a position shown again,
// after undo or the same guesses, the same as the first time; each guess
// accepted rated against the guess the coach named where it was played,
// and each game that ends summed up, the figures exactly those of the
// oracle's own searches (coach_costs.h, coach_ratings.h). When the
// colours typed are the game's for the hidden answer, a list word is among
// the words said to fit, and no other word is named; after the script, the
// coach's own suggestions are played until the hidden word is won or six
// guesses are lost. What was typed and answered is kept, so that the
// session can be replayed without its refused lines.
#ifndef FIVELETTER_FUZZ_COACH_ORACLE_H_
#define FIVELETTER_FUZZ_COACH_ORACLE_H_

#include <algorithm>
#include <cstddef>
#include <functional>
#include <map>
#include <sstream>
#include <streambuf>
#include <string>
#include <utility>
#include <vector>

#include "coach/converse.h"
#include "coach_model.h"
#include "coach_script.h"
#include "testing/ends_with.h"

namespace fiveletter {

enum class CoachFault {
  kWrongScreen,     // an answer other than the session's rules give
  kWrongFits,       // the words said to fit, or their count, are not those that fit
  kAnswerLost,      // the hidden answer missing from the words that fit, or another named
  kBadSuggestion,   // a suggestion no guess of the search, breaking hard mode, or
                    // miscounted
  kScreenChanged,   // a position shown again, after undo or not, with another screen
  kRefusalChanged,  // the session replayed without its refused lines answers otherwise
  kNotReached,      // the coach's own play did not end the game of the hidden answer
  kBadEnd,          // the run ended where no correct run ends
  kWrongRating,     // a guess rated where it is not, or not as it is
  kWrongSummary,    // a game summed up where it is not, or not as its guesses were
};

// The fuzz target traps on a fault, so that libFuzzer keeps the input.
inline void trapOnCoachFault(CoachFault) {
  __builtin_trap();
}

// One line typed and what the coach wrote after it, up to its next prompt.
struct Exchange {
  std::string typed;  // with its line end, if it had one
  std::string shown;
  bool neutral = false;
};

class CoachOracle : public std::streambuf {
 public:
  // Plays `script` against the session that `model` follows and that writes
  // to `screen`. Every fault goes to `report`.
  CoachOracle(CoachModel& model, CoachScript script, std::ostringstream& screen,
              std::function<void(CoachFault)> report = trapOnCoachFault)
      : model_(model),
        script_(std::move(script)),
        screen_(screen),
        report_(std::move(report)) {}

  // Checks what the coach wrote after the last line, once its dialogue ended.
  void finish() {
    const std::string shown = takeScreen();
    if (!started_ || (quit_ ? !shown.empty() : shown != "\n")) {
      report_(CoachFault::kBadEnd);
    }
    if (quit_) {
      exchanges_.back().shown = shown;
    }
    tail_ = quit_ ? "" : shown;
    if (finishing_ && !quit_ && !reached_) {
      report_(CoachFault::kNotReached);
    }
  }

  // The screen up to the first prompt, every exchange, and what followed
  // the last: the whole screen, in order.
  const std::string& start() const { return start_; }
  const std::vector<Exchange>& exchanges() const { return exchanges_; }
  const std::string& tail() const { return tail_; }

 protected:
  int_type underflow() override {
    if (midLine_) {
      midLine_ = false;  // the reader is still in the line: it ends here
      return traits_type::eof();
    }
    if (quit_ || done_) {
      // Quit must end the dialogue, and so must the end of the input.
      report_(quit_ ? CoachFault::kWrongScreen : CoachFault::kBadEnd);
      return traits_type::eof();
    }
    const std::string shown = takeScreen();
    started_ ? checkAnswer(shown) : checkStart(shown);
    if (!nextLine(line_)) {
      done_ = true;
      return traits_type::eof();
    }
    typeLine();
    setg(line_.data(), line_.data(), line_.data() + line_.size());
    return traits_type::to_int_type(line_[0]);
  }

 private:
  std::string takeScreen() {
    std::string shown = screen_.str();
    screen_.str("");
    return shown;
  }

  // The screen before the first line: the first guess and the prompt.
  void checkStart(const std::string& shown) {
    started_ = true;
    start_ = shown;
    const std::string first =
        shown.substr(0, shown.size() - std::string(kCoachPrompt).size());
    Expected start;  // every list word fits
    start.games = countOf(model_.list());
    start.guesses = start.fitting = model_.list();
    if (!endsWith(shown, kCoachPrompt) ||
        !suggestionRight(first, kFirstGuessText, start, false)) {
      report_(CoachFault::kBadSuggestion);
    }
    model_.setFirst(first);
    screens_[positionKey({})] = first;
    noteSuggestion(first);
  }

  static int countOf(const std::vector<std::string>& words) {
    return static_cast<int>(words.size());
  }

  // Whether `text` is "<head>X\n" and a cost line as `expected` allows: X one
  // of its guesses, keeping hard mode after its rule, said not to be the
  // answer exactly when it is none of the words that fit, and the cost
  // counting its games after the guesses of its game shown; `left` mid-game.
  bool suggestionRight(const std::string& text, const std::string& head,
                       const Expected& expected, bool left) const {
    std::size_t from = head.size();
    const std::string said = startsWith(text, head) ? lineAt(text, from) : "";
    const std::string guess = said.substr(0, said.find(','));
    const std::string cost = from < text.size() ? lineAt(text, from) : "";
    const bool kept = !model_.hard() ||
                      (isFiveLetters(guess) && hardBreakOf(expected.rule, guess).empty());
    const std::vector<std::string>& guesses = expected.guesses;
    return from == text.size() && !text.empty() && text.back() == '\n' && kept &&
           std::find(guesses.begin(), guesses.end(), guess) != guesses.end() &&
           said == guess + notAnAnswerText(guess, expected.fitting) &&
           costLineRight(cost, expected.games, static_cast<int>(expected.shown.size()),
                         left);
  }

  // The coach's answer to the line typed last, up to its next prompt.
  void checkAnswer(const std::string& shown) {
    exchanges_.back().shown = shown;
    std::string answer = shown;
    if (!endsWith(answer, kCoachPrompt) || (endedMidLine_ && !startsWith(answer, "\n"))) {
      return report_(CoachFault::kWrongScreen);
    }
    answer.resize(answer.size() - std::string(kCoachPrompt).size());
    answer.erase(0, endedMidLine_ ? 1 : 0);
    checkHidden(answer);
    if (checkExpected(answer)) {
      checkPosition(answer);
      noteSuggestion(answer);
      reached_ |= finishingNow_ && (expected_.won || expected_.lost);
    }
  }

  // Whether `answer` is what the model expects; a fault when it is not.
  bool checkExpected(const std::string& answer) {
    const std::string& text = expected_.text;
    const bool same = expected_.suggests ? startsWith(answer, text) : answer == text;
    if (!same) {
      reportMismatch(answer);
      return false;
    }
    if (expected_.suggests &&
        !suggestionRight(answer.substr(text.size()), kNextGuessText, expected_, true)) {
      report_(CoachFault::kBadSuggestion);
      return false;
    }
    return true;
  }

  // A wrong answer, by where it first differs from the one expected: a
  // wrong rating or summary when it leaves out the one expected there, or
  // says another; wrong words that fit when it differs on the line that
  // should say them and says some; a wrong rating or summary when it says
  // one where none is expected; otherwise a wrong screen.
  void reportMismatch(const std::string& answer) const {
    const std::string& text = expected_.text;
    const auto at = static_cast<std::size_t>(
        std::mismatch(text.begin(), text.end(), answer.begin(), answer.end()).first -
        text.begin());
    std::size_t from = at == 0 ? 0 : answer.rfind('\n', at - 1) + 1;
    const std::string line = lineAt(answer, from);
    if (missedOrOtherwise(expected_.ratingSaid, at, line, ratesAGuess)) {
      return report_(CoachFault::kWrongRating);
    }
    if (missedOrOtherwise(expected_.summarySaid, at, line, sumsUpAGame)) {
      return report_(CoachFault::kWrongSummary);
    }
    if (spanAt(expected_.fitsSaid, at) != nullptr) {
      return report_(saysWhatFits(line) ? CoachFault::kWrongFits
                                        : CoachFault::kWrongScreen);
    }
    report_(ratesAGuess(line)   ? CoachFault::kWrongRating
            : sumsUpAGame(line) ? CoachFault::kWrongSummary
                                : CoachFault::kWrongScreen);
  }

  // The span of `spans` that holds `at`, or null.
  static const Span* spanAt(const Spans& spans, std::size_t at) {
    const auto found = std::find_if(spans.begin(), spans.end(), [at](const Span& span) {
      return at >= span.first && at < span.second;
    });
    return found == spans.end() ? nullptr : &*found;
  }

  // Whether the answer's `line`, where a line of `spans` is expected, is a
  // line of its kind said otherwise, or the expected line after it: that
  // one left out, not a line of another kind put in its place.
  bool missedOrOtherwise(const Spans& spans, std::size_t at, const std::string& line,
                         bool (*ofItsKind)(const std::string&)) const {
    const Span* span = spanAt(spans, at);
    std::size_t after = span == nullptr ? 0 : span->second;
    return span != nullptr && (ofItsKind(line) || lineAt(expected_.text, after) == line);
  }

  // With every colour typed the game's for the hidden answer: a list word is
  // among the list words said to fit, a pool word among the pool's when
  // they are said, or said to fit too beside a list word named; no other
  // word of its own part is named.
  void checkHidden(const std::string& answer) const {
    const std::string& hidden = script_.hidden;
    if (hidden.empty() || expected_.neutral || !fitsGame(hidden, expected_.shown)) {
      return;
    }
    const std::vector<std::string>& list = model_.list();
    const bool inList = std::find(list.begin(), list.end(), hidden) != list.end();
    const ScreenWords words = wordsOnScreen(answer);
    const bool ownPart = inList != words.fromPool;
    const bool listed =
        std::find(words.listed.begin(), words.listed.end(), hidden) != words.listed.end();
    const bool missing =
        !words.listed.empty() && ((inList && words.fromPool) || (ownPart && !listed));
    // A pool word behind a list word named: said to fit too, and listed
    // when the pool words that fit are.
    const bool behind = !inList && !words.named.empty() && !words.fromPool;
    const std::vector<std::string>& also = words.poolListed;
    const bool lostBehind =
        behind && (!words.poolToo || (!also.empty() && std::find(also.begin(), also.end(),
                                                                 hidden) == also.end()));
    if (missing || lostBehind ||
        (!words.named.empty() && words.named != hidden && ownPart)) {
      report_(CoachFault::kAnswerLost);
    }
  }

  // The screen of the position reached, the same every time it is shown.
  void checkPosition(const std::string& answer) {
    if (expected_.neutral || expected_.quits) {
      return;
    }
    const std::string screen = answer.substr(expected_.positionFrom);
    const auto known = screens_.emplace(expected_.position, screen);
    if (!known.second && known.first->second != screen) {
      report_(CoachFault::kScreenChanged);
    }
  }

  // The guess the coach suggests last, its next or else its first, without
  // what it says of a guess that can't be the answer.
  void noteSuggestion(const std::string& answer) {
    for (const char* head : {kNextGuessText, kFirstGuessText}) {
      const std::size_t at = answer.rfind(std::string("\n") + head);
      const std::size_t from = at == std::string::npos
                                   ? (startsWith(answer, head) ? 0 : std::string::npos)
                                   : at + 1;
      if (from != std::string::npos) {
        std::size_t end = from + std::string(head).size();
        const std::string said = lineAt(answer, end);
        suggested_ = said.substr(0, said.find(','));
        return model_.setShown(suggested_);
      }
    }
  }

  // The next line to type: the script's, then the coach's own play.
  bool nextLine(std::string& line) {
    finishingNow_ = false;
    if (next_ < script_.lines.size()) {
      line = lineFor(script_.lines[next_++]);
      return true;
    }
    finishing_ = !script_.hidden.empty();
    return finishing_ && !reached_ && playOn(line);
  }

  std::string lineFor(const std::string& line) const {
    if (script_.hidden.empty()) {
      return line;
    }
    if (line == ".") {
      return suggestionLine();
    }
    const std::string word = wordAloneIn(line);
    std::string typed;
    if (!word.empty() &&
        typedWithColours(line, scoreGuess(word, script_.hidden), typed)) {
      return typed;
    }
    return line;
  }

  // The answer named, or else the last suggestion, with its colours.
  std::string suggestionLine() const {
    const std::string& word = model_.named().empty() ? suggested_ : model_.named();
    return word + " " + digitsOf(scoreGuess(word, script_.hidden));
  }

  // After the script: a colouring typed that the hidden answer would not
  // get is undone, then the coach's suggestions are played.
  bool playOn(std::string& line) {
    if (++played_ > kPlayedOn) {
      return false;  // finish() tells
    }
    finishingNow_ = true;
    const bool named = model_.game().empty() && !model_.named().empty();
    const bool slip = !fitsGame(script_.hidden, model_.game()) ||
                      (named && !fitsGame(script_.hidden, model_.ended()));
    line = slip ? "undo" : suggestionLine();
    return true;
  }

  // Types `line_`, and works out what the coach must answer it.
  void typeLine() {
    const bool last = next_ == script_.lines.size() && !finishing_;
    endedMidLine_ = script_.endsMidLine && last;
    expected_ = model_.answer(line_);
    quit_ = expected_.quits;
    if (!endedMidLine_) {
      line_ += '\n';
    }
    midLine_ = endedMidLine_;
    exchanges_.push_back({line_, "", expected_.neutral});
  }

  // Guesses enough for any game, and an undo before each.
  static constexpr int kPlayedOn = 2 * kTurns + 2;

  CoachModel& model_;
  const CoachScript script_;
  std::ostringstream& screen_;
  const std::function<void(CoachFault)> report_;
  std::map<std::string, std::string> screens_;  // each position's screen, first shown
  Expected expected_;
  std::string suggested_;
  std::string line_;
  std::string start_, tail_;
  std::vector<Exchange> exchanges_;
  std::size_t next_ = 0;
  int played_ = 0;
  bool started_ = false, quit_ = false, done_ = false;
  bool midLine_ = false, endedMidLine_ = false;
  bool finishing_ = false, finishingNow_ = false, reached_ = false;
};

// Whether the coach refused a line, or showed help: what a replay without
// those lines tests.
inline bool refusedAny(const CoachOracle& oracle) {
  const std::vector<Exchange>& exchanges = oracle.exchanges();
  return std::any_of(exchanges.begin(), exchanges.end(),
                     [](const Exchange& exchange) { return exchange.neutral; });
}

// The lines typed less those refused, and the screen they must give: the
// screen as it was, less the refused lines' answers.
inline void withoutRefusals(const CoachOracle& oracle, std::string& typed,
                            std::string& screen) {
  typed.clear();
  screen = oracle.start();
  for (const Exchange& exchange : oracle.exchanges()) {
    if (!exchange.neutral) {
      typed += exchange.typed;
      screen += exchange.shown;
    }
  }
  screen += oracle.tail();
}

}  // namespace fiveletter

#endif  // FIVELETTER_FUZZ_COACH_ORACLE_H_
