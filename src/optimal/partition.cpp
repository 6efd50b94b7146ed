/*
 * Splits a node's answers by the colours one guess gets, read straight from its row of the colour
 * table. The counting queries walk the answers at most once and build no lists, noting the
 * colourings met in a small local array, and those that look for repeats can stop early. The full
 * split walks the answers twice and then sorts the parts. Nothing is kept between calls.
 */
#include "optimal/partition.h"

#include <algorithm>
#include <cstddef>

#include "game/colouring.h"

namespace fiveletter {

Partitioner::Row Partitioner::rowOf(int guess) const {
  const ColourTable& set = *context_->set;
  // The table holds one row per guess, so with 8 answers guess 3 starts at 24. The pointer lasts
  // only as long as the table's storage.
  return {set.colours.data() + static_cast<std::size_t>(guess) * set.answers.size(),
          context_->winner[static_cast<std::size_t>(guess)]};
}

namespace {

// Marks colourings seen, one bit each.
class Seen {
 public:
  // Whether `colouring` was seen before; it is from now on.
  bool mark(unsigned colouring) {
    const std::uint64_t bit = std::uint64_t{1} << (colouring & 63);
    std::uint64_t& word = bits_[colouring >> 6];
    const bool before = (word & bit) != 0;
    word |= bit;
    return before;
  }

 private:
  std::array<std::uint64_t, (kColourings + 63) / 64> bits_{};
};

}  // namespace

Shape Partitioner::shape(int guess, const std::vector<int>& answers) const {
  const auto [row, winner] = rowOf(guess);
  Seen seen;
  Shape shape;
  for (const int answer : answers) {
    if (answer == winner) {
      shape.wins = 1;
    } else if (!seen.mark(row[answer])) {
      ++shape.parts;
    }
  }
  return shape;
}

int Partitioner::lostWithOneLeft(int guess, const std::vector<int>& answers,
                                 int most) const {
  // The guess's own answer is the only one of all greens: it never meets
  // another's colouring.
  const std::uint8_t* row = rowOf(guess).colours;
  Seen seen;
  int lost = 0;
  for (const int answer : answers) {
    // With colourings 5, 5, 5 and `most` 0, the second answer ends the loop at 1, so a result
    // above `most` is only a lower bound.
    if (seen.mark(row[answer]) && ++lost > most) {
      break;
    }
  }
  return lost;
}

std::pair<int, int> Partitioner::sameColouring(int guess,
                                               const std::vector<int>& answers) const {
  const std::uint8_t* row = rowOf(guess).colours;
  std::array<int, kColourings> first;
  first.fill(-1);
  for (const int answer : answers) {
    int& earlier = first[row[answer]];
    // -1 marks a colouring not met yet, since 0 is a real answer number.
    if (earlier >= 0) {
      return {earlier, answer};
    }
    earlier = answer;
  }
  return {-1, -1};
}

bool Partitioner::splitsApart(int guess, const std::vector<int>& answers) const {
  return lostWithOneLeft(guess, answers, 0) == 0;
}

std::vector<Part> Partitioner::split(int guess, const std::vector<int>& answers) {
  const auto [row, winner] = rowOf(guess);
  // Counted first, so that each part is made once at its size.
  std::array<int, kColourings> slot{};
  for (const int answer : answers) {
    slot[row[answer]] += answer == winner ? 0 : 1;
  }
  std::vector<Part> parts;
  for (std::size_t colouring = 0; colouring < slot.size(); ++colouring) {
    if (slot[colouring] > 0) {
      parts.push_back(Part{static_cast<std::uint8_t>(colouring), {}});
      parts.back().answers.reserve(static_cast<std::size_t>(slot[colouring]));
      // From here the slot holds the part's index, not its count. A colouring with no count keeps
      // 0, also a real index, so the loop below must skip the winner.
      slot[colouring] = static_cast<int>(parts.size()) - 1;
    }
  }
  for (const int answer : answers) {
    if (answer != winner) {
      parts[static_cast<std::size_t>(slot[row[answer]])].answers.push_back(answer);
    }
  }
  std::sort(parts.begin(), parts.end(), [](const Part& a, const Part& b) {
    return a.answers.size() != b.answers.size() ? a.answers.size() > b.answers.size()
                                                : a.colouring < b.colouring;
  });
  return parts;
}

}  // namespace fiveletter
