// The coach's line parser over a table of lines, each read as the player
// meant it or refused for the right reason.
#include "coach/coach_line.h"

#include <gtest/gtest.h>

#include <string>

#include "testing/case_name.h"

namespace fiveletter {

namespace {

using Kind = CoachLine::Kind;

// One typed line and what the parser must make of it. For a line that isn't a guess, the last two
// fields stay empty and aren't compared.
struct LineCase {
  std::string name;
  std::string line;
  Kind kind;
  std::string guess;  // kGuess: the guess read
  TurnCodes codes;    // kGuess: the colours read
};

// The digits of 33213 from left to right, one for each letter of the guess. Most rows read as a
// guess share it, so they differ only in how the line is typed.
const TurnCodes kSlate = {3, 3, 2, 1, 3};

class CoachLineTest : public testing::TestWithParam<LineCase> {};

// Runs once for each row of the table below, each a fresh call of parseCoachLine.
TEST_P(CoachLineTest, ReadsTheLine) {
  const LineCase& c = GetParam();
  const CoachLine read = parseCoachLine(c.line);
  EXPECT_EQ(read.kind, c.kind);
  // The parser also fills in the guess for a line it refuses: `slate 3321` gives kBadColours with
  // the guess "slate", while its row holds "". Comparing these fields for every kind would fail
  // such rows.
  if (c.kind == Kind::kGuess) {
    EXPECT_EQ(read.guess, c.guess);
    EXPECT_EQ(read.codes, c.codes);
  }
}

// The rows follow the order of the parser's checks. A lone word is matched against the commands
// first, so `undo` is a command, but in `undo 33213` it is a first word that is no guess, has a
// letter and is followed by a digit: kBadGuess. `33213 slate` has no letter in its first word, so
// it is kUnknown. In the row with a byte past z, the escape \xe9 ends at the t, which is no hex
// digit. The \r in the row of blanks counts as a blank too, so a line ending in one still reads.
INSTANTIATE_TEST_SUITE_P(
    Lines, CoachLineTest,
    testing::Values(
        LineCase{"colours_run_together", "slate 33213", Kind::kGuess, "slate", kSlate},
        LineCase{"colours_spread", "slate 3 3 2 1 3", Kind::kGuess, "slate", kSlate},
        LineCase{"colours_in_groups", "slate 33 213", Kind::kGuess, "slate", kSlate},
        LineCase{"capitals_folded", "SlAtE 33213", Kind::kGuess, "slate", kSlate},
        LineCase{"capital_z_folded", "JAZZY 33213", Kind::kGuess, "jazzy", kSlate},
        // A digit after a first word of no letter is no slip in a guess.
        LineCase{"digits_then_colours", "33213 33213", Kind::kUnknown, "", {}},
        LineCase{"number_then_colours", "12 33213", Kind::kUnknown, "", {}},
        // Nor is a digit in the first word, with no digit after it.
        LineCase{"digit_in_the_word_then_letters", "sl4te ggyxg", Kind::kUnknown, "", {}},
        LineCase{"blanks_around", " \tslate\t33213 \r", Kind::kGuess, "slate", kSlate},
        LineCase{"all_green", "crane 11111", Kind::kGuess, "crane", {1, 1, 1, 1, 1}},
        LineCase{"undo", "undo", Kind::kUndo, "", {}},
        LineCase{"quit_in_capitals", "QUIT", Kind::kQuit, "", {}},
        LineCase{"help_with_blanks", "  help ", Kind::kHelp, "", {}},
        LineCase{"command_with_more", "undo 33213", Kind::kBadGuess, "", {}},
        LineCase{"guess_too_short", "slat 33213", Kind::kBadGuess, "", {}},
        LineCase{"guess_too_long", "slates 33213", Kind::kBadGuess, "", {}},
        LineCase{"guess_with_a_digit", "sl4te 33213", Kind::kBadGuess, "", {}},
        LineCase{"guess_with_a_byte_past_z", "sl\xe9te 33213", Kind::kBadGuess, "", {}},
        LineCase{"guess_alone", "slate", Kind::kBadColours, "", {}},
        LineCase{"four_colours", "slate 3321", Kind::kBadColours, "", {}},
        LineCase{"six_colours", "slate 332133", Kind::kBadColours, "", {}},
        LineCase{"colour_zero", "slate 33203", Kind::kBadColours, "", {}},
        LineCase{"colour_four", "slate 33243", Kind::kBadColours, "", {}},
        LineCase{"colours_as_letters", "slate ggyxg", Kind::kBadColours, "", {}},
        LineCase{"empty_line", "", Kind::kUnknown, "", {}},
        LineCase{"blank_line", " \t", Kind::kUnknown, "", {}},
        LineCase{"digits_only", "33213", Kind::kUnknown, "", {}},
        LineCase{"digits_first", "33213 slate", Kind::kUnknown, "", {}},
        LineCase{"a_word_alone", "hello!", Kind::kUnknown, "", {}},
        LineCase{"words_without_digits", "what now?", Kind::kUnknown, "", {}},
        LineCase{"short_guess_spread_colours", "sla 3 3 2", Kind::kBadGuess, "", {}},
        LineCase{"short_word_alone", "hi", Kind::kUnknown, "", {}}),
    CaseName());

}  // namespace

}  // namespace fiveletter
