#include "game/score_guess.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace fiveletter {

namespace {

// A set of bytes, one bit each.
struct ByteSet {
  std::array<std::uint64_t, 4> bits{};

  void add(char c) {
    const auto byte = static_cast<unsigned char>(c);
    bits[byte / 64] |= std::uint64_t{1} << (byte % 64);
  }
  bool holds(char c) const {
    const auto byte = static_cast<unsigned char>(c);
    return (bits[byte / 64] >> (byte % 64) & 1) != 0;
  }
};

}  // namespace

TurnCodes scoreGuess(const std::string& guess, const std::string& answer) {
  const std::size_t inGuess = lettersIn(guess);
  const std::size_t inAnswer = lettersIn(answer);
  TurnCodes codes;
  codes.fill(kGrey);
  unsigned matched = 0;  // bit q: answer letter q is taken by a colour
  for (std::size_t p = 0; p < std::min(inGuess, inAnswer); ++p) {
    if (guess[p] == answer[p]) {
      codes[p] = kGreen;
      matched |= 1u << p;
    }
  }
  ByteSet unmatched;  // a quick no for most letters of the guess
  for (std::size_t q = 0; q < inAnswer; ++q) {
    if ((matched >> q & 1) == 0) {
      unmatched.add(answer[q]);
    }
  }
  // Each yellow takes the first copy of its letter that nothing has taken yet.
  for (std::size_t p = 0; p < inGuess; ++p) {
    if (codes[p] == kGreen || !unmatched.holds(guess[p])) {
      continue;
    }
    for (std::size_t q = 0; q < inAnswer; ++q) {
      if ((matched >> q & 1) == 0 && answer[q] == guess[p]) {
        codes[p] = kYellow;
        matched |= 1u << q;
        break;
      }
    }
  }
  return codes;
}

}  // namespace fiveletter
