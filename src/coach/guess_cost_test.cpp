// What any guess costs at a position, against the exact search's own cost of
// it, on lists where guesses tell little and games are lost at low turn
// limits: at the start and after every colouring of a first guess, in both
// modes, the search asked after its memo holds only bounds from cut searches.
#include "coach/guess_cost.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <numeric>
#include <ostream>
#include <string>
#include <vector>

#include "game/colouring.h"
#include "game/score_guess.h"
#include "optimal/plain_search_testing.h"
#include "ranking/sort_by_grade.h"
#include "testing/test_table.h"

namespace fiveletter {

namespace {

// Two families of words that differ in one letter, a word of each kind
// between, and guesses that are no answer.
const std::vector<std::string> kWords = {"hasty", "nasty", "pasty", "tasty", "vasty",
                                         "night", "might", "fight", "light", "champ"};
const std::vector<std::string> kGuessesOnly = {"bench", "lymph", "frisk"};

ColourTable tableOf(const std::vector<std::string>& words) {
  FiveWords ordered = fiveletter::tableOf(words);
  sortByGrade(ordered);
  return makeColourTable(ordered, nullptr, kGuessesOnly, 1);
}

std::vector<int> every(const ColourTable& table) {
  std::vector<int> answers(table.answers.size());
  std::iota(answers.begin(), answers.end(), 0);
  return answers;
}

// The answers that give `guess` each colouring.
std::map<std::uint8_t, std::vector<int>> parts(const ColourTable& table,
                                               const std::string& guess) {
  std::map<std::uint8_t, std::vector<int>> found;
  for (const int answer : every(table)) {
    found[colouringKey(
              scoreGuess(guess, table.answers[static_cast<std::size_t>(answer)]))]
        .push_back(answer);
  }
  return found;
}

struct Rules {
  int turns;
  bool hard;
};

std::ostream& operator<<(std::ostream& out, const Rules& rules) {
  return out << (rules.hard ? "hard, " : "") << "within " << rules.turns;
}

class GuessCostTest : public testing::TestWithParam<Rules> {};

// Every guess of the table at the start, as the search costs it.
TEST_P(GuessCostTest, EveryFirstGuessCostsWhatTheSearchSays) {
  const ColourTable table = tableOf(kWords);
  const OptimalRules rules{GetParam().turns, GetParam().hard};
  OptimalSearch asked(table, rules, 3), fresh(table, rules, 1);
  asked.bestFirst(nullptr);  // leaves bounds of the guesses it cut in the memo
  for (std::size_t g = 0; g < table.guesses.size(); ++g) {
    const Cost expected = fresh.after(static_cast<int>(g), every(table), rules.turns, {});
    const Cost got = guessCost(asked, table, table.guesses[g], every(table), rules.turns,
                               {}, rules.hard);
    EXPECT_EQ(got, expected) << table.guesses[g] << ": " << got.lost << " lost, "
                             << got.guesses << " guesses";
  }
}

// Every guess after every colouring of a first guess that tells little,
// keeping the hard rule of that colouring.
TEST_P(GuessCostTest, EverySecondGuessCostsWhatTheSearchSays) {
  const ColourTable table = tableOf(kWords);
  const OptimalRules rules{GetParam().turns, GetParam().hard};
  OptimalSearch asked(table, rules, 3), fresh(table, rules, 1);
  const std::string first = "pasty";
  for (const auto& [key, part] : parts(table, first)) {
    HardRule rule;
    rule.add(first, key);
    const HardRule kept = rules.hard ? rule : HardRule{};
    asked.best(part, rules.turns - 1, kept);
    for (std::size_t g = 0; g < table.guesses.size(); ++g) {
      if (rules.hard && !kept.allows(table.guesses[g])) {
        continue;  // refused before it is ever costed
      }
      const Cost expected = fresh.after(static_cast<int>(g), part, rules.turns - 1, kept);
      EXPECT_EQ(guessCost(asked, table, table.guesses[g], part, rules.turns - 1, kept,
                          rules.hard),
                expected)
          << first << " " << int{key} << ", then " << table.guesses[g];
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Rules, GuessCostTest,
                         testing::Values(Rules{2, false}, Rules{3, false},
                                         Rules{4, false}, Rules{6, false}, Rules{2, true},
                                         Rules{3, true}, Rules{4, true}, Rules{6, true}),
                         [](const testing::TestParamInfo<Rules>& param) {
                           return (param.param.hard ? "Hard" : "Plain") +
                                  std::to_string(param.param.turns);
                         });

// A guess outside the table: each of its colourings played best after it,
// from the table's guesses, as the plain search plays them.
Cost plainCost(const PlainSearch& plain, const ColourTable& table,
               const std::string& guess, int turns, bool hard) {
  Cost cost;
  for (const auto& [key, part] : parts(table, guess)) {
    if (allGreen(colouringOf(key))) {
      cost.guesses += 1;
      continue;
    }
    HardRule rule;
    rule.add(guess, key);
    const Cost rest = plain.best(part, turns - 1, hard ? rule : HardRule{}).cost;
    cost.lost += rest.lost;
    cost.guesses += rest.guesses + static_cast<long long>(part.size()) - rest.lost;
  }
  return cost;
}

TEST(GuessCostOutsideTest, AGuessOutsideTheTableIsPlayedFromTheTablesGuesses) {
  FiveWords ordered = fiveletter::tableOf(kWords);
  sortByGrade(ordered);
  const ColourTable table = makeColourTable(ordered, nullptr, {}, 1);
  for (const bool hard : {false, true}) {
    const PlainSearch plain(table, hard);
    for (const int turns : {2, 3, 6}) {
      OptimalSearch search(table, {turns, hard}, 3);
      for (const char* guess : {"bench", "lymph", "frisk", "qqqqq", "tasty"}) {
        EXPECT_EQ(guessCost(search, table, guess, every(table), turns, {}, hard),
                  plainCost(plain, table, guess, turns, hard))
            << guess << " within " << turns << (hard ? ", hard" : "");
      }
    }
  }
}

}  // namespace

}  // namespace fiveletter
