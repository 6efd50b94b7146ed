// How the coach rates each guess typed: against the best guess it named at
// the position the guess was played from, both with best play after them.
#include "coach/coach_session.h"
#include "coach/guess_cost.h"
#include "coach/stored_openings.h"

namespace fiveletter {

namespace {

// A first guess over more answers than this, whose cost is not stored, is a
// whole search of it, which takes seconds to minutes on the shipped list:
// it is not rated rather than kept waiting for.
constexpr std::size_t kLiveFirstAnswers = 500;

}  // namespace

CoachSession::Position CoachSession::positionNow() const {
  Position from{fitsNow(),      turnsLeft(), ruleNow(),
                turns_.empty(), shownBest_,  shownCost_};
  if (from.first) {
    from.best = list_.set.guesses[static_cast<std::size_t>(first_.guess)];
    from.bestCost = first_.cost;
  }
  return from;
}

void CoachSession::showRating(const Position& from, const std::string& guess,
                              std::ostream& out) {
  ratings_.push_back(rate(from, guess));
  out << ratingText(ratings_.back()) << '\n';
}

GuessRating CoachSession::rate(const Position& from, const std::string& guess) {
  GuessRating rating{true, static_cast<int>(from.fits.words.size()), from.bestCost,
                     from.bestCost, from.best};
  if (guess == from.best) {
    return rating;
  }
  const StoredMove stored =
      from.first ? storedFirstCost(listHash_, rules_, guess) : StoredMove{};
  if (stored.found) {
    rating.guess = stored.cost;
  } else if (from.first && from.fits.words.size() > kLiveFirstAnswers) {
    rating.rated = false;
  } else {
    rating.guess = liveCost(from, guess);
  }
  return rating;
}

Cost CoachSession::liveCost(const Position& from, const std::string& guess) {
  Searcher& searcher = from.fits.fromPool ? poolSearcher(from.fits.words) : list_;
  const std::vector<int> answers = answersIn(from.fits);
  const std::unique_ptr<ProgressLine> line = progressLine();
  return guessCost(
      searcher.search, searcher.set, guess, answers, from.turnsLeft, from.rule,
      rules_.hard,
      line ? line->callback() : std::function<void(std::size_t, std::size_t)>());
}

}  // namespace fiveletter
