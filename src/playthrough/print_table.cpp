/*
 * Writes the table as Markdown text; the header takes its columns from kTurns and a row from the
 * length of wonIn, so the two must agree for the cells to line up.
 */
#include "playthrough/print_table.h"

#include "figures/mean_text.h"

namespace fiveletter {

void printTableHeader(std::ostream& out) {
  out << "| opening |";
  for (int n = 1; n <= kTurns; ++n) {
    out << ' ' << n << " |";
  }
  out << " lost | mean |\n|---|";
  for (int n = 1; n <= kTurns; ++n) {
    out << "---|";
  }
  out << "---|---|\n";
}

void printRow(std::ostream& out, const std::string& opening, const Tally& tally) {
  out << "| " << opening << " |";
  for (int games : tally.wonIn) {
    out << ' ' << games << " |";
  }
  out << ' ' << tally.lost << " | ";
  // With no game won there is no mean to take.
  if (tally.won() == 0) {
    out << "- |\n";
    return;
  }
  out << meanText(tally.guesses, tally.won()) << " |\n";
}

std::string joined(const std::vector<std::string>& words) {
  std::string text;
  for (const std::string& word : words) {
    text += (text.empty() ? "" : ",") + word;
  }
  return text;
}

}  // namespace fiveletter
