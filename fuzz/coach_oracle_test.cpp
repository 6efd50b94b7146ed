// The coach's fuzz oracle, checked: fed screens that are wrong in each way it
// must catch, it reports each fault, and fed right ones, or what the coach
// really writes, it reports none. Against a correct coach a blind oracle
// would never fire, so only screens known to be wrong show that it sees.
#include "coach_oracle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "coach/coach_session.h"
#include "coach/coach_texts.h"
#include "coach/converse.h"
#include "coach_bench.h"
#include "ranking/sort_by_grade.h"
#include "testing/case_name.h"
#include "testing/test_table.h"

namespace fiveletter {

namespace {

using Faults = CoachFaults;
using F = CoachFault;

struct ScreenCase {
  const char* name;
  std::string typed;                 // the typed part of an input
  bool hard;                         // hard mode
  std::vector<std::string> answers;  // the coach's answer to each line typed
  std::string end;                   // what it writes after the last
  Faults faults;                     // what the oracle must report
};

class CoachOracleTest : public testing::TestWithParam<ScreenCase> {};

TEST_P(CoachOracleTest, ReportsExactlyTheFaultsOfTheScreens) {
  Bench bench(GetParam().typed, GetParam().hard);
  for (const std::string& text : GetParam().answers) {
    bench.answer(text);
  }
  EXPECT_EQ(bench.end(GetParam().end), GetParam().faults);
}

const std::string kHelp = coachHelp();
const std::string kMustHoldA =
    "Hard mode: the 3rd letter must be A. If a colouring before was a slip, undo takes "
    "it back.\n";

const ScreenCase kCases[] = {
    // Right screens: no fault.
    {"WordsThatFit",
     "slate\nfuzzy\nquit\n",
     false,
     {kFuzzyFirst + kThreeFit + next("coast")},
     "",
     {}},
    {"AnswerNamedThenWon",
     "slate\ncrane\n.\nquit\n",
     false,
     {kBest + slateNamed(2), kBest + won(2)},
     "",
     {}},
    {"PoolAnswerCarriesTheGameOn",
     "geese\nfuzzy\nsxxxx\n.\n.\nquit\n",
     false,
     {kFuzzyFirst + kThreeFit + next("coast"), kSxxxx + coastNamed(),
      kBest + named("geese", 4,
                    "No word of the list fits, but 1 of the wider pool does: geese.\n",
                    together("0.83")),
      kBest + won(4, together("0.83"))},
     "",
     {}},
    {"RefusalsAndHelp",
     "!slat 33333\ncrane\nhelp\nundo\nquit\n",
     false,
     {kBadGuessText, kBadColoursText, kHelp, kNothingToUndoText},
     "",
     {}},
    {"UndoGivesBackThePosition",
     "slate\nfuzzy\nFUZZY  \nundo\nquit\n",
     false,
     {kFuzzyFirst + kThreeFit + next("coast"), kFuzzyAgain + kThreeFit + next("coast"),
      "Took back fuzzy.\n" + kThreeFit + next("coast")},
     "",
     {}},
    {"UndoRightAfterAnEnd",
     "slate\ncrane\nundo\nundo\nquit\n",
     false,
     {kBest + slateNamed(2), "Took back crane.\n" + kFirst, kNothingToUndoText},
     "",
     {}},
    {"NoAnswerNamedAfterItsUndo",
     "slate\ncrane\nundo\nslate\nquit\n",
     false,
     {kBest + slateNamed(2), "Took back crane.\n" + kFirst,
      kBest + "You won in 1 guess!\n" + kEveryBest + kNewGame},
     "",
     {}},
    {"PlaysOnToTheWin",
     "slate\nfuzzy\n",
     false,
     {kFuzzyFirst + kThreeFit + next("coast"), kBest + slateNamed(3, together("0.50")),
      kBest + won(3, together("0.50"))},
     "\n",
     {}},
    {"SuggestionThatCantBeTheAnswer",
     "slate\nfuzzy\n.\nquit\n",
     false,
     {kFuzzyFirst + kThreeFit + nextApart(),
      kBest + "fuzzy again tells nothing new; undo takes it back.\n" + kThreeFit +
          nextApart()},
     "",
     {}},
    {"HardModeRefusal",
     "slate\nxxaxx\nfuzzy\nquit\n",
     true,
     {kXxaxx + kThreeFit + next("slate"), kMustHoldA},
     "",
     {}},
    // Every form of rating and summary: fuzzy played on, its games lost
    // once two guesses are left.
    {"EveryGuessFuzzy", "slate\n" + kSixFuzzies + "quit\n", false, sixFuzzies(), "", {}},
    {"UndoAfterAnEndTakesItsRatingBack",
     "slate\nfuzzy\nsxxxx\nundo\n.\nquit\n",
     false,
     {kFuzzyFirst + kThreeFit + next("coast"), kSxxxx + slateNamed(3, together("0.83")),
      "Took back sxxxx.\n" + kThreeFit + next("coast"),
      kBest + slateNamed(3, together("0.50"))},
     "",
     {}},
    // The words that fit, miscounted or wrong.
    {"CountTooHigh",
     "slate\nfuzzy\nquit\n",
     false,
     {kFuzzyFirst + "4 words fit: crane, slate, coast.\n" + next("coast")},
     "",
     {F::kWrongFits}},
    {"HiddenAnswerLeftOut",
     "slate\nfuzzy\nquit\n",
     false,
     {kFuzzyFirst + "2 words fit: crane, coast.\n" + next("coast", 2)},
     "",
     {F::kAnswerLost, F::kWrongFits}},
    {"PoolWordsWhileAListWordFits",
     "slate\nfuzzy\nquit\n",
     false,
     {kFuzzyFirst + "No word of the list fits, but 1 of the wider pool does: geese.\n" +
      next("geese", 1)},
     "",
     {F::kAnswerLost, F::kWrongFits}},
    {"OtherWordNamed",
     "slate\ncrane\nquit\n",
     false,
     {kBest + named("coast", 2, "1 word fits: coast.\n", kEveryBest)},
     "",
     {F::kAnswerLost, F::kWrongFits}},
    {"OtherPoolWordNamed",
     "geese\nfuzzy\nsxxxx\n.\nquit\n",
     false,
     {kFuzzyFirst + kThreeFit + next("coast"), kSxxxx + coastNamed(),
      kBest + named("goose", 4,
                    "No word of the list fits, but 1 of the wider pool does: goose.\n",
                    together("0.83"))},
     "",
     {F::kAnswerLost, F::kWrongFits}},
    // The pool words that fit too, beside a list word named.
    {"PoolWordsTooLeftOut",
     "geese\nfuzzy\nsxxxx\nquit\n",
     false,
     {kFuzzyFirst + kThreeFit + next("coast"), kSxxxx + coastNamed("")},
     "",
     {F::kAnswerLost, F::kWrongScreen}},
    {"PoolWordsTooWithoutTheAnswer",
     "geese\nfuzzy\nsxxxx\nquit\n",
     false,
     {kFuzzyFirst + kThreeFit + next("coast"),
      kSxxxx + coastNamed("If not, 1 word of the wider pool fits: goose.\n")},
     "",
     {F::kAnswerLost, F::kWrongFits}},
    {"PoolWordsTooWithAListWord",
     "geese\nfuzzy\nsxxxx\nquit\n",
     false,
     {kFuzzyFirst + kThreeFit + next("coast"),
      kSxxxx + coastNamed("If not, 2 words of the wider pool fit: coast, geese.\n")},
     "",
     {F::kWrongFits}},
    {"PoolWordsTooCountedOnly",
     "geese\nfuzzy\nsxxxx\nquit\n",
     false,
     {kFuzzyFirst + kThreeFit + next("coast"),
      kSxxxx + coastNamed("If not, 1 word of the wider pool fits.\n")},
     "",
     {F::kWrongFits}},
    {"PoolWordsTooWhenNoneFits",
     "slate\ncrane\nquit\n",
     false,
     {kBest + named("slate", 2, "1 word fits: slate.\n", kEveryBest, kGeeseToo)},
     "",
     {F::kWrongScreen}},
    {"PoolWordsTooBesideAPoolWordNamed",
     "geese\nfuzzy\nsxxxx\n.\nquit\n",
     false,
     {kFuzzyFirst + kThreeFit + next("coast"), kSxxxx + coastNamed(),
      kBest + named("geese", 4,
                    "No word of the list fits, but 1 of the wider pool does: geese.\n",
                    together("0.83"), kGeeseToo)},
     "",
     {F::kWrongScreen}},
    {"LostBeforeTheSixthGuess",
     "slate\nfuzzy\nquit\n",
     false,
     {kFuzzyFirst +
      "That was your last guess: the game is lost.\nThe words that fit: crane, slate, "
      "coast.\n" +
      together("0.50") + kNewGame},
     "",
     {F::kWrongScreen}},
    // Lines answered otherwise than the rules say.
    {"TrueColoursRefused",
     "slate\nfuzzy\nquit\n",
     false,
     {kNoWordFirstText},
     "",
     {F::kWrongScreen}},
    {"OtherRefusal", "!slat 33333\nquit\n", false, {kUnknownText}, "", {F::kWrongScreen}},
    {"AllGreenOfNoWordWon",
     "!xxxxx 11111\nquit\n",
     false,
     {"You won in 1 guess!\n" + kNewGame},
     "",
     {F::kWrongScreen}},
    {"HelpAnsweredOtherwise",
     "!help\nquit\n",
     false,
     {kUnknownText},
     "",
     {F::kWrongScreen}},
    {"AgainNotSaid",
     "slate\nfuzzy\nfuzzy\nquit\n",
     false,
     {kFuzzyFirst + kThreeFit + next("coast"),
      costs("1.00", "coast") + kThreeFit + next("coast")},
     "",
     {F::kWrongScreen}},
    {"HardModeBreakPlayed",
     "slate\nxxaxx\nfuzzy\nquit\n",
     true,
     {kXxaxx + kThreeFit + next("slate"), kThreeFit + next("slate")},
     "",
     {F::kWrongScreen}},
    {"UndoTakesBackAnother",
     "slate\nfuzzy\nundo\nquit\n",
     false,
     {kFuzzyFirst + kThreeFit + next("coast"), "Took back crane.\n" + kFirst},
     "",
     {F::kWrongScreen}},
    {"NothingToUndoRightAfterAnEnd",
     "slate\ncrane\nundo\nquit\n",
     false,
     {kBest + slateNamed(2), kNothingToUndoText},
     "",
     {F::kWrongScreen}},
    // Ratings: left out, of a line refused, against another guess than the
    // one named, over other games, or the guess named rated below the best.
    {"RatingLeftOut",
     "slate\nfuzzy\nquit\n",
     false,
     {kThreeFit + next("coast")},
     "",
     {F::kWrongRating}},
    {"RatingOfARefusal",
     "slate\nzzzzz 11111\nquit\n",
     false,
     {kBest + kNoWordFirstText},
     "",
     {F::kWrongRating}},
    {"RatingAgainstAnotherGuess",
     "slate\nfuzzy\nquit\n",
     false,
     {costs("0.50", "slate") + kThreeFit + next("coast")},
     "",
     {F::kWrongRating}},
    {"RatingAgainstTheNextGuess",
     "slate\nfuzzy\nquit\n",
     false,
     {costs("0.50", "coast") + kThreeFit + next("coast")},
     "",
     {F::kWrongRating}},
    {"RatingOverOtherGames",
     "slate\n" + kSixFuzzies + "quit\n",
     false,
     sixFuzzies("Your guess loses 2 more of the 4 games than coast.\n"),
     "",
     {F::kWrongRating}},
    {"RatingOfTheGuessNamedBelowTheBest",
     "slate\nfuzzy\n.\nquit\n",
     false,
     {kFuzzyFirst + kThreeFit + nextApart(),
      costs("1.00", "fuzzy") + "fuzzy again tells nothing new; undo takes it back.\n" +
          kThreeFit + nextApart()},
     "",
     {F::kWrongRating}},
    {"RatingOfAnotherFigure",
     "slate\nfuzzy\nquit\n",
     false,
     {costs("0.25") + kThreeFit + next("coast")},
     "",
     {F::kWrongRating}},
    {"RatingOfAGuessAsGoodCosting",
     "slate\nslate\nquit\n",
     false,
     {costs("0.25") + "You won in 1 guess!\n" + together("0.25") + kNewGame},
     "",
     {F::kWrongRating}},
    // Summaries: left out, in the wrong place, of other figures, of guesses
    // undone, or leaving out the game a named answer carries on.
    {"SummaryLeftOut",
     "slate\ncrane\nquit\n",
     false,
     {kBest + slateNamed(2, "")},
     "",
     {F::kWrongSummary}},
    {"SummaryAfterTheNewGame",
     "slate\ncrane\nquit\n",
     false,
     {kBest + slateNamed(2, "") + kEveryBest},
     "",
     {F::kWrongSummary}},
    {"SummaryBeforeTheWin",
     "slate\ncrane\n.\nquit\n",
     false,
     {kBest + slateNamed(2), kBest + kEveryBest + "You won in 2 guesses!\n" + kNewGame},
     "",
     {F::kWrongSummary}},
    {"SummaryOfEveryGuessTheBest",
     "slate\nfuzzy\n.\nquit\n",
     false,
     {kFuzzyFirst + kThreeFit + next("coast"), kBest + slateNamed(3)},
     "",
     {F::kWrongSummary}},
    {"SummaryKeepsAGuessUndone",
     "slate\nfuzzy\nsxxxx\nundo\n.\nquit\n",
     false,
     {kFuzzyFirst + kThreeFit + next("coast"), kSxxxx + slateNamed(3, together("0.83")),
      "Took back sxxxx.\n" + kThreeFit + next("coast"),
      kBest + slateNamed(3, together("0.83"))},
     "",
     {F::kWrongSummary}},
    {"SummaryLeavesOutTheGameCarriedOn",
     "geese\nfuzzy\nsxxxx\n.\nquit\n",
     false,
     {kFuzzyFirst + kThreeFit + next("coast"), kSxxxx + coastNamed(),
      kBest + named("geese", 4,
                    "No word of the list fits, but 1 of the wider pool does: geese.\n",
                    kEveryBest)},
     "",
     {F::kWrongSummary}},
    {"SummaryOfTheLossOfAnotherGuess",
     "slate\n" + kSixFuzzies + "quit\n",
     false,
     sixFuzzies(kLosesTwo,
                "Your guesses lose 1 more of the 3 games than best play, and "
                "cost 3.50 of a guess more.\n"),
     "",
     {F::kWrongSummary}},
    // Suggestions.
    {"SuggestionNoGuess",
     "slate\nfuzzy\nquit\n",
     false,
     {kFuzzyFirst + kThreeFit + nextApart("zzzzz")},
     "",
     {F::kBadSuggestion}},
    {"SuggestionMiscounted",
     "slate\nfuzzy\nquit\n",
     false,
     {kFuzzyFirst + kThreeFit + next("coast", 4)},
     "",
     {F::kBadSuggestion}},
    {"SuggestionWinsMoreThanAll",
     "slate\nfuzzy\nquit\n",
     false,
     {kFuzzyFirst + kThreeFit +
      "Best next guess: coast\nIt wins 3 of the 3 games left, 1.67 more guesses on "
      "average.\n"},
     "",
     {F::kBadSuggestion}},
    // Counted from the next guess, a mean is at least 1 and at most the
    // guesses left; one that counts the guesses made, or leaves out "more".
    {"SuggestionMeanBelowOne",
     "slate\nfuzzy\nquit\n",
     false,
     {kFuzzyFirst + kThreeFit + next("coast", 3, "0.67")},
     "",
     {F::kBadSuggestion}},
    {"SuggestionMeanAboveTheGuessesLeft",
     "slate\nfuzzy\nquit\n",
     false,
     {kFuzzyFirst + kThreeFit + next("coast", 3, "5.34")},
     "",
     {F::kBadSuggestion}},
    {"SuggestionMeanWithoutMore",
     "slate\nfuzzy\nquit\n",
     false,
     {kFuzzyFirst + kThreeFit +
      "Best next guess: coast\nIt wins all 3 games left, 1.67 guesses on "
      "average.\n"},
     "",
     {F::kBadSuggestion}},
    // Said not to be the answer exactly when it is none of the words that fit.
    {"SuggestionThatFitsSaidNotTo",
     "slate\nfuzzy\nquit\n",
     false,
     {kFuzzyFirst + kThreeFit +
      "Best next guess: coast, which can't be the answer but tells the 3 words apart "
      "best.\nIt wins all 3 games left, 1.67 more guesses on average.\n"},
     "",
     {F::kBadSuggestion}},
    {"SuggestionThatCantBeNotSaid",
     "slate\nfuzzy\nquit\n",
     false,
     {kFuzzyFirst + kThreeFit + next("fuzzy")},
     "",
     {F::kBadSuggestion}},
    {"SuggestionThatCantBeMiscounted",
     "slate\nfuzzy\nquit\n",
     false,
     {kFuzzyFirst + kThreeFit + nextApart("fuzzy", 4)},
     "",
     {F::kBadSuggestion}},
    {"SuggestionBreaksHardMode",
     "slate\nxxaxx\nquit\n",
     true,
     {kXxaxx + kThreeFit + nextApart()},
     "",
     {F::kBadSuggestion}},
    // A position shown again with another screen.
    {"UndoShowsAnotherSuggestion",
     "slate\nfuzzy\nfuzzy\nundo\nquit\n",
     false,
     {kFuzzyFirst + kThreeFit + next("coast"), kFuzzyAgain + kThreeFit + next("coast"),
      "Took back fuzzy.\n" + kThreeFit + next("crane")},
     "",
     {F::kScreenChanged}},
    // Ends.
    {"TextAfterTheEnd",
     "slate\nfuzzy\nquit\n",
     false,
     {kFuzzyFirst + kThreeFit + next("coast")},
     "Guess and colours: ",
     {F::kBadEnd}},
    {"PromptAfterQuit", "!quit\n", false, {""}, "\n", {F::kWrongScreen, F::kBadEnd}},
    {"EndedBeforeTheInput", "!slate 33333\n", false, {}, "", {F::kBadEnd}},
};

INSTANTIATE_TEST_SUITE_P(Screens, CoachOracleTest, testing::ValuesIn(kCases), CaseName());

// The first guess's mean counts every guess: one that says "more guesses"
// is counted as mid-game.
TEST(CoachOracle, ReportsAFirstGuessCountedAsMidGame) {
  Bench bench("slate\nquit\n", false,
              "Best first guess: crane\nIt wins all 4 games, 2.00 more guesses on "
              "average.\n");
  EXPECT_EQ(bench.end(""), Faults{F::kBadSuggestion});
}

// A coach that answers its own suggestion with a refusal never ends the
// game: after the refusals, the oracle gives up and says so.
TEST(CoachOracle, ReportsAGameTheCoachsOwnPlayNeverEnds) {
  Bench bench("slate\nfuzzy\n");
  EXPECT_EQ(bench.answer(kFuzzyFirst + kThreeFit + next("coast")), "coast 33122");
  for (int refused = 0; refused < 100 && bench.answer(kNoWordText) != "<end>";
       ++refused) {
  }
  const Faults& faults = bench.end("\n");
  ASSERT_FALSE(faults.empty());
  EXPECT_EQ(faults.back(), F::kNotReached);
  EXPECT_EQ(std::count(faults.begin(), faults.end(), F::kWrongScreen),
            static_cast<long>(faults.size()) - 1);
}

// Played again without its refused lines, the session must write the same
// screen less their answers: the lines and the screen of that replay.
TEST(CoachOracle, TheReplayWithoutRefusalsLeavesOutTheirLinesAndAnswers) {
  Bench bench("slate\nhelp\nfuzzy\nslat 1\nquit\n");
  EXPECT_EQ(bench.first(), "help");
  bench.answer(kHelp);
  bench.answer(kFuzzyFirst + kThreeFit + next("coast"));
  bench.answer(kBadGuessText);
  EXPECT_EQ(bench.end(""), Faults());
  ASSERT_TRUE(refusedAny(bench.oracle()));
  std::string typed, screen;
  withoutRefusals(bench.oracle(), typed, screen);
  EXPECT_EQ(typed, "fuzzy 33333\nquit\n");
  EXPECT_EQ(screen, kFirst + kCoachPrompt + kFuzzyFirst + kThreeFit + next("coast") +
                        kCoachPrompt);
}

// The real coach, watched over every hidden answer of the list and the pool
// with scripts of every kind of line: no fault, in either mode; and on a
// list of twelve, more than it lists.
const char* const kScripts[] = {
    "fuzzy\n.\n.\n",
    "crane\nundo\nundo\n.\n",
    "slat 3\nhelp\nSXXXX\n.\n",
    "xxaxx\nfuzzy\nundo\nundo\nundo\n.\n.\n",
    "slate 11111\nfuzzy 11111\ngeese\n.\n",
    "fuzzy\nfuzzy\nfuzzy\nfuzzy\nfuzzy\nfuzzy\nundo\n",
};

Faults watchedCoach(const std::string& typed, bool hard,
                    const std::vector<std::string>& list = kList) {
  FiveWords ordered = tableOf(list);
  sortByGrade(ordered);
  CoachModel model(liveWords(ordered), kPool, {6, hard});
  std::ostringstream screen;
  Faults faults;
  CoachOracle oracle(model, readCoachScript(typed, hiddenCandidates(list, kPool)), screen,
                     [&faults](CoachFault fault) { faults.push_back(fault); });
  std::istream in(&oracle);
  CoachSession session(ordered, kPool, {6, hard});
  session.settleFirst({});
  session.showFirst(screen);
  converse(session, in, screen);
  oracle.finish();
  return faults;
}

TEST(CoachOracle, FindsNoFaultInTheCoach) {
  for (const char* script : kScripts) {
    for (const std::string hidden : {"crane", "slate", "coast", "fuzzy", "geese"}) {
      for (const bool hard : {false, true}) {
        EXPECT_EQ(watchedCoach(hidden + "\n" + script, hard), Faults())
            << hidden << ", " << script << (hard ? ", hard" : "");
      }
    }
  }
  const std::vector<std::string> twelve = {"fuzzy", "jazzy", "civic", "cynic",
                                           "cocoa", "melee", "comic", "eerie",
                                           "river", "steel", "tepid", "coast"};
  EXPECT_EQ(watchedCoach("coast\nqqqqq\nundo\n.\n", false, twelve), Faults());
}

}  // namespace

}  // namespace fiveletter
