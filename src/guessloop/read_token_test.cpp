/*
 * Checks that readGuess and readCode each take one whitespace-delimited token per call. Two tables
 * of single inputs drive a parameterised test each, while the separate tests cover consecutive
 * reads from one stream, tokens of 1 << 20 bytes and input that ends before a token starts.
 */
#include "guessloop/read_token.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "testing/case_name.h"

namespace fiveletter {

namespace {

struct GuessCase {
  const char* name;
  std::string input;
  std::string guess;
  std::uint64_t length;
};

class ReadGuessTest : public testing::TestWithParam<GuessCase> {};

TEST_P(ReadGuessTest, KeepsFirstFiveBytesAndCountsAll) {
  const GuessCase& c = GetParam();
  std::istringstream in(c.input);
  std::string guess;
  std::uint64_t length = 0;
  ASSERT_TRUE(readGuess(in, guess, length));
  EXPECT_EQ(guess, c.guess);
  EXPECT_EQ(length, c.length);
}

// The NUL case passes explicit lengths, because a string built from a bare literal stops at its
// first NUL. Five bytes go in, and the token is the three before the space.
const GuessCase kGuessCases[] = {
    {"Plain", "crane\n", "crane", 5},
    {"LeadingWhiteSpace", " \t\r\n\v\f crane rest", "crane", 5},
    {"Long", "abcdefg", "abcde", 7},
    {"Short", "ab\n", "ab", 2},
    {"EndsAtEndOfInput", "cra", "cra", 3},
    {"NulIsPartOfToken", std::string("a\0b c", 5), std::string("a\0b", 3), 3},
    {"HighBytes", "\xe9t\xe9s\n", "\xe9t\xe9s", 4},
};

INSTANTIATE_TEST_SUITE_P(Cases, ReadGuessTest, testing::ValuesIn(kGuessCases),
                         CaseName());

// The delimiter after a token stays in the stream and is skipped by the next call, so guesses and
// codes can follow each other on one line or on several.
TEST(ReadGuess, ReadsOneTokenAtATime) {
  std::istringstream in("crane slate\n3");
  std::string guess;
  std::uint64_t length = 0;
  ASSERT_TRUE(readGuess(in, guess, length));
  ASSERT_TRUE(readGuess(in, guess, length));
  EXPECT_EQ(guess, "slate");
  int code = 0;
  ASSERT_TRUE(readCode(in, code));
  EXPECT_EQ(code, 3);
}

TEST(ReadGuess, EndOfInputLeavesGuessAlone) {
  std::istringstream in(" \n\t ");
  std::string guess = "keep";
  std::uint64_t length = 4;
  EXPECT_FALSE(readGuess(in, guess, length));
  EXPECT_TRUE(in.eof());
  EXPECT_EQ(guess, "keep");
  EXPECT_EQ(length, 4u);
}

// Only the kept bytes are limited to five; the length goes on counting to the token's end.
TEST(ReadGuess, HugeTokenIsCountedExactly) {
  std::istringstream in(std::string(1 << 20, 'x') + " next");
  std::string guess;
  std::uint64_t length = 0;
  ASSERT_TRUE(readGuess(in, guess, length));
  EXPECT_EQ(guess, "xxxxx");
  EXPECT_EQ(length, 1u << 20);
}

struct CodeCase {
  const char* name;
  std::string input;
  int code;
};

class ReadCodeTest : public testing::TestWithParam<CodeCase> {};

TEST_P(ReadCodeTest, GivesIntegerValueOrZero) {
  std::istringstream in(GetParam().input);
  // No case expects -7, so a call that returned true without storing a code would fail, even where
  // 0 is expected.
  int code = -7;
  ASSERT_TRUE(readCode(in, code));
  EXPECT_EQ(code, GetParam().code);
}

// The limits differ by sign: 2147483648 is one past INT_MAX and gives 0, while the same digits
// after a minus are exactly INT_MIN and are kept.
const CodeCase kCodeCases[] = {
    {"Green", "1", 1},
    {"Grey", " 3\n", 3},
    {"PlusSign", "+2", 2},
    {"LeadingZeros", "0000000000000000000002", 2},
    {"Negative", "-1", -1},
    {"IntMax", "2147483647", 2147483647},
    {"IntMin", "-2147483648", -2147483647 - 1},
    {"JustPastIntMax", "2147483648", 0},
    {"JustPastIntMin", "-2147483649", 0},
    {"TooBig", "99999999999", 0},
    {"Letters", "x", 0},
    {"TrailingLetters", "2abc", 0},
    {"SignOnly", "-", 0},
    {"DoubleSign", "+-1", 0},
    {"SignInside", "1-", 0},
    {"Decimal", "1.0", 0},
    {"HoldsNul", std::string("1\0", 2), 0},
};

INSTANTIATE_TEST_SUITE_P(Cases, ReadCodeTest, testing::ValuesIn(kCodeCases), CaseName());

// The magnitude is held at INT_MAX + 2, out of range with either sign, so the result is 0. The
// second read gives 2 only if the whole run of digits was consumed.
TEST(ReadCode, HugeRunOfDigitsIsNoCode) {
  std::istringstream in(std::string(1 << 20, '9') + " 2");
  int code = -7;
  ASSERT_TRUE(readCode(in, code));
  EXPECT_EQ(code, 0);
  ASSERT_TRUE(readCode(in, code));
  EXPECT_EQ(code, 2);
}

TEST(ReadCode, EndOfInputLeavesCodeAlone) {
  std::istringstream in("   ");
  int code = -7;
  EXPECT_FALSE(readCode(in, code));
  EXPECT_TRUE(in.eof());
  EXPECT_EQ(code, -7);
}

}  // namespace

}  // namespace fiveletter
