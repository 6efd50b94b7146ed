/*
 * Ranks stored first guesses by cost and prints the two ends of the ranking as Markdown tables.
 * The command line is checked first, then the word list is loaded and hashed, and the hash picks
 * the costs kept under each rule set. Each set with costs is sorted and written as one table. Text
 * is gathered in full before any reaches the output, so a failure leaves only an error message.
 */
#include "coach/first_guess_ranking.h"

#include <algorithm>
#include <sstream>

#include "coach/stored_openings.h"
#include "figures/mean_text.h"
#include "guessloop/load_ordered.h"
#include "words/live_words.h"

namespace fiveletter {

namespace {

constexpr const char* kName = "fiveletter_stored_tables: ";

// Falling back to the guess itself gives equal costs a fixed order, which std::sort alone would
// not promise.
bool costsLess(const StoredMove& a, const StoredMove& b) {
  if (a.cost.lost != b.cost.lost) {
    return a.cost.lost < b.cost.lost;
  }
  return a.cost.guesses != b.cost.guesses ? a.cost.guesses < b.cost.guesses
                                          : a.guess < b.guess;
}

void writeRow(std::ostream& out, std::size_t rank, const StoredMove& move,
              std::size_t games) {
  // The signed type keeps the subtraction from wrapping; with no game won the mean is a dash, as
  // there is nothing to divide by.
  const auto won = static_cast<long long>(games) - move.cost.lost;
  out << "| " << rank << " | " << move.guess << " | " << move.cost.lost << " | "
      << move.cost.guesses << " | " << (won > 0 ? meanText(move.cost.guesses, won) : "-")
      << " |\n";
}

// COUNT, a whole number from 1 to 999999, or 0 when `text` is none.
std::size_t countOf(const std::string& text) {
  // Six digits at most keep std::stoul from throwing, and a typed 0 ends up the same as text that
  // is no number.
  const bool digits =
      !text.empty() && text.size() <= 6 &&
      std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
  return digits ? static_cast<std::size_t>(std::stoul(text)) : 0;
}

}  // namespace

std::string firstGuessTable(const StoredRules& stored, std::vector<StoredMove> costs,
                            std::size_t count) {
  std::ostringstream out;
  std::sort(costs.begin(), costs.end(), costsLess);
  out << stored.what << ": " << costs.size() << " first guesses, ranked\n\n"
      << "| rank | first guess | lost | guesses | mean |\n|---|---|---|---|---|\n";
  for (std::size_t i = 0; i < costs.size(); ++i) {
    // With 5 rows and a count of 1, only i = 0 and i = 4 pass. Adding the count to i, rather than
    // subtracting it from the size, avoids unsigned wrap when the count is larger, and a row at
    // both ends prints once.
    if (i < count || i + count >= costs.size()) {
      writeRow(out, i + 1, costs[i], costs.size());
    }
  }
  return out.str();
}

std::string firstGuessTables(std::uint64_t hash, std::size_t count) {
  std::ostringstream out;
  for (const StoredRules& stored : storedRules()) {
    const std::vector<StoredMove> costs = storedFirstCosts(hash, stored.rules);
    if (!costs.empty()) {
      // A position above 0 means a table is already written, so the blank line falls only between
      // tables.
      out << (out.tellp() > 0 ? "\n" : "") << firstGuessTable(stored, costs, count);
    }
  }
  return out.str();
}

int printFirstGuesses(const std::vector<std::string>& args, std::ostream& out,
                      std::ostream& err) {
  // The size is tested before args[1] is read, and a wrong size gives 0, so args[2] exists once
  // the check below has passed.
  const std::size_t count = args.size() == 3 ? countOf(args[1]) : 0;
  if (args.empty() || args[0] != kFirstGuessesOption || count == 0) {
    err << kFirstGuessesUsage;
    return 2;
  }
  FiveWords ordered;
  if (loadOrdered(args[2], ordered) != WordListStatus::kLoaded) {
    err << kName << "can't read a word list from " << args[2] << "\n";
    return 1;
  }
  const std::string tables = firstGuessTables(listHash(liveWords(ordered)), count);
  if (tables.empty()) {
    err << kName << "no first guess kept for the list of " << args[2] << "\n";
    return 1;
  }
  out << tables;
  return 0;
}

}  // namespace fiveletter
