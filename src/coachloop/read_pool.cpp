/*
 * Reads the pool file word by word, keeping file order.
 */
#include "coachloop/read_pool.h"

#include <fstream>
#include <set>

#include "words/is_guess.h"
#include "words/word_lines.h"

std::vector<std::string> readPool(const std::string& path, const FiveWords& ordered) {
  std::ifstream file(path, std::ios::binary);
  std::set<std::string> seen(ordered.begin(), ordered.end());
  std::vector<std::string> pool;
  WordLines lines(file);
  for (std::string word; lines.next(word);) {
    // `seen` starts out holding the list, so a failed insert drops list words and repeats alike.
    if (isGuess(word) && seen.insert(word).second) {
      pool.push_back(word);
    }
  }
  return pool;
}
