/*
 * Turns the results of a search into the text of a C++ source file, built up in one string stream
 * and returned as a string; no file is opened here. Fixed pieces of text frame the generated rows,
 * and a piece may close the array that the one before it opened, so the sections must be written
 * in their set order, even when one has no rows. A result's index in the searched list is also its
 * rule set number, in the rows and in storedRules().
 */
#include "coach/stored_tables_text.h"

#include <algorithm>
#include <cstddef>
#include <iomanip>
#include <sstream>

#include "coach/stored_openings.h"

namespace fiveletter {

namespace {

// Opens both namespaces, which kTail closes. The includes serve the later pieces: array for
// kAfterOthers, iterator for std::size.
constexpr const char* kHead =
    "// The coach's stored tables: for the list below, under each rule set of\n"
    "// storedRules(), the exact search's best first guess and its best second\n"
    "// guess after each colouring of it that leaves two answers or more; and\n"
    "// under each rule set that keeps them, what every list word costs as the\n"
    "// first guess; and under each rule set that keeps them, the best second\n"
    "// guess after every colouring of every other list word that leaves many\n"
    "// list words and loses a game.\n"
    "// fiveletter_stored_tables writes this whole file; edit nothing by hand.\n"
    "// clang-format off\n"
    "#include \"coach/stored_tables.h\"\n"
    "\n"
    "#include <array>\n"
    "#include <iterator>\n"
    "\n"
    "namespace fiveletter {\n"
    "\n"
    "namespace {\n"
    "\n";

constexpr const char* kRowsHead =
    "// Each row: the rule set (its place in storedRules()), the colouring of the\n"
    "// first guess (a colouringKey; kFirstGuess for the first guess itself), the\n"
    "// guess, and the games lost and the guesses, counted from this guess.\n"
    "const StoredEntry kEntries[] = {\n";

// Starts by closing kEntries, which kRowsHead left open.
constexpr const char* kFirstCostsHead =
    "};\n"
    "\n"
    "// Each row: the rule set, a list word, and the games lost and the guesses\n"
    "// over every answer with that word first and best play after it; by rule\n"
    "// set, then word in byte order.\n"
    "const StoredFirstCost kFirstCosts[] = {\n";

// Of an std::array, which unlike a plain array may have no rows.
constexpr const char* kAfterOthersHead =
    "};\n"
    "\n"
    "// Each row: the rule set, a list word as the first guess, a colouring of\n"
    "// it that leaves many list words and loses a game, the best second guess,\n"
    "// and the games lost and the guesses, counted from that guess; by rule\n"
    "// set, then first guess in byte order, then colouring.\n";

// The two closing braces match the two that writeAfterOthers opens, one for the std::array and one
// for the array inside it. The returned values must follow the field order of StoredTables.
constexpr const char* kTail =
    "}};\n"
    "\n"
    "}  // namespace\n"
    "\n"
    "StoredTables storedTables() {\n"
    "  return {kList,       kEntries,           std::size(kEntries),\n"
    "          kFirstCosts, std::size(kFirstCosts), kAfterOthers.data(),\n"
    "          kAfterOthers.size()};\n"
    "}\n"
    "\n"
    "}  // namespace fiveletter\n";

// The colouring comes as text so that it can be a number or the name kFirstGuess. Rule set 1,
// "161", robin and a cost of 0 and 477 give {1, 161, "robin", 0, 477}.
void writeRow(std::ostream& out, std::size_t ruleSet, const std::string& colouring,
              const std::string& guess, const Cost& cost) {
  out << "    {" << ruleSet << ", " << colouring << ", \"" << guess << "\", " << cost.lost
      << ", " << cost.guesses << "},\n";
}

// The rows of one rule set, under a comment that names it.
void writeOpening(std::ostream& out, std::size_t ruleSet,
                  const SearchedOpening& opening) {
  out << "    // " << ruleSet << ": " << storedRules()[ruleSet].what << "\n";
  writeRow(out, ruleSet, "kFirstGuess", opening.guess, opening.cost);
  for (const SearchedSecond& second : opening.seconds) {
    writeRow(out, ruleSet, std::to_string(second.colouring), second.guess, second.cost);
  }
}

// The first costs of one rule set that keeps them, in byte order of the
// guesses, under a comment that names it.
void writeFirstCosts(std::ostream& out, std::size_t ruleSet,
                     std::vector<FirstCost> costs) {
  if (!storedRules()[ruleSet].firstCosts) {
    return;
  }
  // Sorts its own copy, so the caller's results keep their order.
  std::sort(costs.begin(), costs.end(),
            [](const FirstCost& a, const FirstCost& b) { return a.guess < b.guess; });
  out << "    // " << ruleSet << ": " << storedRules()[ruleSet].what << "\n";
  for (const FirstCost& cost : costs) {
    out << "    {" << ruleSet << ", \"" << cost.guess << "\", " << cost.cost.lost << ", "
        << cost.cost.guesses << "},\n";
  }
}

// The seconds kept after other first guesses, of every rule set.
void writeAfterOthers(std::ostream& out, const std::vector<SearchedOpening>& searched) {
  // The size of a std::array stands before its rows, so they are counted first, under the same
  // conditions as the loop that writes them. Kept sets of 3 and 2 rows give a size of 5.
  std::size_t rows = 0;
  for (std::size_t i = 0; i < searched.size() && i < storedRules().size(); ++i) {
    rows += storedRules()[i].manySeconds ? searched[i].afterOthers.size() : 0;
  }
  out << kAfterOthersHead << "const std::array<StoredAfterOther, " << rows
      << "> kAfterOthers = {{\n";
  for (std::size_t i = 0; i < searched.size() && i < storedRules().size(); ++i) {
    if (!storedRules()[i].manySeconds) {
      continue;
    }
    out << "    // " << i << ": " << storedRules()[i].what << "\n";
    // Rows go out in the order they come, unlike the first costs, so they must already be sorted.
    // The int conversion makes a byte-sized colouring print as a number, not a character.
    for (const SearchedAfterOther& row : searched[i].afterOthers) {
      out << "    {" << i << ", \"" << row.first << "\", " << int{row.colouring} << ", \""
          << row.guess << "\", " << row.cost.lost << ", " << row.cost.guesses << "},\n";
    }
  }
}

}  // namespace

std::string storedTablesText(std::uint64_t hash,
                             const std::vector<SearchedOpening>& searched) {
  std::ostringstream out;
  // Pads the hash to 16 hex digits: 0x1f becomes 0x000000000000001fULL. Hex would stay in force on
  // the stream, so dec has to be restored before any row is written.
  out << kHead << "// listHash of the list searched, ordered as at start-up.\n"
      << "constexpr std::uint64_t kList = 0x" << std::hex << std::setw(16)
      << std::setfill('0') << hash << std::dec << "ULL;\n\n"
      << kRowsHead;
  // Stops at the shorter of the two lists, so a search of fewer rule sets writes only the first
  // ones.
  for (std::size_t i = 0; i < searched.size() && i < storedRules().size(); ++i) {
    writeOpening(out, i, searched[i]);
  }
  out << kFirstCostsHead;
  for (std::size_t i = 0; i < searched.size() && i < storedRules().size(); ++i) {
    writeFirstCosts(out, i, searched[i].firstCosts);
  }
  writeAfterOthers(out, searched);
  out << kTail;
  return out.str();
}

}  // namespace fiveletter
