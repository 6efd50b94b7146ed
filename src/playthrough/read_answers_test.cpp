/*
 * Runs the stream overload of readAnswers over in-memory texts. A table of cases covers the normal
 * results, each case giving a text, the expected status and whichever output goes with that
 * status; a separate test uses a source that fails part-way.
 */
#include "playthrough/read_answers.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "testing/case_name.h"
#include "testing/failing_source.h"

namespace fiveletter {

namespace {

// The last two fields are compared only for the status noted beside them, so other rows fill them
// with {} and 0.
struct AnswersCase {
  const char* name;
  std::string text;
  AnswersStatus status;
  std::vector<std::string> answers;  // kRead
  std::size_t badLine;               // kBadLine
};

class ReadAnswersTest : public testing::TestWithParam<AnswersCase> {};

TEST_P(ReadAnswersTest, ReadsEveryLineAsAGame) {
  const AnswersCase& c = GetParam();
  std::istringstream in(c.text);
  // Starts with a leftover word so that a reader that appended without clearing first would fail
  // the comparison.
  std::vector<std::string> answers = {"stale"};
  // Line numbers start at 1, so a 0 left here shows that no line was reported.
  std::size_t badLine = 0;
  EXPECT_EQ(readAnswers(in, answers, badLine), c.status);
  if (c.status == AnswersStatus::kRead) {
    EXPECT_EQ(answers, c.answers);
  }
  if (c.status == AnswersStatus::kBadLine) {
    EXPECT_EQ(badLine, c.badLine);
  }
}

const AnswersCase kCases[] = {
    {"BlanksAndByteOrderMark",
     "\xEF\xBB\xBF  night\r\n\n\fsight\v\n\t\nlight",
     AnswersStatus::kRead,
     {"night", "sight", "light"},
     0},
    {"WordTwiceIsTwoGames",
     "night\nsight\nnight\n",
     AnswersStatus::kRead,
     {"night", "sight", "night"},
     0},
    {"FirstAndLastLetters",
     "azure\nzebra\npizza\n",
     AnswersStatus::kRead,
     {"azure", "zebra", "pizza"},
     0},
    {"Nothing", "", AnswersStatus::kEmpty, {}, 0},
    {"OnlyBlanks", "\n \r\n\t\n", AnswersStatus::kEmpty, {}, 0},
    {"Capital", "night\nNight\n", AnswersStatus::kBadLine, {}, 2},
    {"BlankLinesCount", "\n\nnigh\n", AnswersStatus::kBadLine, {}, 3},
    {"Long", "nights\n", AnswersStatus::kBadLine, {}, 1},
    // The bytes just before a and just after z.
    {"Backquote", "`ight\n", AnswersStatus::kBadLine, {}, 1},
    {"Brace", "nigh{\n", AnswersStatus::kBadLine, {}, 1},
    {"BlankInside", "ni ht\n", AnswersStatus::kBadLine, {}, 1},
};

INSTANTIATE_TEST_SUITE_P(Cases, ReadAnswersTest, testing::ValuesIn(kCases), CaseName());

TEST(ReadAnswers, ReadFailingPartWayIsUnreadable) {
  // Not the answers read before the failure: a shorter record would be
  // played as if it were the whole.
  for (const char* good : {"", "night\n", "night\nsight\nli"}) {
    // The failure has to win over the other results: the empty text must not come back as kEmpty,
    // nor the half word "li" as kBadLine.
    FailingSource source(good);
    std::istream in(&source);
    std::vector<std::string> answers;
    std::size_t badLine = 0;
    EXPECT_EQ(readAnswers(in, answers, badLine), AnswersStatus::kUnreadable) << good;
  }
}

}  // namespace

}  // namespace fiveletter
