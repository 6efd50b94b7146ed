#include "coach/guess_rating.h"

#include <algorithm>
#include <numeric>

namespace fiveletter {

namespace {

// `hundredths` as a figure with two decimals.
std::string hundredthsText(long long hundredths) {
  const long long cents = hundredths % 100;
  return std::to_string(hundredths / 100) + (cents < 10 ? ".0" : ".") +
         std::to_string(cents);
}

// `above` / `games` in hundredths, half a hundredth rounded up, and never 0
// for a cost above best play's, however small.
long long hundredthsOf(long long above, long long games) {
  const long long hundredths = (above * 200 + games) / (2 * games);
  return above > 0 && hundredths == 0 ? 1 : hundredths;
}

bool losesMore(const GuessRating& rating) {
  return rating.guess.lost > rating.best.lost;
}

// The guesses a game the guess costs over the best, when it loses no more games.
long long guessesAbove(const GuessRating& rating) {
  return losesMore(rating) ? 0 : rating.guess.guesses - rating.best.guesses;
}

}  // namespace

std::string ratingText(const GuessRating& rating) {
  if (!rating.rated) {
    return "Your guess is not rated: that would take too long.";
  }
  if (losesMore(rating)) {
    return "Your guess loses " + std::to_string(rating.guess.lost - rating.best.lost) +
           " more of the " + std::to_string(rating.games) + " games than " +
           rating.bestGuess + ".";
  }
  const long long above = guessesAbove(rating);
  if (above <= 0) {
    return "Your guess is one of the best.";
  }
  return "Your guess costs " + hundredthsText(hundredthsOf(above, rating.games)) +
         " of a guess a game more than " + rating.bestGuess + ".";
}

namespace {

// A sum of fractions kept exact over their least common denominator while it
// stays small enough to multiply safely, and as a double past that, which no
// game of a few guesses over nested sets of words comes near.
class FractionSum {
 public:
  void add(long long top, long long bottom) {
    const long long common = bottom / std::gcd(bottom, bottom_) * bottom_;
    if (exact_ && common <= kLargest && common / bottom_ <= kLargest / (top_ + 1)) {
      top_ = top_ * (common / bottom_) + top * (common / bottom);
      bottom_ = common;
    } else {
      exact_ = false;
      approximate_ += static_cast<double>(top) / static_cast<double>(bottom);
    }
  }
  // In hundredths, as hundredthsOf rounds them.
  long long hundredths() const {
    const long long exact = hundredthsOf(top_, bottom_);
    if (exact_) {
      return exact;
    }
    const double sum =
        static_cast<double>(top_) / static_cast<double>(bottom_) + approximate_;
    const auto rounded = static_cast<long long>(sum * 100 + 0.5);
    return rounded == 0 && sum > 0 ? 1 : rounded;
  }

 private:
  static constexpr long long kLargest = 1000000000000LL;
  long long top_ = 0;
  long long bottom_ = 1;
  bool exact_ = true;
  double approximate_ = 0;
};

// The rating that loses the largest share of its games over the best; the
// first of equal shares, or null when none loses more.
const GuessRating* largestLoss(const std::vector<GuessRating>& ratings) {
  const GuessRating* largest = nullptr;
  for (const GuessRating& rating : ratings) {
    const long long lost = rating.guess.lost - rating.best.lost;
    if (lost > 0 && (largest == nullptr ||
                     lost * largest->games >
                         (largest->guess.lost - largest->best.lost) * rating.games)) {
      largest = &rating;
    }
  }
  return largest;
}

std::string lossText(const GuessRating& rating) {
  return "Your guesses lose " + std::to_string(rating.guess.lost - rating.best.lost) +
         " more of the " + std::to_string(rating.games) + " games than best play";
}

}  // namespace

std::string gameSummaryText(const std::vector<GuessRating>& ratings) {
  FractionSum sum;
  for (const GuessRating& rating : ratings) {
    if (!rating.rated) {
      return "";
    }
    sum.add(std::max(guessesAbove(rating), 0LL), rating.games);
  }
  if (ratings.empty()) {
    return "";
  }
  const long long hundredths = sum.hundredths();
  const GuessRating* loss = largestLoss(ratings);
  if (loss != nullptr) {
    return lossText(*loss) +
           (hundredths == 0
                ? "."
                : ", and cost " + hundredthsText(hundredths) + " of a guess more.");
  }
  return hundredths == 0 ? "Every guess was one of the best."
                         : "Your guesses cost " + hundredthsText(hundredths) +
                               " of a guess over best play.";
}

}  // namespace fiveletter
