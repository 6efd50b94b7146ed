// How a guess splits a node's answers, on a list of words whose colourings
// are worked out by hand: which answers colour the guess alike.
#include "optimal/partition.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/colour_table.h"
#include "optimal/search_context.h"
#include "ranking/sort_by_grade.h"
#include "testing/case_name.h"
#include "testing/test_table.h"

namespace fiveletter {

namespace {

using Words = std::vector<std::string>;

// One guess, the answers it splits and the groups expected. An answer missing from `alike` must
// have a colouring of its own or be the guess itself.
struct SplitCase {
  const char* name;
  std::string guess;
  Words answers;
  std::vector<Words> alike;  // the answers, two or more, of each colouring shared
};

const std::vector<SplitCase>& splitCases() {
  static const std::vector<SplitCase> cases = {
      {"twoPairs",
       "champ",
       {"hasty", "nasty", "pasty", "tasty", "caper", "paper", "champ"},
       {{"nasty", "tasty"}, {"pasty", "paper"}}},
      {"oneInAFew", "champ", {"nasty", "caper", "paper", "tasty"}, {{"nasty", "tasty"}}},
      {"allApartAndWon", "champ", {"hasty", "nasty", "caper", "champ"}, {}},
      {"threeAlikeAndWon",
       "hasty",
       {"hasty", "nasty", "pasty", "tasty"},
       {{"nasty", "pasty", "tasty"}}},
      {"threeAlike", "hasty", {"nasty", "pasty", "tasty"}, {{"nasty", "pasty", "tasty"}}},
      // tasty's first t is grey where the answer's only t is green.
      {"aLetterTwice",
       "tasty",
       {"hasty", "nasty", "pasty"},
       {{"hasty", "nasty", "pasty"}}},
      {"paperApart", "paper", {"caper", "paper", "hasty", "pasty"}, {}},
      {"twoApart", "caper", {"champ", "hasty"}, {}},
      // champ is answer 0 of the list, graded least.
      {"firstAnswerAlike", "tasty", {"champ", "clamp", "hasty"}, {{"champ", "clamp"}}},
      {"none", "caper", {}, {}},
  };
  return cases;
}

// Builds the same eight-word table for each case and turns a case's words into answer numbers, so
// that cases can be written without knowing the order grading gives.
class PartitionerSplits : public testing::TestWithParam<SplitCase> {
 protected:
  PartitionerSplits()
      : set_(colourTableOf(
            {"hasty", "nasty", "pasty", "tasty", "caper", "paper", "champ", "clamp"})),
        context_(makeSearchContext(set_, false)),
        partitioner_(context_) {}

  // With no answer list given, the words are the answers too, so a word can stand on both sides.
  static ColourTable colourTableOf(const Words& words) {
    FiveWords table = tableOf(words);
    sortByGrade(table);
    return makeColourTable(table, nullptr, {}, 1);
  }
  int answerOf(const std::string& word) const {
    // A word not in the table gives the number of answers, which is no answer's number, so a case
    // may only use the eight words.
    const auto at = std::find(set_.answers.begin(), set_.answers.end(), word);
    return static_cast<int>(at - set_.answers.begin());
  }
  // The answer numbers of `words`, ascending, as a node holds them.
  std::vector<int> answersOf(const Words& words) const {
    std::vector<int> answers;
    for (const std::string& word : words) {
      answers.push_back(answerOf(word));
    }
    // FindsTwoAnswersAlike relies on this order when it expects the earlier answer to have the
    // lower number.
    std::sort(answers.begin(), answers.end());
    return answers;
  }
  // The group of `alike` that holds `answer`, or -1.
  int groupOf(int answer, const std::vector<Words>& alike) const {
    for (std::size_t g = 0; g < alike.size(); ++g) {
      for (const std::string& word : alike[g]) {
        if (answerOf(word) == answer) {
          return static_cast<int>(g);
        }
      }
    }
    return -1;
  }

  // The order matters: members are built as declared, the context points to set_ and the
  // partitioner to context_.
  ColourTable set_;
  SearchContext context_;
  Partitioner partitioner_;
};

// With one turn left each colouring shared loses all its games but one.
int lostOf(const std::vector<Words>& alike) {
  // twoPairs loses 1 + 1 = 2 games, threeAlike 3 - 1 = 2.
  int lost = 0;
  for (const Words& group : alike) {
    lost += static_cast<int>(group.size()) - 1;
  }
  return lost;
}

TEST_P(PartitionerSplits, CountsWhatOneTurnLeftLoses) {
  const SplitCase& c = GetParam();
  const int guess = set_.guessId(c.guess);
  const std::vector<int> answers = answersOf(c.answers);
  const int lost = lostOf(c.alike);
  // Limits from 0 to one past the true loss reach both sides of the early stop. For threeAlike,
  // which loses 2, limits 0 and 1 must give a count above the limit but not above 2, and limits 2
  // and 3 exactly 2.
  for (int most = 0; most <= lost + 1; ++most) {
    SCOPED_TRACE("most " + std::to_string(most));
    const int counted = partitioner_.lostWithOneLeft(guess, answers, most);
    if (lost <= most) {
      EXPECT_EQ(counted, lost);
    } else {
      EXPECT_GT(counted, most);
      EXPECT_LE(counted, lost);
    }
  }
  EXPECT_EQ(partitioner_.splitsApart(guess, answers), c.alike.empty());
}

TEST_P(PartitionerSplits, FindsTwoAnswersAlike) {
  const SplitCase& c = GetParam();
  const int guess = set_.guessId(c.guess);
  const auto [earlier, later] = partitioner_.sameColouring(guess, answersOf(c.answers));
  if (c.alike.empty()) {
    EXPECT_EQ(earlier, -1);
    EXPECT_EQ(later, -1);
  } else {
    EXPECT_LT(earlier, later);
    // Which pair is met first depends on the grade order, so in twoPairs either will do. Two
    // answers in no group would both give -1 and compare equal below, hence this check.
    EXPECT_GE(groupOf(earlier, c.alike), 0);
    EXPECT_EQ(groupOf(earlier, c.alike), groupOf(later, c.alike));
  }
}

TEST_P(PartitionerSplits, ShapesTheAnswers) {
  const SplitCase& c = GetParam();
  const bool won =
      std::find(c.answers.begin(), c.answers.end(), c.guess) != c.answers.end();
  const Shape shape = partitioner_.shape(set_.guessId(c.guess), answersOf(c.answers));
  EXPECT_EQ(shape.wins, won ? 1 : 0);
  // Each lost answer joined a colouring already met, so taking away the win and the losses leaves
  // the number of colourings: for twoPairs 7 - 1 - 2 = 4.
  EXPECT_EQ(shape.parts,
            static_cast<int>(c.answers.size()) - shape.wins - lostOf(c.alike));
}

INSTANTIATE_TEST_SUITE_P(Partitioner, PartitionerSplits, testing::ValuesIn(splitCases()),
                         CaseName());

}  // namespace

}  // namespace fiveletter
