#include "optimal/partition.h"

#include <algorithm>
#include <bitset>
#include <cstddef>

namespace {

// The bits set in `bits` (std::popcount is C++20).
int popCount(std::uint64_t bits) {
  return static_cast<int>(std::bitset<64>(bits).count());
}

}  // namespace

Shape Partitioner::shape(int guess, const std::vector<int>& answers) const {
  const GameSet& set = *context_->set;
  const std::uint8_t* row =
      set.colours.data() + static_cast<std::size_t>(guess) * set.answers.size();
  const int winner = context_->winner[static_cast<std::size_t>(guess)];
  // One bit per colouring that some answer other than the guess gives.
  std::array<std::uint64_t, (kColourings + 63) / 64> seen{};
  Shape shape;
  for (const int answer : answers) {
    if (answer == winner) {
      shape.wins = 1;
      continue;
    }
    const unsigned colouring = row[answer];
    seen[colouring >> 6] |= std::uint64_t{1} << (colouring & 63);
  }
  for (const std::uint64_t bits : seen) {
    shape.parts += popCount(bits);
  }
  return shape;
}

std::vector<Part> Partitioner::split(int guess, const std::vector<int>& answers) {
  const GameSet& set = *context_->set;
  const std::uint8_t* row =
      set.colours.data() + static_cast<std::size_t>(guess) * set.answers.size();
  const int winner = context_->winner[static_cast<std::size_t>(guess)];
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
