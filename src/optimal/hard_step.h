// What a hard rule asks beyond an earlier, looser one, kept as a short list
// of checks on a guess's places and letter counts: the guesses the tighter
// rule allows are those of the looser one's that pass these checks.
#ifndef FIVELETTER_OPTIMAL_HARD_STEP_H_
#define FIVELETTER_OPTIMAL_HARD_STEP_H_

#include <array>
#include <cstdint>
#include <string>

#include "optimal/hard_rule.h"

namespace fiveletter {

class HardStep {
 public:
  // What `after` asks beyond `before`. `after` must ask all that `before`
  // does and more: each green of `before` is one of `after`'s, each least
  // count no higher. Then a guess keeps `after` exactly when it keeps
  // `before` and passes these checks, both rules asking each of their
  // greens and counts of every guess independently.
  HardStep(const HardRule& before, const HardRule& after);

  // Whether it asks nothing more.
  bool none() const { return greens_ == 0 && counts_ == 0; }
  // Whether `guess`, of letter counts `counts`, passes the checks.
  bool passes(const std::string& guess, const LetterCounts& counts) const;

 private:
  int greens_ = 0;
  std::array<int, kWordLength> place_{};
  std::array<char, kWordLength> green_{};
  int counts_ = 0;
  std::array<int, 26> letter_{};
  std::array<std::uint8_t, 26> least_{};
};

}  // namespace fiveletter

#endif  // FIVELETTER_OPTIMAL_HARD_STEP_H_
