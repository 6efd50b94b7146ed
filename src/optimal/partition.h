// How a guess splits the answers of a node by the colouring each answer
// gives it, the answer the guess is (if any) set apart as won.
#ifndef FIVELETTER_OPTIMAL_PARTITION_H_
#define FIVELETTER_OPTIMAL_PARTITION_H_

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "optimal/search_context.h"

namespace fiveletter {

// Whether the guess is one of the answers, and into how many colourings the
// other answers fall.
struct Shape {
  int wins = 0;  // 1 or 0
  int parts = 0;
};

// The answers of one colouring, in the order they came in.
struct Part {
  std::uint8_t colouring = 0;
  std::vector<int> answers;
};

class Partitioner {
 public:
  explicit Partitioner(const SearchContext& context) : context_(&context) {}

  Shape shape(int guess, const std::vector<int>& answers) const;
  // Whether the answers other than the guess give it different colourings
  // each: shape's parts is their count, found sooner when it is not.
  bool splitsApart(int guess, const std::vector<int>& answers) const;
  // The games lost when one turn is left after the guess: the answers other
  // than it whose colouring an answer before them gave. Counting stops once
  // it passes `most`.
  int lostWithOneLeft(int guess, const std::vector<int>& answers, int most) const;
  // Two answers other than the guess that give it the same colouring, the
  // first such pair met; {-1, -1} when it tells them all apart.
  std::pair<int, int> sameColouring(int guess, const std::vector<int>& answers) const;
  // The parts of the answers other than the guess, largest first (then in
  // colouring order).
  std::vector<Part> split(int guess, const std::vector<int>& answers);

 private:
  // The colourings of a guess by answer, and the answer it is, or -1.
  struct Row {
    const std::uint8_t* colours;
    int winner;
  };
  Row rowOf(int guess) const;

  const SearchContext* context_;
};

}  // namespace fiveletter

#endif  // FIVELETTER_OPTIMAL_PARTITION_H_
