/*
 * Checks how WordLines splits input into words, mostly through a table that pairs raw input with
 * the full list of words expected from it. Each case is read from a string stream until next
 * returns false, so a missing, extra or wrongly joined line shows up as a different list. The
 * tests of textFollows check what it skips and where it stops, once after a call to next on the
 * same stream.
 */
#include "words/word_lines.h"

#include <gtest/gtest.h>

#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "testing/case_name.h"

namespace fiveletter {

namespace {

using Words = std::vector<std::string>;

struct LinesCase {
  const char* name;
  std::string input;
  Words words;
};

Words readAll(const std::string& input) {
  std::istringstream in(input);
  WordLines lines(in);
  Words words;
  // The word of the call that returns false is not added, so a final line feed starts no extra
  // line: "\n" gives one empty word, not two.
  for (std::string word; lines.next(word);) {
    words.push_back(word);
  }
  return words;
}

class WordLinesTest : public testing::TestWithParam<LinesCase> {};

TEST_P(WordLinesTest, ReadsEachLinesWord) {
  EXPECT_EQ(readAll(GetParam().input), GetParam().words);
}

// kCases is built from these strings, so they must stay above it: globals of one file are
// initialised in the order of their definitions.
const std::string kMark = "\xEF\xBB\xBF";
const std::string kLongest(kMaxWordBytes, 'a');  // kept whole
const std::string kCut = kLongest + "...";       // what a longer line keeps
const std::string kBlanks(1000, ' ');

// In BlanksInsideCount, 62 blanks between a and b make exactly 64 bytes, kept whole; with 63 the b
// is byte 65 and is cut. The line-feed cases straddle the 256-byte piece of readLine, where
// getline needs one byte for its terminator: 255 letters and their line feed end in one call, 256
// letters need a second.
const LinesCase kCases[] = {
    {"Empty", "", {}},
    {"OneLineFeed", "\n", {""}},
    {"LastLineWithoutLineFeed", "crane\nslate", {"crane", "slate"}},
    {"BlanksAroundText", " \tcrane\r\n\v\f\nfu zzy \r", {"crane", "", "fu zzy"}},
    // Lines of any length: the text up to kMaxWordBytes is kept whole.
    {"LongestKeptWhole", kLongest + "\ncrane\n", {kLongest, "crane"}},
    {"OneByteLongerIsCut", kLongest + "b\ncrane\n", {kCut, "crane"}},
    {"HugeLineIsCut", std::string(1 << 20, 'a') + "\ncrane", {kCut, "crane"}},
    {"BlanksAroundALongLineAreNoText", kBlanks + kLongest + kBlanks + "\n", {kLongest}},
    {"BlanksAroundAShortWordAreNoText", kBlanks + "crane" + kBlanks, {"crane"}},
    {"BlanksInsideCount",
     "a" + std::string(kMaxWordBytes - 2, ' ') + "b\na" +
         std::string(kMaxWordBytes - 1, ' ') + "b\na" + kBlanks + "b\n",
     {"a" + std::string(kMaxWordBytes - 2, ' ') + "b",
      "a" + std::string(kMaxWordBytes - 1, ' ') + "...",
      "a" + std::string(kMaxWordBytes - 1, ' ') + "..."}},
    // The line after a long one starts where it should, wherever the long
    // one's line feed falls among the pieces it is read in.
    {"LineFeedAfter255Bytes", std::string(255, 'a') + "\ncrane", {kCut, "crane"}},
    {"LineFeedAfter256Bytes", std::string(256, 'a') + "\ncrane", {kCut, "crane"}},
    {"LineFeedAfter257Bytes", std::string(257, 'a') + "\ncrane", {kCut, "crane"}},
    {"LineFeedAfter511Bytes", std::string(511, 'a') + "\n\ncrane", {kCut, "", "crane"}},
    {"LineFeedAfter512Bytes", std::string(512, 'a') + "\n\ncrane", {kCut, "", "crane"}},
    {"EndAfter255Bytes", std::string(255, 'a'), {kCut}},
    {"EndAfter256Bytes", std::string(256, 'a'), {kCut}},
    // The byte-order mark, only at the start and only whole.
    {"ByteOrderMark", kMark + "crane\n" + kMark + "slate", {"crane", kMark + "slate"}},
    {"ByteOrderMarkThenBlanks", kMark + "  crane\n", {"crane"}},
    {"ByteOrderMarkAlone", kMark, {""}},
    {"ByteOrderMarkIsNoTextOfALongLine", kMark + kLongest + "\n", {kLongest}},
    {"PartOfAByteOrderMark",
     "\xEF\xBB"
     "crane\n\xEF",
     {"\xEF\xBB"
      "crane",
      "\xEF"}},
    {"FirstByteOfAByteOrderMarkAlone", "\xEF\ncrane", {"\xEF", "crane"}},
    // Ending the input, the mark's first byte is still a line of text.
    {"FirstByteOfAByteOrderMarkIsTheWholeInput", "\xEF", {"\xEF"}},
};

INSTANTIATE_TEST_SUITE_P(Cases, WordLinesTest, testing::ValuesIn(kCases), CaseName());

TEST(WordLines, TextFollowsReadsOnlyUpToTheFirstByteOfText) {
  std::istringstream in("crane\n \t\r\n\n\v\fx rest\n");
  WordLines lines(in);
  std::string word;
  ASSERT_TRUE(lines.next(word));
  EXPECT_TRUE(lines.textFollows());
  // Iterators over the stream buffer skip no whitespace, so a blank left unread would show here.
  // The extra parentheses keep this from parsing as a function declaration.
  const std::string left((std::istreambuf_iterator<char>(in)),
                         std::istreambuf_iterator<char>());
  EXPECT_EQ(left, "x rest\n");
}

TEST(WordLines, BlanksAndLineFeedsAreNoText) {
  for (const char* rest : {"", "\n", " \t\r\n\v\f\n\n"}) {
    std::istringstream in(rest);
    EXPECT_FALSE(WordLines(in).textFollows()) << rest;
  }
}

}  // namespace

}  // namespace fiveletter
