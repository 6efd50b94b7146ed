#include "optimal/partition.h"

#include <algorithm>
#include <cstddef>

namespace {

// The bits set in `bits`, by adding up ever wider fields of them
// (std::popcount is C++20).
int popCount(std::uint64_t bits) {
  bits -= (bits >> 1) & 0x5555555555555555ULL;
  bits = (bits & 0x3333333333333333ULL) + ((bits >> 2) & 0x3333333333333333ULL);
  bits = (bits + (bits >> 4)) & 0x0f0f0f0f0f0f0f0fULL;
  return static_cast<int>((bits * 0x0101010101010101ULL) >> 56);
}

}  // namespace

Partitioner::Row Partitioner::rowOf(int guess) const {
  const GameSet& set = *context_->set;
  return {set.colours.data() + static_cast<std::size_t>(guess) * set.answers.size(),
          context_->winner[static_cast<std::size_t>(guess)]};
}

Shape Partitioner::shape(int guess, const std::vector<int>& answers) const {
  const auto [row, winner] = rowOf(guess);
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
