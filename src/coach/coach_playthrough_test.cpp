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

#include "coach/run_coach.h"
#include "game/answers_that_fit.h"
#include "game/colouring_text.h"
#include "game/colours.h"
#include "game/score_guess.h"
#include "game/tally.h"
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
    return true;
  }
  const Tally& games() const { return games_; }
  int notAnswers() const { return notAnswers_; }  // suggestions that can't win at once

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
  EXPECT_EQ(err.str(), "");
}

INSTANTIATE_TEST_SUITE_P(Rules, CoachPlaythroughTest,
                         testing::Values(PlayCase{"six", {}, false, 7960},
                                         PlayCase{
                                             "within5", {"--within", "5"}, false, 7973},
                                         PlayCase{"hard", {"--hard"}, true, 8162}),
                         CaseName());

}  // namespace

}  // namespace fiveletter
