/*
 * Loads the coach's word list and its wider pool, dropping lines that isGuess refuses. The list is
 * read into slots, filtered, then sorted; the pool is read against that list, so the list has to
 * be loaded first. Both tally dropped lines in a LeftOut, which leftOutText turns into a message.
 */
#include "coach/read_pool.h"

#include <cstddef>
#include <set>

#include "game/is_guess.h"
#include "ranking/sort_by_grade.h"
#include "words/word_file.h"
#include "words/word_lines.h"

namespace fiveletter {

namespace {

void count(LeftOut& leftOut, int line) {
  if (leftOut.lines++ == 0) {
    leftOut.first = line;
  }
}

// Every list that could be read is ordered, as the assistant's is.
WordListStatus ordered(WordListStatus status, FiveWords& table, LeftOut& leftOut) {
  if (status != WordListStatus::kUnreadable) {
    // Filtering comes before sorting because slots stand for line numbers only until the words are
    // moved.
    leftOut = leaveOutNonWords(table);
    sortByGrade(table);
  }
  return status;
}

}  // namespace

WordListStatus readCoachList(std::istream& in, FiveWords& table, LeftOut& leftOut) {
  return ordered(readFiveWords(table, in), table, leftOut);
}

WordListStatus readCoachList(const std::string& path, FiveWords& table,
                             LeftOut& leftOut) {
  return ordered(readFiveWords(table, path.c_str()), table, leftOut);
}

std::vector<std::string> readPool(std::istream& in, const FiveWords& ordered,
                                  LeftOut& leftOut) {
  // Starting from the list's words lets one insert reject both list words and repeats within the
  // pool.
  std::set<std::string> seen(ordered.begin(), ordered.end());
  std::vector<std::string> pool;
  WordLines lines(in);
  int line = 0;
  for (std::string word; lines.next(word);) {
    // Empty lines advance the number too, so a reported line matches the file.
    ++line;
    if (!word.empty() && !isGuess(word)) {
      count(leftOut, line);
    } else if (!word.empty() && seen.insert(word).second) {
      pool.push_back(word);
    }
  }
  return pool;
}

bool readPoolFile(const std::string& path, const FiveWords& ordered,
                  std::vector<std::string>& pool, LeftOut& leftOut) {
  WordFile file(path.c_str());
  if (file.opened()) {
    pool = readPool(file.stream(), ordered, leftOut);
  }
  // Checked after reading, so a failure partway discards the words and counts already gathered.
  if (file.failed()) {
    pool.clear();
    leftOut = {};
    return false;
  }
  return true;
}

LeftOut leaveOutNonWords(FiveWords& table) {
  LeftOut leftOut;
  for (std::size_t slot = 0; slot < table.size(); ++slot) {
    if (!table[slot].empty() && !isGuess(table[slot])) {
      count(leftOut, static_cast<int>(slot) + 1);
      table[slot].clear();
    }
  }
  return leftOut;
}

std::string leftOutText(const std::string& file, const LeftOut& leftOut) {
  if (leftOut.lines == 0) {
    return "";
  }
  if (leftOut.lines == 1) {
    return "Left out line " + std::to_string(leftOut.first) + " of " + file +
           ": it is not five letters a to z.\n";
  }
  return "Left out " + std::to_string(leftOut.lines) + " lines of " + file +
         " that are not five letters a to z, the first at line " +
         std::to_string(leftOut.first) + ".\n";
}

}  // namespace fiveletter
