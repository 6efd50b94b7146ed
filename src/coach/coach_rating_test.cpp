// The coach's rating of every guess of a few hundred games, played through
// the session with guesses of every kind (the coach's, other list words, pool
// words, words of neither, a guess typed again) and colours from a hidden
// answer of the list or the pool, against a fresh search's cost of the guess
// and of the best guess at the position it was played from; and the line that
// sums up each game, against the ratings of its guesses. Then positions those
// games never reach: a hard rule that leaves a guess few ways on, and many
// words fitting after the first guess.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <numeric>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "coach/coach_session.h"
#include "coach/guess_cost.h"
#include "coach/guess_rating.h"
#include "game/answers_that_fit.h"
#include "game/colouring_text.h"
#include "game/score_guess.h"
#include "game/turns.h"
#include "ranking/sort_by_grade.h"
#include "testing/case_name.h"
#include "testing/coach_words.h"
#include "testing/shipped_list.h"
#include "testing/test_table.h"

namespace fiveletter {

namespace {

const std::vector<std::string>& kList = kCoachList;
const std::vector<std::string>& kPool = kCoachPool;
const std::vector<std::string> kNeither = {"qqqqq", "bench", "lymph"};

// What a fresh search says the rating of `guess` after `turns` must be, the
// coach having named `best` there.
class Referee {
 public:
  Referee(const FiveWords& ordered, const OptimalRules& rules)
      : ordered_(ordered), rules_(rules) {}

  GuessRating rating(const std::vector<Turn>& turns, const std::string& guess,
                     const std::string& best) const {
    std::vector<std::string> fit = answersFitting(kList, turns);
    const bool fromPool = fit.empty();
    if (fromPool) {
      fit = answersFitting(kPool, turns);
    }
    const ColourTable table = fromPool ? makeColourTable(ordered_, &fit, fit, 1)
                                       : makeColourTable(ordered_, nullptr, {}, 1);
    std::vector<int> answers(fit.size());
    std::iota(answers.begin(), answers.end(), 0);
    if (!fromPool) {
      answers = answersThatFit(table.answers, turns);
    }
    const int made = static_cast<int>(turns.size());
    const int left = (made < rules_.turns ? rules_.turns : kTurns) - made;
    const HardRule rule = rules_.hard ? hardRuleAfter(turns) : HardRule{};
    OptimalSearch search(table, rules_, 1);
    const Move move = search.best(answers, left, rule);
    EXPECT_EQ(table.guesses[static_cast<std::size_t>(move.guess)], best)
        << "the guess named after " << turns.size() << " guesses";
    const int id = table.guessId(guess);
    const Cost cost =
        id >= 0 ? search.after(id, answers, left, rule)
                : guessCost(search, table, guess, answers, left, rule, rules_.hard);
    return {true, static_cast<int>(fit.size()), cost, move.cost, best};
  }

 private:
  static std::vector<std::string> answersFitting(const std::vector<std::string>& words,
                                                 const std::vector<Turn>& turns) {
    std::vector<std::string> fit;
    for (const int n : answersThatFit(words, turns)) {
      fit.push_back(words[static_cast<std::size_t>(n)]);
    }
    return fit;
  }

  const FiveWords& ordered_;
  OptimalRules rules_;
};

std::string lineTyped(const std::string& guess, const std::string& answer) {
  return guess + " " + colouringText(scoreGuess(guess, answer));
}

// The last guess a screen names after `what`: "Best next guess: ",
// "Best first guess: " or "The answer is ".
std::string named(const std::string& screen, const std::string& what) {
  const std::size_t at = screen.rfind(what);
  return at == std::string::npos ? "" : screen.substr(at + what.size(), 5);
}

// A guess to type: the coach's now and then, a guess typed before now and
// then, else a word of the list, the pool or neither.
std::string pick(std::mt19937& draw, const std::string& best,
                 const std::vector<Turn>& turns) {
  const std::vector<std::string>* const from[] = {&kList, &kPool, &kNeither};
  const std::vector<std::string>& words = *from[draw() % 3];
  if (draw() % 3 == 0) {
    return best;
  }
  if (draw() % 6 == 0 && !turns.empty()) {
    return turns.back().guess;
  }
  return words[draw() % words.size()];
}

struct RatingRules {
  const char* name;
  OptimalRules rules;
};

class CoachRatingTest : public testing::TestWithParam<RatingRules> {
 protected:
  // Plays one game to its end against `hidden`, checking each rating and the
  // summary.
  void playOut(const std::string& hidden, std::mt19937& draw) {
    CoachSession session(ordered_, kPool, rules_, 2);
    session.settleFirst(nullptr);
    std::ostringstream start;
    session.showFirst(start);
    std::string best = named(start.str(), "Best first guess: "), answer;
    std::vector<Turn> turns;
    std::vector<GuessRating> ratings;
    while (!end(session, hidden, draw, best, answer, turns, ratings)) {
    }
  }

  // Types one guess; whether the game is over.
  bool end(CoachSession& session, const std::string& hidden, std::mt19937& draw,
           std::string& best, std::string& answer, std::vector<Turn>& turns,
           std::vector<GuessRating>& ratings) {
    // The answer named, when it is not the hidden one, is typed back in its
    // colours, which carry the game on.
    std::string guess = answer.empty() ? pick(draw, best, turns) : answer;
    if (rules_.hard && !hardRuleAfter(turns).allows(guess)) {
      guess = best;
    }
    const std::string typed = lineTyped(guess, hidden);
    std::ostringstream out;
    session.answer(typed, out);
    const std::string screen = out.str();
    ratings.push_back(Referee(ordered_, rules_).rating(turns, guess, best));
    EXPECT_EQ(screen.substr(0, screen.find('\n')), ratingText(ratings.back()))
        << hidden << ": " << typed << " after " << turns.size() << " guesses";
    turns.push_back({guess, scoreGuess(guess, hidden)});
    const std::size_t ends = screen.find("\n\nNew game.\n");
    if (ends == std::string::npos) {
      best = named(screen, "Best next guess: ");
      answer.clear();
      return false;
    }
    const std::size_t summary = screen.rfind('\n', ends - 1) + 1;
    EXPECT_EQ(screen.substr(summary, ends - summary), gameSummaryText(ratings)) << hidden;
    answer = named(screen.substr(0, ends), "The answer is ");
    best = answer;
    return answer.empty() || answer == hidden;
  }

  void SetUp() override {
    ordered_ = tableOf(kList);
    sortByGrade(ordered_);
  }

  OptimalRules rules_ = GetParam().rules;
  FiveWords ordered_;
};

TEST_P(CoachRatingTest, RatesEveryGuessAsTheSearchCostsIt) {
  std::mt19937 draw(7);
  std::vector<std::string> answers = kList;
  answers.insert(answers.end(), kPool.begin(), kPool.end());
  for (int game = 0; game < 100; ++game) {
    playOut(answers[draw() % answers.size()], draw);
  }
}

INSTANTIATE_TEST_SUITE_P(Rules, CoachRatingTest,
                         testing::Values(RatingRules{"Plain", {6, false}},
                                         RatingRules{"WithinThree", {3, false}},
                                         RatingRules{"Hard", {6, true}},
                                         RatingRules{"HardWithinFour", {4, true}}),
                         CaseName());

struct FixedCase {
  const char* name;
  std::vector<std::string> list;  // none: the shipped list
  OptimalRules rules;
  std::vector<std::string> lines;
  std::vector<std::string> ratings;  // the line that rates each one
};

class CoachFixedRatingTest : public testing::TestWithParam<FixedCase> {};

TEST_P(CoachFixedRatingTest, RatesEachGuessAtItsPosition) {
  const FixedCase& c = GetParam();
  FiveWords ordered = c.list.empty() ? shippedOrdered() : tableOf(c.list);
  if (!c.list.empty()) {
    sortByGrade(ordered);
  }
  CoachSession session(ordered, {}, c.rules, 2);
  session.settleFirst(nullptr);
  for (std::size_t i = 0; i < c.lines.size(); ++i) {
    std::ostringstream out;
    session.answer(c.lines[i], out);
    EXPECT_EQ(out.str().substr(0, out.str().find('\n')), c.ratings[i]) << c.lines[i];
  }
}

const FixedCase kFixedCases[] = {
    // After xills 31111 the hard rule keeps -ills, so the seven words are
    // tried one at a time and two are lost; whomp first tells them apart.
    {"HardRuleKeptAfterTheGuess",
     kIlls,
     {6, true},
     {"xills 31111"},
     {"Your guess loses 2 more of the 9 games than whomp."}},
    // Only a first guess over many words is not rated: the second, over the
    // 2284 words without a q, with one guess left, is; qlate wins none.
    {"ManyWordsAfterTheFirstGuess",
     {},
     {2, false},
     {"qqqqq 33333", "qlate 31111"},
     {"Your guess is not rated: that would take too long.",
      "Your guess loses 1 more of the 2284 games than fuzzy."}},
};

INSTANTIATE_TEST_SUITE_P(Positions, CoachFixedRatingTest, testing::ValuesIn(kFixedCases),
                         CaseName());

}  // namespace

}  // namespace fiveletter
