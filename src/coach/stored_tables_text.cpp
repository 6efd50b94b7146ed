#include "coach/stored_tables_text.h"

#include <cstddef>
#include <iomanip>
#include <sstream>

#include "coach/braced_columns.h"

namespace fiveletter {

namespace {

using Lines = std::vector<std::string>;

// The repository's .clang-format: its column limit, and the indent of a
// braced list's items.
constexpr std::size_t kColumnLimit = 90;
constexpr std::size_t kIndent = 4;

Lines linesOf(const std::string& text) {
  Lines lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    lines.push_back(line);
  }
  return lines;
}

std::string textOf(const Lines& lines) {
  std::string text;
  for (const std::string& line : lines) {
    text += line + "\n";
  }
  return text;
}

// The line that is `line`, or that starts with it when `prefix`; npos when
// there is none.
std::size_t find(const Lines& lines, const std::string& line, bool prefix) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (prefix ? lines[i].compare(0, line.size(), line) == 0 : lines[i] == line) {
      return i;
    }
  }
  return std::string::npos;
}

// Replaces the lines between `opener` and the next "};" by `rows`.
bool replaceBlock(Lines& lines, const std::string& opener, const Lines& rows) {
  const std::size_t open = find(lines, opener, false);
  std::size_t close = open;
  while (close < lines.size() && lines[close] != "};") {
    ++close;
  }
  if (close >= lines.size()) {
    return false;
  }
  lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(open + 1),
              lines.begin() + static_cast<std::ptrdiff_t>(close));
  lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(open + 1), rows.begin(),
               rows.end());
  return true;
}

std::string quoted(const std::string& word) {
  return "\"" + word + "\"";
}

std::string costText(const Cost& cost) {
  return std::to_string(cost.lost) + ", " + std::to_string(cost.guesses);
}

// The row of the openings' table for one set of rules.
std::string openingRow(const StoredRules& stored, const SearchedOpening& opening) {
  return std::string(kIndent, ' ') + "{kShippedList, {" +
         std::to_string(stored.rules.turns) + ", " +
         (stored.rules.hard ? "true" : "false") + "}, " + quoted(opening.guess) + ", {" +
         costText(opening.cost) + "}, " + stored.function + "},";
}

std::string hashLine(std::uint64_t hash) {
  std::ostringstream line;
  line << "constexpr std::uint64_t kShippedList = 0x" << std::hex << std::setw(16)
       << std::setfill('0') << hash << "ULL;";
  return line.str();
}

Lines secondRows(const SearchedOpening& opening) {
  Lines items;
  for (const SearchedSecond& second : opening.seconds) {
    items.push_back("{" + std::to_string(second.colouring) + ", " + quoted(second.guess) +
                    ", " + costText(second.cost) + "},");
  }
  return bracedColumns(items, kIndent, kColumnLimit);
}

// Rewrites one array of second guesses and the comment line above it.
bool rewriteRows(Lines& lines, const StoredRules& stored,
                 const SearchedOpening& opening) {
  const std::string opener = std::string("const StoredSecond ") + stored.rows + "[] = {";
  const std::size_t open = find(lines, opener, false);
  if (open == std::string::npos || open == 0 ||
      !replaceBlock(lines, opener, secondRows(opening))) {
    return false;
  }
  lines[open - 1] = "// " + opening.guess + " first, " + stored.what + ".";
  return true;
}

}  // namespace

const std::vector<StoredRules>& storedRules() {
  static const std::vector<StoredRules> rules = {
      {{6, false}, "kSixGuesses", "sixGuessSeconds", "every game within six guesses"},
      {{5, false}, "kWithinFive", "withinFiveSeconds", "every game within five guesses"},
      {{6, true}, "kHard", "hardSeconds", "hard mode, within six guesses"},
  };
  return rules;
}

bool rewriteOpenings(std::string& text, std::uint64_t hash,
                     const std::vector<SearchedOpening>& searched) {
  Lines lines = linesOf(text);
  const std::size_t hashAt = find(lines, "constexpr std::uint64_t kShippedList = ", true);
  Lines rows;
  for (std::size_t i = 0; i < searched.size() && i < storedRules().size(); ++i) {
    rows.push_back(openingRow(storedRules()[i], searched[i]));
  }
  if (hashAt == std::string::npos ||
      !replaceBlock(lines, "const Opening kOpenings[] = {", rows)) {
    return false;
  }
  lines[hashAt] = hashLine(hash);
  text = textOf(lines);
  return true;
}

bool rewriteSeconds(std::string& text, const std::vector<SearchedOpening>& searched) {
  Lines lines = linesOf(text);
  for (std::size_t i = 0; i < searched.size() && i < storedRules().size(); ++i) {
    if (!rewriteRows(lines, storedRules()[i], searched[i])) {
      return false;
    }
  }
  text = textOf(lines);
  return true;
}

}  // namespace fiveletter
