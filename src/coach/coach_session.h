// One session of the coach: the games a player plays, a line at a time, with
// the best next guess after each one.
#ifndef FIVELETTER_COACH_COACH_SESSION_H_
#define FIVELETTER_COACH_COACH_SESSION_H_

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "coach/coach_line.h"
#include "coach/guess_rating.h"
#include "coach/stored_openings.h"
#include "game/answers_that_fit.h"
#include "game/colour_table.h"
#include "game/colours.h"
#include "game/parallel.h"
#include "optimal/hard_rule.h"
#include "optimal/optimal_search.h"
#include "progress/progress_line.h"
#include "words/five_words.h"

namespace fiveletter {

// A colour table and the search over it, kept together so that the search's
// memo serves every question asked of the same table.
struct Searcher {
  Searcher(ColourTable table, const OptimalRules& rules, unsigned threads);
  Searcher(const Searcher&) = delete;
  Searcher& operator=(const Searcher&) = delete;
  ColourTable set;
  OptimalSearch search;
};

class CoachSession {
 public:
  // Plays over `ordered`, a list loaded and ordered as at start-up holding a
  // word at least, under `rules`; `pool` holds the words, five letters a to z,
  // that may be answers when no list word fits. The searches run on
  // `threads` threads.
  CoachSession(const FiveWords& ordered, std::vector<std::string> pool,
               const OptimalRules& rules, unsigned threads = machineThreads());

  // Settles the best first guess: the stored one for a list the coach knows,
  // otherwise found by the search, which reports to `progress`.
  void settleFirst(const std::function<void(std::size_t, std::size_t)>& progress);
  // Writes the best first guess and what it leads to.
  void showFirst(std::ostream& out) const;
  // From now on, a search for a next guess that lasts longer than `quiet`
  // shows its progress on `err`, a terminal, and clears it before the answer.
  void showProgressOn(std::ostream& err,
                      std::chrono::milliseconds quiet = std::chrono::milliseconds(500)) {
    progressErr_ = &err;
    progressQuiet_ = quiet;
  }
  // Answers one line typed at the prompt; false when the session ends. Right
  // after a game ends, undo takes back the guess that ended it; after the
  // answer is named, that word typed all green wins the game that ended, and
  // typed in colours that some list or pool word fits, carries it on.
  bool answer(const CoachLine& typed, std::ostream& out);
  // The same for a line as typed, parsed by parseCoachLine.
  bool answer(const std::string& line, std::ostream& out) {
    return answer(parseCoachLine(line), out);
  }

 private:
  // The words that fit the turns so far: list words, or else pool words.
  struct Fits {
    bool fromPool = false;
    std::vector<std::string> words;
    std::vector<int> answers;  // answer numbers in the list's set
  };
  // Where a guess is played from: the words that fit, the guesses left, the
  // rule kept, and the best guess the coach named there.
  struct Position {
    Fits fits;
    int turnsLeft = 0;
    HardRule rule;
    bool first = false;  // no guess was made before it
    std::string best;
    Cost bestCost;
  };
  Fits fitsNow() const;
  // The answers the search is asked about for `fits`: answer numbers of the
  // list's set, or of the pool's, whose answers are the pool words that fit.
  static std::vector<int> answersIn(const Fits& fits);
  Position positionNow() const;
  GuessRating rate(const Position& from, const std::string& guess);
  Cost liveCost(const Position& from, const std::string& guess);
  void showRating(const Position& from, const std::string& guess, std::ostream& out);
  std::vector<std::string> poolFitting() const;
  void play(const CoachLine& line, std::ostream& out);
  bool resumesEnded(const CoachLine& line) const;
  bool couldBeAnswer(const std::string& guess) const;
  void refuseColours(std::ostream& out) const;
  void undo(std::ostream& out);
  void report(const Fits& fits, std::ostream& out);
  void nameAnswer(const Fits& fits, std::ostream& out);
  void showFits(const Fits& fits, std::ostream& out) const;
  void suggest(const Fits& fits, std::ostream& out);
  Move searchBest(Searcher& searcher, const std::vector<int>& answers);
  // The progress line of a search about to start, or none when progress is
  // not shown.
  std::unique_ptr<ProgressLine> progressLine() const;
  void showMove(const std::string& guess, const Cost& cost, const Fits& fits,
                std::ostream& out) const;
  StoredMove storedAfterFirst(const Fits& fits) const;
  Searcher& poolSearcher(const std::vector<std::string>& words);
  void newGame(std::ostream& out);
  void swapEnded();
  int turnsLeft() const;
  HardRule ruleNow() const;  // what the search keeps: hard mode's rule, or none

  OptimalRules rules_;
  unsigned threads_;
  FiveWords ordered_;
  std::vector<std::string> pool_;
  Searcher list_;
  std::uint64_t listHash_;
  std::unique_ptr<Searcher> poolSet_;  // over the pool words that fit, once asked
  Move first_;
  std::vector<Turn> turns_;
  std::vector<GuessRating> ratings_;  // [turn]: what each guess cost
  std::vector<Turn> ended_;           // the game that just ended, until the next begins
  std::vector<GuessRating> endedRatings_;
  std::string shownBest_;  // the best next guess last named mid-game, and its cost
  Cost shownCost_;
  std::string announced_;                // the answer named at that end, if it was named
  std::ostream* progressErr_ = nullptr;  // where a long search shows its progress
  std::chrono::milliseconds progressQuiet_{0};
};

}  // namespace fiveletter

#endif  // FIVELETTER_COACH_COACH_SESSION_H_
