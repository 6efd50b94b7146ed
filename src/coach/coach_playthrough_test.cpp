// The coach played through every answer of the shipped list in one session,
// a player typing its suggestions and the game's colours for them: every
// game is won, in the fewest guesses the exact search finds, in hard mode
// every guess keeps the rule, and a suggestion that is none of the words that
// fit says it can't be the answer.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sstream>
#include <streambuf>
#include <string>
#include <utility>
#include <vector>

#include "coach/coach_session.h"
#include "coach/read_pool.h"
#include "coach/run_coach.h"
#include "game/answers_that_fit.h"
#include "game/colouring_text.h"
#include "game/colours.h"
#include "game/score_guess.h"
#include "game/tally.h"
#include "game/turns.h"
#include "optimal/hard_rule.h"
#include "testing/case_name.h"
#include "testing/shipped_list.h"
#include "words/live_words.h"

namespace fiveletter {

namespace {

// Input typed as the coach reads it: each line is made only when the coach
// asks for more, so it can answer what the coach has written so far.
class TypedAsAsked : public std::streambuf {
 public:
  explicit TypedAsAsked(std::function<bool(std::string&)> next)
      : next_(std::move(next)) {}

 protected:
  int_type underflow() override {
    if (!next_(line_)) {
      return traits_type::eof();
    }
    line_ += '\n';
    setg(&line_[0], &line_[0], &line_[0] + line_.size());
    return traits_type::to_int_type(line_[0]);
  }

 private:
  std::function<bool(std::string&)> next_;
  std::string line_;
};

std::string colours(const std::string& guess, const std::string& answer) {
  return guess + " " + colouringText(scoreGuess(guess, answer));
}

// Plays every answer in turn, typing the coach's last suggestion each time.
class Player {
 public:
  Player(std::vector<std::string> answers, bool hard)
      : answers_(std::move(answers)), hard_(hard) {}

  // Reads what the coach wrote since it last asked, up to its prompt, and
  // types the next line; false when every game has been played.
  bool next(std::ostringstream& written, std::string& line) {
    std::istringstream lines(written.str());
    written.str("");
    for (std::string text; std::getline(lines, text);) {
      follow(text);
    }
    if (game_ == answers_.size()) {
      return false;
    }
    EXPECT_TRUE(!hard_ || hardRuleAfter(turns_).allows(suggested_)) << suggested_;
    turns_.push_back({suggested_, scoreGuess(suggested_, answers_[game_])});
    line = colours(suggested_, answers_[game_]);
    ++typed_;
    return true;
  }
  const Tally& games() const { return games_; }
  int notAnswers() const { return notAnswers_; }  // suggestions that can't win at once
  int ratings() const { return ratings_; }
  int typed() const { return typed_; }
  int summaries() const { return summaries_; }

 private:
  // Takes in one line the coach wrote. A game ends when it is won, lost, or
  // when the coach names the answer, which then takes one guess more.
  void follow(const std::string& text) {
    for (const std::string lead : {"Best first guess: ", "Best next guess: "}) {
      if (text.rfind(lead, 0) == 0) {
        suggested_ = text.substr(lead.size(), text.find(',') - lead.size());
        EXPECT_EQ(text, lead + suggested_ + notAnAnswer()) << turns_.size();
      }
    }
    // Each guess typed is the coach's own, so each is one of the best.
    if (text.rfind("Your guess", 0) == 0) {
      EXPECT_EQ(text, "Your guess is one of the best.") << turns_.size();
      ++ratings_;
    }
    if (text.rfind("Your guesses", 0) == 0 || text.rfind("Every guess", 0) == 0) {
      EXPECT_EQ(text, "Every guess was one of the best.");
      ++summaries_;
    }
    if (text.rfind("The answer is ", 0) == 0) {
      EXPECT_EQ(text.substr(14), answers_[game_]);
      endGame(static_cast<int>(turns_.size()) + 1);
    } else if (text.rfind("You won in ", 0) == 0) {
      endGame(static_cast<int>(turns_.size()));
    } else if (text.find("game is lost") != std::string::npos) {
      endGame(0);
    }
    EXPECT_TRUE(text.rfind("Hard mode: the", 0) != 0 &&
                text.rfind("No word gives", 0) != 0)
        << text;
  }
  // What follows the suggestion: nothing when it is one of the words that
  // fit the game so far, else that it can't be the answer.
  std::string notAnAnswer() {
    const std::vector<int> fit = answersThatFit(answers_, turns_);
    for (int n : fit) {
      if (answers_[static_cast<std::size_t>(n)] == suggested_) {
        return "";
      }
    }
    ++notAnswers_;
    return ", which can't be the answer but tells the " + std::to_string(fit.size()) +
           " words apart best.";
  }
  void endGame(int guesses) {
    games_.add(guesses);
    turns_.clear();
    ++game_;
  }

  std::vector<std::string> answers_;
  bool hard_;
  std::size_t game_ = 0;
  std::string suggested_;
  std::vector<Turn> turns_;
  Tally games_;
  int notAnswers_ = 0;
  int ratings_ = 0, summaries_ = 0, typed_ = 0;
};

struct PlayCase {
  std::string name;
  std::vector<std::string> args;
  bool hard;
  long long guesses;
};

class CoachPlaythroughTest : public testing::TestWithParam<PlayCase> {};

TEST_P(CoachPlaythroughTest, WinsEveryGameInTheFewestGuesses) {
  Player player(liveWords(shippedOrdered()), GetParam().hard);
  std::ostringstream out;
  std::ostringstream err;
  TypedAsAsked typed([&](std::string& line) { return player.next(out, line); });
  std::istream in(&typed);
  // The shipped list and the pool beside it, named as the player may name them.
  std::vector<std::string> args = GetParam().args;
  const std::filesystem::path list(FIVELETTER_SHIPPED_LIST);
  for (const std::string& arg :
       {std::string("--list"), list.string(), std::string("--pool"),
        (list.parent_path() / "fivewords-pool.txt").string()}) {
    args.push_back(arg);
  }
  EXPECT_EQ(runCoach(args, {}, in, out, err, false), 0);
  EXPECT_EQ(player.games().won(), static_cast<int>(kTableSize));
  EXPECT_EQ(player.games().lost, 0);
  EXPECT_EQ(player.games().guesses, GetParam().guesses);
  EXPECT_GT(player.notAnswers(), 0);  // each set of rules plays some
  // Every guess is rated, the guess after which the answer is named too,
  // and every game summed up.
  EXPECT_EQ(player.ratings(), player.typed());
  EXPECT_EQ(player.summaries(), static_cast<int>(kTableSize));
  EXPECT_EQ(err.str(), "");
}

INSTANTIATE_TEST_SUITE_P(Rules, CoachPlaythroughTest,
                         testing::Values(PlayCase{"six", {}, false, 7960},
                                         PlayCase{
                                             "within5", {"--within", "5"}, false, 7973},
                                         PlayCase{"hard", {"--hard"}, true, 8162}),
                         CaseName());

// Answers of the pool, which the coach first names a list word for, played
// with its suggestions and the game's colours: each list word named is typed
// back in the colours it gets, and the game goes on over the pool words
// that fit, to a win within six guesses.
struct PoolGameCase {
  std::string name;
  OptimalRules rules;
};

class CoachPoolGameTest : public testing::TestWithParam<PoolGameCase> {};

TEST_P(CoachPoolGameTest, WinsAGameWhoseAnswerIsOutsideTheList) {
  const std::filesystem::path list(FIVELETTER_SHIPPED_LIST);
  std::vector<std::string> pool;
  LeftOut leftOut;
  ASSERT_TRUE(readPoolFile((list.parent_path() / kPoolName).string(), shippedOrdered(),
                           pool, leftOut));
  CoachSession session(shippedOrdered(), pool, GetParam().rules);
  session.settleFirst(nullptr);
  for (const std::string answer : {"knelt", "tacos", "dwelt", "geese"}) {
    std::ostringstream start;
    session.showFirst(start);
    std::string guess = start.str().substr(18, 5), screen;
    int typed = 0;
    while (screen.find("You won in ") == std::string::npos && typed < kTurns) {
      std::ostringstream out;
      session.answer(colours(guess, answer), out);
      screen = out.str();
      ++typed;
      const std::size_t named = screen.find("The answer is ");
      const std::size_t next = screen.find("Best next guess: ");
      guess = screen.substr((named != std::string::npos ? named + 14 : next + 17), 5);
    }
    EXPECT_NE(screen.find("You won in " + std::to_string(typed) + " guesses!"),
              std::string::npos)
        << answer << ": " << screen;
  }
}

INSTANTIATE_TEST_SUITE_P(Rules, CoachPoolGameTest,
                         testing::Values(PoolGameCase{"six", {6, false}},
                                         PoolGameCase{"within5", {5, false}},
                                         PoolGameCase{"hard", {6, true}}),
                         CaseName());

}  // namespace

}  // namespace fiveletter
