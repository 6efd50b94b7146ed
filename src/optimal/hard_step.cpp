/*
 * Packs the difference between two rules into short lists, so that passes walks just the added
 * demands. The constructor fills the first greens_ and counts_ entries, and passes reads no
 * further.
 */
#include "optimal/hard_step.h"

#include <cstddef>

namespace fiveletter {

HardStep::HardStep(const HardRule& before, const HardRule& after) {
  for (std::size_t p = 0; p < kWordLength; ++p) {
    if (after.green[p] != before.green[p]) {
      place_[static_cast<std::size_t>(greens_)] = static_cast<int>(p);
      // The increment comes last, so place and letter share a slot.
      green_[static_cast<std::size_t>(greens_++)] = after.green[p];
    }
  }
  for (std::size_t letter = 0; letter < after.least.size(); ++letter) {
    if (after.least[letter] > before.least[letter]) {
      letter_[static_cast<std::size_t>(counts_)] = static_cast<int>(letter);
      // Keeps the new minimum, not the increase: from 1 to 2 stores 2, compared with the guess's
      // full count.
      least_[static_cast<std::size_t>(counts_++)] = after.least[letter];
    }
  }
}

bool HardStep::passes(const std::string& guess, const LetterCounts& counts) const {
  for (std::size_t i = 0; i < static_cast<std::size_t>(greens_); ++i) {
    if (guess[static_cast<std::size_t>(place_[i])] != green_[i]) {
      return false;
    }
  }
  for (std::size_t i = 0; i < static_cast<std::size_t>(counts_); ++i) {
    if (counts[static_cast<std::size_t>(letter_[i])] < least_[i]) {
      return false;
    }
  }
  return true;
}

}  // namespace fiveletter
