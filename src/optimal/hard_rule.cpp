/*
 * Folds coloured guesses into one rule and tests guesses against it. Starting from an empty rule,
 * hardRuleAfter adds the turns one by one; add writes greens by place and raises letter minimums,
 * and check reads both without changing them.
 */
#include "optimal/hard_rule.h"

#include <algorithm>
#include <cstddef>

#include "game/colouring.h"

namespace fiveletter {

namespace {

std::size_t letterIndex(char letter) {
  // 'a' gives 0 and 'z' 25; a character outside that range would index past the 26 counts.
  return static_cast<std::size_t>(letter - 'a');
}

}  // namespace

LetterCounts letterCountsOf(const std::string& guess) {
  LetterCounts counts{};
  for (const char letter : guess) {
    ++counts[letterIndex(letter)];
  }
  return counts;
}

void HardRule::add(const std::string& guess, std::uint8_t colouring) {
  const TurnCodes codes = colouringOf(colouring);
  LetterCounts shown{};  // copies coloured green or yellow
  for (std::size_t p = 0; p < kWordLength; ++p) {
    if (codes[p] == kGreen) {
      green[p] = guess[p];
    }
    if (codes[p] == kGreen || codes[p] == kYellow) {
      ++shown[letterIndex(guess[p])];
    }
  }
  // Merged by maximum, as a later guess may show the same copies again: e shown once, then twice,
  // leaves 2, not 3.
  for (std::size_t letter = 0; letter < least.size(); ++letter) {
    least[letter] = std::max(least[letter], shown[letter]);
  }
}

HardBreak HardRule::check(const std::string& guess) const {
  for (std::size_t p = 0; p < kWordLength; ++p) {
    if (green[p] != 0 && guess[p] != green[p]) {
      return {HardBreak::Kind::kMoved, static_cast<int>(p), green[p], 1};
    }
  }
  const LetterCounts held = letterCountsOf(guess);
  for (std::size_t letter = 0; letter < least.size(); ++letter) {
    if (held[letter] < least[letter]) {
      return {HardBreak::Kind::kMissing, 0, static_cast<char>('a' + letter),
              least[letter]};
    }
  }
  // The default kind is kNone, which allows tests for.
  return {};
}

HardRule hardRuleAfter(const std::vector<Turn>& turns) {
  HardRule rule;
  for (const Turn& turn : turns) {
    rule.add(turn.guess, colouringKey(turn.codes));
  }
  return rule;
}

}  // namespace fiveletter
