// The fuzz oracle, checked: fed screens that are wrong in each way it must
// catch, it reports each fault, and fed what the assistant really writes, it
// reports none. Against a correct assistant a blind oracle would never fire,
// so only screens known to be wrong show that it sees.
#include "fuzz_oracle.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "guessloop/load_ordered.h"
#include "testing/case_name.h"
#include "testing/screen_texts.h"
#include "testing/test_table.h"

namespace fiveletter {

namespace {

using Faults = std::vector<OracleFault>;

// The end of a turn, as the assistant writes it after the letter prompts.
std::string report(const std::string& word, int count) {
  return letterPrompts() + word + "\n\n" + std::to_string(count) + "\n\n";
}
std::string turn(const std::string& word, int count) {
  return report(word, count) + kGuessPrompt;
}
std::string announcement(const std::string& word) {
  return letterPrompts() + "\n" + kAnswerLine + word + "\n" + kClosingPrompt;
}

// The oracle, watching an assistant played by hand: each screen is written,
// then input is read as the assistant reads it. Faults are recorded.
class Bench {
 public:
  Bench(const std::string& guesses, bool narrows = false)
      : table_(tableOf({"crane", "slate", "fuzzy", "jazzy"})),
        oracle_(table_, narrows, 1, guesses, screen_,
                [this](OracleFault fault) { faults_.push_back(fault); }),
        typed_(&oracle_) {}

  // Writes a screen that ends at a prompt; returns the line typed at it.
  std::string prompt(const std::string& screen) {
    screen_ << screen;
    std::string line;
    std::getline(typed_, line);
    return line;
  }

  // Writes what the run writes after its last input, and ends it.
  const Faults& end(const std::string& screen) {
    screen_ << screen;
    oracle_.finish();
    return faults_;
  }

  FiveWords& table() { return table_; }

 private:
  FiveWords table_;
  std::ostringstream screen_;
  Faults faults_;
  Oracle oracle_;
  std::istream typed_;
};

struct ScreenCase {
  const char* name;
  std::string guesses;               // after the answer's byte, which picks slate
  std::vector<std::string> prompts;  // screens, each ending at a prompt
  std::string end;                   // what the run writes after its last input
  Faults faults;                     // what the oracle must report
};

class OracleTest : public testing::TestWithParam<ScreenCase> {};

TEST_P(OracleTest, ReportsExactlyTheFaultsOfTheScreens) {
  Bench bench(GetParam().guesses);
  for (const std::string& screen : GetParam().prompts) {
    bench.prompt(screen);
  }
  EXPECT_EQ(bench.end(GetParam().end), GetParam().faults);
}

// With slate the answer, fuzzy is all grey and leaves crane and slate; crane
// leaves slate alone.
const std::string kSixFuzzy = "fuzzy fuzzy fuzzy fuzzy fuzzy fuzzy";
using F = OracleFault;

const ScreenCase kCases[] = {
    // Right screens: no fault.
    {"TurnThenNoGuessLeft", "fuzzy", {kGuessPrompt, turn("crane", 2)}, "\n", {}},
    {"Announcement", "crane", {kGuessPrompt, announcement("slate")}, "", {}},
    {"SixTurnsThenTheEnd",
     kSixFuzzy,
     {kGuessPrompt, turn("crane", 2), turn("crane", 2), turn("crane", 2),
      turn("crane", 2), turn("crane", 2)},
     report("crane", 2),
     {}},
    // A wrong count, at a prompt or at the end.
    {"CountTooHigh", "fuzzy", {kGuessPrompt, turn("crane", 3)}, "\n", {F::kWrongCount}},
    {"CountTooLow", "fuzzy", {kGuessPrompt, turn("crane", 1)}, "\n", {F::kWrongCount}},
    {"CountOfTheListNotOfTheWordsLeft",
     "fuzzy",
     {kGuessPrompt, turn("crane", 4)},
     "\n",
     {F::kWrongCount}},
    {"WrongCountAtTheSecondReport",
     "fuzzy fuzzy",
     {kGuessPrompt, turn("crane", 2), turn("crane", 3)},
     "\n",
     {F::kWrongCount}},
    {"CountMissing",
     "fuzzy",
     {kGuessPrompt, letterPrompts() + kGuessPrompt},
     "\n",
     {F::kWrongCount}},
    {"WrongCountAfterTheSixthGuess",
     kSixFuzzy,
     {kGuessPrompt, turn("crane", 2), turn("crane", 2), turn("crane", 2),
      turn("crane", 2), turn("crane", 2)},
     report("crane", 3),
     {F::kWrongCount}},
    // The wrong word announced.
    {"OtherWordAnnounced",
     "crane",
     {kGuessPrompt, announcement("crane")},
     "",
     {F::kWrongAnswer}},
    {"PartOfTheAnswerAnnounced",
     "crane",
     {kGuessPrompt, announcement("slat")},
     "",
     {F::kWrongAnswer}},
    // Bad ends.
    {"NoWordsLeftWhileTheAnswerIsLive",
     "fuzzy",
     {kGuessPrompt},
     letterPrompts() + kNoWordsLeft,
     {F::kBadEnd}},
    {"EndedBeforeTheSixthGuess",
     "fuzzy fuzzy fuzzy",
     {kGuessPrompt, turn("crane", 2)},
     report("crane", 2),
     {F::kBadEnd}},
    {"TextAfterTheClosingNumber",
     "crane",
     {kGuessPrompt, announcement("slate")},
     "slate\n",
     {F::kBadEnd}},
    // Played on, and then ended as it should, but after the closing number.
    {"PlayedOnAfterTheClosingNumber",
     "crane fuzzy",
     {kGuessPrompt, announcement("slate"), kGuessPrompt, turn("slate", 1)},
     "\n",
     {F::kBadEnd, F::kBadEnd}},
    {"EndOfInputNotAnswered", "", {kGuessPrompt}, "", {F::kBadEnd}},
    {"NoPromptAtAll", "fuzzy", {}, "", {F::kBadEnd}},
};

INSTANTIATE_TEST_SUITE_P(Screens, OracleTest, testing::ValuesIn(kCases), CaseName());

TEST(Oracle, ReportsTheAnswerRuledOut) {
  Bench bench("fuzzy");
  EXPECT_EQ(bench.prompt(kGuessPrompt), "fuzzy 3 3 3 3 3");
  bench.table()[1].clear();  // the assistant's table loses slate
  bench.prompt(turn("crane", 2));
  EXPECT_EQ(bench.end("\n"), Faults({F::kAnswerRuledOut, F::kAnswerRuledOut}));
}

TEST(Oracle, NarrowsATableOfItsOwnAsTheAssistantNarrowsIts) {
  Bench bench("fuzzy", true);
  bench.prompt(kGuessPrompt);
  EXPECT_EQ(liveWords(bench.table()), (std::vector<std::string>{"crane", "slate"}));
  bench.prompt(turn("crane", 2));
  EXPECT_EQ(bench.end("\n"), Faults());
}

TEST(Oracle, TypesTheGameColoursAndANumberAtTheClosingPrompt) {
  Bench bench("crane sight");
  EXPECT_EQ(bench.prompt(kGuessPrompt), "crane 3 3 1 3 1");
  EXPECT_EQ(bench.prompt(announcement("slate")), "0");
  EXPECT_EQ(bench.end(""), Faults());
}

// The real assistant watched over every answer of a list whose words share
// letters, typed in every colour, repeated letters included: no fault, both
// for the whole session, with a table of the oracle's own, and for the turns
// alone, with the assistant's table watched.
const std::string kList =
    "steel\nsleet\nmelee\neerie\nslate\ncrane\nfuzzy\nlever\nrevel\n";
const char* const kOpenings[] = {"eerie melee steel", "crane slate", "leeks revel lever",
                                 "zzzzz xxxxx qqqqq jjjjj vvvvv wwwww", "e ee eeeeeeee"};

// Plays `play` with the oracle watching `table`; returns the faults reported.
template <class Play>
Faults watched(FiveWords& table, bool narrows, unsigned char pick,
               const std::string& opening, Play play) {
  std::ostringstream screen;
  Faults faults;
  Oracle oracle(table, narrows, pick, opening, screen,
                [&faults](OracleFault fault) { faults.push_back(fault); });
  std::istream typed(&oracle);
  play(typed, screen);
  oracle.finish();
  return faults;
}

TEST(Oracle, FindsNoFaultInTheAssistant) {
  for (const char* opening : kOpenings) {
    for (unsigned char pick = 0; pick < 9; ++pick) {
      std::istringstream wordList(kList), modelList(kList), turnsList(kList);
      FiveWords model, table;
      ASSERT_EQ(loadOrdered(modelList, model), WordListStatus::kLoaded);
      ASSERT_EQ(readFiveWords(table, turnsList), WordListStatus::kLoaded);
      const auto session = [&](std::istream& in, std::ostream& out) {
        EXPECT_EQ(runAssistant(wordList, in, out), 0);
      };
      const auto turns = [&](std::istream& in, std::ostream& out) {
        playTurns(table, countLiveWords(table), in, out);
      };
      EXPECT_EQ(watched(model, true, pick, opening, session), Faults())
          << opening << ", answer " << +pick;
      EXPECT_EQ(watched(table, false, pick, opening, turns), Faults())
          << opening << ", answer " << +pick;
    }
  }
}

// An input's typed part: a leading '!' types the rest as it is; anything
// else picks the answer by its first byte and plays the rest as guesses.
TEST(OracleInput, BangTypesTheRestAsItIs) {
  const struct {
    std::string typed;
    bool oracle;
    unsigned char pick;
    std::string rest;
  } cases[] = {{"!crane 9 9", false, 0, "crane 9 9"},
               {"!", false, 0, ""},
               {"", false, 0, ""},
               {"?crane", true, '?', "crane"},
               {"\x07slate crane", true, 7, "slate crane"}};
  for (const auto& c : cases) {
    unsigned char pick = 0;
    std::string rest = "unset";
    EXPECT_EQ(oracleInput(c.typed, pick, rest), c.oracle) << c.typed;
    EXPECT_EQ(rest, c.rest) << c.typed;
    if (c.oracle) {
      EXPECT_EQ(+pick, +c.pick) << c.typed;
    }
  }
}

}  // namespace

}  // namespace fiveletter
