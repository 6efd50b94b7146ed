#include "optimal/hard_rule.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "game/colouring_text.h"

namespace fiveletter {

namespace {

struct Played {
  std::string guess;
  std::string colours;  // five digits 1 to 3, as the player types them
};

HardRule ruleAfter(const std::vector<Played>& played) {
  std::vector<Turn> turns;
  for (const Played& turn : played) {
    turns.push_back({turn.guess, {}});
    EXPECT_TRUE(readColouring(turn.colours, turns.back().codes)) << turn.colours;
  }
  return hardRuleAfter(turns);
}

struct Case {
  std::vector<Played> turns;
  std::string guess;
  HardBreak::Kind kind;
  int position;  // checked for kMoved only
  char letter;
  int count;  // checked for kMissing only
};

TEST(HardRule, NamesTheFirstBreakOfTheRule) {
  using Kind = HardBreak::Kind;
  const std::vector<Case> cases = {
      // Nothing is asked before the first guess, nor after an all-grey one.
      {{}, "fuzzy", Kind::kNone, 0, 0, 0},
      {{{"fuzzy", "33333"}}, "fuzzy", Kind::kNone, 0, 0, 0},
      // A green stays in its place; the first place out of place is named.
      {{{"slate", "13313"}}, "taste", Kind::kMoved, 0, 's', 0},
      {{{"slate", "13313"}}, "sitae", Kind::kMoved, 3, 't', 0},
      {{{"slate", "13313"}}, "skits", Kind::kNone, 0, 0, 0},
      // A yellow letter may move but must be held; letters in a-to-z order.
      {{{"crane", "32233"}}, "trace", Kind::kNone, 0, 0, 0},
      {{{"crane", "22233"}}, "tacit", Kind::kMissing, 0, 'r', 1},
      // Two copies shown count twice; a grey copy asks nothing more.
      {{{"geese", "32223"}}, "steal", Kind::kMissing, 0, 'e', 2},
      {{{"geese", "32223"}}, "ester", Kind::kNone, 0, 0, 0},
      {{{"eerie", "13333"}}, "elbow", Kind::kNone, 0, 0, 0},
      // The most that any one guess showed, not the sum over the guesses.
      {{{"eerie", "23333"}, {"ozone", "33332"}}, "depot", Kind::kNone, 0, 0, 0},
      {{{"eerie", "23333"}, {"melee", "32323"}}, "depot", Kind::kMissing, 0, 'e', 2},
      // Greens of two guesses add up.
      {{{"slate", "13333"}, {"spoon", "11333"}}, "sprig", Kind::kNone, 0, 0, 0},
      {{{"slate", "13333"}, {"spoon", "11333"}}, "sipsy", Kind::kMoved, 1, 'p', 0},
  };
  for (const Case& c : cases) {
    const HardRule rule = ruleAfter(c.turns);
    const HardBreak broken = rule.check(c.guess);
    SCOPED_TRACE(c.guess);
    EXPECT_EQ(broken.kind, c.kind);
    EXPECT_EQ(rule.allows(c.guess), c.kind == Kind::kNone);
    if (c.kind != Kind::kNone) {
      EXPECT_EQ(broken.letter, c.letter);
    }
    if (c.kind == Kind::kMoved) {
      EXPECT_EQ(broken.position, c.position);
    }
    if (c.kind == Kind::kMissing) {
      EXPECT_EQ(broken.count, c.count);
    }
  }
}

TEST(HardRule, EqualRulesAskTheSame) {
  EXPECT_EQ(ruleAfter({{"slate", "13333"}}),
            ruleAfter({{"slate", "13333"}, {"fuzzy", "33333"}}));
  EXPECT_FALSE(ruleAfter({{"slate", "13333"}}) == ruleAfter({{"slate", "23333"}}));
}

TEST(HardRule, AfterTurnsKeepsGreensAndTheMostCopiesShown) {
  const HardRule rule =
      hardRuleAfter({{"eerie", {2, 1, 3, 3, 3}}, {"steel", {3, 3, 1, 2, 3}}});
  EXPECT_TRUE(rule.allows("geese"));
  EXPECT_EQ(rule.check("sheet").kind, HardBreak::Kind::kMoved);
  EXPECT_TRUE(rule.allows("xeexx"));
  EXPECT_TRUE(hardRuleAfter({}).allows("zzzzz"));
}

}  // namespace

}  // namespace fiveletter
