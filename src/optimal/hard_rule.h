// What hard mode asks of every guess after the first: each letter shown green
// stays in its place, and each letter shown green or yellow is held at least
// as many times as any one earlier guess showed it.
#ifndef FIVELETTER_OPTIMAL_HARD_RULE_H_
#define FIVELETTER_OPTIMAL_HARD_RULE_H_

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/colours.h"

namespace fiveletter {

// The first way a guess breaks the rule.
struct HardBreak {
  enum class Kind { kNone, kMoved, kMissing };
  Kind kind = Kind::kNone;
  int position = 0;  // kMoved: the place (0 to 4) whose green letter moved
  char letter = 0;   // kMoved: the green letter; kMissing: the one held too few times
  int count = 0;     // kMissing: how many times it must be held
};

// A guess's copies of each letter a to z; `guess` is five letters a to z.
using LetterCounts = std::array<std::uint8_t, 26>;
LetterCounts letterCountsOf(const std::string& guess);

struct HardRule {
  std::array<char, kWordLength> green{};  // 0 where no letter is fixed
  std::array<std::uint8_t, 26> least{};   // fewest copies of a to z

  // Adds what `guess`, coloured `colouring` (a colouringKey), asks of every
  // later guess. `guess` is five letters a to z.
  void add(const std::string& guess, std::uint8_t colouring);
  // The first way `guess` (five letters a to z) breaks the rule: greens in
  // place order first, then letters in alphabetical order.
  HardBreak check(const std::string& guess) const;
  bool allows(const std::string& guess) const {
    return check(guess).kind == HardBreak::Kind::kNone;
  }
  bool operator==(const HardRule& other) const {
    return green == other.green && least == other.least;
  }
};

// What hard mode asks of the guess after `turns`.
HardRule hardRuleAfter(const std::vector<Turn>& turns);

}  // namespace fiveletter

#endif  // FIVELETTER_OPTIMAL_HARD_RULE_H_
