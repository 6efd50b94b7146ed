#include "optimal/partition.h"

#include <algorithm>
#include <cstddef>

#include "game/colouring.h"

namespace fiveletter {

Partitioner::Row Partitioner::rowOf(int guess) const {
  const ColourTable& set = *context_->set;
  return {set.colours.data() + static_cast<std::size_t>(guess) * set.answers.size(),
          context_->winner[static_cast<std::size_t>(guess)]};
}

Shape Partitioner::shape(int guess, const std::vector<int>& answers) const {
  const auto [row, winner] = rowOf(guess);
  // A mark per colouring that some answer other than the guess gives, the
  // guess's own answer marking the slot past them: each answer only stores,
  // and the marks are added up after.
  std::array<std::uint8_t, kColourings + 1> seen{};
  bool won = false;
  for (const int answer : answers) {
    const bool isWinner = answer == winner;
    won |= isWinner;
    seen[isWinner ? kColourings : row[answer]] = 1;
  }
  int parts = 0;
  for (std::size_t c = 0; c < kColourings; ++c) {
    parts += seen[c];
  }
  return {won ? 1 : 0, parts};
}

bool Partitioner::splitsApart(int guess, const std::vector<int>& answers) const {
  const auto [row, winner] = rowOf(guess);
  std::array<std::uint64_t, (kColourings + 63) / 64> seen{};
  for (const int answer : answers) {
    const unsigned colouring = row[answer];
    const std::uint64_t bit = std::uint64_t{1} << (colouring & 63);
    if (answer != winner && (seen[colouring >> 6] & bit) != 0) {
      return false;
    }
    seen[colouring >> 6] |= answer == winner ? 0 : bit;
  }
  return true;
}

std::vector<Part> Partitioner::split(int guess, const std::vector<int>& answers) {
  const auto [row, winner] = rowOf(guess);
  std::array<int, kColourings> slot;
  slot.fill(-1);
  std::vector<Part> parts;
  for (const int answer : answers) {
    if (answer == winner) {
      continue;
    }
    int& at = slot[row[answer]];
    if (at < 0) {
      at = static_cast<int>(parts.size());
      parts.push_back(Part{row[answer], {}});
    }
    parts[static_cast<std::size_t>(at)].answers.push_back(answer);
  }
  std::sort(parts.begin(), parts.end(), [](const Part& a, const Part& b) {
    return a.answers.size() != b.answers.size() ? a.answers.size() > b.answers.size()
                                                : a.colouring < b.colouring;
  });
  return parts;
}

}  // namespace fiveletter
