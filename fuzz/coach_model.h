// The coach's session stated again for its fuzz oracle: the game being
// played, the game that just ended and the answer named at its end, each
// with the ratings of its guesses, and what the coach must answer each line
// typed (coach_session.h), all worked out with the rules of coach_rules.h.
// What the search suggests is no part of it: only which guesses a
// suggestion may be, and what its cost text counts. The guess it rates a
// guess against is the one the coach named (setShown), and what both cost
// the oracle's own searches say (coach_costs.h).
#ifndef FIVELETTER_FUZZ_COACH_MODEL_H_
#define FIVELETTER_FUZZ_COACH_MODEL_H_

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "coach/coach_texts.h"
#include "coach_costs.h"
#include "coach_ratings.h"
#include "coach_rules.h"
#include "coach_screens.h"
#include "game/turns.h"
#include "optimal/optimal_search.h"

namespace fiveletter {

// Parts of an answer, from and to.
using Span = std::pair<std::size_t, std::size_t>;
using Spans = std::vector<Span>;

// What the coach must answer one line.
struct Expected {
  bool neutral = false;  // a refusal, help, or nothing to undo: nothing changes
  bool quits = false;
  bool won = false, lost = false;  // the game ended so
  std::string text;  // the whole answer, or its start when a suggestion follows
  // Where it says which words fit, or fit too, rates the guess and sums up
  // the game that ended: spans of `text`.
  Spans fitsSaid, ratingSaid, summarySaid;
  std::size_t positionFrom = 0;      // where the screen of a position begins
  std::string position;              // that position, the game as a key
  Game shown;                        // the game whose words that fit it tells
  bool suggests = false;             // "Best next guess: X" and its cost follow
  int games = 0;                     // what the suggestion's cost counts
  std::vector<std::string> guesses;  // what it may be
  std::vector<std::string> fitting;  // the words that fit, which it may be
  Game rule;                         // in hard mode, the guesses it must keep
};

// A game as a key, the same for the same guesses and colours.
inline std::string positionKey(const Game& game) {
  std::string key;
  for (const Played& turn : game) {
    key += turn.guess + digitsOf(turn.codes) + ' ';
  }
  return key;
}

class CoachModel {
 public:
  // `list` holds the list's words in the coach's order, `pool` the pool's;
  // the session plays by `rules`.
  CoachModel(std::vector<std::string> list, std::vector<std::string> pool,
             const OptimalRules& rules)
      : list_(std::move(list)),
        pool_(std::move(pool)),
        hard_(rules.hard),
        turns_(rules.turns),
        costs_(list_, rules) {}

  // The screen of the first guess, as the coach showed it at the start.
  void setFirst(const std::string& first) { first_ = first; }
  // The best guess the coach named last, where the game now is: its first
  // guess, or its next, or the answer it named.
  void setShown(const std::string& best) { shown_ = best; }

  // What the coach must answer `line`; the session moves on as it must.
  Expected answer(const std::string& line) {
    const LineRead read = readLineAsCoach(line);
    switch (read.kind) {
      case LineRead::Kind::kGuess:
        return guess(read.played);
      case LineRead::Kind::kUndo:
        return undo();
      case LineRead::Kind::kQuit:
        return quit();
      case LineRead::Kind::kHelp:
        return refusal(coachHelp());
      case LineRead::Kind::kBadGuess:
        return refusal(kBadGuessText);
      case LineRead::Kind::kBadColours:
        return refusal(kBadColoursText);
      case LineRead::Kind::kUnknown:
        break;
    }
    return refusal(kUnknownText);
  }

  const Game& game() const { return game_; }
  const Game& ended() const { return ended_; }
  const std::string& named() const { return named_; }
  const std::vector<std::string>& list() const { return list_; }
  const std::vector<std::string>& pool() const { return pool_; }
  bool hard() const { return hard_; }

 private:
  struct Fits {
    bool fromPool = false;
    std::vector<std::string> words;
  };

  // The list words that fit `game`, or else the pool words.
  Fits fitsOf(const Game& game) const {
    Fits fits{false, wordsFitting(list_, game)};
    if (fits.words.empty()) {
      fits = {true, wordsFitting(pool_, game)};
    }
    return fits;
  }

  // A guess about to be played: the game it makes, the best guess the coach
  // named where it is played from, and the ratings of the game so far.
  struct Step {
    Game next;
    std::string best;
    std::vector<Rating> rated;
  };

  static Expected refusal(std::string text) {
    Expected expected;
    expected.neutral = true;
    expected.text = std::move(text);
    return expected;
  }

  static Expected quit() {
    Expected expected;
    expected.quits = true;
    return expected;
  }

  Expected guess(const Played& played) {
    const std::string broken = hard_ ? hardBreakOf(game_, played.guess) : "";
    if (!broken.empty()) {
      return refusal("Hard mode: " + broken + "." + kUndoSlipText);
    }
    const bool resumed = resumes(played);
    Step step{resumed ? ended_ : game_, resumed ? named_ : shown_,
              resumed ? endedRatings_ : ratings_};
    step.next.push_back(played);
    return isAllGreen(played.codes) ? win(step) : play(step);
  }

  // The answer just named, typed again: all green, or in colours some word
  // fits after the game that ended, it carries that game on.
  bool resumes(const Played& played) const {
    Game resumed = ended_;
    resumed.push_back(played);
    return game_.empty() && !named_.empty() && played.guess == named_ &&
           (isAllGreen(played.codes) || !fitsOf(resumed).words.empty());
  }

  // All green: the guess must be a word of the list or the pool that fits
  // every guess before it.
  Expected win(Step& step) {
    const Game& next = step.next;
    const std::string& word = next.back().guess;
    const bool known = std::count(list_.begin(), list_.end(), word) +
                           std::count(pool_.begin(), pool_.end(), word) >
                       0;
    if (!known || !fitsGame(word, Game(next.begin(), next.end() - 1))) {
      return refusal(game_.empty() ? kNoWordFirstText : kNoWordText);
    }
    Expected expected;
    expected.won = true;
    rate(step, expected);
    expected.text += wonText(next.size());
    expected.shown = next;
    game_ = next;
    ratings_ = step.rated;
    named_.clear();
    endGame(expected);
    showFirst(expected);
    return expected;
  }

  Expected play(Step& step) {
    const Game& next = step.next;
    const Fits fits = fitsOf(next);
    if (fits.words.empty()) {
      return refusal(game_.empty() ? kNoWordFirstText : kNoWordText);
    }
    Expected expected;
    rate(step, expected);
    const std::string& guess = next.back().guess;
    if (std::any_of(next.begin(), next.end() - 1,
                    [&guess](const Played& turn) { return turn.guess == guess; })) {
      expected.text += guess + kAgainText;
    }
    game_ = next;
    ratings_ = step.rated;
    ended_.clear();
    endedRatings_.clear();
    named_.clear();
    report(fits, expected);
    return expected;
  }

  // The line that rates the guess `step` plays, which the game keeps: one
  // of the best when it is the guess named, else what the oracle's searches
  // say it costs beside best play there. A list of a dozen words is never
  // too long to rate a first guess on.
  void rate(Step& step, Expected& expected) {
    const Game before(step.next.begin(), step.next.end() - 1);
    const Fits fits = fitsOf(before);
    Rating rating{static_cast<int>(fits.words.size()), {}, {}, step.best};
    const std::string& guess = step.next.back().guess;
    if (guess != step.best) {
      const int made = static_cast<int>(before.size());
      const Spot spot{before, fits.words, fits.fromPool,
                      (made < turns_ ? turns_ : kTurns) - made};
      rating.best = costs_.best(spot);
      rating.guess = costs_.of(spot, guess);
    }
    step.rated.push_back(rating);
    say(ratingLine(rating), expected.ratingSaid, expected);
  }

  // The game played ends: the line that sums it up, and the new game.
  void endGame(Expected& expected) {
    say(summaryLine(ratings_), expected.summarySaid, expected);
    expected.text += kNewGameText;
    ended_ = std::move(game_);
    game_.clear();
    endedRatings_ = std::move(ratings_);
    ratings_.clear();
  }

  // Takes back the last guess, or right after an end the guess that ended it.
  Expected undo() {
    if (game_.empty()) {
      game_ = std::move(ended_);
      ended_.clear();
      ratings_ = std::move(endedRatings_);
      endedRatings_.clear();
      named_.clear();
    }
    if (game_.empty()) {
      return refusal(kNothingToUndoText);
    }
    Expected expected;
    expected.text = "Took back " + game_.back().guess + ".\n";
    game_.pop_back();
    ratings_.pop_back();  // its rating goes with it
    if (game_.empty()) {
      showFirst(expected);
    } else {
      report(fitsOf(game_), expected);
    }
    return expected;
  }

  // The screen of a new game: its first guess.
  void showFirst(Expected& expected) const {
    expected.positionFrom = expected.text.size();
    expected.position = positionKey({});
    expected.text += first_;
  }

  // The screen of the game played: the words that fit, then the best next
  // guess, or the answer named, or at the sixth guess the game lost.
  void report(const Fits& fits, Expected& expected) {
    expected.shown = game_;
    if (game_.size() == static_cast<std::size_t>(kTurns)) {
      return lose(fits, expected);
    }
    expected.positionFrom = expected.text.size();
    expected.position = positionKey(game_);
    sayFits(fitsText(fits.words, fits.fromPool), expected);
    if (fits.words.size() == 1) {
      return name(fits, expected);
    }
    suggestion(fits, expected);
  }

  // The one word that fits named, with the pool words that fit too when it
  // is a list word, and the new game.
  void name(const Fits& fits, Expected& expected) {
    expected.text += namedText(fits.words[0], game_.size());
    const std::vector<std::string> pool =
        fits.fromPool ? std::vector<std::string>{} : wordsFitting(pool_, game_);
    if (!pool.empty()) {
      sayFits(poolTooText(pool), expected);
    }
    endGame(expected);
    expected.text += first_;
    named_ = fits.words[0];
  }

  // What the best next guess may be: any guess of the search's set, the
  // list's words and, when the pool's words fit, those; it says it can't be
  // the answer when it is none of the words that fit.
  void suggestion(const Fits& fits, Expected& expected) const {
    expected.suggests = true;
    expected.games = static_cast<int>(fits.words.size());
    expected.guesses = list_;
    expected.fitting = fits.words;
    if (fits.fromPool) {
      expected.guesses.insert(expected.guesses.end(), fits.words.begin(),
                              fits.words.end());
    }
    expected.rule = hard_ ? game_ : Game{};
  }

  void lose(const Fits& fits, Expected& expected) {
    expected.lost = true;
    sayFits(lostText(fits.words, fits.fromPool), expected);
    endGame(expected);
    showFirst(expected);
  }

  static void sayFits(const std::string& said, Expected& expected) {
    say(said, expected.fitsSaid, expected);
  }

  // Adds `said` to the answer, its span to `spans`.
  static void say(const std::string& said, Spans& spans, Expected& expected) {
    const std::size_t from = expected.text.size();
    expected.text += said;
    spans.emplace_back(from, expected.text.size());
  }

  std::vector<std::string> list_;
  std::vector<std::string> pool_;
  bool hard_;
  int turns_;  // the turn limit, past which the session plays on to six
  CoachCosts costs_;
  std::string first_;
  std::string shown_;
  Game game_;
  Game ended_;
  std::vector<Rating> ratings_;  // [guess of game_]
  std::vector<Rating> endedRatings_;
  std::string named_;
};

}  // namespace fiveletter

#endif  // FIVELETTER_FUZZ_COACH_MODEL_H_
