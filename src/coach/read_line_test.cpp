// Lines read as the coach reads them: runs of blanks cut to one, the bytes
// past the kept ones dropped, and a last line without its line end told
// apart.
#include "coach/read_line.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace fiveletter {

namespace {

struct Read {
  std::string text;
  bool ended;
};

std::vector<Read> readAll(const std::string& input) {
  std::istringstream in(input);
  std::vector<Read> lines;
  for (TypedLine line; readTypedLine(in, line);) {
    lines.push_back({line.text, line.ended});
  }
  EXPECT_TRUE(in.eof());
  return lines;
}

TEST(ReadTypedLineTest, ReadsEachLineWithoutItsEnd) {
  const std::vector<Read> lines = readAll("slate 33213\n\nundo\r\nquit");
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0].text, "slate 33213");
  EXPECT_EQ(lines[1].text, "");
  EXPECT_EQ(lines[2].text, "undo\r");
  EXPECT_EQ(lines[3].text, "quit");
  EXPECT_FALSE(lines[2].ended);
  EXPECT_TRUE(lines[3].ended);  // the input ended in the middle of it
  EXPECT_TRUE(readAll("").empty());
}

TEST(ReadTypedLineTest, ARunOfBlanksIsKeptAsItsFirst) {
  const std::string blanks(3 * kLineKept, ' ');
  const std::vector<Read> lines = readAll("\t slate" + blanks + "\t3 3\r\n");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].text, "\tslate 3 3\r");
}

TEST(ReadTypedLineTest, KeepsTheFirstBytesOfALongLineAndReadsToItsEnd) {
  const std::string word(kLineKept - 1, 'q');
  const std::vector<Read> lines =
      readAll(word + "xyz" + std::string(5000, 'z') + "\nundo\n");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].text, word + "x");
  EXPECT_EQ(lines[1].text, "undo");
}

}  // namespace

}  // namespace fiveletter
