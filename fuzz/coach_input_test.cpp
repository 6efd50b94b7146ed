// How the coach fuzz target reads its input: the parts and the rules, the
// hidden answer picked, and what each kind of line types.
#include "coach_input.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "coach_script.h"

namespace fiveletter {

namespace {

// The order matters: the script test picks a hidden answer by its place here.
const std::vector<std::string> kList = {"crane", "slate", "coast", "fuzzy"};
const std::vector<std::string> kPool = {"geese"};

// The parts of an input, the rules its first line sets, and the caps.
TEST(CoachInput, SplitsTheInputAndCapsTheListAndThePool) {
  // A turn byte outside 1 to 6, such as '7', leaves 6, and a capital 'H' does not set hard mode.
  // In the last case the twenty letters count as one line, so the twelve kept end at "k"; the
  // third "----" is typed text, since only two markers are cut.
  const struct {
    std::string bytes;
    bool hard;
    int turns;
    std::string list, pool, typed;
  } cases[] = {
      {"h4\nslate\n----\ngeese\n----\nslate\n", true, 4, "slate\n", "geese\n", "slate\n"},
      {"-7\nslate\n----\ngeese\n", false, 6, "slate\n", "geese\n", ""},
      {"H1\nslate", false, 1, "slate", "", ""},
      {"h", true, 6, "", "", ""},
      {"\n" + std::string(20, 'a') + "\na\nb\nc\nd\ne\nf\ng\nh\ni\nj\nk\nl\nm\n----\n" +
           "1\n2\n3\n4\n5\n6\n7\n----\n----\n",
       false, 6, std::string(20, 'a') + "\na\nb\nc\nd\ne\nf\ng\nh\ni\nj\nk\n",
       "1\n2\n3\n4\n5\n6\n", "----\n"},
  };
  for (const auto& c : cases) {
    const CoachInput input = readCoachInput(
        reinterpret_cast<const std::uint8_t*>(c.bytes.data()), c.bytes.size());
    EXPECT_EQ(input.rules.hard, c.hard) << c.bytes;
    EXPECT_EQ(input.rules.turns, c.turns) << c.bytes;
    // Both markers are cut before the caps apply, so lines dropped from the list never spill into
    // the pool.
    EXPECT_EQ(input.list, c.list) << c.bytes;
    EXPECT_EQ(input.pool, c.pool) << c.bytes;
    EXPECT_EQ(input.typed, c.typed) << c.bytes;
  }
}

// The hidden answer picked, and what each kind of line types.
TEST(CoachScript, PicksTheHiddenAnswerAndTypesTheColours) {
  // List words come first, then the pool's, so byte 2 below picks "coast", counting from zero.
  const std::vector<std::string> candidates = hiddenCandidates(kList, kPool);
  EXPECT_EQ(candidates,
            (std::vector<std::string>{"crane", "slate", "coast", "fuzzy", "geese"}));
  EXPECT_EQ(readCoachScript("geese\n", candidates).hidden, "geese");
  EXPECT_EQ(readCoachScript("\x02\n", candidates).hidden, "coast");
  EXPECT_EQ(readCoachScript("\n", candidates).hidden, "crane");
  // A leading '!' leaves no hidden answer and is dropped from the first line; the last line lacks
  // its line feed.
  const CoachScript raw = readCoachScript("!slate 33333\nslate", candidates);
  EXPECT_EQ(raw.hidden, "");
  EXPECT_EQ(raw.lines, (std::vector<std::string>{"slate 33333", "slate"}));
  EXPECT_TRUE(raw.endsMidLine);

  // In "coast" the a is in place (1), s and t are elsewhere (2), l and e are absent (3).
  const TurnCodes codes = scoreGuess("slate", "coast");  // 2 3 1 2 3
  // The first trailing blank parts word from colours, and each further one follows the next digit,
  // so two blanks give "2 3123" and a sixth ends the line. Without any, one space is added.
  const struct {
    std::string line, typed;
  } cases[] = {{"slate", "slate 23123"},
               {"SLATE", "SLATE 23123"},
               {" slate ", " slate 23123"},
               {"slate  ", "slate 2 3123"},
               {"slate \t \t ", "slate 2\t3 1\t2 3"},
               {"slate      ", "slate 2 3 1 2 3 "}};
  for (const auto& c : cases) {
    std::string typed;
    ASSERT_TRUE(typedWithColours(c.line, codes, typed)) << c.line;
    EXPECT_EQ(typed, c.typed) << c.line;
    EXPECT_EQ(wordAloneIn(c.line), "slate") << c.line;
  }
  // Only five letters with nothing but blanks around them count as a word alone.
  for (const std::string line : {"slate 1", "slates", "slat", "", "sl ate"}) {
    EXPECT_EQ(wordAloneIn(line), "") << line;
  }
}

}  // namespace

}  // namespace fiveletter
