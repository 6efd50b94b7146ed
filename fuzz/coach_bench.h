// A bench for the coach's fuzz oracle: a list of four words and a pool of
// one, the screens a coach writes over them as texts to put together, and
// the oracle watching a coach played by hand, screen by screen.
#ifndef FIVELETTER_FUZZ_COACH_BENCH_H_
#define FIVELETTER_FUZZ_COACH_BENCH_H_

#include <istream>
#include <sstream>
#include <string>
#include <vector>

#include "coach/converse.h"
#include "coach_oracle.h"

namespace fiveletter {

using CoachFaults = std::vector<CoachFault>;

// The list in the coach's order, and the pool. With slate the answer, fuzzy
// is all grey and leaves crane, slate and coast; crane or coast leave slate.
inline const std::vector<std::string> kList = {"crane", "slate", "coast", "fuzzy"};
inline const std::vector<std::string> kPool = {"geese"};

inline const std::string kFirst =
    "Best first guess: crane\nIt wins all 4 games, 2.00 guesses on average.\n";
inline const std::string kNewGame = "\nNew game.\n" + kFirst;
inline const std::string kThreeFit = "3 words fit: crane, slate, coast.\n";

inline std::string next(const std::string& guess, int games = 3,
                        const std::string& mean = "1.67") {
  return "Best next guess: " + guess + "\nIt wins all " + std::to_string(games) +
         " games left, " + mean + " more guesses on average.\n";
}

// A guess that is none of the words that fit, as the coach names it.
inline std::string nextApart(const std::string& guess = "fuzzy", int words = 3) {
  return "Best next guess: " + guess + ", which can't be the answer but tells the " +
         std::to_string(words) +
         " words apart best.\nIt wins all 3 games left, 1.67 more guesses on average.\n";
}

// How each guess is rated, with slate hidden: fuzzy first, which leaves
// three words, costs two guesses more over the four games; crane, slate,
// coast and the guess named are each one of the best.
inline const std::string kBest = "Your guess is one of the best.\n";
inline std::string costs(const std::string& figure, const std::string& best = "crane") {
  return "Your guess costs " + figure + " of a guess a game more than " + best + ".\n";
}
inline const std::string kFuzzyFirst = costs("0.50");

// A game summed up: every guess one of the best, or what they cost.
inline const std::string kEveryBest = "Every guess was one of the best.\n";
inline std::string together(const std::string& figure) {
  return "Your guesses cost " + figure + " of a guess over best play.\n";
}

// The answer named after `fits`, then `also`, the pool words that fit too,
// and `summary`.
inline std::string named(const std::string& word, int guesses, const std::string& fits,
                         const std::string& summary, const std::string& also = "") {
  return fits + "The answer is " + word + "\nType it in to win in " +
         std::to_string(guesses) + " guesses.\n" + also + summary + kNewGame;
}

// After fuzzy and sxxxx with geese hidden, coast is the one list word that
// fits, and geese fits too; sxxxx, which tells crane, slate and coast apart
// but is none of them, costs a guess more over the three games.
inline const std::string kGeeseToo = "If not, 1 word of the wider pool fits: geese.\n";
inline const std::string kSxxxx = costs("0.33", "coast");
inline std::string coastNamed(const std::string& also = kGeeseToo,
                              const std::string& summary = together("0.83")) {
  return named("coast", 3, "1 word fits: coast.\n", summary, also);
}

// fuzzy again after fuzzy tells crane, slate and coast apart no better: a
// guess more in each of their games.
inline const std::string kFuzzyAgain =
    costs("1.00", "coast") + "fuzzy again tells nothing new; undo takes it back.\n";

// In hard mode xxaxx first leaves crane, slate and coast, which only they
// can tell apart: three guesses more over the four games.
inline const std::string kXxaxx = costs("0.75");

inline std::string slateNamed(int guesses, const std::string& summary = kEveryBest) {
  return named("slate", guesses, "1 word fits: slate.\n", summary);
}

inline std::string won(int guesses, const std::string& summary = kEveryBest) {
  return "You won in " + std::to_string(guesses) + " guesses!\n" + summary + kNewGame;
}

// fuzzy typed six times: a guess more in each game at the second to the
// fourth, two games of the three lost at the fifth, which leaves one guess,
// and the last of them at the sixth.
inline const std::string kSixFuzzies = "fuzzy\nfuzzy\nfuzzy\nfuzzy\nfuzzy\nfuzzy\n";
inline const std::string kLosesTwo =
    "Your guess loses 2 more of the 3 games than coast.\n";
inline std::vector<std::string> sixFuzzies(
    const std::string& fifth = kLosesTwo,
    const std::string& summary =
        "Your guesses lose 2 more of the 3 games than best play, and cost 3.50 of a "
        "guess more.\n") {
  const std::string again = "fuzzy again tells nothing new; undo takes it back.\n";
  std::vector<std::string> answers = {kFuzzyFirst + kThreeFit + next("coast")};
  for (int guess = 2; guess <= 4; ++guess) {
    answers.push_back(kFuzzyAgain + kThreeFit + next("coast"));
  }
  answers.push_back(fifth + again + kThreeFit +
                    "Best next guess: coast\nIt wins 1 of the 3 games left, 1.00 more "
                    "guesses on average.\n");
  answers.push_back("Your guess loses 1 more of the 3 games than coast.\n" + again +
                    "That was your last guess: the game is lost.\nThe words that fit: "
                    "crane, slate, coast.\n" +
                    summary + kNewGame);
  return answers;
}

// The oracle, watching a coach played by hand: the first guess is shown,
// then each answer is written with the next prompt, and the line typed at
// it read back as the coach reads it. Faults are recorded.
class Bench {
 public:
  explicit Bench(const std::string& typed, bool hard = false,
                 const std::string& first = kFirst)
      : model_(kList, kPool, {6, hard}),
        oracle_(model_, readCoachScript(typed, hiddenCandidates(kList, kPool)), screen_,
                [this](CoachFault fault) { faults_.push_back(fault); }),
        typed_(&oracle_) {
    first_ = answer(first);
  }

  // Writes `text` and the prompt; returns the line typed, or "<end>".
  std::string answer(const std::string& text) {
    screen_ << text << kCoachPrompt;
    std::string line;
    return std::getline(typed_, line) ? line : "<end>";
  }

  // Writes what the coach writes after its last line, and ends the run.
  const CoachFaults& end(const std::string& text) {
    screen_ << text;
    oracle_.finish();
    return faults_;
  }

  const std::string& first() const { return first_; }
  const CoachOracle& oracle() const { return oracle_; }

 private:
  CoachModel model_;
  std::ostringstream screen_;
  CoachFaults faults_;
  CoachOracle oracle_;
  std::istream typed_;
  std::string first_;
};

}  // namespace fiveletter

#endif  // FIVELETTER_FUZZ_COACH_BENCH_H_
