#include "optimal/partition.h"

#include <algorithm>
#include <cstddef>

Shape Partitioner::shape(int guess, const std::vector<int>& answers) {
  const GameSet& set = *context_->set;
  const std::uint8_t* row =
      set.colours.data() + static_cast<std::size_t>(guess) * set.answers.size();
  const int winner = context_->winner[static_cast<std::size_t>(guess)];
  Shape shape;
  for (const int answer : answers) {
    if (answer == winner) {
      shape.wins = 1;
      continue;
    }
    shape.parts += counts_[row[answer]]++ == 0;
  }
  for (const int answer : answers) {
    counts_[row[answer]] = 0;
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
