/*
 * Runs the guess loop with a scripted player in place of the keyboard. The loop writes to a string
 * stream and reads from Player, whose underflow is called when the loop needs more input: it takes
 * what was written since the last read, picks a reply by the prompt at its end and records each
 * guess. playGame then gathers the outcome from the player and the table, and guessesToWin turns
 * it into a count.
 */
#include "testing/play_game.h"

#include <algorithm>
#include <sstream>
#include <streambuf>

#include "game/score_guess.h"
#include "guessloop/guess_loop.h"
#include "testing/ends_with.h"
#include "testing/typed_line.h"
#include "words/live_words.h"

namespace fiveletter {

namespace {

bool holdsWord(const FiveWords& table, const std::string& word) {
  return std::find(table.begin(), table.end(), word) != table.end();
}

// The suggestion on a screen that ends "...? word\n\ncount\n\nEnter your guess: ".
std::string suggestionOn(const std::string& screen) {
  const std::size_t start = screen.rfind("? ") + 2;
  return screen.substr(start, screen.find('\n', start) - start);
}

// Standard input for the guess loop: whenever the loop waits for input, reads
// what it has written since, and types what a player would type next.
class Player : public std::streambuf {
 public:
  Player(std::ostringstream& screen, const std::string& answer,
         const std::vector<std::string>& opening)
      : screen_(screen), answer_(answer), opening_(opening) {}

  const GameResult& result() const { return result_; }

 protected:
  int_type underflow() override {
    const std::string shown = screen_.str();
    // Emptied so that the next read sees only what the loop writes after this reply.
    screen_.str("");
    // Held in a member because the get area set below points into it until the next read.
    typed_ = respond(shown);
    setg(typed_.data(), typed_.data(), typed_.data() + typed_.size());
    return typed_.empty() ? traits_type::eof() : traits_type::to_int_type(typed_[0]);
  }

 private:
  std::string respond(const std::string& shown) {
    if (endsWith(shown, kClosingPrompt)) {
      const std::string answerLine = kAnswerLine;
      const std::size_t start = shown.rfind(answerLine) + answerLine.size();
      result_.announced = shown.substr(start, shown.find('\n', start) - start);
      return "0\n";
    }
    // An empty reply makes underflow report the end of input, so no guess is typed at an
    // unexpected prompt.
    if (!endsWith(shown, kGuessPrompt)) {
      return "";
    }
    const std::size_t typed = result_.guesses.size();
    const std::string guess =
        typed < opening_.size() ? opening_[typed] : suggestionOn(shown);
    result_.guesses.push_back(guess);
    return typedLine(guess, scoreGuess(guess, answer_));
  }

  std::ostringstream& screen_;
  const std::string answer_;
  const std::vector<std::string> opening_;
  std::string typed_;
  GameResult result_;
};

}  // namespace

GameResult playGame(const FiveWords& ordered, const std::string& answer,
                    const std::vector<std::string>& opening) {
  FiveWords table = ordered;
  std::ostringstream screen;
  Player player(screen, answer, opening);
  std::istream in(&player);
  playTurns(table, countLiveWords(table), in, screen);
  GameResult result = player.result();
  // Elimination only blanks slots: an answer ever ruled out is missing now.
  if (!holdsWord(table, answer)) {
    result.answerRuledOut = true;
  }
  return result;
}

// Takes the first typed match, since play may go on past it. Failing that, a right announcement
// costs one more guess: after five typed guesses the result is 6, after six it is 0, as no turn is
// left.
int guessesToWin(const GameResult& game, const std::string& answer) {
  const auto& guesses = game.guesses;
  const auto typed = std::find(guesses.begin(), guesses.end(), answer);
  if (typed != guesses.end()) {
    return static_cast<int>(typed - guesses.begin()) + 1;
  }
  const int typedGuesses = static_cast<int>(guesses.size());
  const bool known = game.announced == answer && typedGuesses < kTurns;
  return known ? typedGuesses + 1 : 0;
}

}  // namespace fiveletter
