#include "guessloop/read_token.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <functional>
#include <streambuf>

#include "words/five_words.h"

namespace fiveletter {

namespace {

using Traits = std::char_traits<char>;

// White space as the "C" locale has it, which is what >> would skip.
bool isSpace(Traits::int_type c) {
  return c != Traits::eof() && c != 0 && std::strchr(" \t\n\v\f\r", c) != nullptr;
}

// Skips white space, then hands each byte of the token to `take`. Reading the
// stream buffer directly keeps nothing but what `take` keeps.
bool readToken(std::istream& in, const std::function<void(char)>& take) {
  std::streambuf& buffer = *in.rdbuf();
  Traits::int_type c = buffer.sgetc();
  while (isSpace(c)) {
    c = buffer.snextc();
  }
  if (c == Traits::eof()) {
    in.setstate(std::ios::eofbit);
    return false;
  }
  for (; c != Traits::eof() && !isSpace(c); c = buffer.snextc()) {
    take(Traits::to_char_type(c));
  }
  return true;
}

}  // namespace

bool readGuess(std::istream& in, std::string& guess, std::uint64_t& length) {
  std::string head;
  std::uint64_t count = 0;
  auto take = [&](char byte) {
    if (count++ < kWordLength) {
      head.push_back(byte);
    }
  };
  if (!readToken(in, take)) {
    return false;
  }
  guess = head;
  length = count;
  return true;
}

bool readCode(std::istream& in, int& choice) {
  // The magnitude stops growing once it is past every int, so a long run of
  // digits cannot overflow it.
  constexpr long long kPastInt = static_cast<long long>(INT_MAX) + 2;
  long long magnitude = 0;
  bool negative = false, digits = false, integer = true, first = true;
  auto take = [&](char byte) {
    if (first && (byte == '+' || byte == '-')) {
      negative = byte == '-';
    } else if (byte >= '0' && byte <= '9') {
      digits = true;
      magnitude = std::min(kPastInt, magnitude * 10 + (byte - '0'));
    } else {
      integer = false;
    }
    first = false;
  };
  if (!readToken(in, take)) {
    return false;
  }
  const long long value = negative ? -magnitude : magnitude;
  const bool fits = integer && digits && value >= INT_MIN && value <= INT_MAX;
  choice = fits ? static_cast<int>(value) : 0;
  return true;
}

}  // namespace fiveletter
