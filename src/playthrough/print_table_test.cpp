#include "playthrough/print_table.h"

#include <gtest/gtest.h>

#include <sstream>

namespace fiveletter {

namespace {

TEST(PrintTable, PrintsTheHeaderAndARowPerOpening) {
  std::ostringstream out;
  printTableHeader(out);
  printRow(out, "crane", Tally{{0, 1, 2, 0, 0, 0}, 1, 8});
  // 13 guesses over 8 games: halfway, rounded up, as the coach rounds.
  printRow(out, "slate", Tally{{3, 5, 0, 0, 0, 0}, 0, 13});
  printRow(out, "fuzzy,jazzy", Tally{{}, 1, 0});  // no game won: no mean
  out << 0.125;  // the row leaves the stream's own format alone
  EXPECT_EQ(out.str(),
            "| opening | 1 | 2 | 3 | 4 | 5 | 6 | lost | mean |\n"
            "|---|---|---|---|---|---|---|---|---|\n"
            "| crane | 0 | 1 | 2 | 0 | 0 | 0 | 1 | 2.67 |\n"
            "| slate | 3 | 5 | 0 | 0 | 0 | 0 | 0 | 1.63 |\n"
            "| fuzzy,jazzy | 0 | 0 | 0 | 0 | 0 | 0 | 1 | - |\n0.125");
}

}  // namespace

}  // namespace fiveletter
